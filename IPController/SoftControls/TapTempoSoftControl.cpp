#include "IPController/SoftControls/TapTempoSoftControl.h"

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/MeteringUtility.h"

#include <atomic>
#include <chrono>

namespace {

// Taps are timed on the steady clock: a wall-clock step (a time set by hand or by the network)
// between two taps would give a wrong or negative interval.
std::int64_t MsSinceEpoch()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::atomic<tTapTempoClock> gTapTempoClock{&MsSinceEpoch};

} // namespace

void SetTapTempoClock(tTapTempoClock clock)
{
    gTapTempoClock.store(clock != nullptr ? clock : &MsSinceEpoch);
}

cTapTempoSoftControl::cTapTempoSoftControl(const char* name, const cTapTempoSoftSetting& setting, UWORD keyIndex,
                                           bool isLED, cSoftLEDCallback* callback,
                                           cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 10, false, setting, keyIndex, isLED, callback)
    , mHelpers(helpers)
    , mGlobal(setting.GetGlobal())
    , mFXUnit(setting.GetFXUnit())
    , mLeftSide(setting.GetLeftSide())
{
    if (!isLED && helpers != nullptr) {
        char global[cSoftControlAssignmentHelpers::kPathSize];
        helpers->GetRackObjectName(global, "FX Global Tap Tempo");
        mGlobalObjectName = global;
        Link(GetName(), P_GLOBAL_TAP, global, 0x1000, 0, 0);
    }
    if (mGlobal) {
        if (isLED && helpers != nullptr)
            Link(helpers->GetMeteringRepeaterName().c_str(),
                 cMeteringUtility::GetParamPoint(cMeteringUtility::kGlobalTapMeter, 0), GetName(), P_GLOBAL_METER, 0,
                 0);
        return;
    }
    if (helpers == nullptr)
        return;
    char unit[cSoftControlAssignmentHelpers::kPathSize] = "";
    helpers->GetFXUnitNetObjectName(unit, mFXUnit);
    mFXUnitObjectName = unit;
    Link(unit, cFXTapUtility::GetFXProgramTypeParameter(mFXUnit), GetName(), P_PROGRAM_TYPE, 0, 1);
}

cTapTempoSoftControl::~cTapTempoSoftControl()
{
    Unregister();
}

void cTapTempoSoftControl::Link(const char* source, UWORD sourceParameter, const char* destination,
                                UWORD destinationParameter, UBYTE remove, UBYTE sync)
{
    if (source[0] != '\0' && destination[0] != '\0' && sourceParameter != 0 && destinationParameter != 0)
        CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, false, remove, sync);
}

void cTapTempoSoftControl::CreateRemoveLEDAssignments(UBYTE remove)
{
    if (mHelpers == nullptr) {
        DebugErrTrace(TRACE_HERE, "SoftControlAssignmentHelpers is NULL");
        return;
    }
    if (!cFXTapUtility::HasTapDelayMeterParameter(mProgramType))
        return;
    if (mFXUnit >= cSoftControlAssignmentHelpers::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FXUnit %d is not valid", int(mFXUnit));
        return;
    }
    const char* meters = mHelpers->GetMeteringRepeaterName().c_str();
    Link(meters, cMeteringUtility::GetParamPoint(cMeteringUtility::kTapMeterLeft, mFXUnit), GetName(), P_LEFT_METER,
         remove, 0);
    Link(meters, cMeteringUtility::GetParamPoint(cMeteringUtility::kTapMeterRight, mFXUnit), GetName(),
         P_RIGHT_METER, remove, 0);
}

void cTapTempoSoftControl::CreateRemoveSwitchAssignments(UBYTE remove)
{
    const char* unit = mFXUnitObjectName.c_str();
    Link(GetName(), P_LEFT_DELAY, unit, cFXTapUtility::GetTapDelayParameter(mProgramType, mFXUnit, true), remove, 0);
    Link(GetName(), P_RIGHT_DELAY, unit, cFXTapUtility::GetTapDelayParameter(mProgramType, mFXUnit, false), remove,
         0);
}

void cTapTempoSoftControl::CreateRemoveLinkedAssignment(UBYTE remove)
{
    Link(mFXUnitObjectName.c_str(), cFXTapUtility::GetTapDelayLinkedParameter(mProgramType, mFXUnit), GetName(),
         P_LINKED, remove, 1);
}

void cTapTempoSoftControl::CreateRemoveLockedToGlobalAssignment(UBYTE remove)
{
    Link(mFXUnitObjectName.c_str(), cFXTapUtility::GetTapDelayLockedToGlobalParameter(mProgramType, mFXUnit),
         GetName(), P_LOCKED_TO_GLOBAL, remove, 1);
}

void cTapTempoSoftControl::CreateRemoveBPMModeAssignment(UBYTE remove)
{
    Link(mFXUnitObjectName.c_str(), cFXTapUtility::GetTapDelayBPMModeParameter(mProgramType, mFXUnit), GetName(),
         P_BPM_MODE, remove, 1);
}

