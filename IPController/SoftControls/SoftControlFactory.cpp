#include "IPController/SoftControls/SoftControlFactory.h"

#include "IPController/SoftControls/ChannelSoftControls.h"
#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftControls/LevelSoftControl.h"
#include "IPController/SoftControls/TapTempoSoftControl.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"

namespace {

// Builds Control from the setting when it is of the kind Setting, else an unused control.
template <typename Control, typename Setting, typename... Extra>
std::unique_ptr<cSoftControl> Build(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                                    cSoftLEDCallback* callback, Extra... extra)
{
    if (const Setting* kind = SoftSettingAs<Setting>(setting))
        return std::make_unique<Control>(name, *kind, keyIndex, isLED, callback, extra...);
    DebugErrTrace(TRACE_HERE, "Unhandled soft funtion: %d", int(setting.GetFunction()));
    return std::make_unique<cUnusedSoftControl>(name, setting, keyIndex, isLED, callback);
}

} // namespace

std::unique_ptr<cSoftControl> cSoftControlFactoryBase::FromSoftSetting(const cSoftSetting* setting, UWORD keyIndex,
                                                                       bool isLED, cSoftLEDCallback* callback,
                                                                       const char* prefix,
                                                                       cSoftControlAssignmentHelpers* helpers) const
{
    if (setting == nullptr) {
        DebugErrTrace(TRACE_HERE, "SoftSetting cannot be NULL");
        return nullptr;
    }
    if (helpers == nullptr) {
        DebugErrTrace(TRACE_HERE, "SoftControlAssignmentHelpers cannot be NULL");
        return nullptr;
    }
    char name[cSoftControl::kNameSize];
    cSoftControl::FormatName(name, prefix, isLED, keyIndex, setting->GetFunction());
    return BuildCommonControl(name, *setting, keyIndex, isLED, callback, helpers, 0);
}

std::unique_ptr<cSoftControl> cSoftControlFactoryBase::BuildUnhandledControl(const char* name,
                                                                             const cSoftSetting& setting,
                                                                             UWORD keyIndex, bool isLED,
                                                                             cSoftLEDCallback* callback)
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
        return Build<cMuteSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_PAFL:
        return Build<cPAFLSoftControl, cPAFLSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        return Build<cLevelSoftControl, cLevelSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_TALKBACK_ASSIGN:
        return Build<cTalkbackAssignSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                            helpers);
    case SF_TAP_TEMPO:
        return Build<cTapTempoSoftControl, cTapTempoSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_SCENE_RECALL:
        return Build<cSceneRecallSoftControl, cSceneRecallSoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                        helpers, role);
    case SF_CUSTOM_MIDI:
        return Build<cCustomMIDISoftControl, cCustomMIDISoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                      helpers);
    case SF_PAFL_CLEAR:
        return Build<cPAFLClearSoftControl, cPAFLClearSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_AMM_CONTROL:
        return Build<cAMMSoftControl, cAMMSoftSetting>(name, setting, keyIndex, isLED, callback, helpers);
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return Build<cFaderIndicatorSoftControl, cChannelBasedSoftSetting>(name, setting, keyIndex, isLED, callback,
                                                                            helpers);
    case SF_STATIC_OUTPUT:
        return std::make_unique<cStaticLEDSoftControl>(name, setting, keyIndex, isLED, callback);
    default:
        return BuildUnhandledControl(name, setting, keyIndex, isLED, callback);
    }
}
