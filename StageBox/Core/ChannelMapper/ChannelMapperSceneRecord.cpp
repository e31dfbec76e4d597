#include "StageBox/Core/ChannelMapper/ChannelMapperSceneRecord.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperStereoRules.h"

#include <algorithm>
#include <array>


namespace {

using sSceneBlock = cChannelMapperSceneRecord::sBlock;
using SceneRecord = cChannelMapperSceneRecord;

constexpr UWORD kLargestSceneBlockCount = NUMBER_OF_PATCH_VLX_OUTPUTS;
constexpr UWORD kLargestSceneBlockLength = kLargestSceneBlockCount * AUDIO_SOURCE_WIRE_LENGTH;

const sSceneBlock kSceneBlocks[] = {
    {SceneRecord::BLOCK_INPUT_PATCH, 0, NUMBER_OF_PATCH_INPUT_CHANNELS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kInputPatchMethod, false},
    {SceneRecord::BLOCK_VIRTUAL_INPUT_PATCH, 0, NUMBER_OF_PATCH_INPUT_CHANNELS, SceneRecord::FORM_SOURCES,
     SceneRecord::GROUP_VIRTUAL_SOUNDCHECK, 2, cChannelMapper::kVirtualSoundCheckPatchMethod, false},
    {SceneRecord::BLOCK_VIRTUAL_SOUNDCHECK_OUTPUTS, 0, NUMBER_OF_PATCH_INPUT_CHANNELS, SceneRecord::FORM_SOURCES,
     SceneRecord::GROUP_VIRTUAL_SOUNDCHECK, 2, cChannelMapper::kVirtualSoundCheckPatchMethod, false},
    {SceneRecord::BLOCK_VIRTUAL_INPUT_ACTIVE, 0, NUMBER_OF_PATCH_INPUT_CHANNELS, SceneRecord::FORM_FLAGS,
     SceneRecord::GROUP_VIRTUAL_SOUNDCHECK, 2, cChannelMapper::kVirtualInputActiveBaseMethod, false},
    {SceneRecord::BLOCK_VIRTUAL_SOUNDCHECK_PORT, 0, 1, SceneRecord::FORM_BYTE, SceneRecord::GROUP_VIRTUAL_SOUNDCHECK, 2,
     cChannelMapper::kVirtualSoundCheckPortMethod, false},
    {SceneRecord::BLOCK_VIRTUAL_SOUNDCHECK_RANGE_START, 0, 1, SceneRecord::FORM_BYTE, SceneRecord::GROUP_VIRTUAL_SOUNDCHECK, 2,
     cChannelMapper::kRangeStartMethod, false},
    {SceneRecord::BLOCK_VIRTUAL_SOUNDCHECK_RANGE_END, 0, 1, SceneRecord::FORM_BYTE, SceneRecord::GROUP_VIRTUAL_SOUNDCHECK, 2,
     cChannelMapper::kRangeEndMethod, false},
    {SceneRecord::BLOCK_INSERT_A_RETURNS, 0, NUMBER_OF_PATCH_INPUT_CHANNELS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kInsertAReturnPatchMethod, false},
    {SceneRecord::BLOCK_INSERT_B_RETURNS, 0, NUMBER_OF_PATCH_INPUT_CHANNELS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kInsertBReturnPatchMethod, false},
    {SceneRecord::BLOCK_VLX_OUTPUTS, 0, NUMBER_OF_PATCH_VLX_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kVLXOutputPatchMethod, true},
    {SceneRecord::BLOCK_MIX_EXTERNAL_INPUTS, MIX_PATCH_MONO_GROUP, 64, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_GROUP, false},
    {SceneRecord::BLOCK_MIX_EXTERNAL_INPUTS, MIX_PATCH_STEREO_GROUP, 32, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_GROUP, false},
    {SceneRecord::BLOCK_MIX_EXTERNAL_INPUTS, MIX_PATCH_MONO_AUX, 64, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_AUX, false},
    {SceneRecord::BLOCK_MIX_EXTERNAL_INPUTS, MIX_PATCH_STEREO_AUX, 32, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_AUX, false},
    {SceneRecord::BLOCK_MIX_EXTERNAL_INPUTS, MIX_PATCH_MAIN, 6, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MAIN, false},
    {SceneRecord::BLOCK_MIX_EXTERNAL_INPUTS, MIX_PATCH_MONO_MATRIX, 64, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_MATRIX, false},
    {SceneRecord::BLOCK_MIX_EXTERNAL_INPUTS, MIX_PATCH_STEREO_MATRIX, 32, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_MATRIX, false},
    {SceneRecord::BLOCK_MIX_INSERT_RETURNS, MIX_PATCH_MONO_GROUP, 64, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MONO_GROUP, false},
    {SceneRecord::BLOCK_MIX_INSERT_RETURNS, MIX_PATCH_STEREO_GROUP, 32, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_STEREO_GROUP, false},
    {SceneRecord::BLOCK_MIX_INSERT_RETURNS, MIX_PATCH_MONO_AUX, 64, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MONO_AUX, false},
    {SceneRecord::BLOCK_MIX_INSERT_RETURNS, MIX_PATCH_STEREO_AUX, 32, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_STEREO_AUX, false},
    {SceneRecord::BLOCK_MIX_INSERT_RETURNS, MIX_PATCH_MAIN, 6, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MAIN, false},
    {SceneRecord::BLOCK_MIX_INSERT_RETURNS, MIX_PATCH_MONO_MATRIX, 64, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MONO_MATRIX, false},
    {SceneRecord::BLOCK_MIX_INSERT_RETURNS, MIX_PATCH_STEREO_MATRIX, 32, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT, 1,
     cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_STEREO_MATRIX, false},
    {SceneRecord::BLOCK_LOCAL_OUTPUTS, 0, NUMBER_OF_PATCH_LOCAL_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kLocalOutputPatchMethod, true},
    {SceneRecord::BLOCK_TALKBACK_SOURCE, 0, 1, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kTalkbackPatchMethod, false},
    {SceneRecord::BLOCK_FX_UNIT_INPUTS, 0, NUMBER_OF_PATCH_FX_UNIT_INPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INPUT, 1,
     cChannelMapper::kFXUnitInputPatchMethod, true},
    {SceneRecord::BLOCK_EXTERNAL_TALK_TO_PAFL, 0, NUMBER_OF_PATCH_EXTERNAL_TALK_TO_PAFL, SceneRecord::FORM_SOURCES,
     SceneRecord::GROUP_INPUT, 1, cChannelMapper::kExternalTalkToPAFLPatchMethod, false},
    {SceneRecord::BLOCK_IO_PORT_OUTPUTS, 0, NUMBER_OF_PATCH_IO_PORT_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kIOPortOutputPatchBaseMethod + 0, true},
    {SceneRecord::BLOCK_IO_PORT_OUTPUTS, 1, NUMBER_OF_PATCH_IO_PORT_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kIOPortOutputPatchBaseMethod + 1, true},
    {SceneRecord::BLOCK_IO_PORT_OUTPUTS, 2, NUMBER_OF_PATCH_IO_PORT_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kIOPortOutputPatchBaseMethod + 2, true},
    {SceneRecord::BLOCK_QSNAKE_OUTPUTS, 0, NUMBER_OF_PATCH_QSNAKE_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kQSnakeOutputPatchBaseMethod + 0, true},
    {SceneRecord::BLOCK_QSNAKE_OUTPUTS, 1, NUMBER_OF_PATCH_QSNAKE_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kQSnakeOutputPatchBaseMethod + 1, true},
    {SceneRecord::BLOCK_AUVO_OUTPUTS, 0, NUMBER_OF_PATCH_AUVO_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 1,
     cChannelMapper::kAuvoOutputPatchMethod, true},
    {SceneRecord::BLOCK_DYNAMICS_UNIT_INPUTS, 0, NUMBER_OF_PATCH_DYNAMICS_UNITS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_INSERT,
     2, cChannelMapper::kDynamicsUnitPatchMethod, true},
    {SceneRecord::BLOCK_IMX6_OUTPUTS, 0, NUMBER_OF_PATCH_IMX6_OUTPUTS, SceneRecord::FORM_SOURCES, SceneRecord::GROUP_OUTPUT, 3,
     cChannelMapper::kiMX6PatchMethod, true},
};

constexpr UWORD kNumberOfSceneBlocks = UWORD(sizeof(kSceneBlocks) / sizeof(kSceneBlocks[0]));

bool IsPatchBaySafe(const sChannelMapperSceneSafeRecallFilter& safes, SceneRecord::eSafeGroup group)
{
    // Read as bytes: a filter that arrived from outside may hold any non-zero value.
    const bool* flags[] = {&safes.mInputPatchbay, &safes.mInsertPatchbay, &safes.mOutputPatchbay,
                           &safes.mVirtualSoundcheck};
    return *reinterpret_cast<const unsigned char*>(flags[group]) != 0;
}

} // namespace

