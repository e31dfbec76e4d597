// Keeping the cue list files in step with the front end of a live surface while the editor is
// connected to it: the master's files are uploaded to the other side, and every later change is
// passed on as it happens.

#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/SceneManagement/CueListName.h"

void cSceneManagerIntermediate::SetRemoteSceneManagerIntermediate(const char* path, bool localIsMaster)
{
    if (path == nullptr) {
        mRemoteName.clear();
        mRemoteConnectionId = INVALID_CONNECTION_ID;
        mRemoteHandle = INVALID_HANDLE;
        mSyncing = false;
        mSeeking = false;
        mRemoteFound = false;
        mLocalIsMaster = false;
        return;
    }
    mRemoteName = path;
    mLocalIsMaster = localIsMaster;
    mSeeking = true;
    SeekObject(mRemoteName.c_str());
}

void cSceneManagerIntermediate::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (!mSeeking) {
        DebugErrTrace(TRACE_HERE, "FoundObject in Incorrect State");
        return;
    }
    mSeeking = false;
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        DebugErrTrace(TRACE_HERE, "Seek Remote Scene Manager Intermediate Failed");
        return;
    }
    mRemoteFound = true;
    mRemoteConnectionId = connectionId;
    mRemoteHandle = handle;
    FollowFoundObject(connectionId, handle);
    CreateAssignmentsUtility(mRemoteName.c_str(), P_CUE_FILE_STATUS, GetName(), P_CUE_FILE_STATUS, true, 0, 0);
    const QString working = QLatin1String(kWorkingCueListFile);
    if (mLocalIsMaster) {
        QueueSync(working, SYNC_UPLOAD);
        for (const QString& name : mCueFileNames)
            QueueSync(name, SYNC_UPLOAD);
        mSyncing = true;
        RunSyncStep();
        return;
    }
    QueueSync(working, SYNC_DOWNLOAD);
    mSyncing = true;
    RunSyncStep();
    // The remote names its cue files in answer, each queued for download.
    SendToRemote(CMD_LIST_CUE_FILES, 0);
}

void cSceneManagerIntermediate::QueueSync(const QString& name, UBYTE direction)
{
    if (!mRemoteFound)
        return;
    mSyncQueue.emplace_back(name, direction);
}

void cSceneManagerIntermediate::RemoteCueFileNamed(const cKVNetMessage& message)
{
    QString name;
    if (!mRemoteFound || !cCueListName::Read(message, 0, name))
        return;
    QueueSync(name, SYNC_DOWNLOAD);
    if (!mSyncing) {
        mSyncing = true;
        RunSyncStep();
    }
}

void cSceneManagerIntermediate::SendToRemote(UWORD method, UWORD length)
{
    mMessage.SetLength(length);
    AddressMessageTo(mRemoteConnectionId, mRemoteHandle, method);
    SyscallSendMessage(mMessage);
}

void cSceneManagerIntermediate::RunSyncStep()
{
    if (mSyncQueue.empty()) {
        mSyncing = false;
        RebuildCueFileNames();
        return;
    }
    const QString& name = mSyncQueue.front().first;
    if (mSyncQueue.front().second == SYNC_DOWNLOAD) {
        mMessage.SetLength(cCueListName::kFieldSize);
        cCueListName::Write(mMessage, 0, name);
        SendToRemote(CMD_DOWNLOAD_CUE_LIST, cCueListName::kFieldSize);
        return;
    }
    tCueList cueList = mCueList;
    if (name != QLatin1String(kWorkingCueListFile))
        cCueListFile::Read(NamedCueListPath(name), cueList);
    mMessage.SetLength(cCueListName::kFieldSize + kCueListMessageBytes);
    cCueListName::Write(mMessage, 0, name);
    cCueListFile::ToMessage(cueList, mMessage, cCueListName::kFieldSize);
    SendToRemote(CMD_UPLOAD_CUE_LIST, UWORD(cCueListName::kFieldSize + kCueListMessageBytes));
}

void cSceneManagerIntermediate::SyncAnswered(const cKVNetMessage& message)
{
    if (mSyncQueue.empty()) {
        mSyncing = false;
        return;
    }
    const QString name = mSyncQueue.front().first;
    const bool download = mSyncQueue.front().second == SYNC_DOWNLOAD;
    const bool answered =
        message.mMethod == M_REPLY_OK && (!download || message.IsInPayload(0, kCueListMessageBytes));
    // A downloaded list that cannot be written is a failed download like a refused one.
    const bool ok = answered && (!download || StoreCueList(name, cCueListFile::FromMessage(message, 0)));
    if (!ok) {
        mSyncing = false;
        if (download) {
            // The file stays queued and is tried again when the next sync starts.
            DebugErrTrace(TRACE_HERE, "Sync of Cue List %s failed", qPrintable(name));
        } else {
            DebugErrTrace(TRACE_HERE, "Sync of Cue List %s Failed", qPrintable(name));
            mSyncQueue.clear();
        }
        return;
    }
    mSyncQueue.pop_front();
    if (download && mLoadAfterDownload) {
        mLoadAfterDownload = false;
        LoadCueList(name, false);
    }
    RunSyncStep();
}
