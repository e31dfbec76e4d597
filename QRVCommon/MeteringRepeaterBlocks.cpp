// The block handlers of the metering repeater: the ballistics of each raw block, the peak
// indicators and the selected channel's meters.
#include "QRVCommon/MeteringRepeaterBase.h"

#include "QRVCommon/MeteringParameters.h"

#include <algorithm>

namespace {

// The blocks' values are big-endian SWORDs; the caller has checked the block's length.
SWORD ValueAt(const UBYTE* values, int index)
{
    return SWORD(UWORD(values[2 * index] << 8 | values[2 * index + 1]));
}

using namespace MeteringParameters;

// Where each value of a channel's selected plain meters goes as well.
constexpr UWORD kSelectedInputPoint8Param = 0x1CC7;
constexpr UWORD kSelectedPoint9Param = 0x1CC9;
constexpr UWORD kSelectedStereoMaximum1Param = 0x1CC8;
constexpr UWORD kSelectedStereoMaximum2Param = 0x1CCA;
constexpr UWORD kSelectedCParams[2] = {0x1CCB, 0x1CCC};
constexpr UWORD kSelectedBParams[2] = {0x1CCD, 0x1CCE};
constexpr UWORD kSelectedMixGEQParams[2] = {0x1CCF, 0x1CD0};
constexpr UWORD kSelectedAParams[2] = {0x1CD1, 0x1CD2};
constexpr UWORD kSelectedInputDelayParams[2] = {0x1CD3, 0x1CD4};

// The monitor meter whose level passes through without ballistics or peak.
constexpr int kUnballisticMonitorMeter = 23;
constexpr int kPAFLIndicatorMonitorMeter = 2;

// Byte offsets within the monitor, RTA and FX block.
constexpr int kRTALeftValue = 32;
constexpr int kRTARightValue = 63;
constexpr int kFXGroupsValue = 94;
constexpr int kFXOutputsValue = 222;

// Value j of an FX group: the FX array it feeds and whether it is the group's second side; the
// last two values of a group feed nothing.
struct sFXGroupValue
{
    SBYTE mArray;
    UBYTE mSide;
};
constexpr sFXGroupValue kFXGroupValues[16] = {
    {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 0},
    {3, 1}, {4, 1}, {5, 0}, {6, 0}, {5, 1}, {6, 1}, {-1, 0}, {-1, 0},
};

// Dynamics block values published as pairs (with their array) or plain (array -1).
constexpr SBYTE kDynamics1Arrays[10] = {0, 1, 2, 3, -1, -1, -1, -1, 4, 5};
constexpr SBYTE kDynamics2Arrays[8] = {6, 7, -1, -1, -1, -1, 8, 9};

bool IsOver(const cMeteringRepeaterBase::sMeteringData& meter)
{
    return meter.mPeak > cMeteringRepeaterBase::kPeakOverLevel;
}

} // namespace

