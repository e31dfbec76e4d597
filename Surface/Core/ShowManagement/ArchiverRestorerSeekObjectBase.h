#pragma once

#include "KVNet/Core/SeekObject.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

// A member that keeps the state of a net object it does not own: the seek object, a net object
// of the member's own name, finds the target by path ("rack host/object" or a local name) and the
// member then asks it for its stored record when archiving and sends the record back when
// restoring.
class cArchiverRestorerSeekObjectBase : public cArchiverRestorerBase, public cSeekObject
{
public:
    explicit cArchiverRestorerSeekObjectBase(const char* name);
    ~cArchiverRestorerSeekObjectBase() override;

    // Keeps where the target is; an answer of 0xFFFF (not found) leaves the member unfound.
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    const char* GetMemberName() const override { return GetName(); }
    bool IsTargetFound() const { return mFound; }
    UWORD GetTargetConnectionId() const { return mTargetConnectionId; }
    UWORD GetTargetHandle() const { return mTargetHandle; }

protected:
    // Addresses mMessage to the found target with the method and payload length.
    void AddressTarget(UWORD method, UWORD length);

private:
    bool mFound = false;
    UWORD mTargetConnectionId = 0xFFFF;
    UWORD mTargetHandle = 0xFFFF;
};
