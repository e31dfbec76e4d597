#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Connects one widget at a time to the external (surface) controller. This base keeps the
// one-at-a-time bookkeeping and the signal wiring; the driver layer derives from it to make and
// remove the parameter links.
class cExternalControllerManagerBase : public QObject
{
    Q_OBJECT

public:
    enum eControlType
    {
        CONTROL_TYPE_LINEAR = 0,
        CONTROL_TYPE_NON_LINEAR = 1,
        CONTROL_TYPE_DELTA = 2,
    };
    Q_ENUM(eControlType)

    explicit cExternalControllerManagerBase(QObject* parent = nullptr);

    QObject* ConnectedWidget() const { return mWidget; }

Q_SIGNALS:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public Q_SLOTS:
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerBase::eControlType ControlType);
    void DisconnectWidget(QObject* Object);
    void WidgetDeleted(QObject* Widget);

protected:
    // The links between the external-control object and the widget's parameters.
    virtual void LinkWidget(const QString& objectName, UWORD valueParameter, UWORD rangeParameter,
                            eControlType controlType) {}
    virtual void UnlinkWidget(const QString& objectName, UWORD valueParameter, UWORD rangeParameter) {}

private:
    void Release();

    QObject* mWidget = nullptr;
    QString mObjectName;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
};
