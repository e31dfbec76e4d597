// The short texts of the remote controller picture's controls.
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"

namespace {

// "Ip 3", "St Aux 2": the short type name with its stereo prefix and the number from 1.
QString ChannelText(const sChannelStripKey& key)
{
    return cProjectUIUtility::GetChannelTypeShortName(key.mChannelStripType, true) + QLatin1Char(' ') +
           QString::number(int(key.mChannelStripTypeNumber) + 1);
}

// A key's channel line: the mute groups, the wedge and the IEM have names of their own.
QString SoftKeyChannelText(const sChannelStripKey& key)
{
    if (key.mChannelStripType == CST_DCA && key.mChannelStripTypeNumber >= cChannelBasedSoftSetting::kFirstMuteGroup)
        return QStringLiteral("Mute Grp ") +
               QString::number(int(key.mChannelStripTypeNumber) - (cChannelBasedSoftSetting::kFirstMuteGroup - 1));
    if (key.mChannelStripType == CST_MONO_WEDGE)
        return QStringLiteral("Wedge");
    if (key.mChannelStripType == CST_STEREO_IEM)
        return QStringLiteral("St IEM");
    return ChannelText(key);
}

// The strip key of a channel-based setting; a setting of another kind under a channel function
// (a peer's or a store's unknown code kept as unused) gives none.
const sChannelStripKey* StripKeyOf(const cSoftSetting* setting)
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
    return channel != nullptr ? &channel->GetChannelStripKey() : nullptr;
}

QString SoftKeyChannelTextOf(const cSoftSetting* setting)
{
    const sChannelStripKey* key = StripKeyOf(setting);
    return key != nullptr ? SoftKeyChannelText(*key) : QString();
}

} // namespace

QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(const cSoftSetting* setting)
{
    if (setting == nullptr)
        return QString();
    switch (setting->GetFunction())
    {
    case SF_UNUSED:
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
        return QString();
    case SF_ON:
        return QStringLiteral("On");
    case SF_MUTE:
        return QStringLiteral("Mute");
    case SF_SEL:
        return QStringLiteral("Sel");
    case SF_MIX:
        return QStringLiteral("Mix");
    case SF_PAFL:
        return QStringLiteral("PAFL");
    case SF_LEVEL_UP:
    case SF_SEND_LEVEL_UP:
        return QStringLiteral("Level +");
    case SF_LEVEL_DOWN:
    case SF_SEND_LEVEL_DOWN:
        return QStringLiteral("Level -");
    case SF_TALKBACK_ASSIGN:
        return QStringLiteral("Talk");
    case SF_TAP_TEMPO:
        return QStringLiteral("T. Tempo");
    case SF_SCENE_RECALL:
    case SF_SCENE_GO:
    case SF_SCENE_CONTROL:
        return QStringLiteral("Scene");
    case SF_CUSTOM_MIDI:
        return QStringLiteral("MIDI");
    case SF_PAFL_CLEAR:
        return QStringLiteral("PAFL Clr");
    case SF_LAYER_CHANGE:
        return QStringLiteral("Layer");
    case SF_LCD_VIEW:
        return QStringLiteral("View");
    case SF_MUTE_GROUP:
        return QStringLiteral("Mute Grp");
    case SF_MUTE_GROUP_ON:
        return QStringLiteral("MG On");
    case SF_AMM_CONTROL:
        return QStringLiteral("AMM");
    case SF_FADER_ON_OFF:
        return QStringLiteral("Fd OnOff");
    case SF_FADER_START:
        return QStringLiteral("Fd Start");
    case SF_STATIC_OUTPUT:
        return QStringLiteral("Static Out");
    case SF_DCA_SPILL_ACTIVE:
    default:
        DebugErrTrace(TRACE_HERE, "Invalid soft setting function %d", int(setting->GetFunction()));
        return QString();
    }
}

QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(const cSoftSetting* setting)
{
    if (setting == nullptr)
        return QString();
    switch (setting->GetFunction())
    {
    case SF_UNUSED:
    case SF_SEL_MIX_PAFL:
    case SF_SEL_MIX_PAFL_SCENE:
    case SF_CUSTOM_MIDI:
    case SF_PAFL_CLEAR:
    case SF_LCD_VIEW:
        return QString();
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
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return SoftKeyChannelTextOf(setting);
    case SF_TAP_TEMPO:
        if (const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(setting))
            return tap->GetGlobal() ? QString() : QStringLiteral("FX: ") + QString::number(int(tap->GetFXUnit()) + 1);
        return QString();
    case SF_SCENE_RECALL:
        if (const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(setting))
            return QString::number(int(recall->GetScene()) + 1);
        return QString();
    case SF_SCENE_GO:
        return QStringLiteral("Go");
    case SF_SCENE_CONTROL:
        if (const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(setting))
        {
            switch (control->GetMode())
            {
            case SCENE_CONTROL_STORE:
                return QStringLiteral("Store");
            case SCENE_CONTROL_NEW:
                return QStringLiteral("New");
            case SCENE_CONTROL_UPDATE:
                return QStringLiteral("Update");
            case SCENE_CONTROL_NEXT:
                return QStringLiteral("Next");
            case SCENE_CONTROL_PREVIOUS:
                return QStringLiteral("Prev");
            default:
                DebugErrTrace(TRACE_HERE, "Invalid eSceneSelectMode type");
                return QString();
            }
        }
        return QString();
    case SF_LAYER_CHANGE:
        if (const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(setting))
            return QString::number(int(layer->GetLayer()) + 1);
        return QString();
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
        if (const sChannelStripKey* key = StripKeyOf(setting))
            return QString::number(int(key->mChannelStripTypeNumber) - (cChannelBasedSoftSetting::kFirstMuteGroup - 1));
        return QString();
    case SF_AMM_CONTROL:
        if (const auto* amm = dynamic_cast<const cAMMSoftSetting*>(setting))
        {
            if (amm->GetMode() == AMM_MODE_IN_OUT)
                return QStringLiteral("AMM %1").arg(int(amm->GetAMM()) + 1);
            if (amm->GetMode() == AMM_MODE_CHANNEL_ACTIVE)
                return QStringLiteral("In %1").arg(int(amm->GetChannel()) + 1);
        }
        return QString();
    case SF_STATIC_OUTPUT:
        return setting->GetColour() != RGB_LED_OFF ? QStringLiteral("Active") : QStringLiteral("Inactive");
    case SF_DCA_SPILL_ACTIVE:
    default:
        DebugErrTrace(TRACE_HERE, "Invalid soft setting function: %d", int(setting->GetFunction()));
        return QString();
    }
}

QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting* setting)
{
    if (setting == nullptr)
        return QString();
    const ULONG function = setting->GetFunction();
    if (function == CCF_UNUSED)
        return QString();
    if (function <= CCF_GAIN)
        return ChannelText(setting->GetChannelStripKey());
    if (IsSourceSelectorCCFunction(function))
        return QStringLiteral("SS %1").arg(int(setting->GetSourceSelector()) + 1);
    if (function == CCF_SCENE_SELECT)
        return QStringLiteral("Scene");
    DebugErrTrace(TRACE_HERE, "Invalid CC function: %d", int(function));
    return QString();
}

QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting* setting)
{
    if (setting == nullptr)
        return QString();
    const ULONG function = setting->GetFunction();
    if (IsPanCCFunction(function))
        return QStringLiteral(" Pan");
    if (function == CCF_GAIN)
        return QStringLiteral(" Gain");
    if (function >= NUMBER_OF_CC_FUNCTIONS)
        DebugErrTrace(TRACE_HERE, "Invalid CC function: %d", int(function));
    return QString();
}
