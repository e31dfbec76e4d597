#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

#include <QByteArray>

// The external controller manager of one touch screen: the processing screen's rotary is the
// surface's "Control Surface Processing TFT Rotary", the settings and unified screens share
// "Control Surface Settings TFT Rotary", each behind the surface's host prefix. The external
// screen has no rotary: its name is empty and it binds nothing.
class cExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    // The host prefix is the surface's host name and a slash, or "" for the surface in this process.
    explicit cExternalControllerManager(eTouchScreenType screenType, const char* surfaceHostPrefix = "",
                                        QObject* parent = nullptr);

    const char* GetExternalControlNetObjectName() override { return mRotaryPath.constData(); }
    eTouchScreenType GetScreenType() const { return mScreenType; }

public Q_SLOTS:
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerBase::eControlType ControlType) override;
    void DisconnectWidget(QObject* Object) override;

private:
    // A screen of no known type has no rotary either: a link to a nameless object would hold up
    // every link queued after it.
    bool HasRotary() const { return !mRotaryPath.isEmpty(); }

    eTouchScreenType mScreenType;
    QByteArray mRotaryPath;
};
