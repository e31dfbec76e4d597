// The meter points of a channel's strip: the input number or the mix bus for channel meters, the
// FX unit for effects meters; a pair of types split by leg.

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

namespace {

constexpr sMeterPoint kNoMeter{};

} // namespace

sMeterPoint cChannel::MeterPoint(ULONG type) const
{
    return sMeterPoint{type, mNumber};
}

// Input strips meter type inputType, mix strips mixType (0: none of that kind); otherwise the
// refusal traces with the strip type.
#define VANTOR_CHANNEL_METER(inputType, mixType, refusal)                                                          \
    do {                                                                                                            \
        if (mKey.mChannelStripType == CST_INPUT && (inputType) != MT_NONE)                                         \
            return MeterPoint(inputType);                                                                           \
        if (IsMixStrip() && (mixType) != MT_NONE)                                                                   \
            return MeterPoint(mixType);                                                                             \
        DebugErrTrace(TRACE_HERE, refusal, int(mKey.mChannelStripType));                                          \
        return kNoMeter;                                                                                            \
    } while (false)

sMeterPoint cChannel::GetMainMeterPoint() const
{
    switch (mKey.mChannelStripType) {
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return GetFXSendMeterPoint();
    case CST_FX_RETURN:
        return GetFXUnitPostEQMeterPoint();
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return GetPAFLChannelMeterPoint();
    default:
        VANTOR_CHANNEL_METER(MT_INPUT_POST_DELAY, MT_MIX_POST_FADER, "No Main Meter for ChannelStripType: %d");
    }
}

sMeterPoint cChannel::GetPostDelayMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POST_DELAY, MT_NONE, "No PostDelay Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostFaderMuteMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_NONE, MT_MIX_POST_FADER, "No MixPostFaderMute Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetFXSendMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mKey.mChannelStripType == CST_MONO_FX_SEND)
        return {MT_FX_INPUT_2, unit};
    if (mKey.mChannelStripType == CST_STEREO_FX_SEND)
        return {mLeftHand ? ULONG(MT_FX_INPUT_0) : ULONG(MT_FX_INPUT_1), unit};
    DebugErrTrace(TRACE_HERE, "No FXSend Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return kNoMeter;
}

sMeterPoint cChannel::GetFXUnitPostEQMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mKey.mChannelStripType == CST_FX_RETURN)
        return {mLeftHand ? ULONG(MT_FX_INPUT_10) : ULONG(MT_FX_INPUT_11), unit};
    DebugErrTrace(TRACE_HERE, "No FXReturnPreFadePostEQ Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return kNoMeter;
}

sMeterPoint cChannel::GetFXUnitPreEQMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mKey.mChannelStripType == CST_FX_RETURN)
        return {mLeftHand ? ULONG(MT_FX_INPUT_6) : ULONG(MT_FX_INPUT_7), unit};
    DebugErrTrace(TRACE_HERE, "No FXReturnPreFadePreEQ Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return kNoMeter;
}

sMeterPoint cChannel::GetPAFLChannelMeterPoint() const
{
    if (mKey.mChannelStripType == CST_MONO_WEDGE)
        return {MT_MONITOR_POINT_2, 0};
    if (mKey.mChannelStripType == CST_STEREO_IEM)
        return {mLeftHand ? ULONG(MT_MONITOR_POINT_0) : ULONG(MT_MONITOR_POINT_1), 0};
    DebugErrTrace(TRACE_HERE, "No PAFL Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return kNoMeter;
}

sMeterPoint cChannel::GetPostDigitalAttenMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POST_DIGITAL_ATTENUATION, MT_MIX_POST_PREAMP,
                         "No PostDigitalAtten Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPreampModelMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POST_PREAMP, MT_NONE, "No PostPreampModel Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPEQMeterPoint() const
{
    if (mKey.mChannelStripType == CST_FX_RETURN)
        return GetFXUnitPostEQMeterPoint();
    VANTOR_CHANNEL_METER(MT_INPUT_POST_GATE_PEQ, MT_MIX_POST_PEQ, "No PostPEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGEQMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_NONE, MT_MIX_POST_GEQ, "No PostGEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POST_COMPRESSOR, MT_MIX_POST_COMPRESSOR,
                         "No PostComp Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGateSCMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POST_GATE_SIDECHAIN, MT_NONE, "No PostGateSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompSCMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POST_COMPRESSOR_SIDECHAIN, MT_MIX_POST_COMPRESSOR_SIDECHAIN,
                         "No PostCompSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetGateGRMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POINT_8, MT_NONE, "No GateGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetCompGRMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_INPUT_POINT_9, MT_MIX_POINT_18, "No CompGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostMixMatrixMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_NONE, MT_MIX_POST_MIX_MATRIX, "No PostMixMatrix Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostInsertMeterPoint() const
{
    VANTOR_CHANNEL_METER(MT_NONE, MT_MIX_POST_INSERT_RETURN, "No MixPostInsert Meter for ChannelStripType: %d");
}

#undef VANTOR_CHANNEL_METER
