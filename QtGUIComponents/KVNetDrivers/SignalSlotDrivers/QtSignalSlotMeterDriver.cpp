#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"

#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/internal/DriverNaming.h"

#include <algorithm>

// The meter object of the driver, which can be told to take its next level as it comes.
class cQtSignalSlotMeterNet : public cMeterNet
{
public:
    using cMeterNet::cMeterNet;
    void TakeNextLevelAtOnce() { mFirstValuePending = true; }
};

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(const char* name, GAIN bottomOfMeter, GAIN topOfMeter,
                                                   GAIN attackStep, GAIN decayStep, bool startAtZero,
                                                   QObject* parent)
    : QObject(parent)
    , cMeterDisplayDriverBase(nullptr, attackStep, decayStep, false, 0)
    , mLevel(startAtZero ? 0 : GAIN_OFF)
    , mPeak(startAtZero ? 0 : GAIN_OFF)
    , mBottomOfMeter(bottomOfMeter)
    , mTopOfMeter(topOfMeter)
{
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotMeterDriver::~cQtSignalSlotMeterDriver()
{
    DestroyDriver();
}

QString cQtSignalSlotMeterDriver::netObjectName() const
{
    return DriverNetObjectName(GetAudioObject());
}

const char* cQtSignalSlotMeterDriver::GetObjectName() const
{
    return DriverObjectName(GetAudioObject());
}

void cQtSignalSlotMeterDriver::setNetObjectName(const QString& name)
{
    if (!DriverTakesNetObjectName(name, GetAudioObject()))
        return;
    {
        cMessagesPollLocker lock;
        mMeterObject = new cQtSignalSlotMeterNet(DriverNetObjectNameBytes(name).constData(), this, GetAttackStep(),
                                                 GetDecayStep(), false, 0);
        SetAudioObject(mMeterObject);
    }
    Q_EMIT netObjectNameChanged();
}

void cQtSignalSlotMeterDriver::DestroyDriver()
{
    cMessagesPollLocker lock;
    mMeterObject = nullptr;
    DestroyAudioObject();
}

float cQtSignalSlotMeterDriver::GetFloatForUWORD(GAIN level) const
{
    const int bottom = GetBottomOfMeter();
    const int top = GetTopOfMeter();
    if (top <= bottom)
        return 0.0f;
    return float(std::clamp<int>(level, bottom, top) - bottom) / float(top - bottom);
}

void cQtSignalSlotMeterDriver::setBottomOfMeter(GAIN BottomOfMeter)
{
    if (mBottomOfMeter.exchange(BottomOfMeter, std::memory_order_relaxed) != BottomOfMeter)
        Q_EMIT BottomOfMeterChanged(BottomOfMeter);
}

void cQtSignalSlotMeterDriver::setTopOfMeter(GAIN TopOfMeter)
{
    if (mTopOfMeter.exchange(TopOfMeter, std::memory_order_relaxed) != TopOfMeter)
        Q_EMIT TopOfMeterChanged(TopOfMeter);
}

void cQtSignalSlotMeterDriver::setAttackStep(GAIN step)
{
    {
        cMessagesPollLocker lock;
        if (step == GetAttackStep())
            return;
        cMeterDisplayDriverBase::AttackStepSet(step);
        if (mMeterObject != nullptr)
            mMeterObject->SetAttackStep(step);
    }
    Q_EMIT attackStepChanged();
}

void cQtSignalSlotMeterDriver::setDecayStep(GAIN step)
{
    {
        cMessagesPollLocker lock;
        if (step == GetDecayStep())
            return;
        cMeterDisplayDriverBase::DecayStepSet(step);
        if (mMeterObject != nullptr)
            mMeterObject->SetDecayStep(step);
    }
    Q_EMIT decayStepChanged();
}

void cQtSignalSlotMeterDriver::resetMeterBallistics()
{
    cMessagesPollLocker lock;
    if (mMeterObject != nullptr)
        mMeterObject->TakeNextLevelAtOnce();
}

void cQtSignalSlotMeterDriver::NewMeterValueLog(SWORD level, SWORD peak)
{
    const GAIN newPeak = std::max(level, peak);
    if (level != GetLevel()) {
        mLevel.store(level, std::memory_order_relaxed);
        Q_EMIT ValueChanged(int(level));
        Q_EMIT ValueChanged(GetFloatForUWORD(level));
        Q_EMIT ValueChanged();
    }
    if (newPeak != GetPeakLevel()) {
        mPeak.store(newPeak, std::memory_order_relaxed);
        Q_EMIT PeakChanged();
    }
}

void cQtSignalSlotMeterDriver::AttackStepSet(SWORD step)
{
    cMeterDisplayDriverBase::AttackStepSet(step);
    Q_EMIT attackStepChanged();
}

void cQtSignalSlotMeterDriver::DecayStepSet(SWORD step)
{
    cMeterDisplayDriverBase::DecayStepSet(step);
    Q_EMIT decayStepChanged();
}

#include "moc_QtSignalSlotMeterDriver.cpp"
