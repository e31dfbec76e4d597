#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ChannelMapper/OutputPolarity.h"

bool cChannelMapper::OutputPolarity(UBYTE group, UWORD output) const
{
    switch (group) {
    case POLARITY_NONE:
        return false;
    case POLARITY_LOCAL_OUTPUTS:
        return mOutputPolarity->IsLocalOutputInverted(output);
    case POLARITY_QSNAKE_1_OUTPUTS:
    case POLARITY_QSNAKE_2_OUTPUTS:
        return mOutputPolarity->IsQSnakeOutputInverted(UBYTE(group - POLARITY_QSNAKE_1_OUTPUTS), output);
    default:
        return mOutputPolarity->IsIOPortOutputInverted(UBYTE(group - POLARITY_IO_PORT_1_OUTPUTS), output);
    }
}

void cChannelMapper::NewLocalOutputPolarity(UBYTE output)
{
    if (output >= NUMBER_OF_PATCH_LOCAL_OUTPUTS) {
        DebugErrTrace(TRACE_HERE, "Local output %d out of range", int(output));
        return;
    }
    ConfigurePatchBay(mLocalOutputs[output], UWORD(GetChannelMapIndex(STAGEBOX_IO_PORT) + output), 0,
                      OutputPolarity(POLARITY_LOCAL_OUTPUTS, output));
}

void cChannelMapper::NewQSnake1Polarity(UBYTE output)
{
    if (output >= NUMBER_OF_PATCH_QSNAKE_OUTPUTS) {
        DebugErrTrace(TRACE_HERE, "QSnake output %d out of range", int(output));
        return;
    }
    ConfigurePatchBay(mQSnakeOutputs[0][output], UWORD(GetChannelMapIndex(QSNAKE_PORT) + output), 0,
                      OutputPolarity(POLARITY_QSNAKE_1_OUTPUTS, output));
}

void cChannelMapper::NewQSnake2Polarity(UBYTE output)
{
    if (output >= NUMBER_OF_PATCH_QSNAKE_OUTPUTS) {
        DebugErrTrace(TRACE_HERE, "QSnake output %d out of range", int(output));
        return;
    }
    ConfigurePatchBay(mQSnakeOutputs[1][output], UWORD(GetChannelMapIndex(QSNAKE_PORT) + QSNAKE_2_OUTPUT_ENTRY + output),
                      0, OutputPolarity(POLARITY_QSNAKE_2_OUTPUTS, output));
}

// An output recording for virtual soundcheck keeps its feed rather than taking its stored
// source, which would switch a running recording to another signal; it takes the polarity when
// it stops recording.
void cChannelMapper::NewQSnakePortBPolarity(UBYTE slot, UBYTE output)
{
    if (slot >= NUMBER_OF_PATCH_IO_PORTS) {
        DebugErrTrace(TRACE_HERE, "Unhandled Port B Slot Index %d", int(slot));
        return;
    }
    if (output >= NUMBER_OF_PATCH_IO_PORT_OUTPUTS) {
        DebugErrTrace(TRACE_HERE, "I/O port output %d out of range", int(output));
        return;
    }
    RouteIOPortOutput(slot, output, mIOPortOutputs[slot][output]);
}

void cChannelMapper::ConfigureInputPatchBay()
{
    const UWORD first = UWORD(GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INPUT_PATCH_ENTRY);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
        const sAudioSource& source = VirtualInputActive(UBYTE(n)) ? mVirtualInputPatch[n] : mInputPatch[n];
        ConfigurePatchBay(source, UWORD(first + n), 0, false);
    }
}

void cChannelMapper::ConfigureInputInsertReturn1PatchBay()
{
    ConfigurePatchBay(mInsertAReturns, NUMBER_OF_PATCH_INPUT_CHANNELS,
                      UWORD(GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INSERT_RETURN_1_ENTRY), nullptr);
}

void cChannelMapper::ConfigureInputInsertReturn2PatchBay()
{
    ConfigurePatchBay(mInsertBReturns, NUMBER_OF_PATCH_INPUT_CHANNELS,
                      UWORD(GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INSERT_RETURN_2_ENTRY), nullptr);
}

void cChannelMapper::ConfigureStageBoxOutputPatchBay()
{
    const UWORD first = GetChannelMapIndex(STAGEBOX_IO_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_LOCAL_OUTPUTS; ++n)
        ConfigurePatchBay(mLocalOutputs[n], UWORD(first + n), 0, OutputPolarity(POLARITY_LOCAL_OUTPUTS, n));
}

