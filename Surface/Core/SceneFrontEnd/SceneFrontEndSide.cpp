#include "Surface/Core/SceneFrontEnd/SceneFrontEndSide.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>

namespace {

// Scene manager requests and parameters.
constexpr UWORD kStoreAll = 0x102;
constexpr UWORD kDelete = 0x103;
constexpr UWORD kHeaderDownload = 0x104;
constexpr UWORD kCopy = 0x109;
constexpr UWORD kPaste = 0x10A;
constexpr UWORD kUndoRecall = 0x112;
constexpr UWORD kResetUndoSceneNumber = 0x11B;
constexpr UWORD kRecallParameter = 0x1000;
constexpr UBYTE kNumberOfRoles = 5;

struct sSideLink
{
    UWORD mSceneManagerParameter;
    UWORD mOwnParameter;
    bool mSync;
    bool mBidirect;
};

const sSideLink kLinks[] = {
    {0x100C, cSceneFrontEndSide::P_HEADER_CHANGED, false, false},
    {0x100B, cSceneFrontEndSide::P_RECALL_COMPLETE, false, false},
    {0x100F, cSceneFrontEndSide::P_ADDING_OBJECT_COUNT, false, false},
    {0x1013, cSceneFrontEndSide::P_PREVIEW_MODE, true, true},
    {0x1010, cSceneFrontEndSide::P_UPDATE_SCOPE, true, false},
    {0x100D, cSceneFrontEndSide::P_LAST_RECALLED, false, true},
    {0x100E, cSceneFrontEndSide::P_LAST_EMBEDDED_RECALLED, false, false},
};

} // namespace

cSceneFrontEndSide::cSceneFrontEndSide(const char* name, const char* sceneManagerPath, UBYTE side)
    : cSeekObject(name, kNumberOfParameters, false, 0),
      mSide(side),
      mSceneManagerPath(sceneManagerPath != nullptr ? sceneManagerPath : "")
{
    mHeaderNeeded.fill(true);
    SeekObject(mSceneManagerPath.c_str());
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: %s stays unlinked", name);
        return;
    }
    for (const sSideLink& link : kLinks)
        CreateAssignmentsUtility(mSceneManagerPath.c_str(), link.mSceneManagerParameter, name, link.mOwnParameter,
                                 link.mBidirect, 0, link.mSync ? 1 : 0);
}

cSceneFrontEndSide::~cSceneFrontEndSide()
{
    Unregister();
}

void cSceneFrontEndSide::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        // Nothing is ever sent to a scene manager that was not found.
        DebugErrTrace(TRACE_HERE, "Scene manager %s not found", mSceneManagerPath.c_str());
        return;
    }
    mConnectionId = connectionId;
    mHandle = handle;
    mFound = true;
    FetchNextHeader();
}

void cSceneFrontEndSide::Send(UWORD method, UWORD length)
{
    mMessage.SetLength(length);
    AddressMessageTo(mConnectionId, mHandle, method);
    SyscallSendMessage(mMessage);
}

void cSceneFrontEndSide::FetchNextHeader()
{
    if (!mFound || mState != STATE_IDLE)
        return;
    const auto next = std::find(mHeaderNeeded.begin(), mHeaderNeeded.end(), true);
    if (next == mHeaderNeeded.end())
        return;
    mHeaderScene = UWORD(next - mHeaderNeeded.begin());
    *next = false;
    mState = STATE_GETTING_SCENE_HEADER;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mHeaderScene, 0);
    Send(kHeaderDownload, 2);
}

bool cSceneFrontEndSide::HasAllHeaders() const
{
    return mFound && mState != STATE_GETTING_SCENE_HEADER &&
           std::find(mHeaderNeeded.begin(), mHeaderNeeded.end(), true) == mHeaderNeeded.end();
}

void cSceneFrontEndSide::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (mState == STATE_GETTING_SCENE_HEADER)
            HeaderAnswered(message, message.mMethod == M_REPLY_OK);
        else if (mState == STATE_STORING_SCENE)
            StoreAnswered(message.mMethod == M_REPLY_OK);
        else
            cSeekObject::EntrypointMessage(message);
        return;
    case P_HEADER_CHANGED:
        if (!message.IsInPayload(0, 2) || !IsUserScene(message.GetDataBufferUWORD(0))) {
            DebugErrTrace(TRACE_HERE, "Received invalid scene number %d",
                          message.IsInPayload(0, 2) ? int(message.GetDataBufferUWORD(0)) : -1);
            return;
        }
        mHeaderNeeded[message.GetDataBufferUWORD(0)] = true;
        FetchNextHeader();
        return;
    case P_RECALL_COMPLETE:
        if (message.IsInPayload(0, 2) && mListener != nullptr)
            mListener->SceneRecalled(mSide, message.GetDataBufferUWORD(0));
        return;
    case P_LAST_RECALLED:
        LastRecalledReport(message, false);
        return;
    case P_LAST_EMBEDDED_RECALLED:
        LastRecalledReport(message, true);
        return;
    case P_ADDING_OBJECT_COUNT:
        if (message.IsInPayload(0, 4) && mListener != nullptr)
            mListener->AddingObjectBusyStatusChanged(mSide, message.GetDataBufferULONG(0));
        return;
    case P_PREVIEW_MODE:
        return;
    case P_UPDATE_SCOPE:
        if (message.IsInPayload(0, 1) && mListener != nullptr)
            mListener->SceneUpdateStatusChanged(mSide, message.GetDataBufferUBYTE(0));
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneFrontEndSide::HeaderAnswered(const cKVNetMessage& message, bool ok)
{
    mState = STATE_IDLE;
    cSceneHeader& header = mHeaders[mHeaderScene];
    if (!ok || !header.UnpackKVNetMessage(message))
        header.Reset();
    FetchNextHeader();
}

