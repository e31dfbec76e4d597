// The key editor's function rules: which frames a function shows, how a stored setting fills
// them and how a new setting is built from them.
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyFunctionMapping.h"

#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Forms/AMMSoftkeyForm.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "TouchScreen/Forms/SendLevelChannelTypes.h"
#include "TouchScreen/Forms/Setup/Control/MuteGroupSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/LEDOnOffForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupFormUi.h"
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"

#include <QCoreApplication>

#include <iterator>
#include <vector>

namespace {

const eChannelStripType kKeyGeneralTypes[] = {
    CST_DCA,         CST_INPUT,         CST_MONO_GROUP,   CST_STEREO_GROUP,   CST_MONO_AUX,
    CST_STEREO_AUX,  CST_MAIN,          CST_MONO_MATRIX,  CST_STEREO_MATRIX,  CST_MONO_FX_SEND,
    CST_STEREO_FX_SEND, CST_FX_RETURN,  CST_MONO_WEDGE,   CST_STEREO_IEM};
// The general types but the wedge and the IEM, which have no PAFL.
const sChannelTypes kKeyPAFLTypes{kKeyGeneralTypes, int(std::size(kKeyGeneralTypes)) - 2};
const eChannelStripType kKeyTalkbackTypes[] = {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX,     CST_STEREO_AUX,
                                            CST_MAIN,       CST_MONO_MATRIX,  CST_STEREO_MATRIX};

template <size_t N>
sChannelTypes KeyTypesOf(const eChannelStripType (&types)[N])
{
    return sChannelTypes{types, int(N)};
}

QString KeyFunctionTr(const char* text)
{
    return QCoreApplication::translate("cIPCtlrSoftKeyAdvancedSetupForm", text);
}

// The levels a level key moves between: off to +10 dB.
constexpr UWORD kKeyLowestLevel = 0;
constexpr UWORD kKeyHighestLevel = 0x8A00;
constexpr UBYTE kKeyMIDIStringLimit = 15;

} // namespace

namespace IPCtlrSoftKeyFunctions {

QList<eSoftFunction> SwitchKeyFunctions(bool rackSide)
{
    if (rackSide)
        return {SF_UNUSED,       SF_MUTE,         SF_PAFL,            SF_PAFL_CLEAR,    SF_SCENE_CONTROL,
                SF_TAP_TEMPO,    SF_CUSTOM_MIDI,  SF_TALKBACK_ASSIGN, SF_MUTE_GROUP,    SF_LEVEL_UP,
                SF_LEVEL_DOWN,   SF_SEND_LEVEL_UP, SF_SEND_LEVEL_DOWN, SF_LAYER_CHANGE, SF_LCD_VIEW,
                SF_FADER_ON_OFF, SF_FADER_START,  SF_AMM_CONTROL};
    return {SF_UNUSED,        SF_MUTE,          SF_SEL,          SF_MIX,         SF_PAFL,
            SF_PAFL_CLEAR,    SF_SCENE_CONTROL, SF_TAP_TEMPO,    SF_CUSTOM_MIDI, SF_TALKBACK_ASSIGN,
            SF_MUTE_GROUP,    SF_LEVEL_UP,      SF_LEVEL_DOWN,   SF_SEND_LEVEL_UP, SF_SEND_LEVEL_DOWN,
            SF_LAYER_CHANGE,  SF_LCD_VIEW,      SF_FADER_ON_OFF, SF_FADER_START, SF_AMM_CONTROL};
}

QList<eSoftFunction> GPIKeyFunctions(bool rackSide)
{
    if (rackSide)
        return {SF_UNUSED,      SF_MUTE,          SF_PAFL,            SF_PAFL_CLEAR,      SF_SCENE_CONTROL,
                SF_TAP_TEMPO,   SF_CUSTOM_MIDI,   SF_TALKBACK_ASSIGN, SF_MUTE_GROUP,      SF_LEVEL_UP,
                SF_LEVEL_DOWN,  SF_SEND_LEVEL_UP, SF_SEND_LEVEL_DOWN, SF_AMM_CONTROL};
    return {SF_UNUSED,        SF_MUTE,          SF_SEL,          SF_MIX,         SF_PAFL,
            SF_PAFL_CLEAR,    SF_SCENE_CONTROL, SF_TAP_TEMPO,    SF_CUSTOM_MIDI, SF_TALKBACK_ASSIGN,
            SF_MUTE_GROUP,    SF_LEVEL_UP,      SF_LEVEL_DOWN,   SF_SEND_LEVEL_UP, SF_SEND_LEVEL_DOWN,
            SF_AMM_CONTROL};
}

QList<eSoftFunction> GPOKeyFunctions(bool rackSide)
{
    if (rackSide)
        return {SF_UNUSED, SF_MUTE, SF_TAP_TEMPO, SF_MUTE_GROUP, SF_FADER_ON_OFF, SF_FADER_START, SF_STATIC_OUTPUT};
    return {SF_UNUSED,     SF_MUTE,         SF_SEL,         SF_MIX,          SF_TAP_TEMPO,
            SF_MUTE_GROUP, SF_FADER_ON_OFF, SF_FADER_START, SF_STATIC_OUTPUT};
}

eSoftFunction ListEntryOf(eSoftFunction function)
{
    switch (function) {
    case SF_ON:
        return SF_MUTE;
    case SF_SCENE_RECALL:
    case SF_SCENE_GO:
        return SF_SCENE_CONTROL;
    case SF_MUTE_GROUP_ON:
        return SF_MUTE_GROUP;
    default:
        return function;
    }
}

QString FunctionText(eSoftFunction function)
{
    return cProjectUIUtility::GetSoftkeyFunctionName(function);
}

void OfferReceiveTypes(cChannelSelectForm& form)
{
    form.SetChannelTypes(SendLevelChannelTypes::ReceiveTypes(), KeyFunctionTr("Receive Channel Type"));
}

} // namespace IPCtlrSoftKeyFunctions