// A record output of the virtual soundcheck port carries the input source its feed names;
// every other output its own patch with its polarity.
bool cChannelMapper::RouteIOPortOutput(UBYTE port, UWORD output, const sAudioSource& stored)
{
    const UWORD index = UWORD(GetChannelMapIndex(UBYTE(IO_MODULE_1_PORT + port)) + output);
    if (*mVirtualSoundCheckPort == port && VirtualOutputActive(UBYTE(output)))
        return ConfigurePatchBay(VirtualOutputSource(UBYTE(output)), index, 0, false);
    return ConfigurePatchBay(stored, index, 0, OutputPolarity(UBYTE(POLARITY_IO_PORT_1_OUTPUTS + port), output));
}

void cChannelMapper::ConfigureIOModuleOutputPatchBay(UBYTE port)
{
    if (port >= NUMBER_OF_PATCH_IO_PORTS) {
        DebugErrTrace(TRACE_HERE, "Unhandled I/O port %d", int(port));
        return;
    }
    for (UWORD n = 0; n < NUMBER_OF_PATCH_IO_PORT_OUTPUTS; ++n)
        RouteIOPortOutput(port, n, mIOPortOutputs[port][n]);
}

bool cChannelMapper::RouteVLXOutput(UWORD output)
{
    const UWORD index = UWORD(GetChannelMapIndex(VLX_PORT) + output);
    if (output >= FIRST_VLX_RECORD_OUTPUT && output < FIRST_VLX_RECORD_OUTPUT + 2 * VLX_RECORD_BLOCK_SIZE) {
        const UWORD block = UWORD((output - FIRST_VLX_RECORD_OUTPUT) / VLX_RECORD_BLOCK_SIZE);
        const UBYTE position = UBYTE((output - FIRST_VLX_RECORD_OUTPUT) % VLX_RECORD_BLOCK_SIZE);
        if (*mVirtualSoundCheckPort == 3 + block && VirtualOutputActive(position))
            return ConfigurePatchBay(VirtualOutputSource(position), index, 0, false);
    }
    return ConfigurePatchBay(mVLXOutputs[output], index, 0, false);
}

void cChannelMapper::ConfigureVLXOutputPatchBay()
{
    for (UWORD n = 0; n < NUMBER_OF_ROUTED_VLX_OUTPUTS; ++n)
        RouteVLXOutput(n);
}

void cChannelMapper::ConfigureQSnake1OutputPatchBay()
{
    const UWORD first = GetChannelMapIndex(QSNAKE_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_QSNAKE_OUTPUTS; ++n)
        ConfigurePatchBay(mQSnakeOutputs[0][n], UWORD(first + n), 0, OutputPolarity(POLARITY_QSNAKE_1_OUTPUTS, n));
}

void cChannelMapper::ConfigureQSnake2OutputPatchBay()
{
    const UWORD first = UWORD(GetChannelMapIndex(QSNAKE_PORT) + QSNAKE_2_OUTPUT_ENTRY);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_QSNAKE_OUTPUTS; ++n)
        ConfigurePatchBay(mQSnakeOutputs[1][n], UWORD(first + n), 0, OutputPolarity(POLARITY_QSNAKE_2_OUTPUTS, n));
}

void cChannelMapper::ConfigureAuvoOutputPatchBay()
{
    ConfigurePatchBay(mAuvoOutputs, NUMBER_OF_PATCH_AUVO_OUTPUTS,
                      UWORD(GetChannelMapIndex(QSNAKE_PORT) + AUVO_OUTPUT_ENTRY), nullptr);
}

// A mono bus feeds both sides of a stereo bus as it is; any other source feeds the right side
// from its next number.
void cChannelMapper::RouteMixExternalInput(eMixPatchKind kind, UBYTE number, UBYTE mix)
{
    const sMixPatchKindInfo& info = GetMixPatchKindInfo(kind);
    const sAudioSource& source = mMixExternalInputs[kind][number];
    const UWORD first = UWORD(GetChannelMapIndex(MIX_PROCESSOR_PORT) + MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY + mix);
    const UBYTE sides = info.mStereo ? 2 : 1;
    for (UBYTE side = 0; side < sides; ++side) {
        const UBYTE mixNumber = UBYTE(mix + side);
        // Talkback or the signal generator holds the entry until it lets go.
        if (IsExternalInputHeld(mixNumber)) {
            ChangeExternalInputSource(mixNumber);
            continue;
        }
        const UBYTE offset = side == 0 || IsMonoBusSource(source.mSourceType) ? 0 : 1;
        ConfigurePatchBay(source, UWORD(first + side), offset, false);
    }
}

