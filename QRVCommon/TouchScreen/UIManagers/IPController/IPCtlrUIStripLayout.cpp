// How the keys and rotaries of each model form strips and layer keys, and the operations on
// whole strips.
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {

constexpr UWORD kRemtaLowerKeyOffset = 6;
constexpr UWORD kRemvoLowerKeyOffset = 8;
constexpr UWORD kRemtaShiftedCCOffset = 6;
constexpr UWORD kRemkoShiftedCCOffset = 1;
constexpr UWORD kRemtaFirstLayerKey = 12;
constexpr UWORD kRemvoFirstLayerKey = 16;

} // namespace

void cIPCtlrUIManager::ChannelStripsSwapped(UBYTE layer, UWORD a, UWORD b)
{
    const UBYTE maximum = GetMaxNumberOfLayers();
    if (layer >= maximum) {
        DebugErrTrace(TRACE_HERE, "LayerIndex %d out of range. mNumberOfLayers = %d", int(layer),
                      int(GetNumberOfLayers()));
        return;
    }
    const eIPControllerManagerType type = GetManagerType();
    if (type == IP_CONTROLLER_GPIO_UNIT)
        return;
    SwapCCSettings(layer, a, b);
    if (type == IP_CONTROLLER_REMKO)
        SwapCCSettings(layer, UWORD(a + kRemkoShiftedCCOffset), UWORD(b + kRemkoShiftedCCOffset));
    else if (type == IP_CONTROLLER_REMTA)
        SwapCCSettings(layer, UWORD(a + kRemtaShiftedCCOffset), UWORD(b + kRemtaShiftedCCOffset));
    SwapSoftSwitchSettings(layer, a, b);
    SwapSoftLEDSettings(layer, a, b);
    const UWORD lower = type == IP_CONTROLLER_REMTA   ? kRemtaLowerKeyOffset
                        : type == IP_CONTROLLER_REMVO ? kRemvoLowerKeyOffset
                                                      : 1;
    SwapSoftSwitchSettings(layer, UWORD(a + lower), UWORD(b + lower));
    SwapSoftLEDSettings(layer, UWORD(a + lower), UWORD(b + lower));
}

void cIPCtlrUIManager::ChannelStripAssigned(UBYTE layer, UWORD strip, sChannelStripKey channel,
                                            sChannelStripKey mix)
{
    const UBYTE maximum = GetMaxNumberOfLayers();
    if (layer >= maximum) {
        DebugErrTrace(TRACE_HERE, "LayerIndex: %d >= mMaxNumOfLayers: %d,  mNumberOfLayers: %d", int(layer),
                      int(maximum), int(GetNumberOfLayers()));
        return;
    }
    const eIPControllerManagerType type = GetManagerType();
    if (type == IP_CONTROLLER_GPIO_UNIT)
        return;

    const eIPCtlrContinuousControllerFunction level = cIPCtlrUIUtility::GetChannelLevelFunctionType(channel, mix);
    cIPCtlrContinuousControllerSetting levelSetting;
    if (level != CCF_UNUSED)
        levelSetting = cIPCtlrContinuousControllerSetting(level, channel, mix, kStripLevelMinimum,
                                                          cIPCtlrUIUtility::kLevelPlus10dB, true, 0, true);
    SetContinuousControllerSetting(layer, strip, &levelSetting);

    if (type == IP_CONTROLLER_REMTA || type == IP_CONTROLLER_REMKO) {
        cIPCtlrContinuousControllerSetting shifted;
        sChannelStripKey mixKey = mix;
        if (mixKey == sChannelStripKey{})
            mixKey.mChannelStripType = CST_MAIN;
        const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
        const cChannel* mixChannel = channels != nullptr ? channels->GetChannel(mixKey) : nullptr;
        if (mixChannel != nullptr && (mixChannel->IsStereo() || mixChannel->IsMain())
            && mDefaultCCShiftFunction != IPCTLR_CC_SHIFT_UNUSED) {
            const eIPCtlrContinuousControllerFunction shift = cIPCtlrUIUtility::GetCCShiftFunctionType(
                channel, level, mDefaultCCShiftFunction);
            if (shift != CCF_UNUSED)
                shifted = cIPCtlrContinuousControllerSetting(shift, channel, mix, 0, kPanMaximum, false, 0, false);
        }
        const UWORD second = UWORD(strip + (type == IP_CONTROLLER_REMTA ? kRemtaShiftedCCOffset
                                                                        : kRemkoShiftedCCOffset));
        SetContinuousControllerSetting(layer, second, &shifted);
    }

    if (type == IP_CONTROLLER_REMTA || type == IP_CONTROLLER_REMVO) {
        const std::unique_ptr<cSoftSetting> upper = cIPCtlrUIUtility::CreateSoftSetting(mDefaultUpperFunction,
                                                                                        channel, mix, mPAFLNumber);
        SetSoftSwitchSetting(layer, strip, upper.get());
        SetSoftLEDSetting(layer, strip, upper.get());
        const std::unique_ptr<cSoftSetting> lower = cIPCtlrUIUtility::CreateSoftSetting(mDefaultLowerFunction,
                                                                                        channel, mix, mPAFLNumber);
        const UWORD lowerKey = UWORD(strip + (type == IP_CONTROLLER_REMTA ? kRemtaLowerKeyOffset
                                                                          : kRemvoLowerKeyOffset));
        SetSoftSwitchSetting(layer, lowerKey, lower.get());
        SetSoftLEDSetting(layer, lowerKey, lower.get());
    }
}

void cIPCtlrUIManager::RebuildLayerKeys(UBYTE layers)
{
    const eIPControllerManagerType type = GetManagerType();
    if (unsigned(type) > IP_CONTROLLER_GPIO_UNIT) {
        DebugErrTrace(TRACE_HERE, "Invalid Manager type");
        return;
    }
    UWORD firstKey = 0;
    if (type == IP_CONTROLLER_REMTA)
        firstKey = kRemtaFirstLayerKey;
    else if (type == IP_CONTROLLER_REMVO)
        firstKey = kRemvoFirstLayerKey;
    else
        return;

    const UBYTE selecting = layers > 1 ? layers : 0;
    const cUnusedSoftSetting unused(SF_UNUSED, RGB_LED_OFF);
    for (UBYTE layer = 0; layer < kLayerSlots; ++layer) {
        for (UWORD d = 0; d < kLayerSlots; ++d) {
            const UWORD key = UWORD(firstKey + d);
            if (GetSoftSwitchSettingFunction(layer, key) != SF_LAYER_CHANGE)
                continue;
            SetSoftSwitchSetting(layer, key, &unused);
            SetSoftLEDSetting(layer, key, &unused);
        }
    }
    for (UBYTE d = 0; d < selecting; ++d) {
        const cIPCtlrLayerSoftSetting select(RGB_LED_GREEN, d);
        for (UBYTE layer = 0; layer < selecting; ++layer) {
            SetSoftSwitchSetting(layer, UWORD(firstKey + d), &select);
            SetSoftLEDSetting(layer, UWORD(firstKey + d), &select);
        }
    }
}