cListSelectionWidget* cIPCtlrSoftKeyAdvancedSetupForm::CurrentList() const
{
    if (GPISwitchSelected())
        return mUi->mGPIFunctionList;
    if (GPOLEDSelected())
        return mUi->mGPOFunctionList;
    return mUi->mFunctionList;
}

const QList<eSoftFunction>& cIPCtlrSoftKeyAdvancedSetupForm::CurrentFunctions() const
{
    if (GPISwitchSelected())
        return mGPIFunctions;
    if (GPOLEDSelected())
        return mGPOFunctions;
    return mSwitchFunctions;
}

eSoftFunction cIPCtlrSoftKeyAdvancedSetupForm::GetSelectedFunction() const
{
    const QList<eSoftFunction>& functions = CurrentFunctions();
    const int index = CurrentList()->CurrentIndex();
    return index >= 0 && index < functions.size() ? functions.at(index) : eSoftFunction(NUMBER_OF_SOFT_FUNCTIONS);
}

void cIPCtlrSoftKeyAdvancedSetupForm::SelectFunctionInList(eSoftFunction function)
{
    const int index = CurrentFunctions().indexOf(IPCtlrSoftKeyFunctions::ListEntryOf(function));
    if (index < 0)
        return;
    // The list announces the entry even when it shows it already, so the frames always follow.
    CurrentList()->SetCurrentIndex(index);
}

void cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    if (Index >= 0 && Index < mSwitchFunctions.size())
        FunctionComboSoftFunctionSet(mSwitchFunctions.at(Index));
}

void cIPCtlrSoftKeyAdvancedSetupForm::GPIFunctionComboSelectionChanged(int Index)
{
    if (Index >= 0 && Index < mGPIFunctions.size())
        FunctionComboSoftFunctionSet(mGPIFunctions.at(Index));
}

void cIPCtlrSoftKeyAdvancedSetupForm::GPOFunctionComboSelectionChanged(int Index)
{
    if (Index >= 0 && Index < mGPOFunctions.size())
        FunctionComboSoftFunctionSet(mGPOFunctions.at(Index));
}

void cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSoftFunctionSet(eSoftFunction function)
{
    mValidityForms.clear();
    QList<cSquishableWidget*> shown;
    // An input of a GPIO unit has no LED to invert.
    const bool invertable = !GPISwitchSelected();
    auto channel = [&](const sChannelTypes& types) {
        mChannelSelectForm->SetChannelTypes(types, KeyFunctionTr("Channel Type"));
        mValidityForms << mChannelSelectForm;
        shown << mUi->mChannelSelectFrame;
    };
    switch (function) {
    case SF_UNUSED:
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
    case SF_LCD_VIEW:
        break;
    case SF_MUTE:
        channel(KeyTypesOf(kKeyGeneralTypes));
        if (invertable)
            shown << mUi->mInvertLEDFrame;
        break;
    case SF_PAFL:
        mChannelSelectWithMutesForm->SetChannelTypes(kKeyPAFLTypes, KeyFunctionTr("Channel Type"));
        mValidityForms << mChannelSelectWithMutesForm << mPAFLChannelSelectForm;
        shown << mUi->mChannelSelectWithMutesFrame << mUi->mPAFLChannelSelectFrame;
        break;
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        mValidityForms << mSendChannelSelectForm << mReceiveChannelSelectForm;
        shown << mUi->mSendChannelSelectFrame << mUi->mReceiveChannelSelectFrame;
        break;
    case SF_TALKBACK_ASSIGN:
        channel(KeyTypesOf(kKeyTalkbackTypes));
        break;
    case SF_TAP_TEMPO:
        shown << mUi->mFXUnitSelectFrame;
        break;
    case SF_SCENE_RECALL:
    case SF_SCENE_GO:
    case SF_SCENE_CONTROL:
        shown << mUi->mSceneControlFrame;
        break;
    case SF_CUSTOM_MIDI:
        shown << mUi->mCustomMIDIFrame;
        break;
    case SF_PAFL_CLEAR:
        mValidityForms << mPAFLChannelSelectForm;
        shown << mUi->mPAFLChannelSelectFrame;
        break;
    case SF_LAYER_CHANGE:
        shown << mUi->mLayerSelectFrame;
        break;
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
        shown << mUi->mMuteGroupSelectFrame;
        if (invertable)
            shown << mUi->mInvertLEDFrame;
        break;
    case SF_AMM_CONTROL:
        shown << mUi->mAMMSoftkeyFrame;
        break;
    case SF_STATIC_OUTPUT:
        shown << mUi->mLEDOnOffFrame;
        break;
    case SF_SEL:
    case SF_MIX:
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        channel(KeyTypesOf(kKeyGeneralTypes));
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown function type");
        break;
    }
    ShowHideFrames(shown);
    SelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged(eChannelStripType Type)
{
    if (mSendChannelSelectForm != nullptr)
        SendLevelChannelTypes::OfferSenders(*mSendChannelSelectForm, Type, KeyFunctionTr("Send Channel Type"));
}

void cIPCtlrSoftKeyAdvancedSetupForm::SetUIFromSoftkeySetting(const cSoftSetting* setting)
{
    if (setting == nullptr)
        return;
    DisconnectAllFormStateChanges();
    const eSoftFunction function = setting->GetFunction();
    SelectFunctionInList(function);
    auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
    switch (function) {
    case SF_UNUSED:
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
    case SF_LCD_VIEW:
        break;
    case SF_ON:
    case SF_MUTE:
    case SF_SEL:
    case SF_MIX:
    case SF_TALKBACK_ASSIGN:
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        if (channel != nullptr) {
            mChannelSelectForm->SetSelectedChannelStripKey(channel->GetChannelStripKey());
            mInvertLEDForm->SetLEDInvertState(function == SF_ON);
        }
        break;
    case SF_PAFL:
        if (auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(setting)) {
            mChannelSelectWithMutesForm->SetSelectedChannelStripKey(pafl->GetChannelStripKey());
            mInvertLEDForm->SetLEDInvertState(false);
            mPAFLChannelSelectForm->SetSelectedPAFLNumber(pafl->GetPAFLNumber());
            mPAFLChannelSelectForm->SetFollowSurfacePAFL(pafl->GetFollowSurface());
        }
        break;
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
        if (channel != nullptr)
            mChannelSelectForm->SetSelectedChannelStripKey(channel->GetChannelStripKey());
        break;
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        if (auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting)) {
            // The receiver first: its type gives the send sub-form the senders it offers.
            mReceiveChannelSelectForm->SetSelectedChannelStripKey(send->GetDestinationChannelStripKey());
            mSendChannelSelectForm->SetSelectedChannelStripKey(send->GetChannelStripKey());
        }
        break;
    case SF_TAP_TEMPO:
        if (auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(setting)) {
            mFXUnitSelectForm->SetGlobalMode(tap->GetGlobal());
            mFXUnitSelectForm->SetSelectedFXUnit(tap->GetFXUnit());
            mFXUnitSelectForm->SetLeftSide(tap->GetLeftSide());
        }
        break;
    case SF_SCENE_RECALL:
        if (auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(setting)) {
            mSceneControlForm->SetSelectedPatch(UWORD(recall->GetScene() + 1), false);
            mSceneControlForm->SetMode(SCM_SPECIFIC_SCENE_RECALL);
        }
        break;
    case SF_CUSTOM_MIDI:
        if (auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(setting)) {
            mCustomMIDIForm->SetPressMIDIString(midi->GetPressString());
            mCustomMIDIForm->SetReleaseMIDIString(midi->GetReleaseString());
        }
        break;
    case SF_PAFL_CLEAR:
        if (auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(setting)) {
            mPAFLChannelSelectForm->SetSelectedPAFLNumber(clear->GetPAFLNumber());
            mPAFLChannelSelectForm->SetFollowSurfacePAFL(clear->GetFollowSurface());
        }
        break;
    case SF_SCENE_GO:
        if (auto* go = dynamic_cast<const cSceneGoSoftSetting*>(setting)) {
            mSceneControlForm->SetMode(SCM_GO);
            mSceneControlForm->SetAndNext(go->GetAutoIncrement());
        }
        break;
    case SF_SCENE_CONTROL:
        if (auto* control = dynamic_cast<const cSceneControlSoftSetting*>(setting)) {
            if (ULONG(control->GetMode()) <= ULONG(SCENE_CONTROL_PREVIOUS))
                mSceneControlForm->SetMode(eSceneControlFormControlMode(int(control->GetMode()) + SCM_STORE));
        }
        break;
    case SF_LAYER_CHANGE:
        if (auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(setting))
            mLayerSelectForm->SetSelectedLayerIndex(layer->GetLayer());
        break;
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
        if (channel != nullptr) {
            mMuteGroupSelectForm->SetSetSelectedChannelStripKey(channel->GetChannelStripKey());
            mInvertLEDForm->SetLEDInvertState(function == SF_MUTE_GROUP_ON);
        }
        break;
    case SF_AMM_CONTROL:
        if (auto* amm = dynamic_cast<const cAMMSoftSetting*>(setting)) {
            mAMMSoftkeyForm->SetMode(amm->GetMode());
            mAMMSoftkeyForm->SetAMMNumber(amm->GetAMM());
            mAMMSoftkeyForm->SetInputNumber(amm->GetChannel());
        }
        break;
    case SF_STATIC_OUTPUT:
        mLEDOnOffForm->SetLEDState(setting->GetColour() != RGB_LED_OFF);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Softkey function: %d", int(function));
        break;
    }
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
}

