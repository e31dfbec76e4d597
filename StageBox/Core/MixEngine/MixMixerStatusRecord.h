#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/MixEngine/MixAttributes.h"

#include <memory>

class cKVNetMessage;
class cMixMixer;

// The mix mixer's scene record: one record per stored mix (groups, auxes, mains and matrices;
// FX sends, listen buses and unused mixes have none), each with its sends into the FX sends and
// auxes (groups only) and into the matrices (all but matrices), then its common part. Writing it,
// applying it with the scene safes, crossfades and a changed mixer configuration (records are
// matched to mixes kind by kind), and the absolute and relative scene updates worked out on
// copies. It belongs to one cMixMixer and works on that mixer's layout, records, change marks and
// reports; the mixer's own scene operations hand their work to it.
class cMixMixerStatusRecord
{
public:
    explicit cMixMixerStatusRecord(cMixMixer& mixer);
    cMixMixerStatusRecord(const cMixMixerStatusRecord&) = delete;
    cMixMixerStatusRecord& operator=(const cMixMixerStatusRecord&) = delete;

    // Applies the record at offset to the attribute set; returns the offset after it, 0 when
    // the record is refused (unknown version, or shorter than its counts say).
    UWORD Apply(sMixAttributes* attributes, const cKVNetMessage& message, bool ignoreSafes, UWORD offset);
    // The record of an attribute set as the payload of message (length set to fit).
    bool Build(const sMixAttributes* attributes, cKVNetMessage& message) const;
    // The store protocol's scene updates: the updated record, or M_REPLY_FAIL, to the sender.
    void UpdateAbsolute(const cKVNetMessage& message);
    void UpdateRelative(const cKVNetMessage& message);

private:
    // The header of the record being read.
    struct sRecordLayout
    {
        UBYTE mVersion;
        UBYTE mMonoGroups;
        UBYTE mStereoGroups;
        UBYTE mMonoFXSends;
        UBYTE mStereoFXSends;
        UBYTE mMonoAuxes;
        UBYTE mStereoAuxes;
        UBYTE mMonoMatrices;
        UBYTE mStereoMatrices;
        UBYTE mMainRecords;
        bool mMainStereo;
    };

    // How one record item is applied: to which attribute set, whether safes count, and the
    // crossfade time.
    struct sRecordApply
    {
        sMixAttributes* mAttributes;
        bool mIgnoreSafes;
        UWORD mFrames;
    };

    // Where a channel record lands: mix, whether as a stereo pair, and whether the record of a
    // stereo pair lands on two mono mixes (applied again to mix + 1).
    struct sRecordTarget
    {
        UBYTE mMix;
        bool mPair;
        bool mAlsoNext;
    };

    // One send or matrix block of a record.
    struct sSendBlock
    {
        bool mOn;
        bool mPre;
        GAIN mGain;
        UBYTE mPan;
    };

    // One record's common part.
    struct sChannelBlock
    {
        bool mMainOn;
        bool mMainMonoOn;
        bool mMute;
        GAIN mMixGain;
        UBYTE mImageControl1;
        UBYTE mImageControl2;
        UBYTE mLCRMode;
        UBYTE mDivergence;
        GAIN mLFESend;
        GAIN mNonLFELevel;
        UBYTE mOutputBalance;
        bool mWedge;
        bool mIEM;
        bool mDCAAssign[sMixAttributes::kNumberOfControlGroups];
    };

    bool ReadRecordHeader(const cKVNetMessage& message, UWORD offset, sRecordLayout& layout, UWORD& headerLength) const;
    static ULONG GetRecordBodyLength(const sRecordLayout& layout);
    UBYTE GetNumberOfGetSetStatusMainsChannels(bool asIndexBound) const;
    int TranslateMainMixTypeNumber(UBYTE recordMain) const;
    bool MapChannelRecord(int record, sRecordTarget& target, bool& group, bool& matrix) const;
    bool MapSendIndex(int send, UBYTE& destination, bool& stereo) const;
    bool MapMatrixIndex(int matrix, UBYTE& destination, bool& stereo) const;
    bool Takes(const sRecordApply& apply, bool safe) const { return apply.mIgnoreSafes || !safe; }
    // A record's items, applied to where the record lands: the target mix as a mono mix or a
    // stereo pair, then, for a stereo record on two mono mixes, mix + 1 as a mono mix. A group
    // record's send (aux or FX send) and a record's matrix send come by their index in the record.
    void StoreAuxInformation(const sRecordApply& apply, const sRecordTarget& target, int send,
                             const sSendBlock& block);
    void StoreMatrixInformation(const sRecordApply& apply, const sRecordTarget& target, int matrix,
                                const sSendBlock& block);
    void StoreChannelInformation(const sRecordApply& apply, const sRecordTarget& target, const sChannelBlock& block);
    // The same items on one kind of mix output; a stereo pair has both halves written. A send
    // that this configuration has no bus for is skipped.
    void StoreMonoMixOutputAuxInformation(const sRecordApply& apply, UBYTE mix, int send, const sSendBlock& block);
    void StoreStereoMixOutputAuxInformation(const sRecordApply& apply, UBYTE mix, int send, const sSendBlock& block);
    void StoreMonoMixOutputAuxInformation2(const sRecordApply& apply, UBYTE mix, UBYTE destination, bool stereo,
                                           const sSendBlock& block);
    void StoreStereoMixOutputAuxInformation2(const sRecordApply& apply, UBYTE mix, UBYTE destination, bool stereo,
                                             const sSendBlock& block);
    void StoreMonoMixOutputMatrixInformation(const sRecordApply& apply, UBYTE mix, int matrix,
                                             const sSendBlock& block);
    void StoreStereoMixOutputMatrixInformation(const sRecordApply& apply, UBYTE mix, int matrix,
                                               const sSendBlock& block);
    void StoreMonoMixOutputChannelInformation(const sRecordApply& apply, UBYTE mix, const sChannelBlock& block);
    void StoreStereoMixOutputChannelInformation(const sRecordApply& apply, UBYTE mix, const sChannelBlock& block);
    // One send or matrix send from the given number of source halves, and one common part.
    void StoreSendInformation(const sRecordApply& apply, UBYTE mix, int sources, UBYTE destination, bool stereo,
                              bool matrix, const sSendBlock& block);
    void StoreMixOutputChannelInformation(const sRecordApply& apply, UBYTE mix, bool pair, const sChannelBlock& block);
    // One 5-byte send block of a record being built.
    static void PackAuxInformation(cKVNetMessage& message, int& offset, const sMixAttributes& a, UBYTE destination);
    static void PackMatrixInformation(cKVNetMessage& message, int& offset, const sMixAttributes& a, UBYTE destination);
    void PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* stored,
                                    sMixAttributes* result) const;
    static GAIN AddRelativeGain(GAIN reference, GAIN stored, GAIN current);
    std::unique_ptr<sMixAttributes[]> MakeAttributeSet(bool copyLive) const;
    bool IsMixTypeStoredOrRecalled(UBYTE mix) const;

    cMixMixer& mMixer;
    // The layout of the last record read, and the attribute set it is being applied to.
    sRecordLayout mRecordLayout;
    sMixAttributes* mRecordAttributes;
};