cChannelMapperSceneRecord::cChannelMapperSceneRecord(cChannelMapper& mapper)
    : mMapper(mapper)
    , mBlockMessage(kLargestSceneBlockLength)
{
}

cChannelMapperSceneRecord::~cChannelMapperSceneRecord() = default;

const sSceneBlock* cChannelMapperSceneRecord::Blocks(UWORD& count)
{
    count = kNumberOfSceneBlocks;
    return kSceneBlocks;
}

UWORD cChannelMapperSceneRecord::RecordLength(UBYTE version)
{
    if (version < 1 || version > kCurrentVersion)
        return 0;
    UWORD length = 1;
    for (const sBlock& block : kSceneBlocks)
        if (block.mFirstVersion <= version)
            length = UWORD(length + block.Length());
    return length;
}

sAudioSource* cChannelMapperSceneRecord::Sources(const sBlock& block) const
{
    cChannelMapper& m = mMapper;
    switch (block.mContent) {
    case BLOCK_INPUT_PATCH:
        return m.mInputPatch;
    case BLOCK_VIRTUAL_INPUT_PATCH:
        return m.mVirtualInputPatch;
    case BLOCK_VIRTUAL_SOUNDCHECK_OUTPUTS:
        return m.mVirtualSoundCheckOutputs;
    case BLOCK_INSERT_A_RETURNS:
        return m.mInsertAReturns;
    case BLOCK_INSERT_B_RETURNS:
        return m.mInsertBReturns;
    case BLOCK_VLX_OUTPUTS:
        return m.mVLXOutputs;
    case BLOCK_MIX_EXTERNAL_INPUTS:
        return m.mMixExternalInputs[block.mInstance];
    case BLOCK_MIX_INSERT_RETURNS:
        return m.mMixInsertReturns[block.mInstance];
    case BLOCK_LOCAL_OUTPUTS:
        return m.mLocalOutputs;
    case BLOCK_TALKBACK_SOURCE:
        return m.mTalkbackSource;
    case BLOCK_FX_UNIT_INPUTS:
        return m.mFXUnitInputs;
    case BLOCK_EXTERNAL_TALK_TO_PAFL:
        return m.mExternalTalkToPAFL;
    case BLOCK_IO_PORT_OUTPUTS:
        return m.mIOPortOutputs[block.mInstance];
    case BLOCK_QSNAKE_OUTPUTS:
        return m.mQSnakeOutputs[block.mInstance];
    case BLOCK_AUVO_OUTPUTS:
        return m.mAuvoOutputs;
    case BLOCK_DYNAMICS_UNIT_INPUTS:
        return m.mDynamicsUnitInputs;
    case BLOCK_IMX6_OUTPUTS:
        return m.miMX6Outputs;
    default:
        return nullptr;
    }
}

