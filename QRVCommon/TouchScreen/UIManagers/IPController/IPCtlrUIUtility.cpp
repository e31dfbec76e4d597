#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIUtility.h"

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {

std::unique_ptr<cSoftSetting> Unused()
{
    return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF);
}

const cChannel* FindChannel(const sChannelStripKey& key)
{
    const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetChannel(key) : nullptr;
}

bool IsInputGroupOrFXReturn(eChannelStripType type)
{
    return type == CST_INPUT || type == CST_MONO_GROUP || type == CST_STEREO_GROUP || type == CST_FX_RETURN;
}

const char* const kCCFunctionNames[NUMBER_OF_CC_FUNCTIONS] = {
    "Unused", "Input Level", "Mix Level", "DCA Level", "Aux Send Level", "FX Send Level", "Matrix Send Level",
    "Pan", "Aux Send Pan", "FX Send Pan", "Matrix Send Pan", "Gain", "Source Selector Level",
    "Source Selector Source", "Scene Select",
};

} // namespace

std::unique_ptr<cSoftSetting> cIPCtlrUIUtility::CreateSoftSetting(eSoftFunction function, sChannelStripKey channel,
                                                                  sChannelStripKey mix, UBYTE paflNumber)
{
    if (channel.mChannelStripType == CST_NONE)
        return Unused();
    switch (function) {
    case SF_UNUSED:
        return Unused();
    case SF_MUTE:
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return std::make_unique<cChannelBasedSoftSetting>(function, RGB_LED_RED, channel);
    case SF_SEL:
        return std::make_unique<cChannelBasedSoftSetting>(SF_SEL, RGB_LED_GREEN, channel);
    case SF_MIX:
        return std::make_unique<cChannelBasedSoftSetting>(SF_MIX, RGB_LED_BLUE, channel);
    case SF_PAFL:
        if (channel.mChannelStripType == CST_MONO_WEDGE || channel.mChannelStripType == CST_STEREO_IEM)
            return Unused();
        return std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, channel, paflNumber, false);
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
        return std::make_unique<cLevelSoftSetting>(function, RGB_LED_GREEN, channel, 0, kLevelPlus10dB);
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        if (mix.mChannelStripType == CST_NONE || mix.mChannelStripType == CST_MAIN)
            return Unused();
        return std::make_unique<cSendLevelSoftSetting>(function, RGB_LED_GREEN, channel, mix, 0, kLevelPlus10dB);
    case SF_TALKBACK_ASSIGN: {
        const cChannel* found = FindChannel(channel);
        if (found != nullptr && found->GetChannelType() == cChannel::CT_MIX && !found->IsFXSend())
            return std::make_unique<cChannelBasedSoftSetting>(SF_TALKBACK_ASSIGN, RGB_LED_GREEN, channel);
        return Unused();
    }
    default:
        DebugErrTrace(TRACE_HERE, "Invalid channel based soft key function: %d", int(function));
        return Unused();
    }
}

eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetChannelLevelFunctionType(sChannelStripKey channel,
                                                                                  sChannelStripKey mix)
{
    switch (mix.mChannelStripType) {
    case CST_NONE:
        switch (channel.mChannelStripType) {
        case CST_NONE:
            return CCF_UNUSED;
        case CST_INPUT:
        case CST_FX_RETURN:
            return CCF_INPUT_LEVEL;
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP:
        case CST_MONO_AUX:
        case CST_STEREO_AUX:
        case CST_MONO_FX_SEND:
        case CST_STEREO_FX_SEND:
        case CST_MAIN:
        case CST_MONO_MATRIX:
        case CST_STEREO_MATRIX:
        case CST_MONO_WEDGE:
        case CST_STEREO_IEM:
            return CCF_MIX_LEVEL;
        case CST_DCA:
            return CCF_DCA_LEVEL;
        default:
            DebugErrTrace(TRACE_HERE, "Invalid Channel Level Type");
            return CCF_UNUSED;
        }
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        return CCF_AUX_SEND_LEVEL;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return CCF_FX_SEND_LEVEL;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return CCF_MATRIX_SEND_LEVEL;
    default:
        DebugErrTrace(TRACE_HERE, "Invalid Mix Type: %d", int(mix.mChannelStripType));
        return CCF_UNUSED;
    }
}

eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetCCShiftFunctionType(sChannelStripKey channel,
                                                                             eIPCtlrContinuousControllerFunction level,
                                                                             eIPControllerCCShiftFunction shift)
{
    if (shift == IPCTLR_CC_SHIFT_UNUSED)
        return CCF_UNUSED;
    if (shift != IPCTLR_CC_SHIFT_PAN) {
        DebugErrTrace(TRACE_HERE, "Invalid Selected CC Shift Function Type: %d", int(shift));
        return CCF_UNUSED;
    }
    if (FindChannel(channel) == nullptr)
        return CCF_UNUSED;
    const eChannelStripType type = channel.mChannelStripType;
    switch (level) {
    case CCF_UNUSED:
    case CCF_DCA_LEVEL:
    case CCF_GAIN:
        return CCF_UNUSED;
    case CCF_INPUT_LEVEL:
        return CCF_PAN;
    case CCF_MIX_LEVEL:
        return type == CST_MONO_GROUP || type == CST_STEREO_GROUP ? CCF_PAN : CCF_UNUSED;
    case CCF_AUX_SEND_LEVEL:
        return IsInputGroupOrFXReturn(type) ? CCF_AUX_SEND_PAN : CCF_UNUSED;
    case CCF_FX_SEND_LEVEL:
        return IsInputGroupOrFXReturn(type) ? CCF_FX_SEND_PAN : CCF_UNUSED;
    case CCF_MATRIX_SEND_LEVEL:
        return type == CST_MONO_GROUP || type == CST_STEREO_GROUP || type == CST_MONO_AUX || type == CST_STEREO_AUX
                       || type == CST_MAIN
                   ? CCF_MATRIX_SEND_PAN
                   : CCF_UNUSED;
    case CCF_SOURCE_SELECTOR_LEVEL:
        return CCF_SOURCE_SELECTOR_SOURCE;
    default:
        DebugErrTrace(TRACE_HERE, "Invalid Channel level type");
        return CCF_UNUSED;
    }
}

QString cIPCtlrUIUtility::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function)
{
    if (function >= NUMBER_OF_CC_FUNCTIONS) {
        DebugErrTrace(TRACE_HERE, "Unknown Fader Function %d", int(function));
        return QString();
    }
    return QString::fromLatin1(kCCFunctionNames[function]);
}

QString cIPCtlrUIUtility::GetCCShiftFunctionName(eIPControllerCCShiftFunction shift)
{
    switch (shift) {
    case IPCTLR_CC_SHIFT_UNUSED:
        return QStringLiteral("Unused");
    case IPCTLR_CC_SHIFT_PAN:
        return QStringLiteral("Pan");
    }
    DebugErrTrace(TRACE_HERE, "Invalid eIPControllerCCShiftFunction type: %d", int(shift));
    return QString();
}

QColor cIPCtlrUIUtility::GetQColour(eRGBLEDColours colour)
{
    switch (colour) {
    case RGB_LED_RED:
        return QColor(255, 69, 74, 255);
    case RGB_LED_GREEN:
        return QColor(46, 204, 113, 255);
    case RGB_LED_YELLOW:
        return QColor(245, 215, 110, 255);
    case RGB_LED_BLUE:
        return QColor(68, 108, 179, 255);
    case RGB_LED_MAGENTA:
        return QColor(200, 80, 200, 255);
    case RGB_LED_CYAN:
        return QColor(78, 205, 196, 255);
    case RGB_LED_WHITE:
        return QColor(225, 225, 225, 255);
    default:
        return QColor(30, 30, 30, 255);
    }
}

bool cIPCtlrUIUtility::ChannelIsVisible(sChannelStripKey key)
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr)
        return false;
    return cSoftControlAssignmentHelpers::ChannelExistsIn(key, rack->GetMixerConfiguration(),
                                                          rack->GetInputConfiguration().mIsStereo);
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(const cSoftSetting* setting)
{
    if (setting == nullptr)
        return true;
    switch (setting->GetFunction()) {
    case SF_ON:
    case SF_MUTE:
    case SF_SEL:
    case SF_MIX:
    case SF_PAFL:
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
    case SF_TALKBACK_ASSIGN:
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
    case SF_FADER_ON_OFF:
    case SF_FADER_START: {
        // A setting read from a peer may carry a function its kind does not hold: no strip then.
        const auto* channelSetting = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
        return channelSetting != nullptr && ChannelIsVisible(channelSetting->GetChannelStripKey());
    }
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN: {
        const auto* sendSetting = dynamic_cast<const cSendLevelSoftSetting*>(setting);
        return sendSetting != nullptr && ChannelIsVisible(sendSetting->GetChannelStripKey())
               && ChannelIsVisible(sendSetting->GetDestinationChannelStripKey());
    }
    default:
        return true;
    }
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting* setting)
{
    if (setting == nullptr)
        return false;
    if (!ChannelIsVisible(setting->GetChannelStripKey()))
        return false;
    const sChannelStripKey mix = setting->GetSecondChannelStripKey();
    return mix == sChannelStripKey{} || ChannelIsVisible(mix);
}
