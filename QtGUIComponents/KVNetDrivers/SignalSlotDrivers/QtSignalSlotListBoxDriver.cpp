#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"

#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/internal/DriverNaming.h"

#include <QMetaMethod>

#include <algorithm>

namespace {

constexpr int kStepsPerEntry = 256;
// Sweeping the list takes about 85 unit steps, and one step never moves more than one entry.
constexpr int kSweepSteps = 3;

} // namespace

cQtSignalSlotListBoxDriver::cQtSignalSlotListBoxDriver(const char* name, const QList<UBYTE>& allowedValues,
                                                       UBYTE readSignalDivider)
    : cSwitchBaseDriver(nullptr)
    , mValues(allowedValues.begin(), allowedValues.end())
    , mReadSignalDivider(readSignalDivider)
{
    SetCurrentIndex(0);
    UpdatePosition();
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotListBoxDriver::~cQtSignalSlotListBoxDriver()
{
    DestroyDriver();
}

QString cQtSignalSlotListBoxDriver::netObjectName() const
{
    return DriverNetObjectName(GetAudioObject());
}

const char* cQtSignalSlotListBoxDriver::GetObjectName() const
{
    return DriverObjectName(GetAudioObject());
}

void cQtSignalSlotListBoxDriver::setNetObjectName(const QString& name)
{
    if (!DriverTakesNetObjectName(name, GetAudioObject()))
        return;
    {
        cMessagesPollLocker lock;
        SetAudioObject(new cSwitchObject(DriverNetObjectNameBytes(name).constData(), this, true));
    }
    Q_EMIT netObjectNameChanged();
}

void cQtSignalSlotListBoxDriver::DestroyDriver()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotListBoxDriver::AddValue(UBYTE value)
{
    cMessagesPollLocker lock;
    mValues.push_back(value);
    UpdatePosition();
}

void cQtSignalSlotListBoxDriver::ClearValues()
{
    cMessagesPollLocker lock;
    mValues.clear();
}

int cQtSignalSlotListBoxDriver::FirstIndexOf(UBYTE value) const
{
    const auto found = std::find(mValues.begin(), mValues.end(), value);
    return found != mValues.end() ? int(found - mValues.begin()) : -1;
}

int cQtSignalSlotListBoxDriver::GetCurrentIndex() const
{
    return FirstIndexOf(mValue.load(std::memory_order_relaxed));
}

void cQtSignalSlotListBoxDriver::UpdatePosition()
{
    const int index = GetCurrentIndex();
    mPosition = index >= 0 ? UWORD(index * kStepsPerEntry) : kNotInListPosition;
}

void cQtSignalSlotListBoxDriver::SetCurrentIndex(int Index)
{
    cMessagesPollLocker lock;
    const UBYTE candidate = Index >= 0 && Index < GetCount() ? mValues[size_t(Index)] : 0;
    if (candidate == mValue.load(std::memory_order_relaxed))
        return;
    mValue.store(candidate, std::memory_order_relaxed);
    UpdatePosition();
    NewStateToRead();
    Q_EMIT CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::SetValue(UBYTE arg)
{
    cMessagesPollLocker lock;
    if (arg == mValue.load(std::memory_order_relaxed) || FirstIndexOf(arg) < 0)
        return;
    mValue.store(arg, std::memory_order_relaxed);
    UpdatePosition();
    NewStateToRead();
    Q_EMIT ValueChanged(int(arg));
}

UBYTE cQtSignalSlotListBoxDriver::ReadSwitch()
{
    const UBYTE value = mValue.load(std::memory_order_relaxed);
    if (++mReadCount == mReadSignalDivider) {
        mReadCount = 0;
        Q_EMIT SwitchRead(value);
    }
    return value;
}

bool cQtSignalSlotListBoxDriver::ReportsNewStates() const
{
    return !isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotListBoxDriver::SwitchRead));
}

void cQtSignalSlotListBoxDriver::connectNotify(const QMetaMethod& signal)
{
    // A resting list is read again, so the new listener hears its read signal.
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotListBoxDriver::SwitchRead))
        NewStateToRead();
}

void cQtSignalSlotListBoxDriver::WriteSwitch(UBYTE state)
{
    mValue.store(state, std::memory_order_relaxed);
    UpdatePosition();
    Q_EMIT ValueChanged(int(state));
    Q_EMIT CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::WriteSwitchDelta(SWORD delta)
{
    const int count = GetCount();
    if (count == 0)
        return;
    const int largest = (count - 1) * kStepsPerEntry;
    const int factor = count == 1 ? 1 : std::min(kSweepSteps * (count - 1), kStepsPerEntry);
    // Worked out in full: a fast turn must not wrap round into a move the other way.
    const int position = std::clamp(int(mPosition) + factor * int(delta), 0, largest);
    mPosition = UWORD(position);
    SetCurrentIndex((position + kStepsPerEntry / 2) / kStepsPerEntry);
}

#include "moc_QtSignalSlotListBoxDriver.cpp"
