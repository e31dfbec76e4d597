#include "Surface/Core/Strips/StripDCAChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <cstdio>

namespace {

constexpr const char* kDCALevelsAndMutes = "DCA Levels and Mutes";
constexpr const char* kSceneSafeManager = "Scene safe manager";
constexpr const char* kDCANameColourManager = "DCA Channel Name Colour Manager";
constexpr UWORD kDCALevel = 0x1000;
constexpr UWORD kDCAMute = 0x1020;
constexpr UWORD kDCAPAFL = 0x1040;
constexpr UWORD kDCASceneSafe = 0x10F8;
constexpr UWORD kDCAName = 0x1000;
constexpr UWORD kDCAColour = 0x1018;
constexpr UBYTE kPAFLBusesPerDCA = 10;

} // namespace

cStripDCAChannel::cStripDCAChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                                   const cStageBoxDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(name, kBaseNumberOfParameters, true, config, manager, rackDiscovery)
{
    mRackChannel = config.mChannelStripTypeNumber;
    mRackChannel2 = config.mChannelStripTypeNumber;
    mStereo = false;
    SetDSPChannelString();
    CreateAssignments();
}

cStripDCAChannel::~cStripDCAChannel() = default;

void cStripDCAChannel::CreateAssignments()
{
    const char* prefix = mStageBoxDiscovery != nullptr ? mStageBoxDiscovery->GetUnitPrefix() : "";
    const UBYTE dca = mRackChannel;
    struct sLink
    {
        const char* mObject;
        UWORD mParameter;
        UWORD mStripParameter;
        bool mBothWays;
    };
    const sLink links[] = {
        {kDCALevelsAndMutes, UWORD(kDCALevel + dca), P_MAIN_LEVEL, true},
        {kDCALevelsAndMutes, UWORD(kDCAMute + dca), P_MUTE, true},
        {kSceneSafeManager, UWORD(kDCASceneSafe + dca), P_MAIN_SCENE_SAFE, true},
        {kDCANameColourManager, UWORD(kDCAName + dca), P_NAME, false},
        {kDCANameColourManager, UWORD(kDCAColour + dca), P_COLOUR, false},
    };
    char path[sParameterLinkingCommand::kPathSize];
    for (const sLink& link : links) {
        std::snprintf(path, sizeof(path), "%s%s", prefix, link.mObject);
        CreateAssignmentsUtility(path, link.mParameter, cNetObject::GetName(), link.mStripParameter, link.mBothWays, 0,
                                 1);
    }
}

void cStripDCAChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    // The rack's DCA listens lie ten buses to a DCA: a larger bus is another DCA's.
    if (paflNumber >= kPAFLBusesPerDCA) {
        DebugErrTrace(TRACE_HERE, "%s - no PAFL bus %d to link", cNetObject::GetName(), int(paflNumber));
        return;
    }
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", mStageBoxDiscovery != nullptr ? mStageBoxDiscovery->GetUnitPrefix() : "",
                  kDCALevelsAndMutes);
    CreateAssignmentsUtility(path, UWORD(kDCAPAFL + kPAFLBusesPerDCA * mRackChannel + paflNumber),
                             cNetObject::GetName(), P_PAFL, true, remove, 1);
}

void cStripDCAChannel::SetMixFlashing(bool on)
{
    mMixFlashing = on;
    mMixFlashTicks = kFlashPeriodTicks;
    // The flash is timed by the ticks; a strip that does not flash rests.
    if (on)
        WakeForTicksFromAnyThread();
    UpdateListenersOfMixFlash(on);
}

void cStripDCAChannel::ActionTick()
{
    if (!mMixFlashing) {
        RestFromTicks();
        return;
    }
    ++mMixFlashTicks;
    if (mMixFlashTicks > kFlashPeriodTicks) {
        mMixFlashTicks = 0;
        UpdateListenersOfMixFlash(true);
    } else if (mMixFlashTicks == kFlashOffAtTick) {
        UpdateListenersOfMixFlash(false);
    }
}

eCustomRotaryId cStripDCAChannel::LevelRotaryOfFunction() const
{
    if (mBankSwitcherManager == nullptr)
        return CUSTOM_ROTARY_NONE;
    const eChannelRotaryFunction function = mBankSwitcherManager->GetRotaryFunction();
    if (function < ROTARY_FUNCTION_CUSTOM_1 || function > ROTARY_FUNCTION_CUSTOM_4)
        return CUSTOM_ROTARY_NONE;
    const eCustomRotaryId rotary = eCustomRotaryId(function - ROTARY_FUNCTION_CUSTOM_1);
    return mBankSwitcherManager->GetCustomRotaryMode(rotary) == CUSTOM_ROTARY_MODE_CHANNEL_LEVEL ? rotary
                                                                                                : CUSTOM_ROTARY_NONE;
}

void cStripDCAChannel::ShowRotaryFunction()
{
    const eCustomRotaryId rotary = LevelRotaryOfFunction();
    if (rotary != CUSTOM_ROTARY_NONE) {
        SetRotaryTypeNameColour(ROTARY_TYPE_CHANNEL_LEVEL, rotary);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(mMainGain));
    } else {
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE);
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    }
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

bool cStripDCAChannel::IsKnownMixChannelType() const
{
    if (mCurrentMixChannelType > CST_STEREO_IEM || mCurrentMixChannelType == CST_UNUSED) {
        DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
        return false;
    }
    return true;
}

void cStripDCAChannel::ShowNoMixFunction(cChannelListener* listener)
{
    mFaderShowsMainLevel = true;
    listener->SetMixChannelIcon(CST_MAIN);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_NONE);
    listener->SetFader(mMainGain);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_NONE);
}

void cStripDCAChannel::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    const eCustomRotaryId rotary = LevelRotaryOfFunction();
    if (rotary != CUSTOM_ROTARY_NONE) {
        SetRotaryTypeNameColour(ROTARY_TYPE_CHANNEL_LEVEL, rotary);
        listener->SetLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(mMainGain));
    } else {
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE);
        listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    }
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    if (IsKnownMixChannelType())
        ShowNoMixFunction(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripDCAChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    if (!IsKnownMixChannelType())
        return;
    for (cChannelListener* listener : mListeners)
        ShowNoMixFunction(listener);
}

void cStripDCAChannel::RotaryFunctionChange()
{
    ShowRotaryFunction();
}

void cStripDCAChannel::NewRotaryMode(eCustomRotaryId rotary)
{
    if (mBankSwitcherManager == nullptr || rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    const bool current = mBankSwitcherManager->IsCustomRotarySelected(rotary);
    if (mBankSwitcherManager->GetCustomRotaryMode(rotary) == CUSTOM_ROTARY_MODE_CHANNEL_LEVEL) {
        UpdateListenersCustomRotaryRange(rotary, STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, true);
        UpdateListenersCustomRotaryValue(rotary, nullptr, mMainGain);
        if (current) {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(mMainGain));
            SetRotaryTypeNameColour(ROTARY_TYPE_CHANNEL_LEVEL, rotary);
            UpdateListenersRotaryColour();
            UpdateListenersRotaryFunctionName();
        }
    } else if (current) {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE);
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
    }
}