bool* cChannelMapperSceneRecord::Dirty(const sBlock& block) const
{
    sChannelMapperSceneDirtyFlags& d = mMapper.mSceneDirty;
    switch (block.mContent) {
    case BLOCK_INPUT_PATCH:
        return d.mInputPatch;
    case BLOCK_VIRTUAL_INPUT_PATCH:
        return d.mVirtualInputPatch;
    case BLOCK_VIRTUAL_SOUNDCHECK_OUTPUTS:
        return d.mVirtualSoundCheckOutputs;
    case BLOCK_VIRTUAL_INPUT_ACTIVE:
        return d.mVirtualInputActive;
    case BLOCK_VIRTUAL_SOUNDCHECK_PORT:
        return &d.mVirtualSoundCheckPort;
    case BLOCK_VIRTUAL_SOUNDCHECK_RANGE_START:
    case BLOCK_VIRTUAL_SOUNDCHECK_RANGE_END:
        return &d.mVirtualSoundCheckRange;
    case BLOCK_INSERT_A_RETURNS:
        return d.mInsertAReturns;
    case BLOCK_INSERT_B_RETURNS:
        return d.mInsertBReturns;
    case BLOCK_VLX_OUTPUTS:
        return d.mVLXOutputs;
    case BLOCK_MIX_EXTERNAL_INPUTS:
        return d.MixExternalInputs(eMixPatchKind(block.mInstance));
    case BLOCK_MIX_INSERT_RETURNS:
        return d.MixInsertReturns(eMixPatchKind(block.mInstance));
    case BLOCK_LOCAL_OUTPUTS:
        return d.mLocalOutputs;
    case BLOCK_TALKBACK_SOURCE:
        return &d.mTalkbackSource;
    case BLOCK_FX_UNIT_INPUTS:
        return d.mFXUnitInputs;
    case BLOCK_EXTERNAL_TALK_TO_PAFL:
        return d.mExternalTalkToPAFL;
    case BLOCK_IO_PORT_OUTPUTS:
        return d.mIOPortOutputs[block.mInstance];
    case BLOCK_QSNAKE_OUTPUTS:
        return d.mQSnakeOutputs[block.mInstance];
    case BLOCK_AUVO_OUTPUTS:
        return d.mAuvoOutputs;
    case BLOCK_DYNAMICS_UNIT_INPUTS:
        return d.mDynamicsUnitInputs;
    case BLOCK_IMX6_OUTPUTS:
        return d.miMX6Outputs;
    }
    return nullptr;
}

