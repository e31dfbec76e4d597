#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"

// Every destination a patch table feeds carries the route its stored source gives, under the
// rules that decide what feeds it now (virtual soundcheck, talkback and the signal generator,
// polarity) and the virtual soundcheck port it was last routed under; a source the hardware
// cannot reach stands for silence. Used by checks of outside
// input; traces the first destination that differs.
bool cChannelMapper::RoutesMatchStoredPatch() const
{
    UWORD mismatched = 0xFFFF;
    auto routes = [&](const sAudioSource& source, UWORD index, UBYTE offset, bool invert) {
        RouterStructures::sChannelMap entry;
        if (!ResolveRoute(source, offset, invert, entry, false, mRoutedUnderPort[index]))
            ResolveRoute(sAudioSource(), 0, invert, entry, false);
        return mChannelMap[index].SameRouteAs(entry);
    };
    auto note = [&](bool matches, UWORD index) {
        if (!matches && mismatched == 0xFFFF)
            mismatched = index;
    };
    auto expect = [&](const sAudioSource& source, UWORD index, UBYTE offset, bool invert) {
        note(routes(source, index, offset, invert), index);
    };
    // After a range change that routed nothing, a destination the range decides carries either
    // the source the range gives it now or the other one.
    auto expectEither = [&](bool rangeDecides, const sAudioSource& now, bool nowInverted, const sAudioSource& other,
                            bool otherInverted, UWORD index) {
        note(routes(now, index, 0, nowInverted) || (rangeDecides && routes(other, index, 0, otherInverted)), index);
    };
    const bool unrouted = mVirtualSoundCheckRangeUnrouted;
    std::lock_guard<std::recursive_mutex> lock(mMapMutex);
    const UWORD input = GetChannelMapIndex(INPUT_PROCESSOR_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
        const bool active = VirtualInputActive(UBYTE(n));
        expectEither(unrouted, active ? mVirtualInputPatch[n] : mInputPatch[n], false,
                     active ? mInputPatch[n] : mVirtualInputPatch[n], false,
                     UWORD(input + INPUT_PROCESSOR_INPUT_PATCH_ENTRY + n));
        expect(mInsertAReturns[n], UWORD(input + INPUT_PROCESSOR_INSERT_RETURN_1_ENTRY + n), 0, false);
        expect(mInsertBReturns[n], UWORD(input + INPUT_PROCESSOR_INSERT_RETURN_2_ENTRY + n), 0, false);
    }
    const UWORD local = GetChannelMapIndex(STAGEBOX_IO_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_LOCAL_OUTPUTS; ++n)
        expect(mLocalOutputs[n], UWORD(local + n), 0, OutputPolarity(POLARITY_LOCAL_OUTPUTS, n));
    for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port) {
        const UWORD first = GetChannelMapIndex(UBYTE(IO_MODULE_1_PORT + port));
        for (UWORD n = 0; n < NUMBER_OF_PATCH_IO_PORT_OUTPUTS; ++n) {
            const bool virtualPort = mRoutedUnderPort[first + n] == port;
            const bool invert = OutputPolarity(UBYTE(POLARITY_IO_PORT_1_OUTPUTS + port), n);
            if (virtualPort && VirtualOutputActive(UBYTE(n)))
                expectEither(unrouted, VirtualOutputSource(UBYTE(n)), false, mIOPortOutputs[port][n], invert,
                             UWORD(first + n));
            else
                expectEither(unrouted && virtualPort, mIOPortOutputs[port][n], invert, VirtualOutputSource(UBYTE(n)),
                             false, UWORD(first + n));
        }
    }
    const UWORD vlx = GetChannelMapIndex(VLX_PORT);
    for (UWORD n = 0; n < NUMBER_OF_ROUTED_VLX_OUTPUTS; ++n) {
        const bool record = n >= FIRST_VLX_RECORD_OUTPUT && n < FIRST_VLX_RECORD_OUTPUT + 2 * VLX_RECORD_BLOCK_SIZE;
        const UWORD block = UWORD((n - FIRST_VLX_RECORD_OUTPUT) / VLX_RECORD_BLOCK_SIZE);
        const UBYTE position = UBYTE((n - FIRST_VLX_RECORD_OUTPUT) % VLX_RECORD_BLOCK_SIZE);
        const bool virtualBlock = record && mRoutedUnderPort[vlx + n] == 3 + block;
        if (virtualBlock && VirtualOutputActive(position))
            expectEither(unrouted, VirtualOutputSource(position), false, mVLXOutputs[n], false, UWORD(vlx + n));
        else
            expectEither(unrouted && virtualBlock, mVLXOutputs[n], false, VirtualOutputSource(position), false,
                         UWORD(vlx + n));
    }
    const UWORD qsnake = GetChannelMapIndex(QSNAKE_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_QSNAKE_OUTPUTS; ++n) {
        expect(mQSnakeOutputs[0][n], UWORD(qsnake + n), 0, OutputPolarity(POLARITY_QSNAKE_1_OUTPUTS, n));
        expect(mQSnakeOutputs[1][n], UWORD(qsnake + QSNAKE_2_OUTPUT_ENTRY + n), 0,
               OutputPolarity(POLARITY_QSNAKE_2_OUTPUTS, n));
    }
    for (UWORD n = 0; n < NUMBER_OF_PATCH_AUVO_OUTPUTS; ++n)
        expect(mAuvoOutputs[n], UWORD(qsnake + AUVO_OUTPUT_ENTRY + n), 0, false);
    const UWORD dynamics = GetChannelMapIndex(DYNAMICS_PROCESSOR_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_DYNAMICS_UNITS; ++n)
        expect(mDynamicsUnitInputs[n], UWORD(dynamics + n), 0, false);
    const UWORD serial = GetChannelMapIndex(SERIAL_IO_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_IMX6_OUTPUTS; ++n)
        expect(miMX6Outputs[n], UWORD(serial + n), 0, false);
    const UWORD monitor = GetChannelMapIndex(MONITOR_DSP_PORT);
    expect(*mTalkbackSource, UWORD(monitor + MONITOR_DSP_TALKBACK_ENTRY), 0, false);
    expect(mExternalTalkToPAFL[0], UWORD(monitor + 2), 0, false);
    expect(mExternalTalkToPAFL[0], UWORD(monitor + 3), 0, false);
    expect(mExternalTalkToPAFL[1], UWORD(monitor + 6), 0, false);
    expect(mExternalTalkToPAFL[1], UWORD(monitor + 7), 0, false);

    const UWORD mix = GetChannelMapIndex(MIX_PROCESSOR_PORT);
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        const sMixPatchKindInfo& info = GetMixPatchKindInfo(eMixPatchKind(kind));
        const UBYTE count = mMixerConfiguration.GetNumberOfChannels(info.mStripType);
        for (UBYTE n = 0; n < count && n < info.mTableSize; ++n) {
            const UBYTE m = mMixerConfiguration.GetNumberOfMixChannel(info.mStripType, n);
            if (m >= NUMBER_OF_PATCH_MIX_NUMBERS)
                continue;
            const sAudioSource& insert = mMixInsertReturns[kind][n];
            expect(insert, UWORD(mix + MIX_PROCESSOR_INSERT_RETURN_ENTRY + m), 0, false);
            if (info.mStereo)
                expect(insert, UWORD(mix + MIX_PROCESSOR_INSERT_RETURN_ENTRY + m + 1), 1, false);
        }
    }
    // An external input in a changeover takes its source on the changeover's fourth tick.
    for (UBYTE m = 0; m < NUMBER_OF_PATCH_MIX_NUMBERS && m < mMixerConfiguration.GetNumberOfMixes(); ++m) {
        if (mChangeoverState[m] == CHANGEOVER_MUTING)
            continue;
        UBYTE offset = 0;
        const sAudioSource source = ExternalInputSource(m, offset);
        expect(source, UWORD(mix + MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY + m), offset, false);
    }

    if (mismatched == 0xFFFF)
        return true;
    DebugErrTrace(TRACE_HERE, "Channel map entry %d is not routed as its stored source", int(mismatched));
    return false;
}
