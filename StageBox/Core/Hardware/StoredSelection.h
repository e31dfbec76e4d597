#pragma once

#include "KVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// A net object holding one selection that lives in the non-volatile storage (32 bits between two
// sentinels), travels with shows as a two-byte status record (version 1, the selection) and is set
// through its one parameter. What a selection does is the derived object's.
class cStoredSelection : public cNetObject
{
public:
    static constexpr UWORD kSelection = PARAMETER_BASE + 0;
    static constexpr UBYTE kStatusVersion = 1;

    // Where the selection is kept and what a fresh or spoilt block starts from.
    struct sStorage
    {
        UWORD mStartSentinel;
        UWORD mEndSentinel;
        ULONG mDefault;
        // A stored selection beyond it counts as spoilt.
        ULONG mHighest;
    };

    ~cStoredSelection() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    ULONG GetSelection() const { return *mSelection; }

protected:
    // The class name heads the traces of refused status records.
    cStoredSelection(const char* name, const char* className, cNonVolatileStorageManager& storage,
                     const sStorage& layout);

    // Hands a selection to the hardware; false (traced) refuses it, and nothing is stored.
    virtual bool Apply(UBYTE selection) = 0;
    // The selection a recalled status record stands for.
    virtual UBYTE Recalled(UBYTE selection) const { return selection; }
    void Store(ULONG selection) { *mSelection = selection; }

private:
    void SetStatus(const cKVNetMessage& message);
    // Applies the selection and tells every link but the sender's of a change.
    void Select(UBYTE selection, const cKVNetMessage* from);

    const char* mClassName;
    UWORD* mStartSentinel;
    ULONG* mSelection;
    UWORD* mEndSentinel;
};
