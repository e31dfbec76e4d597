#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/AnalogueInputNames.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperListener.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperStereoRules.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorLinks.h"

#include <cstdio>

namespace {

constexpr const char* kZerodBMicPreName = "Zero dB Mic-Pre";



bool IsInternalReturn(const sAudioSource& source)
{
    return source.mSourceType == SOURCE_FX_RETURN || source.mSourceType == SOURCE_DYNAMICS_UNIT;
}

} // namespace

// A source the router cannot carry is not stored: a stored patch would claim a route the
// hardware does not have, and the patching screens would show a source nobody hears. The
// sender is told the table as it stands instead.
bool cChannelMapper::ReadPatchEntry(const cKVNetMessage& message, UWORD position, sAudioSource& source) const
{
    source = ReadAudioSource(message, position);
    RouterStructures::sChannelMap unused;
    if (ResolveRoute(source, 0, false, unused, false))
        return true;
    // Once more with the trace, which names why.
    ResolveRoute(source, 0, false, unused, true);
    return false;
}

bool cChannelMapper::CanUpdateEvenIfInsertSend(const sAudioSource& stored, const sAudioSource& received) const
{
    if (!mRecallInProgress || mForcedRecall || !mRecallFilter.mInsertPatchbay)
        return true;
    return !IsInsertSendSource(stored.mSourceType) && !IsInsertSendSource(received.mSourceType);
}

bool cChannelMapper::RouterOutputPatch(const cKVNetMessage& message, UWORD position, sAudioSource* table, bool* dirty,
                                       UWORD count, UWORD firstIndex, UBYTE polarityGroup)
{
    bool changed = false;
    for (UWORD i = 0; i < count; ++i, position = UWORD(position + AUDIO_SOURCE_WIRE_LENGTH)) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, position, source);
        if (source == table[i] || !accepted || !CanUpdateEvenIfInsertSend(table[i], source))
            continue;
        dirty[i] = true;
        table[i] = source;
        changed = true;
        ConfigurePatchBay(source, UWORD(firstIndex + i), 0, OutputPolarity(polarityGroup, i));
    }
    return changed;
}

bool cChannelMapper::LocalOutputPatch(const cKVNetMessage& message)
{
    return RouterOutputPatch(message, 0, mLocalOutputs, mSceneDirty.mLocalOutputs, NUMBER_OF_PATCH_LOCAL_OUTPUTS,
                             GetChannelMapIndex(STAGEBOX_IO_PORT), POLARITY_LOCAL_OUTPUTS);
}

bool cChannelMapper::IPChannelInsertReturn1Patch(const cKVNetMessage& message)
{
    return InsertReturnPatch(message, false);
}

bool cChannelMapper::IPChannelInsertReturn2Patch(const cKVNetMessage& message)
{
    return InsertReturnPatch(message, true);
}

bool cChannelMapper::IOModule1OutputPatch(const cKVNetMessage& message)
{
    return IOPortOutputPatch(message, 0);
}

bool cChannelMapper::IOModule2OutputPatch(const cKVNetMessage& message)
{
    return IOPortOutputPatch(message, 1);
}

bool cChannelMapper::IOModule3OutputPatch(const cKVNetMessage& message)
{
    return IOPortOutputPatch(message, 2);
}

bool cChannelMapper::QSnakeOutputPatch(const cKVNetMessage& message, UBYTE link)
{
    return RouterOutputPatch(message, 0, mQSnakeOutputs[link], mSceneDirty.mQSnakeOutputs[link],
                             NUMBER_OF_PATCH_QSNAKE_OUTPUTS,
                             UWORD(GetChannelMapIndex(QSNAKE_PORT) + link * NUMBER_OF_PATCH_QSNAKE_OUTPUTS),
                             UBYTE(POLARITY_QSNAKE_1_OUTPUTS + link));
}

bool cChannelMapper::QSnake1OutputPatch(const cKVNetMessage& message)
{
    return QSnakeOutputPatch(message, 0);
}

bool cChannelMapper::QSnake2OutputPatch(const cKVNetMessage& message)
{
    return QSnakeOutputPatch(message, 1);
}

bool cChannelMapper::AuvoOutputPatch(const cKVNetMessage& message)
{
    return RouterOutputPatch(message, 0, mAuvoOutputs, mSceneDirty.mAuvoOutputs, NUMBER_OF_PATCH_AUVO_OUTPUTS,
                             UWORD(GetChannelMapIndex(QSNAKE_PORT) + 148), POLARITY_NONE);
}

