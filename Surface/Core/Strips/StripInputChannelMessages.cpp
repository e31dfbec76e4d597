// The rack's values of an input channel's processing, each by the handler of its parameter:
// the preamp gain and pad, the compressor threshold, the direct output, the high-pass filter,
// the automatic mic mixer and the meter sources.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/Strips/StripTexts.h"

void cStripInputChannel::EntrypointMessage(cKVNetMessage& message)
{
    using tRow = sStripMessageRow<cStripInputChannel>;
    static constexpr tRow handlers[] = {
        {P_PREAMP_GAIN, 1, 2, &cStripInputChannel::NewPreAmpTrimLevel},
        {P_PREAMP_PAD, 1, 1, &cStripInputChannel::NewPreAmpPad},
        {P_COMPRESSOR_THRESHOLD, 1, 2, &cStripInputChannel::StageBoxNewCompressorThreshold},
        {P_DIRECT_OUT, 1, 2, &cStripInputChannel::StageBoxNewDirectOutLevel},
        {P_PREAMP_TRIM_ON_SURFACE, 1, 1, &cStripInputChannel::TrimOnSurface},
        {P_HPF_FREQUENCY, 1, 2, &cStripInputChannel::StageBoxNewHPFFrequency},
        {P_METER_SOURCE, 1, 1, &cStripInputChannel::NewMeterSource},
        {P_AMM_PRIORITY, 1, 2, &cStripInputChannel::StageBoxNewAMMPriority},
        {P_AMM_MODE, 1, 1, &cStripInputChannel::StageBoxNewAMMMode},
        {P_AMM_ACTIVE_INPUT, 1, 1, &cStripInputChannel::StageBoxNewAMMActiveInput},
        {P_AMM_METER_SOURCE, 1, 1, &cStripInputChannel::NewAMMMeterSource},
    };
    if (!DispatchStripMessage(*this, handlers, message) &&
        !DispatchStripMessage(*this, kStripSendRows<cStripInputChannel>, message))
        cChannelStripControl::EntrypointMessage(message);
}

void cStripInputChannel::CustomRotariesFollow(eCustomRotaryMode mode, UWORD value, bool withBar, eLowerDisplayType bar,
                                              UBYTE segments)
{
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const eCustomRotaryId rotary = eCustomRotaryId(r);
        if (CustomRotaryMode(rotary) != mode)
            continue;
        UpdateListenersCustomRotaryValue(rotary, nullptr, value);
        if (withBar && IsCustomRotarySelected(rotary))
            UpdateListenersLowerDisplay(bar, segments);
    }
}

void cStripInputChannel::NewPreAmpTrimLevel(const cKVNetMessage& message)
{
    const UWORD gain = message.GetDataBufferUWORD(0);
    mPreAmpGain = gain;
    UpdateListenersGainRotary(nullptr, gain);
    if (RotaryFunction() != ROTARY_FUNCTION_GAIN)
        return;
    if (!mHasMicPreAmpGain)
        ShowRotary(ROTARY_TYPE_TRIM, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_TRIM,
                   CCValueToSegmentCount(STRIP_TRIM_LOWER, STRIP_TRIM_UPPER, gain, false));
    else if (cSurfaceUserAccess::HasPermission(STRIP_PERMISSION_PREAMP))
        ShowRotary(ROTARY_TYPE_GAIN, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_GAIN,
                   CCValueToSegmentCount(STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER, gain, false));
    else
        ShowNoRotary();
    PushRotaryColourAndName();
}

void cStripInputChannel::NewPreAmpPad(const cKVNetMessage& message)
{
    mPreAmpPad = message.GetDataBufferUBYTE(0) != 0;
}

// The peak limiter and the Vigrom models have no threshold: their rotaries are left alone.
void cStripInputChannel::StageBoxNewCompressorThreshold(const cKVNetMessage& message)
{
    const UWORD threshold = message.GetDataBufferUWORD(0);
    mCompressorThreshold = threshold;
    if (!CompressorHasThreshold(mCompressorType))
        return;
    CustomRotariesFollow(CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD, threshold, true, LOWER_DISPLAY_GENERIC,
                         CCValueToSegmentCount(STRIP_THRESHOLD_LOWER, STRIP_THRESHOLD_UPPER, threshold, false));
}

void cStripInputChannel::StageBoxNewDirectOutLevel(const cKVNetMessage& message)
{
    mDirectOutLevel = message.GetDataBufferUWORD(0);
    CustomRotariesFollow(CUSTOM_ROTARY_MODE_DIRECT_OUT, mDirectOutLevel, true, LOWER_DISPLAY_LEVEL,
                         StripLevelSegments(mDirectOutLevel));
}

void cStripInputChannel::StageBoxNewHPFFrequency(const cKVNetMessage& message)
{
    mHPFFrequency = message.GetDataBufferUWORD(0);
    CustomRotariesFollow(CUSTOM_ROTARY_MODE_HPF_FREQUENCY, mHPFFrequency, true, LOWER_DISPLAY_GENERIC,
                         CCValueToSegmentCount(STRIP_HPF_LOWER, STRIP_HPF_UPPER, mHPFFrequency, false));
}

void cStripInputChannel::StageBoxNewAMMPriority(const cKVNetMessage& message)
{
    mAMMPriority = message.GetDataBufferUWORD(0);
    CustomRotariesFollow(CUSTOM_ROTARY_MODE_AMM_PRIORITY, mAMMPriority, IsAMMPriorityUsable(), LOWER_DISPLAY_AMM,
                         CCValueToSegmentCount(STRIP_AMM_LOWER, STRIP_AMM_UPPER, mAMMPriority, false));
}

void cStripInputChannel::StageBoxNewAMMMode(const cKVNetMessage& message)
{
    mAMMMode = message.GetDataBufferUBYTE(0) != 0;
    RotaryFunctionChange();
}

void cStripInputChannel::StageBoxNewAMMActiveInput(const cKVNetMessage& message)
{
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    if (on != mAMMActiveInput) {
        CreateChannelMeterAssignments(1);
        mAMMActiveInput = on;
        CreateChannelMeterAssignments(0);
    }
    RotaryFunctionChange();
    UpdateListenersTop1Text(mAMMActiveInput ? "AmmIp" : "Ip");
}

// --- Meter sources ---------------------------------------------------------------------------

void cStripInputChannel::NewMeterSource(const cKVNetMessage& message)
{
    MoveMeterSource(message, mMeterSourceBase, 0x1086);
}

void cStripInputChannel::NewAMMMeterSource(const cKVNetMessage& message)
{
    MoveMeterSource(message, mAMMMeterSourceBase, 0x1006);
}

void cStripInputChannel::MoveMeterSource(const cKVNetMessage& message, UWORD& base, UWORD typeTwoBase)
{
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type < 2 || type > 5) {
        DebugErrTrace(TRACE_HERE, "Invalid meter type %d", int(type));
        return;
    }
    const UWORD newBase = type == 2 ? typeTwoBase : UWORD(type * 128 + 0xF86);
    if (newBase == base)
        return;
    CreateChannelMeterAssignments(1);
    base = newBase;
    CreateChannelMeterAssignments(0);
}
