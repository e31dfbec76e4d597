#include "IPController/SoftControls/LevelSoftControl.h"

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

cLevelSoftControl::cLevelSoftControl(const char* name, const cLevelSoftSetting& setting, UWORD keyIndex, bool isLED,
                                     cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, true, setting, keyIndex, isLED, callback)
    , mKey(helpers != nullptr ? helpers->AdjustChannelStripKey(setting.GetChannelStripKey())
                              : setting.GetChannelStripKey())
    , mUp(setting.GetFunction() == SF_LEVEL_UP || setting.GetFunction() == SF_SEND_LEVEL_UP)
    , mMinimum(setting.GetMinimumLevel())
    , mMaximum(setting.GetMaximumLevel())
{
    if (const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&setting))
        mDestination = send->GetDestinationChannelStripKey();
    if (isLED || helpers == nullptr)
        return;
    char object[cSoftControlAssignmentHelpers::kPathSize];
    UWORD parameter = 0;
    if (IsSend()) {
        helpers->GetSendGainNetObjectName(object, mKey, mDestination);
        parameter = helpers->GetSendGainParameter(mKey, mDestination);
    } else {
        helpers->GetGainNetObjectName(object, mKey);
        parameter = helpers->GetGainParameter(mKey);
    }
    if (object[0] != '\0' && parameter != 0)
        CreateAssignmentsUtility(object, parameter, GetName(), P_LEVEL, true, 0, 1);
}

cLevelSoftControl::~cLevelSoftControl()
{
    Unregister();
}

bool cLevelSoftControl::IsSend() const
{
    const eSoftFunction function = GetSetting().GetFunction();
    return function == SF_SEND_LEVEL_UP || function == SF_SEND_LEVEL_DOWN;
}

bool cLevelSoftControl::MixerConfigurationDependent() const
{
    return IsSend() || mKey.mChannelStripType != CST_INPUT;
}

bool cLevelSoftControl::InputConfigurationDependent() const
{
    return mKey.mChannelStripType == CST_INPUT;
}

void cLevelSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_LEVEL) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UWORD level = 0;
    if (ReadWord(message, level))
        mCurrentLevel = level;
}

void cLevelSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || IsLED())
        return;
    mRepeatCountdown = kFirstRepeatTicks;
    StepGain();
}

void cLevelSoftControl::ActionTick()
{
    if (!GetSwitchState() || IsLED() || mRepeatCountdown == 0)
        return;
    if (--mRepeatCountdown == 0) {
        mRepeatCountdown = 1;
        StepGain();
    }
}

UWORD cLevelSoftControl::IncreaseGain() const
{
    UWORD level = mCurrentLevel;
    if (mCurrentLevel < mMaximum) {
        const UWORD stepped = UWORD(mCurrentLevel + kStep);
        level = stepped > mMaximum ? mMaximum : (stepped > mMinimum ? stepped : mMinimum);
    }
    return level < kLowestLevel ? kLowestLevel : level;
}

UWORD cLevelSoftControl::DecreaseGain() const
{
    UWORD level = mCurrentLevel;
    if (mCurrentLevel < mMinimum) {
        level = mCurrentLevel;
    } else if (mCurrentLevel <= kStep) {
        level = 0;
    } else {
        const UWORD stepped = UWORD(mCurrentLevel - kStep);
        level = stepped > mMaximum ? mMaximum : (stepped > mMinimum ? stepped : mMinimum);
    }
    return level < kLowestLevel ? 0 : level;
}

void cLevelSoftControl::StepGain()
{
    mCurrentLevel = mUp ? IncreaseGain() : DecreaseGain();
    // Sent even when it did not change.
    SendGainLevelMessage();
}

void cLevelSoftControl::SendGainLevelMessage()
{
    SendWord(P_LEVEL, mCurrentLevel);
}