bool cChannelMapper::MonoGroupExternalInputPatch(const cKVNetMessage& message)
{
    return MixExternalInputPatch(message, MIX_PATCH_MONO_GROUP);
}

bool cChannelMapper::StereoGroupExternalInputPatch(const cKVNetMessage& message)
{
    return MixExternalInputPatch(message, MIX_PATCH_STEREO_GROUP);
}

bool cChannelMapper::MonoAuxExternalInputPatch(const cKVNetMessage& message)
{
    return MixExternalInputPatch(message, MIX_PATCH_MONO_AUX);
}

bool cChannelMapper::StereoAuxExternalInputPatch(const cKVNetMessage& message)
{
    return MixExternalInputPatch(message, MIX_PATCH_STEREO_AUX);
}

bool cChannelMapper::MainExternalInputPatch(const cKVNetMessage& message)
{
    return MixExternalInputPatch(message, MIX_PATCH_MAIN);
}

bool cChannelMapper::MonoMatrixExternalInputPatch(const cKVNetMessage& message)
{
    return MixExternalInputPatch(message, MIX_PATCH_MONO_MATRIX);
}

bool cChannelMapper::StereoMatrixExternalInputPatch(const cKVNetMessage& message)
{
    return MixExternalInputPatch(message, MIX_PATCH_STEREO_MATRIX);
}

bool cChannelMapper::DynamicsUnitPatch(const cKVNetMessage& message)
{
    return RouterOutputPatch(message, 0, mDynamicsUnitInputs, mSceneDirty.mDynamicsUnitInputs,
                             NUMBER_OF_PATCH_DYNAMICS_UNITS, GetChannelMapIndex(DYNAMICS_PROCESSOR_PORT), POLARITY_NONE);
}

bool cChannelMapper::iMX6Patch(const cKVNetMessage& message)
{
    return RouterOutputPatch(message, 0, miMX6Outputs, mSceneDirty.miMX6Outputs, NUMBER_OF_PATCH_IMX6_OUTPUTS,
                             GetChannelMapIndex(SERIAL_IO_PORT), POLARITY_NONE);
}

bool cChannelMapper::IOPortOutputPatch(const cKVNetMessage& message, UBYTE port)
{
    sAudioSource* table = mIOPortOutputs[port];
    bool changed = false;
    for (UWORD i = 0; i < NUMBER_OF_PATCH_IO_PORT_OUTPUTS; ++i) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(i * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == table[i] || !accepted || !CanUpdateEvenIfInsertSend(table[i], source))
            continue;
        mSceneDirty.mIOPortOutputs[port][i] = true;
        table[i] = source;
        changed = true;
        RouteIOPortOutput(port, i, source);
    }
    return changed;
}

// Outputs 14 and 15 always carry the first PAFL pair, and the outputs past the routed ones
// have no destination: their entries are not read.
bool cChannelMapper::VLXOutputPatch(const cKVNetMessage& message)
{
    bool changed = false;
    for (UWORD i = 0; i <= NUMBER_OF_ROUTED_VLX_OUTPUTS - 1; ++i) {
        if (i == VLX_PAFL_OUTPUT || i == VLX_PAFL_OUTPUT + 1)
            continue;
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(i * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == mVLXOutputs[i] || !accepted || !CanUpdateEvenIfInsertSend(mVLXOutputs[i], source))
            continue;
        mSceneDirty.mVLXOutputs[i] = true;
        mVLXOutputs[i] = source;
        changed = true;
        RouteVLXOutput(i);
    }
    return changed;
}

void cChannelMapper::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    if (mChannelSelectorManager != nullptr)
        mChannelSelectorManager->LinkInputMicPre(input, remove);
}

void cChannelMapper::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mChannelSelectorManager != nullptr)
        mChannelSelectorManager->LinkExternalInput(mix, remove);
}

bool cChannelMapper::InputChannelPatch(const cKVNetMessage& message)
{
    const UWORD first = UWORD(GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INPUT_PATCH_ENTRY);
    bool changed = false;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(n * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == mInputPatch[n] || !accepted)
            continue;
        mSceneDirty.mInputPatch[n] = true;
        LinkInputMicPre(UBYTE(n), 1);
        mInputPatch[n] = source;
        LinkInputMicPre(UBYTE(n), 0);
        changed = true;
        // A range change routes nothing, so an input it brought into the soundcheck may still
        // carry its former input patch source: the virtual source is routed here, never left
        // to a source no table names any more.
        ConfigurePatchBay(VirtualInputActive(UBYTE(n)) ? mVirtualInputPatch[n] : source, UWORD(first + n), 0, false);
    }
    if (changed && *mVirtualSoundCheckMode == VirtualSoundCheckRecord) {
        for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port)
            ConfigureIOModuleOutputPatchBay(port);
        ConfigureVLXOutputPatchBay();
    }
    return changed;
}