std::unique_ptr<cSoftSetting> cIPCtlrSoftKeyAdvancedSetupForm::BuildNewSoftkeySettingFromUI() const
{
    const eSoftFunction function = GetSelectedFunction();
    const sChannelStripKey channel = mChannelSelectForm->mSelectedChannelStripKey;
    const bool inverted = mInvertLEDForm->GetLEDInvertState();
    const UBYTE paflNumber = mPAFLChannelSelectForm->mPAFLNumber;
    const bool follow = mPAFLChannelSelectForm->mFollowSurfacePAFL != 0;
    switch (function) {
    case SF_UNUSED:
        return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF);
    case SF_MUTE:
        return std::make_unique<cChannelBasedSoftSetting>(inverted ? SF_ON : SF_MUTE,
                                                          inverted ? RGB_LED_GREEN : RGB_LED_RED, channel);
    case SF_SEL:
        return std::make_unique<cChannelBasedSoftSetting>(SF_SEL, RGB_LED_GREEN, channel);
    case SF_MIX:
        return std::make_unique<cChannelBasedSoftSetting>(SF_MIX, RGB_LED_BLUE, channel);
    case SF_PAFL:
        return std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, mChannelSelectWithMutesForm->mSelectedChannelStripKey,
                                                  paflNumber, follow);
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
        return nullptr;
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
        return std::make_unique<cLevelSoftSetting>(function, RGB_LED_GREEN, channel, kKeyLowestLevel, kKeyHighestLevel);
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        return std::make_unique<cSendLevelSoftSetting>(function, RGB_LED_GREEN,
                                                       mSendChannelSelectForm->mSelectedChannelStripKey,
                                                       mReceiveChannelSelectForm->mSelectedChannelStripKey,
                                                       kKeyLowestLevel, kKeyHighestLevel);
    case SF_TALKBACK_ASSIGN:
        return std::make_unique<cChannelBasedSoftSetting>(SF_TALKBACK_ASSIGN, RGB_LED_BLUE, channel);
    case SF_TAP_TEMPO:
        return std::make_unique<cTapTempoSoftSetting>(RGB_LED_YELLOW, mFXUnitSelectForm->GetGlobalMode(),
                                                      UBYTE(mFXUnitSelectForm->GetSelectedFXUnit()),
                                                      mFXUnitSelectForm->GetLeftSide());
    case SF_SCENE_RECALL:
    case SF_SCENE_GO:
    case SF_SCENE_CONTROL: {
        const int mode = int(mSceneControlForm->GetMode());
        if (mode == SCM_SPECIFIC_SCENE_RECALL)
            return std::make_unique<cSceneRecallSoftSetting>(RGB_LED_GREEN,
                                                             UWORD(mSceneControlForm->mSelectedPatch - 1));
        if (mode == SCM_GO)
            return std::make_unique<cSceneGoSoftSetting>(RGB_LED_GREEN, mSceneControlForm->GetAndNext());
        if (mode >= SCM_STORE && mode <= SCM_PREVIOUS)
            return std::make_unique<cSceneControlSoftSetting>(RGB_LED_GREEN, eSceneControlMode(mode - SCM_STORE));
        DebugErrTrace(TRACE_HERE, "Unknown Scene function: %d", int(function));
        return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF);
    }
    case SF_CUSTOM_MIDI: {
        std::vector<UBYTE> press;
        std::vector<UBYTE> release;
        mCustomMIDIForm->GetPressMIDIString(press, kKeyMIDIStringLimit);
        mCustomMIDIForm->GetReleaseMIDIString(release, kKeyMIDIStringLimit);
        return std::make_unique<cCustomMIDISoftSetting>(RGB_LED_WHITE, press, release);
    }
    case SF_PAFL_CLEAR:
        return std::make_unique<cPAFLClearSoftSetting>(RGB_LED_YELLOW, paflNumber, follow);
    case SF_LAYER_CHANGE:
        return std::make_unique<cIPCtlrLayerSoftSetting>(RGB_LED_GREEN, mLayerSelectForm->GetSelectedLayerIndex());
    case SF_LCD_VIEW:
        return std::make_unique<cIPCtlrLCDViewSoftSetting>(RGB_LED_WHITE);
    case SF_MUTE_GROUP:
        return std::make_unique<cChannelBasedSoftSetting>(inverted ? SF_MUTE_GROUP_ON : SF_MUTE_GROUP,
                                                          inverted ? RGB_LED_GREEN : RGB_LED_RED,
                                                          mMuteGroupSelectForm->mSelectedChannelStripKey);
    case SF_AMM_CONTROL: {
        const eAMMSoftSettingMode mode = mAMMSoftkeyForm->GetMode();
        const eRGBLEDColours colour =
            mode == AMM_MODE_IN_OUT ? RGB_LED_GREEN : mode == AMM_MODE_CHANNEL_ACTIVE ? RGB_LED_CYAN : RGB_LED_OFF;
        return std::make_unique<cAMMSoftSetting>(colour, mode, mAMMSoftkeyForm->GetAMMNumber(),
                                                 mAMMSoftkeyForm->GetInputNumber());
    }
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return std::make_unique<cChannelBasedSoftSetting>(function, RGB_LED_RED, channel);
    case SF_STATIC_OUTPUT:
        return std::make_unique<cLEDOnlySoftSetting>(mLEDOnOffForm->GetLEDState() ? RGB_LED_RED : RGB_LED_OFF);
    default:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Unknown Softkey function: %d", int(function));
    return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF);
}

bool cIPCtlrSoftKeyAdvancedSetupForm::IsStoredSettingValid(const cSoftSetting& setting)
{
    const eSoftFunction function = setting.GetFunction();
    switch (function) {
    case SF_UNUSED:
    case SF_TAP_TEMPO:
    case SF_SCENE_RECALL:
    case SF_CUSTOM_MIDI:
    case SF_PAFL_CLEAR:
    case SF_SCENE_GO:
    case SF_SCENE_CONTROL:
    case SF_LAYER_CHANGE:
    case SF_LCD_VIEW:
    case SF_DCA_SPILL_ACTIVE:
    case SF_AMM_CONTROL:
    case SF_STATIC_OUTPUT:
        return true;
    default:
        break;
    }
    if (ULONG(function) >= NUMBER_OF_SOFT_FUNCTIONS) {
        DebugErrTrace(TRACE_HERE, "Unknown Softkey function: %d", int(function));
        return false;
    }
    // Every other function names a strip, which the configuration must still have.
    auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&setting);
    return channel != nullptr && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(channel->GetChannelStripKey());
}
