#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/internal/DriverNaming.h"

#include <QMetaMethod>

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char* name, UBYTE readSignalDivider, bool polling)
    : cSwitchBaseDriver(nullptr)
    , mReadSignalDivider(readSignalDivider)
{
    connect(this, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name), polling);
}

cQtSignalSlotSwitchDriver::~cQtSignalSlotSwitchDriver()
{
    DestroyDriver();
}

QString cQtSignalSlotSwitchDriver::netObjectName() const
{
    return DriverNetObjectName(GetAudioObject());
}

const char* cQtSignalSlotSwitchDriver::GetObjectName() const
{
    return DriverObjectName(GetAudioObject());
}

void cQtSignalSlotSwitchDriver::setNetObjectName(const QString& name, bool polling)
{
    if (!DriverTakesNetObjectName(name, GetAudioObject()))
        return;
    {
        cMessagesPollLocker lock;
        SetAudioObject(new cSwitchObject(DriverNetObjectNameBytes(name).constData(), this, polling));
    }
    Q_EMIT netObjectNameChanged();
}

void cQtSignalSlotSwitchDriver::DestroyDriver()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

bool cQtSignalSlotSwitchDriver::GetValue() const
{
    return UBYTEToBool(mValue.load(std::memory_order_relaxed));
}

UBYTE cQtSignalSlotSwitchDriver::ReadSwitch()
{
    const UBYTE value = mValue.load(std::memory_order_relaxed);
    if (++mReadCount == mReadSignalDivider) {
        mReadCount = 0;
        Q_EMIT SwitchRead(value);
    }
    return value;
}

bool cQtSignalSlotSwitchDriver::ReportsNewStates() const
{
    return !isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead));
}

void cQtSignalSlotSwitchDriver::connectNotify(const QMetaMethod& signal)
{
    // A resting switch is read again, so the new listener hears its read signal.
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead))
        NewStateToRead();
}

void cQtSignalSlotSwitchDriver::WriteSwitch(UBYTE state)
{
    if (state == mValue.load(std::memory_order_relaxed))
        return;
    mValue.store(state, std::memory_order_relaxed);
    Q_EMIT ValueChanged(int(state));
    Q_EMIT ValueChanged(state != 0);
    Q_EMIT ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::SetValue(int Value)
{
    if (Value != int(mValue.load(std::memory_order_relaxed)))
        Store(UBYTE(Value));
}

void cQtSignalSlotSwitchDriver::setValue(bool Value)
{
    const UBYTE state = BoolToUBYTE(Value);
    if (state != mValue.load(std::memory_order_relaxed))
        Store(state);
}

void cQtSignalSlotSwitchDriver::Store(UBYTE value)
{
    mValue.store(value, std::memory_order_relaxed);
    NewStateToRead();
    Q_EMIT ValuePropertyChanged();
}

#include "moc_QtSignalSlotSwitchDriver.cpp"