void cMeteringRepeaterBase::RepeatMeteringInputMetering1(cKVNetMessage& message)
{
    if (IsSheddingBlocks())
        return;
    const UBYTE* values = message.GetDataBufferPointer();
    for (int channel = 0; channel < kInputChannels; ++channel) {
        for (int value = 0; value < 5; ++value) {
            sMeteringData& meter = mInputMeters[value][channel];
            RampMeter(meter, ValueAt(values, 5 * channel + value));
            PublishPair(UWORD(kInputPostPreamp + kInputsPerType * value + channel), meter);
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringInputMetering2(cKVNetMessage& message)
{
    if (IsSheddingBlocks())
        return;
    const UBYTE* values = message.GetDataBufferPointer();
    for (int channel = 0; channel < kInputChannels; ++channel) {
        for (int value = 0; value < 2; ++value) {
            sMeteringData& meter = mInputMeters[IA_GATE_SIDECHAIN + value][channel];
            RampMeter(meter, ValueAt(values, 4 * channel + value));
            PublishPair(UWORD(kInputPostPreamp + kInputsPerType * (IA_GATE_SIDECHAIN + value) + channel), meter);
        }
        const bool selected = mInputSelected && channel == mSelectedChannel;
        const SWORD point8 = ValueAt(values, 4 * channel + 2);
        PublishPlain(UWORD(kInputPoint8 + channel), point8);
        if (selected)
            PublishPlain(kSelectedInputPoint8Param, point8);
        const SWORD point9 = ValueAt(values, 4 * channel + 3);
        PublishPlain(UWORD(kInputPoint9 + channel), point9);
        if (selected)
            PublishPlain(kSelectedPoint9Param, point9);
    }
}

void cMeteringRepeaterBase::RepeatMeteringMixMetering(cKVNetMessage& message)
{
    if (IsSheddingBlocks())
        return;
    const UBYTE* values = message.GetDataBufferPointer();
    for (int mix = 0; mix < kMixes; ++mix) {
        for (int value = 0; value < kMixArrays; ++value) {
            sMeteringData& meter = mMixMeters[value][mix];
            RampMeter(meter, ValueAt(values, 9 * mix + value));
            PublishPair(UWORD(kFirstMix + kMixesPerType * value + mix), meter);
        }
        const SWORD point18 = ValueAt(values, 9 * mix + 8);
        PublishPlain(UWORD(kMixPoint18 + mix), point18);
        if (mMixSelected && mix == mSelectedChannel)
            PublishPlain(kSelectedPoint9Param, point18);
    }
}

void cMeteringRepeaterBase::RepeatMeteringMonitorDSPAndFX(cKVNetMessage& message)
{
    if (IsSheddingBlocks())
        return;
    const UBYTE* values = message.GetDataBufferPointer();
    RepeatMeteringMonitorDSP(values);
    RepeatMeteringRTA(values);
    RepeatMeteringFXIO(values + 2 * kFXGroupsValue);
    RepeatMeteringFXOutputs(values + 2 * kFXOutputsValue);
}

void cMeteringRepeaterBase::RepeatMeteringMonitorDSP(const UBYTE* values)
{
    for (int meter = 0; meter < kMonitorMeters; ++meter) {
        sMeteringData& data = mMonitorMeters[meter];
        if (meter == kUnballisticMonitorMeter)
            data.mLevel = ValueAt(values, meter);
        else
            RampMeter(data, ValueAt(values, meter));
        PublishPair(UWORD(kFirstMonitor + meter), data);
    }
}

void cMeteringRepeaterBase::RepeatMeteringRTA(const UBYTE* values)
{
    SWORD loudestLevel = GAIN_OFF;
    UBYTE loudestBand = 0;
    for (int band = 0; band < kRTABands; ++band) {
        sMeteringData& left = mRTALeft[band];
        RampMeter(left, ValueAt(values, kRTALeftValue + band));
        PublishPair(UWORD(kRTALeft + band), left);
        sMeteringData& right = mRTARight[band];
        RampMeter(right, ValueAt(values, kRTARightValue + band));
        PublishPair(UWORD(kRTARight + band), right);

        const SWORD larger = std::max(left.mLevel, right.mLevel);
        mRTASummaryMessage.SetDataBufferSWORD(larger, 2 * band);
        if (larger > loudestLevel) {
            loudestLevel = larger;
            loudestBand = UBYTE(band);
        }
    }
    PrepareOwnParameterMessage(kLoudestRTABandParam, 1);
    mMessage.SetDataBufferUBYTE(loudestBand, 0);
    InformOtherObjects(mMessage);
    mRTASummaryMessage.SetDataBufferUBYTE(loudestBand, kRTASummaryLength - 1);
    mRTASummaryMessage.mSource = GetHandle();
    InformOtherObjects(mRTASummaryMessage);
}

void cMeteringRepeaterBase::RepeatMeteringFXIO(const UBYTE* values)
{
    for (int group = 0; group < kFXGroups; ++group) {
        for (int value = 0; value < kFXValuesPerGroup; ++value) {
            const UWORD param = UWORD(kFirstFXGroup + kFXValuesPerGroup * group + value);
            const sFXGroupValue& target = kFXGroupValues[value];
            if (target.mArray < 0) {
                PublishPair(param, 0, 0);
                continue;
            }
            sMeteringData& meter = mFXMeters[target.mArray][2 * group + target.mSide];
            RampMeter(meter, ValueAt(values, kFXValuesPerGroup * group + value));
            PublishPair(param, meter);
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringFXOutputs(const UBYTE* values)
{
    for (int output = 0; output < kFXOutputValues; ++output)
        PublishPlain(UWORD(kFirstFXOutput + output), ValueAt(values, output));
}

void cMeteringRepeaterBase::RepeatMeteringDynamicsMetering1(cKVNetMessage& message)
{
    if (IsSheddingBlocks())
        return;
    const UBYTE* values = message.GetDataBufferPointer();
    for (int unit = 0; unit < kDynamicsUnits; ++unit) {
        for (int value = 0; value < 10; ++value) {
            const UWORD param = UWORD(kFirstDynamics + kDynamicsUnitsPerType * value + unit);
            const SWORD input = ValueAt(values, 10 * unit + value);
            if (kDynamics1Arrays[value] < 0) {
                PublishPlain(param, input);
                continue;
            }
            sMeteringData& meter = mDynamicsMeters[kDynamics1Arrays[value]][unit];
            RampMeter(meter, input);
            PublishPair(param, meter);
        }
    }
}

void cMeteringRepeaterBase::RepeatMeteringDynamicsMetering2(cKVNetMessage& message)
{
    if (IsSheddingBlocks())
        return;
    const UBYTE* values = message.GetDataBufferPointer();
    for (int unit = 0; unit < kDynamicsUnits; ++unit) {
        for (int value = 0; value < 8; ++value) {
            const UWORD param = UWORD(kFirstDynamics + kDynamicsUnitsPerType * (10 + value) + unit);
            const SWORD input = ValueAt(values, 8 * unit + value);
            if (kDynamics2Arrays[value] < 0) {
                PublishPlain(param, input);
                continue;
            }
            sMeteringData& meter = mDynamicsMeters[kDynamics2Arrays[value]][unit];
            RampMeter(meter, input);
            PublishPair(param, meter);
        }
    }
}

void cMeteringRepeaterBase::ProcessInputPeakMetering()
{
    for (int channel = 0; channel < kInputChannels; ++channel) {
        bool over = false;
        for (int point = IA_PREAMP; point <= IA_DELAY; ++point)
            over = over || IsOver(mInputMeters[point][channel]);
        SetIndicator(UWORD(kFirstInputPeakIndicatorParam + channel), over);
    }
}

void cMeteringRepeaterBase::ProcessMixPeakMetering()
{
    // Mix meter types 10 (post preamp), 12 (post PEQ), 13 (post GEQ) and 15 (post fader).
    static constexpr int kIndicatingArrays[] = {0, 2, 3, 5};
    for (int mix = 0; mix < kMixes; ++mix) {
        bool over = false;
        for (int array : kIndicatingArrays)
            over = over || IsOver(mMixMeters[array][mix]);
        SetIndicator(UWORD(kFirstMixPeakIndicatorParam + mix), over);
    }
}

void cMeteringRepeaterBase::ProcessFxPeakMetering()
{
    for (int entry = 0; entry < kFXEntries; ++entry) {
        SetIndicator(UWORD(kFirstFXInputPeakIndicatorParam + entry),
                     IsOver(mFXMeters[0][entry]) || IsOver(mFXMeters[1][entry]));
        SetIndicator(UWORD(kFirstFXOutputPeakIndicatorParam + entry),
                     IsOver(mFXMeters[3][entry]) || IsOver(mFXMeters[4][entry]) || IsOver(mFXMeters[5][entry])
                         || IsOver(mFXMeters[6][entry]));
    }
}

template <size_t N>
void cMeteringRepeaterBase::ProcessSelectedChannelMeter(const std::array<sMeteringData, N>& meters, UWORD firstParam,
                                                        UWORD secondParam, bool* indicator)
{
    // The selected number comes from a subclass's message: never beyond the array.
    if (mSelectedChannel >= N)
        return;
    const sMeteringData& left = meters[mSelectedChannel];
    PublishPair(firstParam, left);
    bool over = IsOver(left);
    if (mSelectedChannelIsStereo && size_t(mSelectedChannel) + 1 < N) {
        const sMeteringData& right = meters[mSelectedChannel + 1];
        PublishPair(secondParam, right);
        over = over || IsOver(right);
    }
    if (indicator != nullptr && over)
        *indicator = true;
}

template <size_t N>
void cMeteringRepeaterBase::ProcessSelectedChannelStereoMaximum(const std::array<sMeteringData, N>& meters,
                                                                UWORD param)
{
    if (mSelectedChannel >= N)
        return;
    SWORD level = meters[mSelectedChannel].mLevel;
    SWORD peak = meters[mSelectedChannel].mPeak;
    if (mSelectedChannelIsStereo && size_t(mSelectedChannel) + 1 < N) {
        level = std::max(level, meters[mSelectedChannel + 1].mLevel);
        peak = std::max(peak, meters[mSelectedChannel + 1].mPeak);
    }
    PublishPair(param, level, peak);
}

void cMeteringRepeaterBase::ProcessSelectedChannelMetering()
{
    bool a = false;
    bool b = false;
    bool c = false;
    if (mInputSelected) {
        ProcessSelectedChannelMeter(mInputMeters[IA_DIGITAL_ATTENUATION], kSelectedAParams[0], kSelectedAParams[1], &a);
        ProcessSelectedChannelMeter(mInputMeters[IA_GATE_PEQ], kSelectedBParams[0], kSelectedBParams[1], &b);
        ProcessSelectedChannelMeter(mInputMeters[IA_COMPRESSOR], kSelectedCParams[0], kSelectedCParams[1], &c);
        ProcessSelectedChannelMeter(mInputMeters[IA_DELAY], kSelectedInputDelayParams[0], kSelectedInputDelayParams[1],
                                    nullptr);
        ProcessSelectedChannelStereoMaximum(mInputMeters[IA_GATE_SIDECHAIN], kSelectedStereoMaximum1Param);
        ProcessSelectedChannelStereoMaximum(mInputMeters[IA_COMPRESSOR_SIDECHAIN], kSelectedStereoMaximum2Param);
    }
    if (mMixSelected) {
        // Mix meter types 10, 12, 14, 13 and 17 are arrays 0, 2, 4, 3 and 7.
        ProcessSelectedChannelMeter(mMixMeters[0], kSelectedAParams[0], kSelectedAParams[1], &a);
        ProcessSelectedChannelMeter(mMixMeters[2], kSelectedBParams[0], kSelectedBParams[1], &b);
        ProcessSelectedChannelMeter(mMixMeters[4], kSelectedCParams[0], kSelectedCParams[1], &c);
        ProcessSelectedChannelMeter(mMixMeters[3], kSelectedMixGEQParams[0], kSelectedMixGEQParams[1], nullptr);
        ProcessSelectedChannelStereoMaximum(mMixMeters[7], kSelectedStereoMaximum2Param);
    }
    if (mFXReturnSelected && mSelectedChannel < kFXEntries)
        b = IsOver(mFXMeters[5][mSelectedChannel]) || IsOver(mFXMeters[6][mSelectedChannel]);

    const auto monitorOver = [this](UBYTE meter) { return meter < kMonitorMeters && IsOver(mMonitorMeters[meter]); };
    const auto paflOver = [this, &monitorOver](UBYTE meter) {
        if (mPAFLPeakFromMixMeters)
            return meter < kMixes && IsOver(mMixMeters[0][meter]);
        return monitorOver(meter);
    };
    const bool flags[6] = {a, b, c, paflOver(mPAFLLeftMonitorMeter), paflOver(mPAFLRightMonitorMeter),
                           monitorOver(kPAFLIndicatorMonitorMeter)};
    for (int flag = 0; flag < 6; ++flag) {
        mIndicators[kFirstSelectedIndicatorParam - kFirstInputPeakIndicatorParam + flag] = flags[flag];
        PublishFlag(UWORD(kFirstSelectedIndicatorParam + flag), flags[flag]);
    }
}
