// The cue list side of the scene front end: the working cue list, its filtered copy, the named
// cue list files and the commands of the scene client that manage them.

#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"

#include "Common/Qt/ReplaceFile.h"
#include "Common/Qt/SceneFolders.h"
#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/Surface/SceneManagement/CueListName.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace {

const QString kWorkingCueListName = QLatin1String(cSceneManagerIntermediate::kWorkingCueListFile);
const QString kCueFileExtension = QStringLiteral(".cue");

} // namespace

QString cSceneManagerIntermediate::WorkingCueListPath() const
{
    return cSceneFolders::ScenesDirectory() + kWorkingCueListName;
}

QString cSceneManagerIntermediate::NamedCueListPath(const QString& name) const
{
    return cSceneFolders::ScenesDirectory() + name + kCueFileExtension;
}

QString cSceneManagerIntermediate::GetLastLoadedName() const
{
    return QString::fromLatin1(mLastLoadedName, int(strnlen(mLastLoadedName, cCueListName::kFieldSize - 1)));
}

bool cSceneManagerIntermediate::IsCueListModified() const
{
    return *mModified != 0;
}

void cSceneManagerIntermediate::ReadWorkingCueList()
{
    if (cCueListFile::Read(WorkingCueListPath(), mCueList) != cCueListFile::READ_FAILED)
        RebuildFilteredCueList();
}

void cSceneManagerIntermediate::RebuildFilteredCueList()
{
    mFilteredCueList = cCueListFile::Empty();
    size_t used = 0;
    for (UWORD scene : mCueList) {
        if (IsSceneAllowed(scene))
            mFilteredCueList[used++] = scene;
    }
    InformFilteredCueList();
    if (mCueListSelected) {
        const UWORD index = mFilteredCueList[0] == kNoCue ? 0xFFFF : 0;
        SetIndexes(index, index, true);
    }
}

void cSceneManagerIntermediate::InformFilteredCueList()
{
    PrepareOwnParameterMessage(P_FILTERED_CUE_LIST, kCueListMessageBytes);
    cCueListFile::ToMessage(mFilteredCueList, mMessage, 0);
    InformOtherObjects(mMessage);
}

bool cSceneManagerIntermediate::StoreCueList(const QString& name, const tCueList& cueList)
{
    if (name != kWorkingCueListName)
        return cCueListFile::Write(NamedCueListPath(name), cueList);
    // The working list is the one on file: it changes only once its file has.
    if (!cCueListFile::Write(WorkingCueListPath(), cueList))
        return false;
    mCueList = cueList;
    RebuildFilteredCueList();
    return true;
}

void cSceneManagerIntermediate::ReplaceCueList(const cKVNetMessage& message, int offset)
{
    if (!message.IsInPayload(offset, kCueListMessageBytes)) {
        DebugErrTrace(TRACE_HERE, "Cue list message too short: %d bytes", int(message.GetLength()));
        return;
    }
    if (!StoreCueList(kWorkingCueListName, cCueListFile::FromMessage(message, offset))) {
        // Whoever sent the list shows it already: it is told the list that stays.
        DebugErrTrace(TRACE_HERE, "Cue list not changed: its file could not be written");
        InformFilteredCueList();
        return;
    }
    RaiseCueFileStatus(CUE_FILE_CHANGED, kWorkingCueListName);
    if (!IsCueListModified())
        SetCueListModified(true);
}

bool cSceneManagerIntermediate::LoadCueList(const QString& name, bool raiseStatus)
{
    const QString path = NamedCueListPath(name);
    if (QFile::exists(path)) {
        // The working list is replaced only by a list that could be read, and only once its
        // file holds it.
        tCueList cueList;
        if (cCueListFile::Read(path, cueList) != cCueListFile::READ_OK ||
            !ReplaceFileWithCopy(path, WorkingCueListPath())) {
            DebugErrTrace(TRACE_HERE, "Cue list %s not loaded: the working cue list stays", qPrintable(name));
            return false;
        }
        mCueList = cueList;
        RebuildFilteredCueList();
        SetLastLoadedName(name);
        SetCueListModified(false);
    }
    if (raiseStatus)
        RaiseCueFileStatus(CUE_FILE_LOADED, name);
    return true;
}