bool cChannelMapper::VirtualInputChannelPatch(const cKVNetMessage& message)
{
    const UWORD first = UWORD(GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INPUT_PATCH_ENTRY);
    bool changed = false;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(n * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == mVirtualInputPatch[n] || !accepted)
            continue;
        // The selectors follow the virtual source only while the input takes it.
        const bool followed = VirtualInputActive(UBYTE(n));
        if (followed)
            LinkInputMicPre(UBYTE(n), 1);
        mVirtualInputPatch[n] = source;
        mSceneDirty.mVirtualInputPatch[n] = true;
        if (followed)
            LinkInputMicPre(UBYTE(n), 0);
        changed = true;
        ConfigurePatchBay(VirtualInputActive(UBYTE(n)) ? source : mInputPatch[n], UWORD(first + n), 0, false);
    }
    return changed;
}

bool cChannelMapper::VirtualSoundCheckOutputPatch(const cKVNetMessage& message, UWORD position)
{
    bool changed = false;
    for (UWORD i = 0; i < NUMBER_OF_PATCH_INPUT_CHANNELS; ++i) {
        const sAudioSource feed = ReadAudioSource(message, UWORD(position + i * AUDIO_SOURCE_WIRE_LENGTH));
        if (feed != mVirtualSoundCheckOutputs[i]) {
            mVirtualSoundCheckOutputs[i] = feed;
            mSceneDirty.mVirtualSoundCheckOutputs[i] = true;
            changed = true;
        }
    }
    const UBYTE port = *mVirtualSoundCheckPort;
    for (UWORD i = 0; i < NUMBER_OF_PATCH_INPUT_CHANNELS; ++i) {
        if (port < NUMBER_OF_PATCH_IO_PORTS)
            RouteIOPortOutput(port, i, mIOPortOutputs[port][i]);
        else if (port == 3 || port == 4)
            RouteVLXOutput(UWORD(FIRST_VLX_RECORD_OUTPUT + (port - 3) * NUMBER_OF_PATCH_INPUT_CHANNELS + i));
    }
    return changed;
}

// The start travels 1-based, the end as the exclusive end. Peers send the bound in the low
// byte only: a start byte of 0 or past the channels gives the last channel, an end is limited
// to the 128 channels, and the end never lies below the start. The routes follow at the next
// mode, patch or recall change, not here.
void cChannelMapper::SetVirtualSoundCheckRangeStart(UWORD value)
{
    UBYTE start = UBYTE(UBYTE(value & 0xFF) - 1);
    if (start >= NUMBER_OF_PATCH_INPUT_CHANNELS)
        start = UBYTE(NUMBER_OF_PATCH_INPUT_CHANNELS - 1);
    if (*mVirtualSoundCheckRangeEnd < start)
        *mVirtualSoundCheckRangeEnd = start;
    if (start == *mVirtualSoundCheckRangeStart)
        return;
    *mVirtualSoundCheckRangeStart = start;
    mSceneDirty.mVirtualSoundCheckRange = true;
    mVirtualSoundCheckRangeUnrouted = true;
    PrepareOwnParameterMessage(kRangeStartPairMethod, 5);
    mMessage.SetDataBufferUWORD(UWORD(start + 1), 0);
    mMessage.SetDataBufferUWORD(NUMBER_OF_PATCH_INPUT_CHANNELS, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
    InformOtherObjects(mMessage);
}

void cChannelMapper::SetVirtualSoundCheckRangeEnd(UWORD value)
{
    UBYTE end = UBYTE(value & 0xFF);
    if (end > NUMBER_OF_PATCH_INPUT_CHANNELS)
        end = UBYTE(NUMBER_OF_PATCH_INPUT_CHANNELS);
    if (end < *mVirtualSoundCheckRangeStart)
        end = *mVirtualSoundCheckRangeStart;
    if (end == *mVirtualSoundCheckRangeEnd)
        return;
    *mVirtualSoundCheckRangeEnd = end;
    mSceneDirty.mVirtualSoundCheckRange = true;
    mVirtualSoundCheckRangeUnrouted = true;
    PrepareOwnParameterMessage(kRangeEndPairMethod, 5);
    mMessage.SetDataBufferUWORD(1, 0);
    mMessage.SetDataBufferUWORD(end, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
    InformOtherObjects(mMessage);
}

bool cChannelMapper::SetVirtualInputActiveState(UBYTE input, bool active)
{
    if (input >= NUMBER_OF_PATCH_INPUT_CHANNELS) {
        DebugErrTrace(TRACE_HERE, "ChannelNumber out-of-range");
        return false;
    }
    if (mVirtualInputActive[input] == active)
        return false;
    mVirtualInputActive[input] = active;
    mSceneDirty.mVirtualInputActive[input] = true;
    const UWORD index = UWORD(GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INPUT_PATCH_ENTRY + input);
    ConfigurePatchBay(VirtualInputActive(input) ? mVirtualInputPatch[input] : mInputPatch[input], index, 0, false);
    return true;
}

bool cChannelMapper::SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode)
{
    if (*mVirtualSoundCheckMode == mode)
        return false;
    *mVirtualSoundCheckMode = mode;
    if (mode == VirtualSoundCheckOn) {
        for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
            if (mVirtualInputActive[n])
                continue;
            mVirtualInputActive[n] = true;
            AnnounceByte(UWORD(kVirtualInputActiveBaseMethod + n), 1);
        }
    }
    ConfigureVirtualSoundCheckRoutes();
    return true;
}

