#include "StageBox/Core/Hardware/StoredSelection.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

cStoredSelection::cStoredSelection(const char* name, const char* className, cNonVolatileStorageManager& storage,
                                   const sStorage& layout)
    : cNetObject(name, 1, false, false)
    , mClassName(className)
    , mStartSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    , mSelection(reinterpret_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG))))
    , mEndSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mStartSentinel, layout.mStartSentinel, mEndSentinel, layout.mEndSentinel, name) ||
        *mSelection > layout.mHighest) {
        *mSelection = layout.mDefault;
        *mStartSentinel = layout.mStartSentinel;
        *mEndSentinel = layout.mEndSentinel;
    }
}

cStoredSelection::~cStoredSelection()
{
    Unregister();
}

void cStoredSelection::Select(UBYTE selection, const cKVNetMessage* from)
{
    if (!Apply(selection))
        return;
    // Only a change goes out, and never back to its sender: two peers linked both ways, as two
    // editors on one rack are, would otherwise send every selection round for ever, doubling.
    if (selection == *mSelection)
        return;
    *mSelection = selection;
    PrepareOwnParameterMessage(kSelection, 1);
    mMessage.SetDataBufferUBYTE(selection, 0);
    if (from != nullptr) {
        mMessage.mConnectionId = from->mConnectionId;
        mMessage.mSource = from->mSource;
    }
    InformOtherObjects(mMessage);
}

void cStoredSelection::SetStatus(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "%s - status record too short", mClassName);
        return;
    }
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "%s - Mismatch version numbers", mClassName);
        return;
    }
    const UBYTE selection = Recalled(message.GetDataBufferUBYTE(1));
    if (selection != *mSelection)
        Select(selection, nullptr);
}

void cStoredSelection::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
        mMessage.SetDataBufferUBYTE(UBYTE(*mSelection), 1);
        ReplyOK(message);
        return;
    case kSelection:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s - empty selection", GetName());
            return;
        }
        Select(message.GetDataBufferUBYTE(0), &message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cStoredSelection::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    if (sourceMethod != kSelection) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSelection), 0);
    SyscallSendMessage(mMessage);
}