void cSceneManagerIntermediate::SaveCueList(const QString& name)
{
    const QString path = NamedCueListPath(name);
    const bool existed = QFile::exists(path);
    // The working file may not exist yet: an empty list is saved as its file form.
    const bool saved = QFile::exists(WorkingCueListPath()) ? ReplaceFileWithCopy(WorkingCueListPath(), path)
                                                           : cCueListFile::Write(path, mCueList);
    if (!saved) {
        DebugErrTrace(TRACE_HERE, "Cue list %s not saved", qPrintable(name));
        return;
    }
    SetLastLoadedName(name);
    SetCueListModified(false);
    if (existed) {
        RaiseCueFileStatus(CUE_FILE_CHANGED, name);
        return;
    }
    if (!mCueFileNames.contains(name))
        mCueFileNames.append(name);
    InformName(P_CUE_FILE_NAME, name);
    RaiseCueFileStatus(CUE_FILE_ADDED, name);
}

void cSceneManagerIntermediate::DeleteCueList(const QString& name, bool raiseStatus)
{
    const QString path = NamedCueListPath(name);
    if (QFile::exists(path) && !QFile::remove(path))
        DebugErrTrace(TRACE_HERE, "Unable to delete file %s", qPrintable(path));
    if (name == GetLastLoadedName()) {
        SetLastLoadedName(QString());
        SetCueListModified(false);
    }
    mCueFileNames.removeAll(name);
    SyncFolder(cSceneFolders::ScenesDirectory());
    InformName(P_CUE_FILE_DELETED, name);
    if (raiseStatus)
        RaiseCueFileStatus(CUE_FILE_DELETED, name);
}

void cSceneManagerIntermediate::ListCueFiles(const cKVNetMessage& request)
{
    const UWORD connectionId = request.mConnectionId;
    const UWORD handle = request.mSource;
    for (const QString& name : mCueFileNames) {
        mMessage.SetLength(cCueListName::kFieldSize);
        cCueListName::Write(mMessage, 0, name);
        AddressMessageTo(connectionId, handle, P_CUE_FILE_NAME);
        SyscallSendMessage(mMessage);
    }
}

void cSceneManagerIntermediate::DownloadCueList(const cKVNetMessage& request)
{
    QString name;
    bool found = false;
    tCueList cueList = cCueListFile::Empty();
    if (cCueListName::Read(request, 0, name)) {
        if (name == kWorkingCueListName) {
            cueList = mCueList;
            found = true;
        } else if (mCueFileNames.contains(name)) {
            found = cCueListFile::Read(NamedCueListPath(name), cueList) != cCueListFile::READ_FAILED;
        }
    }
    if (!found) {
        ReplyFail(request);
        return;
    }
    mMessage.SetLength(kCueListMessageBytes);
    cCueListFile::ToMessage(cueList, mMessage, 0);
    ReplyOK(request);
}

void cSceneManagerIntermediate::UploadCueList(const cKVNetMessage& request)
{
    QString name;
    if (!cCueListName::Read(request, 0, name))
        return;
    if (!request.IsInPayload(cCueListName::kFieldSize, kCueListMessageBytes)) {
        DebugErrTrace(TRACE_HERE, "Cue list upload too short: %d bytes", int(request.GetLength()));
        return;
    }
    bool stored = StoreCueList(name, cCueListFile::FromMessage(request, cCueListName::kFieldSize));
    if (stored && name != kWorkingCueListName) {
        RebuildCueFileNames();
        stored = LoadCueList(name, false);
    }
    // The sender learns whether the list is kept; a list it was told is kept is on the disk.
    if (!stored) {
        ReplyFail(request);
        return;
    }
    mMessage.SetLength(0);
    ReplyOK(request);
}