UBYTE cChannelMapperSceneRecord::ByteValue(const sBlock& block, UWORD n) const
{
    switch (block.mContent) {
    case BLOCK_VIRTUAL_INPUT_ACTIVE:
        return BoolToUBYTE(mMapper.mVirtualInputActive[n]);
    case BLOCK_VIRTUAL_SOUNDCHECK_PORT:
        return *mMapper.mVirtualSoundCheckPort;
    case BLOCK_VIRTUAL_SOUNDCHECK_RANGE_START:
        return *mMapper.mVirtualSoundCheckRangeStart;
    case BLOCK_VIRTUAL_SOUNDCHECK_RANGE_END:
        return *mMapper.mVirtualSoundCheckRangeEnd;
    default:
        return 0;
    }
}

bool cChannelMapperSceneRecord::GetDirty() const
{
    const sChannelMapperSceneDirtyFlags& flags = mMapper.mSceneDirty;
    return IsArrayDirty(reinterpret_cast<const bool*>(&flags), int(sizeof(flags)));
}

bool cChannelMapperSceneRecord::IsArrayDirty(const bool* flags, int count)
{
    if (flags == nullptr)
        return false;
    for (int n = 0; n < count; ++n)
        if (flags[n])
            return true;
    return false;
}

void cChannelMapperSceneRecord::ResetSceneUpdateDirty()
{
    mMapper.mSceneDirty.Clear();
}

// ---- The record as it is now ----

void cChannelMapperSceneRecord::WriteCurrentRecord()
{
    cKVNetMessage& out = mMapper.mMessage;
    out.SetLength(kRecordLength);
    out.SetDataBufferUBYTE(kCurrentVersion, 0);
    UWORD position = 1;
    for (const sBlock& block : kSceneBlocks) {
        if (block.mForm == FORM_SOURCES) {
            mMapper.FillInMessageData(position, Sources(block), block.mCount);
        } else {
            for (UWORD n = 0; n < block.mCount; ++n)
                out.SetDataBufferUBYTE(ByteValue(block, n), position + n);
        }
        position = UWORD(position + block.Length());
    }
}

void cChannelMapperSceneRecord::GetStatus(const cKVNetMessage& request)
{
    WriteCurrentRecord();
    mMapper.ReplyOK(request);
}

// ---- Recall ----

// The i.MX6 outputs belong to no safe in a recall: they are always read. Only an update counts
// them with the output patch bay.
bool cChannelMapperSceneRecord::IsBlockRecalled(const sBlock& block, const sChannelMapperSceneSafeRecallFilter& safes,
                                                bool forced) const
{
    return forced || block.mContent == BLOCK_IMX6_OUTPUTS || !IsPatchBaySafe(safes, block.mGroup);
}

// A record from before the dynamics units had none patched: every unit input is muted and
// routed, whatever the safes.
void cChannelMapperSceneRecord::MuteDynamicsUnitInputs(sRecallChanges& changes)
{
    cChannelMapper& m = mMapper;
    const sAudioSource muted;
    const UWORD first = m.GetChannelMapIndex(DYNAMICS_PROCESSOR_PORT);
    for (UWORD n = 0; n < NUMBER_OF_PATCH_DYNAMICS_UNITS; ++n) {
        if (m.mDynamicsUnitInputs[n] != muted)
            m.mSceneDirty.mDynamicsUnitInputs[n] = true;
        m.mDynamicsUnitInputs[n] = muted;
        m.ConfigurePatchBay(muted, UWORD(first + n), 0, false);
    }
    changes.mDynamicsUnitInputs = true;
}

