#include "KVNet/Core/MeterNet.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>

namespace {

// Payload bytes each parameter reads, by parameter index.
constexpr UWORD kMeterNetPayloadLengths[cMeterNet::kNumberOfParameters] = {3, 4, 2, 2, 1, 1, 1};

// A step of the wrong sign (an attack of -32767 is one gain word away) could carry a 32-bit sum
// past the 16-bit range; it stops at the end of the range instead of wrapping round.
SWORD MeterNetClampLevel(SLONG level)
{
    return SWORD(std::clamp<SLONG>(level, -32768, 32767));
}

} // namespace

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold,
                                                 UBYTE peakHoldTime)
    : mAttackStep(attackStep)
    , mDecayStep(decayStep)
{
    if (name != nullptr)
        SetAudioObject(new cMeterNet(name, this, attackStep, decayStep, peakHold, peakHoldTime));
}

cMeterDisplayDriverBase::~cMeterDisplayDriverBase()
{
    DestroyAudioObject();
}

void cMeterDisplayDriverBase::SetDisplayStateToggle(bool)
{
}

void cMeterDisplayDriverBase::AttackStepSet(SWORD step)
{
    mAttackStep = step;
}

void cMeterDisplayDriverBase::DecayStepSet(SWORD step)
{
    mDecayStep = step;
}

cMeterNet::cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep, bool peakHold,
                     UBYTE peakHoldTime)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mDriver(driver)
    , mLevel(GAIN_OFF)
    , mAttackStep(attackStep)
    , mDecayStep(decayStep)
    , mPeak(GAIN_OFF)
    , mPeakHold(peakHold)
    , mPeakHoldTime(peakHoldTime)
    , mPeakHoldCounter(0)
    , mFirstValuePending(true)
{
    if (driver == nullptr)
        DebugErrTrace(TRACE_HERE, "Meter \"%s\" made without a driver", GetName());
    // A level with peak is the display's whole state. A plain level is not: the ballistics and
    // the peak hold step with every value, so none may be skipped.
    MarkWholeValueParameter(kLevelAndPeakParameter);
}

cMeterNet::~cMeterNet()
{
    Unregister();
}

void cMeterNet::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, kMeterNetPayloadLengths[message.mMethod - PARAMETER_BASE]))
        return;

    switch (message.mMethod) {
    case kLevelParameter:
        MeterDisplayValueLog(message);
        break;
    case kLevelAndPeakParameter:
        MeterValueNoBallistics(message);
        break;
    case kAttackStepParameter:
        mAttackStep = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver != nullptr)
            mDriver->AttackStepSet(mAttackStep);
        break;
    case kDecayStepParameter:
        mDecayStep = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver != nullptr)
            mDriver->DecayStepSet(mDecayStep);
        break;
    case kPeakHoldTimeParameter:
        mPeakHoldTime = message.GetDataBufferUBYTE(0);
        break;
    case kPeakHoldParameter:
        mPeakHold = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    case kDisplayStateToggleParameter: {
        const bool state = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (mDriver != nullptr)
            mDriver->SetDisplayStateToggle(state);
        break;
    }
    default:
        break;
    }
    InformOtherObjects(message);
}

void cMeterNet::MeterDisplayValueLog(cKVNetMessage& message)
{
    const SWORD input = message.GetDataBufferSWORD(0);
    if (message.GetDataBufferUBYTE(2) != 0 || mFirstValuePending) {
        mLevel = input;
        mPeak = input;
        mFirstValuePending = false;
    } else {
        CalculateNewMeterValues(input);
    }
    if (mDriver != nullptr)
        mDriver->NewMeterValueLog(mLevel, mPeak);
}

void cMeterNet::MeterValueNoBallistics(cKVNetMessage& message)
{
    mLevel = message.GetDataBufferSWORD(0);
    mPeak = message.GetDataBufferSWORD(2);
    if (mDriver != nullptr)
        mDriver->NewMeterValueLog(mLevel, mPeak);
}

void cMeterNet::CalculateNewMeterValues(SWORD input)
{
    if (mLevel < input) {
        if (mAttackStep == kInstantAttackStep)
            mLevel = input;
        else
            mLevel = MeterNetClampLevel(std::min<SLONG>(SLONG(mLevel) + mAttackStep, input));
    } else {
        if (mDecayStep == kInstantDecayStep)
            mLevel = input;
        else
            mLevel = MeterNetClampLevel(std::max<SLONG>(SLONG(mLevel) + mDecayStep, input));
    }

    if (!mPeakHold) {
        mPeak = mLevel;
    } else if (mPeak < input) {
        mPeak = input;
        mPeakHoldCounter = mPeakHoldTime;
    } else if (mPeakHoldCounter != 0) {
        --mPeakHoldCounter;
        if (mPeakHoldCounter == 0) {
            mPeak = input;
            mPeakHoldCounter = mPeakHoldTime;
        }
    }
}
