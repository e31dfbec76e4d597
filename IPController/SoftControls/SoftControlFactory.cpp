#include "IPController/SoftControls/SoftControlFactory.h"

#include "IPController/SoftControls/ChannelSoftControls.h"
#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftControls/LevelSoftControl.h"
#include "IPController/SoftControls/TapTempoSoftControl.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"


std::unique_ptr<cSoftControl> cSoftControlFactoryBase::FromSoftSetting(const cSoftSetting* setting, UWORD keyIndex,
                                                                       bool isLED, cSoftLEDCallback* callback,
                                                                       const char* prefix,
                                                                       cSoftControlAssignmentHelpers* helpers) const
{
    if (!CheckArguments(setting, helpers))
        return nullptr;
    char name[cSoftControl::kNameSize];
    cSoftControl::FormatName(name, prefix, isLED, keyIndex, setting->GetFunction());
    return BuildCommonControl(name, *setting, keyIndex, isLED, callback, helpers, 0);
}

bool cSoftControlFactoryBase::CheckArguments(const cSoftSetting* setting, const cSoftControlAssignmentHelpers* helpers,
                                             bool helpersNeeded)
{
    if (setting == nullptr) {
        DebugErrTrace(TRACE_HERE, "SoftSetting cannot be NULL");
        return false;
    }
    if (helpersNeeded && helpers == nullptr) {
        DebugErrTrace(TRACE_HERE, "SoftControlAssignmentHelpers cannot be NULL");
        return false;
    }
    return true;
}

std::unique_ptr<cSoftControl> BuildUnhandledSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex,
                                                        bool isLED, cSoftLEDCallback* callback)
{
    DebugErrTrace(TRACE_HERE, "Unhandled soft funtion: %d", int(setting.GetFunction()));
    return std::make_unique<cUnusedSoftControl>(name, setting, keyIndex, isLED, callback);
}

std::unique_ptr<cSoftControl> cSoftControlFactoryBase::BuildCommonControl(const char* name,
                                                                          const cSoftSetting& setting, UWORD keyIndex,
                                                                          bool isLED, cSoftLEDCallback* callback,
                                                                          cSoftControlAssignmentHelpers* helpers,
                                                                          UBYTE role)
{
    switch (setting.GetFunction()) {
    case SF_UNUSED:
        return std::make_unique<cUnusedSoftControl>(name, setting, keyIndex, isLED, callback);
    case SF_ON:
    case SF_MUTE:
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
        return BuildSoftControlOfKind<cMuteSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_PAFL:
        return BuildSoftControlOfKind<cPAFLSoftControl, cPAFLSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        return BuildSoftControlOfKind<cLevelSoftControl, cLevelSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_TALKBACK_ASSIGN:
        return BuildSoftControlOfKind<cTalkbackAssignSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                            helpers);
    case SF_TAP_TEMPO:
        return BuildSoftControlOfKind<cTapTempoSoftControl, cTapTempoSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_SCENE_RECALL:
        return BuildSoftControlOfKind<cSceneRecallSoftControl, cSceneRecallSoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                        helpers, role);
    case SF_CUSTOM_MIDI:
        return BuildSoftControlOfKind<cCustomMIDISoftControl, cCustomMIDISoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                      helpers);
    case SF_PAFL_CLEAR:
        return BuildSoftControlOfKind<cPAFLClearSoftControl, cPAFLClearSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_AMM_CONTROL:
        return BuildSoftControlOfKind<cAMMSoftControl, cAMMSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return BuildSoftControlOfKind<cFaderIndicatorSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                            helpers);
    case SF_STATIC_OUTPUT:
        return std::make_unique<cStaticLEDSoftControl>(name, setting, keyIndex, isLED, callback);
    default:
        return BuildUnhandledSoftControl(name, setting, keyIndex, isLED, callback);
    }
}
