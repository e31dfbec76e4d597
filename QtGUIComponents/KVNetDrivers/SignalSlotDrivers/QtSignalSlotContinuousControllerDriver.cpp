#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/internal/DriverNaming.h"

#include <QMetaMethod>

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(const char* name, UWORD minimum,
                                                                                 UWORD maximum, bool levelType,
                                                                                 UBYTE readSignalDivider)
    : cContinuousControllerDriver(nullptr, minimum, maximum, levelType, false)
    , mValue(minimum)
    , mReadSignalDivider(readSignalDivider)
{
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

float cQtSignalSlotContinuousControllerDriver::GetValue() const
{
    cMessagesPollLocker lock;
    return GetFloatForUWORD(mValue.load(std::memory_order_relaxed));
}

int cQtSignalSlotContinuousControllerDriver::GetRange() const
{
    cMessagesPollLocker lock;
    return GetSpan();
}

cQtSignalSlotContinuousControllerDriver::~cQtSignalSlotContinuousControllerDriver()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

QString cQtSignalSlotContinuousControllerDriver::netObjectName() const
{
    return DriverNetObjectName(GetAudioObject());
}

const char* cQtSignalSlotContinuousControllerDriver::GetObjectName() const
{
    return DriverObjectName(GetAudioObject());
}

void cQtSignalSlotContinuousControllerDriver::setNetObjectName(const QString& name)
{
    if (!DriverTakesNetObjectName(name, GetAudioObject()))
        return;
    {
        cMessagesPollLocker lock;
        SetAudioObject(new cContinuousController(DriverNetObjectNameBytes(name).constData(), this));
    }
    Q_EMIT NetObjectNameChanged();
}

void cQtSignalSlotContinuousControllerDriver::setRange(UWORD Min, UWORD Max, bool LevelType)
{
    {
        // The controller object reads the range on the syscall thread.
        cMessagesPollLocker lock;
        WriteControllerRange(Min, Max, LevelType);
    }
    // A level type's minimum reads as 0, so a new range can change the value read.
    NewValueToRead();
    Q_EMIT rangeChanged();
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadControllerValue()
{
    const UWORD value = mValue.load(std::memory_order_relaxed);
    if (++mReadCount == mReadSignalDivider) {
        mReadCount = 0;
        Q_EMIT ControllerValueRead(value);
    }
    return EncodeLevelTypeValue(value);
}

bool cQtSignalSlotContinuousControllerDriver::ReportsNewValues() const
{
    return !isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead));
}

void cQtSignalSlotContinuousControllerDriver::connectNotify(const QMetaMethod& signal)
{
    // A resting controller is read again, so the new listener hears its read signal.
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead))
        NewValueToRead();
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerValue(UWORD value)
{
    mValue.store(value, std::memory_order_relaxed);
    Q_EMIT ValueChanged(int(value));
    AnnounceStoredValue();
}

void cQtSignalSlotContinuousControllerDriver::SetNetworkValue(int Value)
{
    mValue.store(UWORD(Value), std::memory_order_relaxed);
    NewValueToRead();
    Q_EMIT ValueChanged(Value);
    AnnounceStoredValue();
}

void cQtSignalSlotContinuousControllerDriver::SetValue(float Value)
{
    mValue.store(GetUWORDForFloat(Value), std::memory_order_relaxed);
    NewValueToRead();
    Q_EMIT ValueChanged(Value);
    AnnounceStoredValue();
}

void cQtSignalSlotContinuousControllerDriver::AnnounceStoredValue()
{
    Q_EMIT ValueChanged(GetFloatForUWORD(mValue.load(std::memory_order_relaxed)));
    Q_EMIT ValuePropertyChanged();
}

#include "moc_QtSignalSlotContinuousControllerDriver.cpp"