void cChannelMapperSceneRecord::SetStatus(const cKVNetMessage& message, bool forced)
{
    const sChannelMapperSceneSafeRecallFilter safes = mMapper.mRecallFilter;
    if (!forced && safes.AreAllFiltersSet())
        return;
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Channel Mapper record refused: empty");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    const UWORD length = RecordLength(version);
    if (length == 0) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch: %d", int(version));
        return;
    }
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "Channel Mapper record of version %d refused: %d bytes, expected %d", int(version),
                      int(message.GetLength()), int(length));
        return;
    }

    mMapper.mForcedRecall = forced;
    mMapper.mRecallInProgress = true;
    sRecallChanges changes;
    UWORD position = 1;
    for (const sBlock& block : kSceneBlocks) {
        if (block.mFirstVersion > version) {
            if (block.mContent == BLOCK_DYNAMICS_UNIT_INPUTS)
                MuteDynamicsUnitInputs(changes);
            continue;
        }
        if (IsBlockRecalled(block, safes, forced))
            RecallBlock(block, message, position, changes);
        position = UWORD(position + block.Length());
    }
    if (changes.mVirtualSoundCheckSettings)
        RouteAfterVirtualSoundCheckChange();

    EnforceStereoRulesAndAnnounce(changes);
    mMapper.CheckForLongReturnsSendsAndInsertedFX();
    mMapper.mForcedRecall = false;
    mMapper.mRecallInProgress = false;
}

void cChannelMapperSceneRecord::RecallBlock(const sBlock& block, const cKVNetMessage& record, UWORD position,
                                            sRecallChanges& changes)
{
    if (block.mForm == FORM_BYTE) {
        RecallVirtualSoundCheckByte(block, record.GetDataBufferUBYTE(position), changes);
        return;
    }
    if (block.mForm == FORM_FLAGS) {
        for (UWORD n = 0; n < block.mCount; ++n) {
            const bool active = record.GetDataBufferUBYTE(position + n) != 0;
            if (mMapper.SetVirtualInputActiveState(UBYTE(n), active))
                mMapper.AnnounceByte(UWORD(block.mMethod + n), BoolToUBYTE(active));
        }
        return;
    }
    mBlockMessage.mMethod = block.mMethod;
    mBlockMessage.SetLength(block.Length());
    mBlockMessage.SetDataBufferBytes(record.GetDataBufferPointer() + position, block.Length(), 0);
    const bool changed = RecallSourceTable(block);
    if (!changed)
        return;
    switch (block.mContent) {
    case BLOCK_INPUT_PATCH:
        changes.mInputPatch = true;
        return;
    case BLOCK_VIRTUAL_INPUT_PATCH:
    case BLOCK_VIRTUAL_SOUNDCHECK_OUTPUTS:
        changes.mVirtualPatch = true;
        return;
    case BLOCK_INSERT_A_RETURNS:
        changes.mInsertA = true;
        return;
    case BLOCK_INSERT_B_RETURNS:
        changes.mInsertB = true;
        return;
    case BLOCK_FX_UNIT_INPUTS:
        changes.mFXUnitInputs = true;
        return;
    case BLOCK_DYNAMICS_UNIT_INPUTS:
        changes.mDynamicsUnitInputs = true;
        return;
    case BLOCK_MIX_EXTERNAL_INPUTS:
        if (block.mInstance == MIX_PATCH_MAIN) {
            changes.mMainExternalInputs = true;
            return;
        }
        break;
    case BLOCK_MIX_INSERT_RETURNS:
        if (block.mInstance == MIX_PATCH_MAIN) {
            changes.mMainInsertReturns = true;
            return;
        }
        break;
    default:
        break;
    }
    mMapper.InformObjectsOfChannelPatch(block.mMethod, Sources(block), block.mCount);
}

