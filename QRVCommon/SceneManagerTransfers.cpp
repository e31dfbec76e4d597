// The requests of the scene manager that move scenes, headers and single records between it
// and other objects; none of them passes through the state table.

#include "QRVCommon/SceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneData.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SceneStorageManagerBase.h"

#include <cstring>
#include <memory>

bool cSceneManager::LoadHeaderOf(UWORD scene, cSceneHeader& header)
{
    if (scene == mSceneSceneNumber) {
        header = mSceneHeader;
        return true;
    }
    return mStorage.LoadSceneHeader(scene, header);
}

void cSceneManager::SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header)
{
    header.CreateKVNetMessage(mMessage);
    AddressMessageTo(connectionId, handle, method);
    SyscallSendMessage(mMessage);
}

void cSceneManager::SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data)
{
    data.CreateKVNetLengthMessage(mMessage);
    AddressMessageTo(connectionId, handle, method);
    SyscallSendMessage(mMessage);
    ULONG position = 0;
    while (position < data.GetLength()) {
        data.CreateKVNetMessage(mMessage, position);
        AddressMessageTo(connectionId, handle, method);
        SyscallSendMessage(mMessage);
    }
}

void cSceneManager::SceneHeaderDownload(const cKVNetMessage& message)
{
    cSceneHeader header;
    LoadHeaderOf(message.GetDataBufferUWORD(0), header);
    SendSceneHeader(message.mConnectionId, message.mSource, M_REPLY_OK, header);
}

void cSceneManager::SceneDelete(const cKVNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    cSceneHeader header;
    LoadHeaderOf(scene, header);
    if (header.mLocked) {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    LogSceneDelete(scene);
    if (scene == mSceneSceneNumber) {
        ResetmScene();
        mDirty = false;
    }
    mStorage.DeleteScene(scene);
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cSceneManager::DownloadObjectFromScene(const cKVNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    const int nameLength = message.IsInPayload(2, 1) ? message.GetDataBufferUBYTE(2) : -1;
    char name[sSceneObjectInfo::kObjectNameSize] = {};
    if (nameLength <= 0 || nameLength >= int(sizeof(name)) || !message.IsInPayload(3, nameLength)) {
        DebugErrTrace(TRACE_HERE, "Object download from scene %d without a whole name", int(scene));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(name), nameLength, 0 + 3);
    const std::unique_ptr<cSceneData> data(new cSceneData);
    DownloadSceneData(scene, *data);
    const UBYTE* status = nullptr;
    UWORD statusLength = 0;
    if (!FindObjectStatus(*data, name, status, statusLength)) {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    AddressMessageTo(message.mConnectionId, message.mSource, M_REPLY_OK);
    mMessage.SetLength(statusLength);
    if (statusLength != 0)
        mMessage.SetDataBufferBytes(status, statusLength, 0);
    SyscallSendMessage(mMessage);
}

void cSceneManager::SceneUploadStart(const cKVNetMessage& message)
{
    mUploadSceneNumber = message.GetDataBufferUWORD(0);
    mUploadMessageCount = 0;
    mUploadBytesReceived = 0;
    mUploadInProgress = true;
    if (mUploadSceneNumber == kSceneCurrentSettings)
        UpdatemScene(kSceneCurrentSettings);
}

cSceneData& cSceneManager::UploadTargetData()
{
    return mUploadSceneNumber == kSceneCurrentSettings ? mSceneData : mUploadData;
}

void cSceneManager::SceneUpload(const cKVNetMessage& message)
{
    if (!mUploadInProgress) {
        DebugErrTrace(TRACE_HERE, "Scene upload message without an upload under way");
        return;
    }
    const UBYTE filterMessages = GetNumberOfRecallFilterMessages();
    const UBYTE index = mUploadMessageCount;
    if (index == 0) {
        if (!ExtractSceneHeader(message))
            return;
    } else if (index <= filterMessages) {
        if (!ExtractSceneRecallFilters(message, UBYTE(index - 1))) {
            AbandonUpload("unreadable recall filter");
            return;
        }
    } else if (index == filterMessages + 1) {
        if (!ExtractSceneDataLength(message))
            return;
    } else {
        ExtractSceneData(message);
        return;
    }
    if (mUploadInProgress)
        ++mUploadMessageCount;
}

bool cSceneManager::ExtractSceneHeader(const cKVNetMessage& message)
{
    const bool currentSettings = mUploadSceneNumber == kSceneCurrentSettings;
    if (!(currentSettings ? mSceneHeader : mUploadHeader).UnpackKVNetMessage(message)) {
        AbandonUpload("unreadable header");
        return false;
    }
    // Whoever shows the working scene sees its new header at once; its data and filter are
    // refreshed whole when the upload completes.
    if (!currentSettings && mUploadSceneNumber == mSceneSceneNumber)
        mSceneHeader = mUploadHeader;
    mUploadBytesReceived = 0;
    return true;
}

bool cSceneManager::ExtractSceneDataLength(const cKVNetMessage& message)
{
    ULONG length = 0;
    if (!cSceneData::UnpackKVNetLengthMessage(message, length) || length > cSceneData::kMaxLength) {
        AbandonUpload("data length beyond the scene");
        return false;
    }
    UploadTargetData().SetLength(length);
    mUploadBytesReceived = 0;
    if (length == 0) {
        CompleteUpload(message.mConnectionId, message.mSource);
        return false;
    }
    return true;
}

bool cSceneManager::ExtractSceneData(const cKVNetMessage& message)
{
    cSceneData& target = UploadTargetData();
    if (ULONG(message.GetLength()) > target.GetLength() - mUploadBytesReceived) {
        AbandonUpload("data beyond the announced length");
        return false;
    }
    if (!target.UnpackKVNetMessage(message, mUploadBytesReceived)) {
        AbandonUpload("data beyond the buffer");
        return false;
    }
    if (mUploadBytesReceived != target.GetLength()) {
        // The count only tells the messages apart; it must not wrap round to the header's.
        if (mUploadMessageCount < 0xFF)
            ++mUploadMessageCount;
        return true;
    }
    CompleteUpload(message.mConnectionId, message.mSource);
    return true;
}

void cSceneManager::AbandonUpload(const char* why)
{
    DebugErrTrace(TRACE_HERE, "Scene upload of %d abandoned: %s", int(mUploadSceneNumber), why);
    UploadTargetData().Reset();
    mUploadInProgress = false;
    mLoopbackTest = false;
    mSyncPull = false;
    mUploadMessageCount = 0;
    mUploadBytesReceived = 0;
}

void cSceneManager::CompleteUpload(UWORD connectionId, UWORD handle)
{
    const UWORD scene = mUploadSceneNumber;
    if (scene != kSceneCurrentSettings) {
        SavemUploadScene(scene);
        if (scene == mSceneSceneNumber) {
            // The working scene takes what arrived, data and filter too, so a later save does
            // not put the old content back.
            mDirty = false;
            LoadmScene(scene);
        }
    }
    InformOthersSceneHeaderChanged(scene);
    // The loopback test sends its messages itself: an answer to itself would meet an idle
    // manager as a stray reply.
    const bool fromItself = connectionId == LOCAL_CONNECTION_ID && handle == GetHandle();
    if (!mSyncPull && !fromItself)
        SendReply(M_REPLY_OK, connectionId, handle);
    mLoopbackTest = false;
    mUploadInProgress = false;
    mSyncPull = false;
    mUploadMessageCount = 0;
    if (mState == SMS_IDLE && IsSyncWaiting())
        ProcessEvent(SME_SYNC, nullptr);
}
