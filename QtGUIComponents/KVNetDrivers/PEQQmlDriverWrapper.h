#pragma once

#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"

#include <QObject>
#include <QString>

#include <memory>

// What QML creates to give the EQ graph its net object: the object is made as soon as both the
// name and the number of bands are known, in whichever order QML sets them; from then on both
// are fixed.
class cPEQQmlDriverWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numberOfBands READ numberOfBands WRITE setNumberOfBands NOTIFY numberOfBandsChanged)
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(cPEQNetObject* driver READ driver NOTIFY driverChanged)

public:
    explicit cPEQQmlDriverWrapper(QObject* parent = nullptr, int numberOfBands = 0, const char* name = nullptr);
    ~cPEQQmlDriverWrapper() override;

    int numberOfBands() const { return mNumberOfBands; }
    void setNumberOfBands(int numberOfBands);
    QString netObjectName() const { return mNetObjectName; }
    void setNetObjectName(const QString& name);
    cPEQNetObject* driver() const { return mNetObject.get(); }

Q_SIGNALS:
    void numberOfBandsChanged();
    void netObjectNameChanged();
    void driverChanged();

private:
    void CreateNetObject();

    std::unique_ptr<cPEQNetObject> mNetObject;
    int mNumberOfBands;
    QString mNetObjectName;
};