// Each table through the handler its patch message takes, so a recalled entry is checked,
// routed, marked and kept under the insert safe exactly as a patched one.
bool cChannelMapperSceneRecord::RecallSourceTable(const sBlock& block)
{
    cChannelMapper& m = mMapper;
    const cKVNetMessage& data = mBlockMessage;
    switch (block.mContent) {
    case BLOCK_INPUT_PATCH:
        return m.InputChannelPatch(data);
    case BLOCK_VIRTUAL_INPUT_PATCH:
        return m.VirtualInputChannelPatch(data);
    case BLOCK_VIRTUAL_SOUNDCHECK_OUTPUTS:
        return m.VirtualSoundCheckOutputPatch(data, 0);
    case BLOCK_INSERT_A_RETURNS:
        return m.InsertReturnPatch(data, false);
    case BLOCK_INSERT_B_RETURNS:
        return m.InsertReturnPatch(data, true);
    case BLOCK_VLX_OUTPUTS:
        return m.VLXOutputPatch(data);
    case BLOCK_MIX_EXTERNAL_INPUTS:
        return m.MixExternalInputPatch(data, eMixPatchKind(block.mInstance));
    case BLOCK_MIX_INSERT_RETURNS:
        return m.MixInsertReturnPatch(data, eMixPatchKind(block.mInstance));
    case BLOCK_LOCAL_OUTPUTS:
        return m.RouterOutputPatch(data, 0, m.mLocalOutputs, m.mSceneDirty.mLocalOutputs,
                                   NUMBER_OF_PATCH_LOCAL_OUTPUTS, m.GetChannelMapIndex(STAGEBOX_IO_PORT),
                                   cChannelMapper::POLARITY_LOCAL_OUTPUTS);
    case BLOCK_TALKBACK_SOURCE:
        return m.TalkbackPatch(data);
    case BLOCK_FX_UNIT_INPUTS:
        return m.RackPatch(data);
    case BLOCK_EXTERNAL_TALK_TO_PAFL:
        return m.ExternalTalkToPAFLPatch(data);
    case BLOCK_IO_PORT_OUTPUTS:
        return m.IOPortOutputPatch(data, block.mInstance);
    case BLOCK_QSNAKE_OUTPUTS:
        return m.RouterOutputPatch(
            data, 0, m.mQSnakeOutputs[block.mInstance], m.mSceneDirty.mQSnakeOutputs[block.mInstance],
            NUMBER_OF_PATCH_QSNAKE_OUTPUTS,
            UWORD(m.GetChannelMapIndex(QSNAKE_PORT) + block.mInstance * QSNAKE_2_OUTPUT_ENTRY),
            UBYTE(cChannelMapper::POLARITY_QSNAKE_1_OUTPUTS + block.mInstance));
    case BLOCK_AUVO_OUTPUTS:
        return m.RouterOutputPatch(data, 0, m.mAuvoOutputs, m.mSceneDirty.mAuvoOutputs, NUMBER_OF_PATCH_AUVO_OUTPUTS,
                                   UWORD(m.GetChannelMapIndex(QSNAKE_PORT) + AUVO_OUTPUT_ENTRY),
                                   cChannelMapper::POLARITY_NONE);
    case BLOCK_DYNAMICS_UNIT_INPUTS:
        return m.RouterOutputPatch(data, 0, m.mDynamicsUnitInputs, m.mSceneDirty.mDynamicsUnitInputs,
                                   NUMBER_OF_PATCH_DYNAMICS_UNITS, m.GetChannelMapIndex(DYNAMICS_PROCESSOR_PORT),
                                   cChannelMapper::POLARITY_NONE);
    case BLOCK_IMX6_OUTPUTS:
        return m.RouterOutputPatch(data, 0, m.miMX6Outputs, m.mSceneDirty.miMX6Outputs, NUMBER_OF_PATCH_IMX6_OUTPUTS,
                                   m.GetChannelMapIndex(SERIAL_IO_PORT), cChannelMapper::POLARITY_NONE);
    default:
        DebugErrTrace(TRACE_HERE, "Block %d holds no sources", int(block.mContent));
        return false;
    }
}

// The three bytes are stored as the record holds them, without the setters, their limits and
// their dirty flags. A range that names no channel puts no channel in the soundcheck.
void cChannelMapperSceneRecord::RecallVirtualSoundCheckByte(const sBlock& block, UBYTE value,
                                                            sRecallChanges& changes)
{
    cChannelMapper& m = mMapper;
    if (block.mContent == BLOCK_VIRTUAL_SOUNDCHECK_PORT) {
        if (value == *m.mVirtualSoundCheckPort)
            return;
        *m.mVirtualSoundCheckPort = value;
        m.AnnounceByte(cChannelMapper::kVirtualSoundCheckPortMethod, value);
        changes.mVirtualSoundCheckSettings = true;
        return;
    }
    if (block.mContent == BLOCK_VIRTUAL_SOUNDCHECK_RANGE_START) {
        if (value == *m.mVirtualSoundCheckRangeStart)
            return;
        *m.mVirtualSoundCheckRangeStart = value;
        changes.mVirtualSoundCheckSettings = true;
        m.PrepareOwnParameterMessage(cChannelMapper::kRangeStartMethod, 2);
        m.mMessage.SetDataBufferUWORD(UWORD(value + 1), 0);
        m.InformOtherObjects(m.mMessage);
        return;
    }
    if (block.mContent == BLOCK_VIRTUAL_SOUNDCHECK_RANGE_END) {
        if (value == *m.mVirtualSoundCheckRangeEnd)
            return;
        *m.mVirtualSoundCheckRangeEnd = value;
        changes.mVirtualSoundCheckSettings = true;
        m.PrepareOwnParameterMessage(cChannelMapper::kRangeEndMethod, 2);
        m.mMessage.SetDataBufferUWORD(value, 0);
        m.InformOtherObjects(m.mMessage);
    }
}