void cChannelMapper::ConfigureVirtualSoundCheckRoutes()
{
    mVirtualSoundCheckRangeUnrouted = false;
    ConfigureInputPatchBay();
    for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port)
        ConfigureIOModuleOutputPatchBay(port);
    ConfigureVLXOutputPatchBay();
}

bool cChannelMapper::SetVirtualSoundCheckPort(UBYTE port)
{
    if (*mVirtualSoundCheckPort == port)
        return false;
    *mVirtualSoundCheckPort = port;
    mSceneDirty.mVirtualSoundCheckPort = true;
    // Routes nothing: the port takes effect on the next routing of what it decides (a mode
    // change, an input or virtual patch, a recall).
    return true;
}

bool cChannelMapper::InsertReturnPatch(const cKVNetMessage& message, bool insertB)
{
    sAudioSource* table = insertB ? mInsertBReturns : mInsertAReturns;
    bool* dirty = insertB ? mSceneDirty.mInsertBReturns : mSceneDirty.mInsertAReturns;
    const UWORD first =
        UWORD(GetChannelMapIndex(INPUT_PROCESSOR_PORT) + (insertB ? INPUT_PROCESSOR_INSERT_RETURN_2_ENTRY : INPUT_PROCESSOR_INSERT_RETURN_1_ENTRY));
    if (!RouterOutputPatch(message, 0, table, dirty, NUMBER_OF_PATCH_INPUT_CHANNELS, first, POLARITY_NONE))
        return false;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
        const sAudioSource& source = table[n];
        const bool assigned = source.mSourceType != SOURCE_MUTED_CHANNEL;
        if (mAudioCore != nullptr) {
            if (insertB)
                mAudioCore->AssignInputInsert2(UBYTE(n), assigned, assigned && IsInternalReturn(source));
            else
                mAudioCore->AssignInputInsert1(UBYTE(n), assigned, assigned && IsInternalReturn(source));
        }
        if (assigned)
            LinkMicPreOnceToZerodB(source);
    }
    return true;
}

bool cChannelMapper::MixExternalInputPatch(const cKVNetMessage& message, eMixPatchKind kind)
{
    const sMixPatchKindInfo& info = GetMixPatchKindInfo(kind);
    sAudioSource* table = mMixExternalInputs[kind];
    bool* dirty = mSceneDirty.MixExternalInputs(kind);
    const UBYTE configured = mMixerConfiguration.GetNumberOfChannels(info.mStripType);
    const UWORD first = UWORD(GetChannelMapIndex(MIX_PROCESSOR_PORT) + MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY);
    bool changed = false;
    for (UWORD i = 0; i < info.mTableSize; ++i) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(i * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == table[i] || !accepted)
            continue;
        changed = true;
        const UBYTE mix = i < configured ? mMixerConfiguration.GetNumberOfMixChannel(info.mStripType, UBYTE(i))
                                         : UBYTE(NUMBER_OF_PATCH_MIX_NUMBERS);
        const bool followed = mix < NUMBER_OF_PATCH_MIX_NUMBERS;
        if (followed) {
            LinkExternalInput(mix, 1);
            if (info.mStereo)
                LinkExternalInput(UBYTE(mix + 1), 1);
        }
        dirty[i] = true;
        table[i] = source;
        if (!followed)
            continue;
        LinkExternalInput(mix, 0);
        if (info.mStereo)
            LinkExternalInput(UBYTE(mix + 1), 0);
        if ((mTalkActive && mTalkbackAssigns[mix]) || mSignalGeneratorAssigns[mix])
            continue;
        ConfigurePatchBay(source, UWORD(first + mix), 0, false);
        if (info.mStereo)
            ConfigurePatchBay(source, UWORD(first + mix + 1), IsMonoBusSource(source.mSourceType) ? 0 : 1, false);
    }
    return changed;
}

