#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

class cNonVolatileStorageManager;

// What the rack's and the surface's output polarity objects share: one inverted-polarity flag per
// output socket as one parameter each, the flags kept in battery-backed storage in groups between
// two sentinels, the scene store protocol with its versioned record (a version byte, then one
// byte per output in parameter order) and per-output safe flags for recalls. A changed flag has
// the side's router apply the output again (Reapply) and tells the links.
class cOutputPolarityBase : public cNetObject
{
public:
    // A record version the object reads and the record's length in bytes, version byte included.
    // A length of 1 is an old record without flags: every output goes back to normal, with no
    // link told.
    struct sRecordForm
    {
        UBYTE mVersion;
        UWORD mLength;
    };

    // The side's fixed figures.
    struct sForm
    {
        const char* mName;
        // The groups' sizes in parameter and storage order.
        std::vector<UWORD> mGroupSizes;
        UWORD mStartSentinel;
        UWORD mEndSentinel;
        // The version written; the versions read, each with its length.
        UBYTE mRecordVersion;
        std::vector<sRecordForm> mRecordsRead;
        // Outputs from this one on are reset, re-applied and told even when they are normal.
        UWORD mFirstAlwaysReset;
    };

    ~cOutputPolarityBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Every output's safe flag.
    void SetRecallFilter(bool safe);

    // Output n of the flags in parameter order; out of range answers false, traced.
    bool IsInverted(UWORD output) const;
    UWORD GetNumberOfOutputs() const { return mNumberOfOutputs; }
    bool IsTracking() const { return mTracking; }
    bool IsDirty(UWORD output) const { return output < mNumberOfOutputs && mDirty[output]; }
    // Whether any output changed since tracking began.
    bool GetDirty() const;

protected:
    cOutputPolarityBase(const sForm& form, cNonVolatileStorageManager& storage);

    // The side's router applies the output's flag again.
    virtual void Reapply(UWORD output) = 0;

    // Flag index within a group, for the sides' own accessors; false for an index outside it.
    bool IsGroupFlagSet(int group, UWORD index) const;
    UWORD GroupFirst(int group) const { return mGroupFirst[size_t(group)]; }
    // Stores one flag; true when it changed, and then the output counts as changed.
    bool StoreFlag(UWORD output, bool inverted);
    // A flag set by hand counts as changed for a scene update even when it stayed the same.
    void MarkChanged(UWORD output) { mDirty[output] = true; }
    void InformFlag(UWORD output);
    // Tells the links the byte that set the flag, as it arrived.
    void InformFlagByte(UWORD output, UBYTE value);

private:
    int GroupOf(UWORD output) const;
    void SetStatus(const cKVNetMessage& message, bool respectSafes);
    void Reset();
    void UpdateCurrentStore(const cKVNetMessage& message);
    // The record's length for its version byte; 0 for a short or unknown record (traced).
    UWORD RecordLength(const cKVNetMessage& message) const;
    std::vector<bool> CurrentFlags() const;
    void WriteRecord(const std::vector<bool>& flags);

    UWORD mNumberOfOutputs = 0;
    std::vector<UWORD> mGroupFirst;
    std::vector<UWORD> mGroupSize;
    UBYTE mRecordVersion;
    std::vector<sRecordForm> mRecordsRead;
    UWORD mFirstAlwaysReset;
    UWORD* mStartSentinel = nullptr;
    UWORD* mEndSentinel = nullptr;
    // The groups' flags in storage.
    std::vector<bool*> mFlags;
    std::vector<bool> mDirty;
    std::vector<bool> mSafe;
    bool mTracking = false;
};
