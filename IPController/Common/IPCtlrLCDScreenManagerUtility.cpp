#include "IPController/Common/IPCtlrLCDScreenManagerUtility.h"

#include "IPController/Common/IPCtlrUtility.h"
#include "IPController/SoftControls/SoftControl.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"

namespace {

struct sLabels
{
    const char* mShort;
    const char* mLong;
};

// By function; scene control (17) depends on its mode and 23 has no label.
const sLabels kLabels[NUMBER_OF_SOFT_FUNCTIONS] = {
    {"", ""},           {"On", "On"},          {"Mute", "Mute"},       {"Sel", "Sel"},
    {"Mix", "Mix"},     {"PAFL", "PAFL"},      {"P Cmb", "PL Combo"},  {"+", "Level +"},
    {"-", "Level -"},   {"SL +", "Send L +"},  {"SL -", "Send L -"},   {"Tlk A", "Talkback"},
    {"Tap T", "T Tempo"}, {"Scene", "Scene"},  {"MIDI", "MIDI"},       {"P Clr", "PL Clear"},
    {"Go", "Go"},       {nullptr, nullptr},    {"PSC", "PS Combo"},    {"Layer", "Layer"},
    {"View", "View"},   {"M Grp", "Mute Grp"}, {"On", "MG On"},        {nullptr, nullptr},
    {"AMM", "AMM"},     {"OnOff", "F On-Off"}, {"Start", "F Start"},   {"LED", "LED"},
};

const sLabels kSceneControlLabels[] = {
    {"Store", "Store"}, {"New", "New"}, {"Updt", "Update"}, {"Next", "Next"}, {"Prev", "Prev"},
};
const sLabels kOtherSceneControlLabel = {"S Ctl", "S Ctrl"};

const sLabels* LabelsOf(const cSoftSetting* setting)
{
    if (setting == nullptr)
        return &kLabels[SF_UNUSED];
    const ULONG function = setting->GetFunction();
    if (function == SF_SCENE_CONTROL) {
        const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(setting);
        if (control == nullptr || ULONG(control->GetMode()) >= std::size(kSceneControlLabels))
            return &kOtherSceneControlLabel;
        return &kSceneControlLabels[control->GetMode()];
    }
    if (function >= NUMBER_OF_SOFT_FUNCTIONS || kLabels[function].mShort == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown Soft Function Type");
        return &kLabels[SF_UNUSED];
    }
    return &kLabels[function];
}

QString StripLabelOf(const cSoftSetting& setting)
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&setting);
    if (channel == nullptr)
        return QString();
    return QString::fromStdString(cIPCtlrUtility::ChannelStripTypeAndNumberString(channel->GetChannelStripKey()));
}

} // namespace

eLCDButtonImages cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(eRGBLEDColours colour)
{
    switch (colour) {
    case RGB_LED_OFF:
        return ButtonImageOff;
    case RGB_LED_RED:
        return ButtonImageRed;
    case RGB_LED_GREEN:
    case RGB_LED_MAGENTA:
    case RGB_LED_CYAN:
    case RGB_LED_WHITE:
        return ButtonImageGreen;
    case RGB_LED_YELLOW:
        return ButtonImageYellow;
    case RGB_LED_BLUE:
        return ButtonImageBlue;
    }
    DebugErrTrace(TRACE_HERE, "Unknown eRGBLEDColours value");
    return ButtonImageOff;
}

QString cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(const cSoftSetting* setting)
{
    return QString::fromLatin1(LabelsOf(setting)->mShort);
}

QString cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(const cSoftSetting* setting)
{
    return QString::fromLatin1(LabelsOf(setting)->mLong);
}

QString cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(const cSoftControl* control)
{
    if (control == nullptr)
        return QString();
    const cSoftSetting& setting = control->GetSetting();
    switch (setting.GetFunction()) {
    case SF_ON:
    case SF_MUTE:
    case SF_SEL:
    case SF_MIX:
    case SF_PAFL:
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
    case SF_TALKBACK_ASSIGN:
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return StripLabelOf(setting);
    case SF_TAP_TEMPO: {
        const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&setting);
        return tap != nullptr ? QStringLiteral("FX %1").arg(tap->GetFXUnit()) : QString();
    }
    case SF_SCENE_RECALL: {
        const auto* scene = dynamic_cast<const cSceneRecallSoftSetting*>(&setting);
        return scene != nullptr ? QStringLiteral("No. %1").arg(scene->GetScene()) : QString();
    }
    case SF_SCENE_CONTROL: {
        const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(&setting);
        return control != nullptr ? QStringLiteral("No. %1").arg(int(control->GetMode())) : QString();
    }
    case SF_PAFL_CLEAR: {
        const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&setting);
        return clear != nullptr ? QStringLiteral("No. %1").arg(clear->GetPAFLNumber()) : QString();
    }
    case SF_LAYER_CHANGE: {
        const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&setting);
        return layer != nullptr ? QString::number(int(layer->GetLayer()) + 1) : QString();
    }
    case SF_STATIC_OUTPUT:
        return setting.GetColour() != RGB_LED_OFF ? QStringLiteral("LEDOn") : QStringLiteral("LEDOff");
    case SF_UNUSED:
    case SF_SEL_MIX_PAFL:
    case SF_CUSTOM_MIDI:
    case SF_SCENE_GO:
    case SF_SEL_MIX_PAFL_SCENE:
    case SF_LCD_VIEW:
        return QString();
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Soft Function Type");
        return QString();
    }
}