bool cChannelMapper::MixInsertReturnPatch(const cKVNetMessage& message, eMixPatchKind kind)
{
    const sMixPatchKindInfo& info = GetMixPatchKindInfo(kind);
    sAudioSource* table = mMixInsertReturns[kind];
    bool* dirty = mSceneDirty.MixInsertReturns(kind);
    const UBYTE configured = mMixerConfiguration.GetNumberOfChannels(info.mStripType);
    const UWORD first = UWORD(GetChannelMapIndex(MIX_PROCESSOR_PORT) + MIX_PROCESSOR_INSERT_RETURN_ENTRY);
    bool changed = false;
    for (UWORD i = 0; i < info.mTableSize; ++i) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(i * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == table[i] || !accepted)
            continue;
        changed = true;
        dirty[i] = true;
        table[i] = source;
        if (i >= configured)
            continue;
        const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(info.mStripType, UBYTE(i));
        if (mix >= NUMBER_OF_PATCH_MIX_NUMBERS)
            continue;
        const bool assigned = source.mSourceType != SOURCE_MUTED_CHANNEL;
        const bool internal = assigned && IsInternalReturn(source);
        if (mAudioCore != nullptr) {
            mAudioCore->AssignMixInsert(mix, assigned, internal);
            if (info.mStereo)
                mAudioCore->AssignMixInsert(UBYTE(mix + 1), assigned, internal);
        }
        if (assigned) {
            LinkMicPreOnceToZerodB(source);
            if (info.mStereo)
                LinkMicPreOnceToZerodB({source.mSourceType, UWORD(source.mSourceNumber + 1)});
        }
        ConfigurePatchBay(source, UWORD(first + mix), 0, false);
        if (info.mStereo)
            ConfigurePatchBay(source, UWORD(first + mix + 1), 1, false);
    }
    return changed;
}

bool cChannelMapper::RackPatch(const cKVNetMessage& message)
{
    bool changed = false;
    for (UWORD i = 0; i < NUMBER_OF_PATCH_FX_UNIT_INPUTS; ++i) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(i * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == mFXUnitInputs[i] || !accepted || !CanUpdateEvenIfInsertSend(mFXUnitInputs[i], source))
            continue;
        mSceneDirty.mFXUnitInputs[i] = true;
        mFXUnitInputs[i] = source;
        changed = true;
    }
    if (changed)
        ConfigureRackInputPatchBay();
    return changed;
}

bool cChannelMapper::TalkbackPatch(const cKVNetMessage& message)
{
    sAudioSource source;
    const bool accepted = ReadPatchEntry(message, 0, source);
    const bool changed = accepted && source != *mTalkbackSource;
    if (changed) {
        *mTalkbackSource = source;
        mSceneDirty.mTalkbackSource = true;
    }
    ConfigureTalkbackPatchBay();
    return changed;
}

bool cChannelMapper::ExternalTalkToPAFLPatch(const cKVNetMessage& message)
{
    bool changed = false;
    for (UWORD i = 0; i < NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL; ++i) {
        sAudioSource source;
        const bool accepted = ReadPatchEntry(message, UWORD(i * AUDIO_SOURCE_WIRE_LENGTH), source);
        if (source == mExternalTalkToPAFL[i] || !accepted)
            continue;
        mExternalTalkToPAFL[i] = source;
        mSceneDirty.mExternalTalkToPAFL[i] = true;
        changed = true;
    }
    ConfigureExternalTalkToPAFLPatchBay();
    return changed;
}

