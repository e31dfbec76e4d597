#include "IPController/SoftControls/ControlSoftControls.h"

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr UBYTE kNumberOfInputs = 128;
constexpr UWORD kDCAAnyPAFLOn = 0x118A;
constexpr UWORD kDCAClearPAFLs = 0x1194;
constexpr UWORD kMIDIManagerSend = 0x1001;

} // namespace

cUnusedSoftControl::cUnusedSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                                       cSoftLEDCallback* callback)
    : cSoftControl(name, 0, false, setting, keyIndex, isLED, callback)
{
}

cUnusedSoftControl::~cUnusedSoftControl()
{
    Unregister();
}

cStaticLEDSoftControl::cStaticLEDSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex,
                                             bool isLED, cSoftLEDCallback* callback)
    : cSoftControl(name, 0, false, setting, keyIndex, isLED, callback)
{
    SetLEDState(setting.GetColour() != RGB_LED_OFF);
}

cStaticLEDSoftControl::~cStaticLEDSoftControl()
{
    Unregister();
}

cAMMSoftControl::cAMMSoftControl(const char* name, const cAMMSoftSetting& setting, UWORD keyIndex, bool isLED,
                                 cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
    , mMode(setting.GetMode())
{
    const UWORD parameter = GetParameter(setting);
    if (helpers == nullptr || parameter == 0)
        return;
    char object[cSoftControlAssignmentHelpers::kPathSize];
    helpers->GetRackObjectName(object, "AutoMicMixer");
    CreateAssignmentsUtility(object, parameter, GetName(), P_STATE, true, 0, 1);
}

cAMMSoftControl::~cAMMSoftControl()
{
    Unregister();
}

// An AMM past the four, or a channel past the 128 inputs, would link a parameter of another
// object's range: such a setting links nothing.
UWORD cAMMSoftControl::GetParameter(const cAMMSoftSetting& setting)
{
    switch (setting.GetMode()) {
    case AMM_MODE_IN_OUT:
        if (setting.GetAMM() >= cAMMSoftSetting::kNumberOfAMMs)
            return 0;
        return UWORD(kBypassParameter + setting.GetAMM());
    case AMM_MODE_CHANNEL_ACTIVE:
        if (setting.GetChannel() >= kNumberOfInputs)
            return 0;
        return UWORD(kActiveParameter + setting.GetChannel());
    default:
        DebugErrTrace(TRACE_HERE, "Invalid AMM soft control mode %d", int(setting.GetMode()));
        return 0;
    }
}

void cAMMSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_STATE) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return;
    mState = UBYTEToBool(value);
    SetAMMLEDState();
}

void cAMMSoftControl::SetAMMLEDState()
{
    if (mMode == AMM_MODE_CHANNEL_ACTIVE)
        SetLEDState(mState);
    else if (mMode == AMM_MODE_IN_OUT)
        SetLEDState(!mState);
    else
        DebugErrTrace(TRACE_HERE, "Invalid AMM soft control mode %d", int(mMode));
}

void cAMMSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mState = !mState;
    SendByte(P_STATE, BoolToUBYTE(mState));
}

cPAFLClearSoftControl::cPAFLClearSoftControl(const char* name, const cPAFLClearSoftSetting& setting, UWORD keyIndex,
                                             bool isLED, cSoftLEDCallback* callback,
                                             cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 2, false, setting, keyIndex, isLED, callback)
{
    if (setting.GetFollowSurface())
        DebugErrTrace(TRACE_HERE, "mFollowSurface NYI!");
    if (helpers == nullptr)
        return;
    // Past the last bus the numbers would name the clear commands and other buses' flags.
    const UBYTE pafl = setting.GetPAFLNumber();
    if (pafl >= kNumberOfPAFLs) {
        DebugErrTrace(TRACE_HERE, "PAFL number %d is not valid", int(pafl));
        return;
    }
    char object[cSoftControlAssignmentHelpers::kPathSize];
    helpers->GetRackObjectName(object, "DCA Levels and Mutes");
    CreateAssignmentsUtility(object, UWORD(kDCAAnyPAFLOn + pafl), GetName(), P_ANY_ON, false, 0, 1);
    CreateAssignmentsUtility(GetName(), P_CLEAR, object, UWORD(kDCAClearPAFLs + pafl), false, 0, 0);
}

cPAFLClearSoftControl::~cPAFLClearSoftControl()
{
    Unregister();
}

void cPAFLClearSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_ANY_ON) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UBYTE value = 0;
    if (ReadByte(message, value))
        SetLEDState(UBYTEToBool(value));
}

void cPAFLClearSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (pressed)
        SendBytes(P_CLEAR, nullptr, 0);
}

cSceneRecallSoftControl::cSceneRecallSoftControl(const char* name, const cSceneRecallSoftSetting& setting,
                                                 UWORD keyIndex, bool isLED, cSoftLEDCallback* callback,
                                                 cSoftControlAssignmentHelpers* helpers, UBYTE role)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
    , mScene(setting.GetScene())
    , mRole(role)
{
    // A scene past the 500 user scenes would recall the current settings or a number the scene
    // manager refuses: such a key links nothing and recalls nothing.
    if (helpers == nullptr || mScene >= cSceneRecallSoftSetting::kNumberOfScenes)
        return;
    CreateAssignmentsUtility(helpers->GetSceneManagerName().c_str(), UWORD(PARAMETER_BASE + role), GetName(), P_SCENE,
                             true, 0, 1);
}

cSceneRecallSoftControl::~cSceneRecallSoftControl()
{
    Unregister();
}

void cSceneRecallSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_SCENE) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UWORD scene = 0;
    if (!ReadWord(message, scene))
        return;
    mCurrentScene = scene;
    SetLEDState(mCurrentScene == mScene);
}

void cSceneRecallSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || mScene >= cSceneRecallSoftSetting::kNumberOfScenes)
        return;
    SendWord(P_SCENE, mScene);
    mCurrentScene = mScene;
    SetLEDState(true);
}

cCustomMIDISoftControl::cCustomMIDISoftControl(const char* name, const cCustomMIDISoftSetting& setting,
                                               UWORD keyIndex, bool isLED, cSoftLEDCallback* callback,
                                               cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
    , mPress(setting.GetPressString())
    , mRelease(setting.GetReleaseString())
{
    if (helpers != nullptr && !isLED)
        CreateAssignmentsUtility(GetName(), P_MIDI, helpers->GetMIDIManagerName().c_str(), kMIDIManagerSend, false,
                                 0, 0);
}

cCustomMIDISoftControl::~cCustomMIDISoftControl()
{
    Unregister();
}

void cCustomMIDISoftControl::SwitchStateChangedAction(bool pressed)
{
    if (IsLED())
        return;
    SendMIDIStringMessage(pressed ? mPress : mRelease);
}

void cCustomMIDISoftControl::SendMIDIStringMessage(const std::vector<UBYTE>& text)
{
    if (!text.empty())
        SendBytes(P_MIDI, text.data(), UWORD(text.size()));
}

cIPCtlrLayerSoftControl::cIPCtlrLayerSoftControl(const char* name, const char* managerName,
                                                 const cIPCtlrLayerSoftSetting& setting, UWORD keyIndex, bool isLED,
                                                 cSoftLEDCallback* callback)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
    , mLayer(setting.GetLayer())
{
    if (managerName != nullptr && managerName[0] != '\0')
        CreateAssignmentsUtility(managerName, kManagerCurrentLayer, GetName(), P_LAYER, true, 0, 1);
}

cIPCtlrLayerSoftControl::~cIPCtlrLayerSoftControl()
{
    Unregister();
}

void cIPCtlrLayerSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_LAYER) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    UBYTE layer = 0;
    if (ReadByte(message, layer))
        SetLEDState(layer == mLayer);
}

void cIPCtlrLayerSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (pressed)
        SendByte(P_LAYER, mLayer);
}

cIPCtlrLCDViewSoftControl::cIPCtlrLCDViewSoftControl(const char* name, const char* managerName,
                                                     const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                                                     cSoftLEDCallback* callback)
    : cSoftControl(name, 1, false, setting, keyIndex, isLED, callback)
{
    if (managerName != nullptr && managerName[0] != '\0')
        CreateAssignmentsUtility(GetName(), P_VIEW, managerName, kManagerLCDView, false, 0, 0);
    SetLEDState(true);
}

cIPCtlrLCDViewSoftControl::~cIPCtlrLCDViewSoftControl()
{
    Unregister();
}

void cIPCtlrLCDViewSoftControl::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_VIEW) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    SetLEDState(true);
}

void cIPCtlrLCDViewSoftControl::SwitchStateChangedAction(bool pressed)
{
    SendByte(P_VIEW, pressed ? 1 : 0);
}
