#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"

#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/StringNetObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/internal/DriverNaming.h"

cQtSignalSlotStringDriver::cQtSignalSlotStringDriver(const char* name)
{
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotStringDriver::~cQtSignalSlotStringDriver()
{
    cMessagesPollLocker lock;
    mObject.reset();
}

QString cQtSignalSlotStringDriver::netObjectName() const
{
    return DriverNetObjectName(mObject.get());
}

const char* cQtSignalSlotStringDriver::GetObjectName() const
{
    return DriverObjectName(mObject.get());
}

void cQtSignalSlotStringDriver::setNetObjectName(const QString& name)
{
    if (!DriverTakesNetObjectName(name, mObject.get()))
        return;
    cMessagesPollLocker lock;
    mObject = std::make_unique<cStringNetObject>(DriverNetObjectNameBytes(name).constData());
    connect(mObject.get(), &cStringNetObject::StringChanged, this, &cQtSignalSlotStringDriver::SetValue);
}

void cQtSignalSlotStringDriver::SetValue(QString Value)
{
    if (Value != mValue) {
        mValue = Value;
        Q_EMIT ValueChanged();
    }
    if (mObject != nullptr) {
        cMessagesPollLocker lock;
        mObject->SendStringMessage(mValue);
    }
}

#include "moc_QtSignalSlotStringDriver.cpp"