void cSceneFrontEndSide::StoreAnswered(bool ok)
{
    mState = STATE_IDLE;
    if (mListener == nullptr)
        return;
    if (ok) {
        if (IsUserScene(mStoredScene))
            mHeaders[mStoredScene].mExistsWithData = true;
        mListener->SceneStored(mSide, mStoredScene);
    } else {
        DebugHistoryTrace(TRACE_HERE, "Failed to store scene: %d", int(mStoredScene));
        mListener->SceneStoreFailed(mSide, mStoredScene);
    }
    // A header that changed while the store was out is fetched now.
    FetchNextHeader();
}

void cSceneFrontEndSide::LastRecalledReport(const cKVNetMessage& message, bool embedded)
{
    if (!message.IsInPayload(0, 3))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UBYTE role = message.GetDataBufferUBYTE(2);
    if ((role != 0 && role != mRole) || scene == mLastRecalled)
        return;
    mLastRecalled = scene;
    if (embedded && mListener != nullptr)
        mListener->LastRecalledEmbeddedSceneNumberChanged(mSide, scene);
}

bool cSceneFrontEndSide::GetSceneExistsWithData(UWORD scene) const
{
    return IsUserScene(scene) && mHeaders[scene].mExistsWithData;
}

bool cSceneFrontEndSide::GetSceneLocked(UWORD scene) const
{
    return IsUserScene(scene) && mHeaders[scene].mLocked;
}

std::string cSceneFrontEndSide::GetSceneName(UWORD scene) const
{
    return IsUserScene(scene) ? std::string(mHeaders[scene].GetName()) : std::string();
}

void cSceneFrontEndSide::Recall(UWORD scene)
{
    if (!mFound || mRole >= kNumberOfRoles)
        return;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    Send(UWORD(kRecallParameter + mRole), 2);
}

void cSceneFrontEndSide::SceneStoreAll(UWORD scene)
{
    if (!mFound)
        return;
    if (mState != STATE_IDLE) {
        DebugErrTrace(TRACE_HERE, "Expected state STATE_IDLE, actual state %d, - %s", int(mState),
                      mSceneManagerPath.c_str());
        return;
    }
    if (scene != kSceneCurrentSettings)
        mLastRecalled = scene;
    mStoredScene = scene;
    mState = STATE_STORING_SCENE;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    Send(kStoreAll, 2);
}

void cSceneFrontEndSide::DeleteScene(UWORD scene)
{
    if (!mFound || !IsUserScene(scene))
        return;
    if (scene == mLastRecalled) {
        mLastRecalled = kSceneNone;
        InformLastRecalled();
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    Send(kDelete, 2);
}

void cSceneFrontEndSide::UndoRecall()
{
    if (!mFound)
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mRole, 0);
    Send(kUndoRecall, 1);
}

void cSceneFrontEndSide::Copy(UWORD scene)
{
    if (!mFound || !IsUserScene(scene))
        return;
    mMessage.SetLength(3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(!mHeaders[scene].mLocked), 2);
    Send(kCopy, 3);
}

void cSceneFrontEndSide::Paste(UWORD scene)
{
    if (!mFound || !IsUserScene(scene))
        return;
    mMessage.SetLength(3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(!mHeaders[scene].mLocked), 2);
    Send(kPaste, 3);
}

void cSceneFrontEndSide::ResetLastSceneRecalled()
{
    mLastRecalled = kSceneNone;
    InformLastRecalled();
}

void cSceneFrontEndSide::ResetUndoSceneNumber()
{
    if (!mFound)
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mRole, 0);
    Send(kResetUndoSceneNumber, 1);
}

void cSceneFrontEndSide::InformLastRecalled()
{
    PrepareOwnParameterMessage(P_LAST_RECALLED, 3);
    mMessage.SetDataBufferUWORD(mLastRecalled, 0);
    mMessage.SetDataBufferUBYTE(mRole, 2);
    InformOtherObjects(mMessage);
}

void cSceneFrontEndSide::SetPreviewMode(bool on, bool keep)
{
    PrepareOwnParameterMessage(P_PREVIEW_MODE, on ? 1 : 2);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    if (!on)
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(keep), 1);
    InformOtherObjects(mMessage);
}