void cChannelMapperSceneRecord::RouteAfterVirtualSoundCheckChange()
{
    cChannelMapper& m = mMapper;
    switch (*m.mVirtualSoundCheckMode) {
    case VirtualSoundCheckRecord:
        for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port)
            m.ConfigureIOModuleOutputPatchBay(port);
        m.ConfigureVLXOutputPatchBay();
        break;
    case VirtualSoundCheckOn:
        m.ConfigureInputPatchBay();
        break;
    default:
        break;
    }
}

void cChannelMapperSceneRecord::EnforceStereoRulesAndAnnounce(const sRecallChanges& changes)
{
    cChannelMapper& m = mMapper;
    cChannelMapperStereoRules& rules = *m.mStereoRules;
    bool inputReset = false;
    bool virtualReset = false;
    bool insertAReset = false;
    bool insertBReset = false;
    bool fxChanged = false;
    bool dynamicsChanged = false;
    for (UBYTE pair = 0; pair < NUMBER_OF_INPUT_PAIRS; ++pair)
        if (m.mInputStereoConfiguration.mIsStereo[pair] != 0)
            rules.ValidateInputsForStereoRules(UBYTE(2 * pair), inputReset, virtualReset, insertAReset, insertBReset,
                                               fxChanged, dynamicsChanged);
    bool mainExternalReset = false;
    bool mainInsertReset = false;
    if (m.mMixerConfiguration.mMainLRStereo) {
        for (UBYTE main : {UBYTE(0), UBYTE(4)})
            rules.ValidateMainsForStereoRules(main, m.mMixerConfiguration.GetNumberOfMixChannel(CST_MAIN, main),
                                              mainExternalReset, mainInsertReset, fxChanged, dynamicsChanged);
    }
    // An FX unit input or dynamics unit input the mains repair changed is routed and announced
    // with those of the inputs, so the stored table never differs from what is routed.
    rules.TakeActionAfterInputStereoValidation(inputReset, virtualReset, insertAReset, insertBReset, fxChanged,
                                               dynamicsChanged);
    rules.TakeActionAfterMainsStereoValidation(mainExternalReset, mainInsertReset, false, false);
    if (mainExternalReset)
        rules.RouteMainExternalInputs();
    if (mainInsertReset)
        rules.RouteMainInsertReturns();

    const auto announce = [&m](UWORD method, const sAudioSource* table, UWORD count) {
        m.InformObjectsOfChannelPatch(method, table, count);
    };
    if (changes.mInputPatch && !inputReset)
        announce(cChannelMapper::kInputPatchMethod, m.mInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS);
    if (changes.mVirtualPatch && !virtualReset)
        rules.InformObjectsOfVirtualSoundCheckPatch();
    if (changes.mInsertA && !insertAReset)
        announce(cChannelMapper::kInsertAReturnPatchMethod, m.mInsertAReturns, NUMBER_OF_PATCH_INPUT_CHANNELS);
    if (changes.mInsertB && !insertBReset)
        announce(cChannelMapper::kInsertBReturnPatchMethod, m.mInsertBReturns, NUMBER_OF_PATCH_INPUT_CHANNELS);
    if (changes.mMainExternalInputs && !mainExternalReset)
        announce(UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MAIN),
                 m.mMixExternalInputs[MIX_PATCH_MAIN], GetMixPatchKindInfo(MIX_PATCH_MAIN).mTableSize);
    if (changes.mMainInsertReturns && !mainInsertReset)
        announce(UWORD(cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MAIN),
                 m.mMixInsertReturns[MIX_PATCH_MAIN], GetMixPatchKindInfo(MIX_PATCH_MAIN).mTableSize);
    if (changes.mFXUnitInputs && !fxChanged)
        announce(cChannelMapper::kFXUnitInputPatchMethod, m.mFXUnitInputs, NUMBER_OF_PATCH_FX_UNIT_INPUTS);
    if (changes.mDynamicsUnitInputs && !dynamicsChanged)
        announce(cChannelMapper::kDynamicsUnitPatchMethod, m.mDynamicsUnitInputs, NUMBER_OF_PATCH_DYNAMICS_UNITS);
}

// ---- Update ----