void cSceneManagerIntermediate::CueFileStatusReceived(const cKVNetMessage& message)
{
    QString name;
    if (message.GetLength() < 1 + cCueListName::kFieldSize || !cCueListName::Read(message, 1, name))
        return;
    const UBYTE action = message.GetDataBufferUBYTE(0);
    switch (action) {
    case CUE_FILE_ADDED:
    case CUE_FILE_CHANGED:
        // Taken over only while cue files are kept in step with a live surface.
        if (!mRemoteFound)
            return;
        QueueSync(name, SYNC_DOWNLOAD);
        if (!mSyncing) {
            mLoadAfterDownload = name != kWorkingCueListName;
            mSyncing = true;
            RunSyncStep();
        }
        return;
    case CUE_FILE_DELETED:
        DeleteCueList(name, false);
        return;
    case CUE_FILE_LOADED:
        LoadCueList(name, false);
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled  eCueFileAction %d", int(action));
        return;
    }
}

void cSceneManagerIntermediate::RebuildCueFileNames()
{
    mCueFileNames.clear();
    const QDir folder(cSceneFolders::ScenesDirectory());
    if (!cSceneFolders::ScenesDirectory().isEmpty() && folder.exists()) {
        const QStringList files =
            folder.entryList(QStringList() << QStringLiteral("*.cue"), QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const QString name = file.left(file.size() - kCueFileExtension.size());
            // A file put there by hand with a name no message could carry is not offered.
            if (cCueListName::IsAcceptable(name))
                mCueFileNames.append(name);
        }
    }
    InformEmpty(P_CLEAR_CUE_FILE_NAMES);
    for (const QString& name : mCueFileNames)
        InformName(P_CUE_FILE_NAME, name);
}

void cSceneManagerIntermediate::RaiseCueFileStatus(UBYTE action, const QString& name)
{
    if (mRemoteFound) {
        switch (action) {
        case CUE_FILE_ADDED:
        case CUE_FILE_CHANGED:
            QueueSync(name, SYNC_UPLOAD);
            if (!mSyncing) {
                mSyncing = true;
                RunSyncStep();
            }
            return;
        case CUE_FILE_DELETED:
        case CUE_FILE_LOADED:
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled  eCueFileAction %d", int(action));
            return;
        }
    }
    PrepareOwnParameterMessage(P_CUE_FILE_STATUS, 1 + cCueListName::kFieldSize);
    mMessage.SetDataBufferUBYTE(action, 0);
    cCueListName::Write(mMessage, 1, name);
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediate::SetLastLoadedName(const QString& name)
{
    std::memset(mLastLoadedName, 0, cCueListName::kFieldSize);
    const QByteArray bytes = name.left(cCueListName::kMostCharacters).toLatin1();
    std::memcpy(mLastLoadedName, bytes.constData(), size_t(bytes.size()));
    InformName(P_LAST_LOADED_NAME, name);
}

void cSceneManagerIntermediate::SetCueListModified(bool modified)
{
    *mModified = modified ? 1 : 0;
    InformByte(P_CUE_LIST_MODIFIED, *mModified);
}

void cSceneManagerIntermediate::CuelistFilesRestored(const char* lastName, bool modified)
{
    ReadWorkingCueList();
    RaiseCueFileStatus(CUE_FILE_CHANGED, kWorkingCueListName);
    RebuildCueFileNames();
    for (const QString& name : mCueFileNames)
        RaiseCueFileStatus(CUE_FILE_CHANGED, name);
    const QString name = lastName != nullptr ? QString::fromLatin1(lastName) : QString();
    SetLastLoadedName(cCueListName::IsAcceptable(name) ? name : QString());
    SetCueListModified(modified);
}