void cTapTempoSoftControl::CreateRemoveAllSwitchAssignments(UBYTE remove)
{
    CreateRemoveSwitchAssignments(remove);
    CreateRemoveLinkedAssignment(remove);
    CreateRemoveLockedToGlobalAssignment(remove);
    CreateRemoveBPMModeAssignment(remove);
}

void cTapTempoSoftControl::SetUnitType(UWORD type)
{
    if (type == mProgramType)
        return;
    if (IsLED()) {
        CreateRemoveLEDAssignments(1);
        SetLEDState(false);
    } else {
        CreateRemoveAllSwitchAssignments(1);
        mLinked = false;
        mLockedToGlobal = false;
        mBPMMode = false;
        mHavePreviousTap = false;
    }
    mProgramType = type;
    if (IsLED())
        CreateRemoveLEDAssignments(0);
    else
        CreateRemoveAllSwitchAssignments(0);
}

void cTapTempoSoftControl::OnMeter(const cKVNetMessage& message, bool leftMeter)
{
    // A key follows the meter of the side it sets.
    if (leftMeter != mLeftSide || !cFXTapUtility::HasTapDelayMeterParameter(mProgramType))
        return;
    UWORD value = 0;
    if (ReadWord(message, value))
        SetLEDState(UWORDToGain(value) <= cFXTapUtility::GetTapDelayMeterOnThreshold(mProgramType));
}

void cTapTempoSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    UWORD value = 0;
    switch (message.mMethod) {
    case P_PROGRAM_TYPE:
        if (ReadWord(message, value))
            SetUnitType(value);
        return;
    case P_LINKED:
        if (ReadWord(message, value))
            mLinked = cFXTapUtility::IsTapDelayLinked(mProgramType, value);
        return;
    case P_LOCKED_TO_GLOBAL:
        if (ReadWord(message, value))
            mLockedToGlobal = cFXTapUtility::IsTapDelayLockedToGlobal(mProgramType, value);
        return;
    case P_BPM_MODE:
        if (ReadWord(message, value))
            mBPMMode = cFXTapUtility::IsTapDelayInBPMMode(mProgramType, value);
        return;
    case P_LEFT_METER:
        OnMeter(message, true);
        return;
    case P_RIGHT_METER:
        OnMeter(message, false);
        return;
    case P_GLOBAL_METER:
        if (ReadWord(message, value))
            SetLEDState(value == 0);
        return;
    default:
        cSoftControl::EntrypointMessage(message);
    }
}

bool cTapTempoSoftControl::IsLeftSideParam() const
{
    return mLeftSide || mLinked || mBPMMode;
}

void cTapTempoSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || IsLED())
        return;
    if (!mGlobal && !cFXTapUtility::HasTapDelayParameter(mProgramType))
        return;
    const std::int64_t now = gTapTempoClock.load()();
    const std::int64_t elapsed = now - mPreviousTapTime;
    const bool firstTap = !mHavePreviousTap || elapsed < 0 || elapsed >= kLongestInterval;
    mHavePreviousTap = true;
    mPreviousTapTime = now;
    if (firstTap)
        return;
    const UWORD interval = UWORD(elapsed);

    const bool toGlobal = mGlobal || mLockedToGlobal;
    int minimum = cFXTapUtility::GetGlobalMsMin();
    int maximum = cFXTapUtility::GetGlobalMsMax();
    // Other formats hold plain milliseconds.
    eIFXDSPParamFormat format = IFX_FORMAT_RAW;
    if (!toGlobal) {
        const bool left = IsLeftSideParam();
        minimum = cFXTapUtility::GetTapDelayParameterMin(mProgramType, left);
        maximum = cFXTapUtility::GetTapDelayParameterMax(mProgramType, left);
        format = cFXTapUtility::GetTapDelayParameterFormat(mProgramType, left);
        if (format == IFX_FORMAT_LINEAR_OFFSET_MS) {
            minimum = (minimum - 0x8000) / 16;
            maximum = (maximum - 0x8000) / 16;
        } else if (format == IFX_FORMAT_DELAY_TIME) {
            minimum = int(UWORDToTime(UWORD(minimum)) * 1000.0);
            maximum = int(UWORDToTime(UWORD(maximum)) * 1000.0);
        }
    }
    int milliseconds = interval;
    if (milliseconds > maximum && milliseconds <= maximum * 12 / 10)
        milliseconds = maximum;
    if (milliseconds < minimum || milliseconds > maximum)
        return;

    UWORD value = UWORD(milliseconds);
    if (format == IFX_FORMAT_LINEAR_OFFSET_MS)
        value = UWORD((milliseconds * 16) ^ 0x8000);
    else if (format == IFX_FORMAT_DELAY_TIME)
        value = TimeToUWORD(milliseconds / 1000.0);

    SendDelayMessage(toGlobal, value);
}

void cTapTempoSoftControl::SendDelayMessage(bool toGlobal, UWORD value)
{
    if (toGlobal)
        SendWord(P_GLOBAL_TAP, value);
    else
        SendWord(IsLeftSideParam() ? P_LEFT_DELAY : P_RIGHT_DELAY, value);
}