bool cChannelMapperSceneRecord::TakeStoredEntry(const sBlock& block, UWORD n, bool tracking,
                                                const sChannelMapperSceneSafeRecallFilter& scope) const
{
    if (tracking) {
        const bool* dirty = Dirty(block);
        const bool single = block.mForm == FORM_BYTE;
        return dirty != nullptr && !dirty[single ? 0 : n];
    }
    return !IsPatchBaySafe(scope, block.mGroup);
}

void cChannelMapperSceneRecord::UnpackAudioSourcesByDirtyArray(sAudioSource* sources, const bool* dirty, UWORD count,
                                                               const cKVNetMessage& message, UWORD& position)
{
    for (UWORD n = 0; n < count; ++n, position = UWORD(position + AUDIO_SOURCE_WIRE_LENGTH)) {
        if (dirty != nullptr && !dirty[n])
            sources[n] = ReadAudioSource(message, position);
    }
}

void cChannelMapperSceneRecord::UnpackAllAudioSourcesIfFlaged(sAudioSource* sources, bool take, UWORD count,
                                                              const cKVNetMessage& message, UWORD& position)
{
    for (UWORD n = 0; n < count; ++n, position = UWORD(position + AUDIO_SOURCE_WIRE_LENGTH)) {
        if (take)
            sources[n] = ReadAudioSource(message, position);
    }
}

void cChannelMapperSceneRecord::UnpackAudioSourcesInsertAware(sAudioSource* sources, bool take, bool insertsInScope,
                                                              UWORD count, const cKVNetMessage& message,
                                                              UWORD& position)
{
    for (UWORD n = 0; n < count; ++n, position = UWORD(position + AUDIO_SOURCE_WIRE_LENGTH)) {
        if (!take)
            continue;
        const sAudioSource stored = ReadAudioSource(message, position);
        // An entry on an insert send follows the inserts, which the update keeps.
        if (insertsInScope && (IsInsertSendSource(sources[n].mSourceType) || IsInsertSendSource(stored.mSourceType)))
            continue;
        sources[n] = stored;
    }
}

void cChannelMapperSceneRecord::UpdateStoredSources(const sBlock& block, const cKVNetMessage& stored, UWORD from,
                                                    UWORD to, bool tracking,
                                                    const sChannelMapperSceneSafeRecallFilter& scope) const
{
    std::array<sAudioSource, kLargestSceneBlockCount> sources;
    const sAudioSource* current = Sources(block);
    std::copy(current, current + block.mCount, sources.begin());
    UWORD position = from;
    const bool take = !IsPatchBaySafe(scope, block.mGroup);
    if (tracking)
        UnpackAudioSourcesByDirtyArray(sources.data(), Dirty(block), block.mCount, stored, position);
    else if (block.mInsertAware)
        UnpackAudioSourcesInsertAware(sources.data(), take, IsPatchBaySafe(scope, GROUP_INSERT), block.mCount, stored,
                                      position);
    else
        UnpackAllAudioSourcesIfFlaged(sources.data(), take, block.mCount, stored, position);
    mMapper.FillInMessageData(to, sources.data(), block.mCount);
}

void cChannelMapperSceneRecord::UpdateCurrentStore(const cKVNetMessage& message)
{
    const bool tracking = mMapper.mTracking;
    if (tracking && !GetDirty()) {
        mMapper.ReplyFail(message);
        return;
    }
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : UBYTE(0);
    const UWORD length = RecordLength(version);
    if (length == 0) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch %d", int(version));
        mMapper.ReplyFail(message);
        return;
    }
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "Channel Mapper update of version %d refused: %d bytes, expected %d", int(version),
                      int(message.GetLength()), int(length));
        mMapper.ReplyFail(message);
        return;
    }

    const sChannelMapperSceneSafeRecallFilter scope = mMapper.mUpdateFilter.mOther.mChannelMapper;
    WriteCurrentRecord();
    cKVNetMessage& out = mMapper.mMessage;
    UWORD from = 1;
    UWORD to = 1;
    for (const sBlock& block : kSceneBlocks) {
        // A block the stored version lacks keeps the current values.
        if (block.mFirstVersion <= version) {
            if (block.mForm == FORM_SOURCES) {
                UpdateStoredSources(block, message, from, to, tracking, scope);
            } else {
                for (UWORD n = 0; n < block.mCount; ++n) {
                    if (TakeStoredEntry(block, n, tracking, scope))
                        out.SetDataBufferUBYTE(message.GetDataBufferUBYTE(UWORD(from + n)), UWORD(to + n));
                }
            }
            from = UWORD(from + block.Length());
        }
        to = UWORD(to + block.Length());
    }
    mMapper.ReplyOK(message);
}