void cChannelMapper::SetInsertAssignments()
{
    if (mAudioCore == nullptr)
        return;
    for (UWORD n = 0; n < NUMBER_OF_PATCH_INPUT_CHANNELS; ++n) {
        const sAudioSource& a = mInsertAReturns[n];
        const sAudioSource& b = mInsertBReturns[n];
        mAudioCore->AssignInputInsert1(UBYTE(n), a.mSourceType != SOURCE_MUTED_CHANNEL, IsInternalReturn(a));
        mAudioCore->AssignInputInsert2(UBYTE(n), b.mSourceType != SOURCE_MUTED_CHANNEL, IsInternalReturn(b));
    }
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        const sMixPatchKindInfo& info = GetMixPatchKindInfo(eMixPatchKind(kind));
        const UBYTE count = mMixerConfiguration.GetNumberOfChannels(info.mStripType);
        for (UBYTE n = 0; n < count && n < info.mTableSize; ++n) {
            const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(info.mStripType, n);
            if (mix >= NUMBER_OF_PATCH_MIX_NUMBERS)
                continue;
            const sAudioSource& source = mMixInsertReturns[kind][n];
            const bool assigned = source.mSourceType != SOURCE_MUTED_CHANNEL;
            mAudioCore->AssignMixInsert(mix, assigned, IsInternalReturn(source));
            if (info.mStereo)
                mAudioCore->AssignMixInsert(UBYTE(mix + 1), assigned, IsInternalReturn(source));
        }
    }
}

void cChannelMapper::CheckForLongReturnsSendsAndInsertedFX()
{
    for (UBYTE k = 0; k < kNumberOfFXUnits; ++k) {
        const sAudioSource& first = mFXUnitInputs[2 * k];
        mFXHasShortSend[k] = first.mSourceType == SOURCE_FX_SEND;
        mFXIsInserted[k] = IsInsertSendSource(first.mSourceType);
        mFXHasShortReturn[k] = !mFXIsInserted[k];
    }
    mStereoRules->CheckForLongReturnsAndOutputsSourcedFromFX();
    for (UBYTE k = 0; k < kNumberOfFXUnits; ++k) {
        if (mAudioCore != nullptr) {
            mAudioCore->FXHasShortReturn(k, mFXHasShortReturn[k]);
            mAudioCore->FXHasShortSend(k, mFXHasShortSend[k]);
            mAudioCore->FXIsInserted(k, mFXIsInserted[k]);
        }
        AnnounceByte(UWORD(kFXShortReturnBaseMethod + k), BoolToUBYTE(mFXHasShortReturn[k]));
        AnnounceByte(UWORD(kFXShortSendBaseMethod + k), BoolToUBYTE(mFXHasShortSend[k]));
    }
}

bool cChannelMapper::FXHasShortReturn(UBYTE fxUnit) const
{
    if (fxUnit < kNumberOfFXUnits)
        return mFXHasShortReturn[fxUnit];
    DebugErrTrace(TRACE_HERE, "FX unit %d out of range", int(fxUnit));
    return false;
}

bool cChannelMapper::FXHasShortSend(UBYTE fxUnit) const
{
    if (fxUnit < kNumberOfFXUnits)
        return mFXHasShortSend[fxUnit];
    DebugErrTrace(TRACE_HERE, "FX unit %d out of range", int(fxUnit));
    return false;
}

bool cChannelMapper::FXIsInserted(UBYTE fxUnit) const
{
    if (fxUnit < kNumberOfFXUnits)
        return mFXIsInserted[fxUnit];
    DebugErrTrace(TRACE_HERE, "FX unit %d out of range", int(fxUnit));
    return false;
}

void cChannelMapper::LinkMicPreToZerodB(const sAudioSource& source, bool remove)
{
    const std::string micPre = AnalogueInputObjectName(source.mSourceType, source.mSourceNumber);
    if (micPre.empty())
        return;
    const char* name = micPre.c_str();
    // A link to an object that is not there would hold every later link of the system builder.
    cRegistryRouter* registry = gRegistryRouter;
    if (registry == nullptr || registry->FindObjectByName(kZerodBMicPreName) == nullptr
        || registry->FindObjectByName(name) == nullptr)
        return;
    const UWORD pairs[3][2] = {{0x1000, 0x1001}, {0x1001, 0x1003}, {0x1002, 0x1004}};
    for (const auto& pair : pairs)
        CreateAssignmentsUtility(kZerodBMicPreName, pair[0], name, pair[1], false, remove ? 1 : 0, 1);
}

// A synchronised link copies the zero-dB values into the mic pre once and goes again.
void cChannelMapper::LinkMicPreOnceToZerodB(const sAudioSource& source)
{
    LinkMicPreToZerodB(source, false);
    LinkMicPreToZerodB(source, true);
}
