#include "Surface/Core/ShowManagement/SceneSafesArchiverRestorerBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>

cSceneSafesArchiverRestorerBase::cSceneSafesArchiverRestorerBase(const char* memberName, const char* managerPath,
                                                                 const QString& fileName)
    : cArchiverRestorerSeekObjectBase(memberName)
    , mFileName(fileName)
{
    SeekObject(managerPath);
}

cSceneSafesArchiverRestorerBase::~cSceneSafesArchiverRestorerBase() = default;

QString cSceneSafesArchiverRestorerBase::GetRelativePathFilename() const
{
    return QLatin1String(kDirectory) + QLatin1Char('/') + mFileName;
}

void cSceneSafesArchiverRestorerBase::Archive(const QDir& directory)
{
    mArchiveComplete = false;
    mArchiveFailed = false;
    if (!IsTargetFound()) {
        DebugErrTrace(TRACE_HERE, "Seek Failed / Incomplete.");
        mArchiveComplete = true;
        return;
    }
    mShowDirectory = directory;
    mWaiting = true;
    StartRecord();
    AddressTarget(M_ALL_GET_CURRENT_STORE, 0);
    SyscallSendMessage(mMessage);
}

bool cSceneSafesArchiverRestorerBase::IsFromManager(const cKVNetMessage& message) const
{
    return message.mConnectionId == GetTargetConnectionId() && message.mSource == GetTargetHandle();
}

void cSceneSafesArchiverRestorerBase::EntrypointMessage(cKVNetMessage& message)
{
    // A refusal from the manager while the record is awaited ends the archive.
    if (message.mMethod == M_REPLY_FAIL && mWaiting && IsFromManager(message)) {
        DebugErrTrace(TRACE_HERE, "Archive Failure");
        EndArchive(true);
        return;
    }
    // Replies are record parts only while this member waits for them, and only from its manager.
    if (message.mMethod == M_REPLY_OK && mWaiting && IsFromManager(message)) {
        StoreStatus(message);
        return;
    }
    // A refusal goes no further, as the record members' do: traced while nothing is awaited (the
    // member seeks its manager only once, so a lookup left pending does no harm); while a record
    // is, a refusal from another object ends nothing.
    if (message.mMethod == M_REPLY_FAIL) {
        if (!mWaiting)
            DebugErrTrace(TRACE_HERE, "M_REPLY_FAIL, in State %d", 0);
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cSceneSafesArchiverRestorerBase::StoreStatus(const cKVNetMessage& message)
{
    bool failed = false;
    if (!GetSceneSafesOrRecallFilterFromKVNetMessage(message, failed)) {
        if (failed) {
            DebugErrTrace(TRACE_HERE, "Unreadable scene safes record for %s", qPrintable(mFileName));
            EndArchive(true);
        }
        return;
    }
    const QString path = mShowDirectory.absolutePath() + QLatin1Char('/') + GetRelativePathFilename();
    if (!QDir().mkpath(mShowDirectory.absolutePath() + QLatin1Char('/') + kDirectory)) {
        DebugErrTrace(TRACE_HERE, "Unable to create path %s", qPrintable(path));
        EndArchive(true);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        EndArchive(true);
        return;
    }
    WriteToStream(file);
    if (!file.flush()) {
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(path));
        EndArchive(true);
        return;
    }
    EndArchive(false);
}

void cSceneSafesArchiverRestorerBase::EndArchive(bool failed)
{
    mWaiting = false;
    mArchiveComplete = true;
    mArchiveFailed = failed;
}

void cSceneSafesArchiverRestorerBase::Restore(const QDir& directory, UBYTE)
{
    const QString path = directory.absolutePath() + QLatin1Char('/') + GetRelativePathFilename();
    QFile file(path);
    // Shows of older versions hold no safes.
    if (!file.exists())
        return;
    if (!IsRegularFileInTree(path, directory) || !file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return;
    }
    const bool read = ReadFromStream(file);
    file.close();
    if (read && IsTargetFound())
        AddSceneSafesOrRecallFilterToKVNetMessage();
}
