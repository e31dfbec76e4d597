#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"

class cChannelMapper;
struct sChannelMapperSceneSafeRecallFilter;

// The channel mapper's part in scenes: its whole patching as one record, read back under the
// four patch bay safes, with the stereo rules enforced and the changed tables announced after
// a recall, per-entry change tracking, and updates merged entry by entry.
//
// The record is a run of blocks, each a table of 3-byte sources, a run of one-byte flags or a
// single byte, each guarded by one of the four safes. Older records lack some blocks; the
// blocks they have follow each other in the same order.
class cChannelMapperSceneRecord
{
public:
    static constexpr UBYTE kCurrentVersion = 3;
    static constexpr UWORD kRecordLength = 7245;
    static constexpr UWORD kVersion2RecordLength = 7233;
    static constexpr UWORD kVersion1RecordLength = 6142;

    explicit cChannelMapperSceneRecord(cChannelMapper& mapper);
    ~cChannelMapperSceneRecord();

    cChannelMapperSceneRecord(const cChannelMapperSceneRecord&) = delete;
    cChannelMapperSceneRecord& operator=(const cChannelMapperSceneRecord&) = delete;

    // The length of a record of that version; 0 for a version that does not exist.
    static UWORD RecordLength(UBYTE version);

    // forced: the record is applied whatever the safes. Not forced and every safe set: nothing
    // to do. A record of an unknown version, or shorter than its version's length, is refused
    // whole with a trace.
    void SetStatus(const cKVNetMessage& message, bool forced);
    // Answers with the current record.
    void GetStatus(const cKVNetMessage& request);
    // Answers with the stored record the request carries brought up to date, by the change
    // marks while tracking, else by the update scope; changes nothing.
    void UpdateCurrentStore(const cKVNetMessage& message);

    // Whether any entry changed since tracking began.
    bool GetDirty() const;
    static bool IsArrayDirty(const bool* flags, int count);

    // The update's entry readers: each goes over count stored entries from position on, moving
    // position 3 bytes per entry. By the change marks: an entry whose mark is clear takes the
    // stored source. By a flag: every entry takes it when take is set. Insert-aware: as by a
    // flag, except that while the inserts are in scope an entry whose current or stored source
    // is an insert send keeps its current one.
    static void UnpackAudioSourcesByDirtyArray(sAudioSource* sources, const bool* dirty, UWORD count,
                                               const cKVNetMessage& message, UWORD& position);
    static void UnpackAllAudioSourcesIfFlaged(sAudioSource* sources, bool take, UWORD count,
                                              const cKVNetMessage& message, UWORD& position);
    static void UnpackAudioSourcesInsertAware(sAudioSource* sources, bool take, bool insertsInScope, UWORD count,
                                              const cKVNetMessage& message, UWORD& position);
    // Clears the change marks and leaves tracking as it is.
    void ResetSceneUpdateDirty();

    // The blocks of the record, in record order.
    enum eBlockContent : UBYTE {
        BLOCK_INPUT_PATCH,
        BLOCK_VIRTUAL_INPUT_PATCH,
        BLOCK_VIRTUAL_SOUNDCHECK_OUTPUTS,
        BLOCK_VIRTUAL_INPUT_ACTIVE,
        BLOCK_VIRTUAL_SOUNDCHECK_PORT,
        BLOCK_VIRTUAL_SOUNDCHECK_RANGE_START,
        BLOCK_VIRTUAL_SOUNDCHECK_RANGE_END,
        BLOCK_INSERT_A_RETURNS,
        BLOCK_INSERT_B_RETURNS,
        BLOCK_VLX_OUTPUTS,
        BLOCK_MIX_EXTERNAL_INPUTS,
        BLOCK_MIX_INSERT_RETURNS,
        BLOCK_LOCAL_OUTPUTS,
        BLOCK_TALKBACK_SOURCE,
        BLOCK_FX_UNIT_INPUTS,
        BLOCK_EXTERNAL_TALK_TO_PAFL,
        BLOCK_IO_PORT_OUTPUTS,
        BLOCK_QSNAKE_OUTPUTS,
        BLOCK_AUVO_OUTPUTS,
        BLOCK_DYNAMICS_UNIT_INPUTS,
        BLOCK_IMX6_OUTPUTS,
    };
    // The safe that guards a block, in the order of the patch bay safes.
    enum eSafeGroup : UBYTE { GROUP_INPUT, GROUP_INSERT, GROUP_OUTPUT, GROUP_VIRTUAL_SOUNDCHECK };
    enum eBlockForm : UBYTE { FORM_SOURCES, FORM_FLAGS, FORM_BYTE };

    struct sBlock
    {
        eBlockContent mContent;
        // The bus kind, I/O port or QSnake link of the tables that come several times.
        UBYTE mInstance;
        UWORD mCount;
        eBlockForm mForm;
        eSafeGroup mGroup;
        UBYTE mFirstVersion;
        // The patch parameter that carries the same table.
        UWORD mMethod;
        // Entries that may hold an insert send, which follow the insert patching.
        bool mInsertAware;

        UWORD Length() const { return UWORD(mCount * (mForm == FORM_SOURCES ? AUDIO_SOURCE_WIRE_LENGTH : 1)); }
    };
    static const sBlock* Blocks(UWORD& count);

private:
    // What a recall changed that is announced once the stereo rules have run.
    struct sRecallChanges
    {
        bool mInputPatch = false;
        bool mVirtualPatch = false;
        bool mVirtualSoundCheckSettings = false;
        bool mInsertA = false;
        bool mInsertB = false;
        bool mMainExternalInputs = false;
        bool mMainInsertReturns = false;
        bool mFXUnitInputs = false;
        bool mDynamicsUnitInputs = false;
    };

    sAudioSource* Sources(const sBlock& block) const;
    bool* Dirty(const sBlock& block) const;
    UBYTE ByteValue(const sBlock& block, UWORD n) const;

    bool IsBlockRecalled(const sBlock& block, const sChannelMapperSceneSafeRecallFilter& safes, bool forced) const;
    // Applies one block of the record from position on: announces its table at once when it
    // changed, or remembers the change for after the stereo rules.
    void RecallBlock(const sBlock& block, const cKVNetMessage& record, UWORD position, sRecallChanges& changes);
    // Hands the block, copied into its own message, to the handler of its table; true when the
    // table changed.
    bool RecallSourceTable(const sBlock& block);
    void MuteDynamicsUnitInputs(sRecallChanges& changes);
    void RecallVirtualSoundCheckByte(const sBlock& block, UBYTE value, sRecallChanges& changes);
    void RouteAfterVirtualSoundCheckChange();
    // Repairs the stereo pairs the recall broke, then announces each remembered table that
    // changed and that the repair has not announced already.
    void EnforceStereoRulesAndAnnounce(const sRecallChanges& changes);

    // Writes the current record into the mapper's outgoing message.
    void WriteCurrentRecord();
    // Brings one table of the stored record at from up to date and writes it into the mapper's
    // outgoing message at to.
    void UpdateStoredSources(const sBlock& block, const cKVNetMessage& stored, UWORD from, UWORD to, bool tracking,
                             const sChannelMapperSceneSafeRecallFilter& scope) const;
    // Whether an update takes entry n of a flag or byte block from the stored record at position.
    bool TakeStoredEntry(const sBlock& block, UWORD n, bool tracking,
                         const sChannelMapperSceneSafeRecallFilter& scope) const;

    cChannelMapper& mMapper;
    // One block of a record as its patch handler reads it.
    cKVNetMessage mBlockMessage;
};