void cChannelMapper::RouteMixInsertReturn(eMixPatchKind kind, UBYTE number, UBYTE mix)
{
    const sMixPatchKindInfo& info = GetMixPatchKindInfo(kind);
    const sAudioSource& source = mMixInsertReturns[kind][number];
    const UWORD first = UWORD(GetChannelMapIndex(MIX_PROCESSOR_PORT) + MIX_PROCESSOR_INSERT_RETURN_ENTRY + mix);
    ConfigurePatchBay(source, first, 0, false);
    if (info.mStereo)
        ConfigurePatchBay(source, UWORD(first + 1), 1, false);
}

void cChannelMapper::ConfigureMixExternalInputPatchBay()
{
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        const sMixPatchKindInfo& info = GetMixPatchKindInfo(eMixPatchKind(kind));
        const UBYTE count = mMixerConfiguration.GetNumberOfChannels(info.mStripType);
        for (UBYTE n = 0; n < count && n < info.mTableSize; ++n) {
            const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(info.mStripType, n);
            if (mix < NUMBER_OF_PATCH_MIX_NUMBERS)
                RouteMixExternalInput(eMixPatchKind(kind), n, mix);
        }
    }
}

void cChannelMapper::ConfigureMixInsertReturnPatchBay()
{
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        const sMixPatchKindInfo& info = GetMixPatchKindInfo(eMixPatchKind(kind));
        const UBYTE count = mMixerConfiguration.GetNumberOfChannels(info.mStripType);
        for (UBYTE n = 0; n < count && n < info.mTableSize; ++n) {
            const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(info.mStripType, n);
            if (mix < NUMBER_OF_PATCH_MIX_NUMBERS)
                RouteMixInsertReturn(eMixPatchKind(kind), n, mix);
        }
    }
}

// Each effects unit has two inputs, and unit k is paired with FX send k: the units of the mono
// sends take an FX send on both inputs as it is, the units of the stereo sends take the next
// mix on their right input, and the units past every send take no FX send at all.
void cChannelMapper::ConfigureRackInputPatchBay()
{
    const UWORD first = GetChannelMapIndex(FX_PORT);
    const UBYTE monoSends = mMixerConfiguration.mNumberOfMonoFXSends;
    const UBYTE allSends = UBYTE(monoSends + mMixerConfiguration.mNumberOfStereoFXSends);
    for (UWORD i = 0; i < NUMBER_OF_PATCH_FX_UNIT_INPUTS; ++i) {
        const sAudioSource& source = mFXUnitInputs[i];
        const UWORD unit = UWORD(i / 2);
        if (source.mSourceType != SOURCE_FX_SEND || unit < monoSends)
            ConfigurePatchBay(source, UWORD(first + i), 0, false);
        else if (unit < allSends)
            ConfigurePatchBay(source, UWORD(first + i), UBYTE(i % 2), false);
        else
            ConfigurePatchBay(sAudioSource(), UWORD(first + i), 0, false);
    }
}

void cChannelMapper::ConfigureDynamicsInputs()
{
    ConfigurePatchBay(mDynamicsUnitInputs, NUMBER_OF_PATCH_DYNAMICS_UNITS, GetChannelMapIndex(DYNAMICS_PROCESSOR_PORT),
                      nullptr);
}

void cChannelMapper::ConfigureiMX6PatchBay()
{
    ConfigurePatchBay(miMX6Outputs, NUMBER_OF_PATCH_IMX6_OUTPUTS, GetChannelMapIndex(SERIAL_IO_PORT), nullptr);
}

void cChannelMapper::ConfigureExternalTalkToPAFLPatchBay()
{
    const UWORD monitor = GetChannelMapIndex(MONITOR_DSP_PORT);
    ConfigurePatchBay(mExternalTalkToPAFL[0], UWORD(monitor + 2), 0, false);
    ConfigurePatchBay(mExternalTalkToPAFL[0], UWORD(monitor + 3), 0, false);
    ConfigurePatchBay(mExternalTalkToPAFL[1], UWORD(monitor + 6), 0, false);
    ConfigurePatchBay(mExternalTalkToPAFL[1], UWORD(monitor + 7), 0, false);
}

void cChannelMapper::ConfigureTalkbackPatchBay()
{
    ConfigurePatchBay(*mTalkbackSource, UWORD(GetChannelMapIndex(MONITOR_DSP_PORT) + MONITOR_DSP_TALKBACK_ENTRY), 0, false);
}
