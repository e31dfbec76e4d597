#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <atomic>

// The bookkeeping a patch source and a patch target share about their owner: which object owns
// the point, whether it claimed it with validation, and whether the last batch changed the point
// (set by the manager's flush outside its task mutex, read and cleared by the owner).
template <class tParent>
class cAudioPointOwner
{
public:
    // Records the owner; true when the owner names the point (a socket), so that the point makes
    // its owner-based name again.
    bool Set(tParent* parent, bool validate)
    {
        if (parent != nullptr && mParent != nullptr)
            DebugErrTrace(TRACE_HERE, "Parent already set");
        mParent = parent;
        mValidate = validate;
        return IsOwnedBySocket();
    }

    // The owner asking with itself clears the flag; anyone else only reads it.
    bool IsUpdated(tParent* parent)
    {
        if (parent != nullptr && parent == mParent)
            return mUpdated.exchange(false);
        return mUpdated;
    }
    void MarkUpdated() { mUpdated = true; }

    // After a change of the point the manager hears of its owner, which validates the batch when
    // it claimed the point so.
    template <class tManager>
    void TellManager(tManager& manager) const
    {
        if (mParent == nullptr)
            return;
        manager.ChangedParent(mParent);
        if (mValidate)
            manager.ParentWantsToValidate(mParent);
    }

    tParent* Parent() const { return mParent; }
    eAudioPointParent ParentType() const { return mParent != nullptr ? mParent->GetParentType() : AUDIO_POINT_PARENT_NONE; }
    bool IsValidating() const { return mValidate; }
    // A socket's name stands for the point's own in the owner-based texts.
    bool IsOwnedBySocket() const { return ParentType() == AUDIO_POINT_PARENT_SOCKET; }

private:
    tParent* mParent = nullptr;
    bool mValidate = false;
    std::atomic<bool> mUpdated{false};
};
