#include "Surface/Core/ShowManagement/StoredRecordArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>

namespace {
constexpr int kRecordFileVersion = 1;
} // namespace

cStoredRecordArchiverRestorer::cStoredRecordArchiverRestorer(const char* name, const char* targetPath,
                                                             const sForm& form)
    : cArchiverRestorerSeekObjectBase(name)
    , mForm(form)
{
    SeekObject(targetPath);
}

cStoredRecordArchiverRestorer::~cStoredRecordArchiverRestorer() = default;

bool cStoredRecordArchiverRestorer::IsFromTarget(const cKVNetMessage& message) const
{
    return IsTargetFound() && message.mConnectionId == GetTargetConnectionId() &&
           message.mSource == GetTargetHandle();
}

void cStoredRecordArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    // Only the target's answer to this member's own request is a record.
    const bool answer = mState == STATE_AWAITING_RECORD && IsFromTarget(message);
    if (message.mMethod == M_REPLY_OK && answer) {
        StoreStatus(message);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL && answer) {
        DebugErrTrace(TRACE_HERE, "Archive Failure");
        EndArchive(true);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL && mState != STATE_AWAITING_RECORD) {
        // The seek's own "not found" comes this way too.
        DebugErrTrace(TRACE_HERE, "M_REPLY_FAIL, in State %d", int(mState));
        mState = STATE_IDLE;
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cStoredRecordArchiverRestorer::Archive(const QDir& directory)
{
    mArchiveComplete = false;
    mArchiveFailed = false;
    if (!IsTargetFound()) {
        DebugErrTrace(TRACE_HERE, "%s::Seek Failed / Incomplete.", mForm.mClassName);
        mArchiveComplete = true;
        return;
    }
    mArchiveDirectory = directory;
    mState = STATE_AWAITING_RECORD;
    AddressTarget(M_ALL_GET_CURRENT_STORE, 0);
    SyscallSendMessage(mMessage);
}

void cStoredRecordArchiverRestorer::EndArchive(bool failed)
{
    mState = STATE_IDLE;
    mArchiveComplete = true;
    mArchiveFailed = failed;
}

void cStoredRecordArchiverRestorer::StoreStatus(const cKVNetMessage& reply)
{
    if (reply.GetLength() > mForm.mMaximumRecordLength) {
        DebugErrTrace(TRACE_HERE, "Archive Failure: a record of %d bytes", int(reply.GetLength()));
        EndArchive(true);
        return;
    }
    const QString folder = ShowMemberFiles::MemberDirectory(mArchiveDirectory, mForm.mDirectory);
    if (!ShowMemberFiles::MakeMemberDirectory(folder)) {
        DebugErrTrace(TRACE_HERE, "Could not create path %s", qPrintable(folder));
        EndArchive(true);
        return;
    }
    const QString path = folder + '/' + mForm.mFile;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(path));
        EndArchive(true);
        return;
    }
    QByteArray text = QByteArray::number(kRecordFileVersion) + '\n';
    text += ShowMemberFiles::WriteByteLine(reply.GetDataBufferPointer(), reply.GetLength());
    text += '\n';
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    if (!written)
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(path));
    EndArchive(!written);
}

void cStoredRecordArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    const QString path = ShowMemberFiles::MemberDirectory(directory, mForm.mDirectory) + '/' + mForm.mFile;
    QFile file(path);
    // Shows made before this member have no file: the object keeps its settings.
    if (!file.exists())
        return;
    if (!IsRegularFileInTree(path, directory) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return;
    }
    QByteArray versionLine;
    QByteArray recordLine;
    const bool versionRead = ShowMemberFiles::ReadLine(file, ShowMemberFiles::kNumberLineLength, versionLine);
    if (!versionRead || ShowMemberFiles::ToNumber(versionLine) != kRecordFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Version");
    } else if (!ShowMemberFiles::ReadLine(file, ShowMemberFiles::ByteLineLength(mForm.mMaximumRecordLength),
                                          recordLine)) {
        // A line no record of the object's form gives; an empty file line is an empty record.
        if (file.atEnd() && recordLine.isEmpty())
            SetStatus({});
        else
            DebugErrTrace(TRACE_HERE, "Invalid Version: a record line beyond %d bytes", mForm.mMaximumRecordLength);
    } else {
        const std::vector<UBYTE> record = ShowMemberFiles::ReadByteLine(recordLine);
        if (int(record.size()) > mForm.mMaximumRecordLength)
            DebugErrTrace(TRACE_HERE, "Invalid Version: a record beyond %d bytes", mForm.mMaximumRecordLength);
        else
            SetStatus(record);
    }
    file.close();
    FileRead();
}

void cStoredRecordArchiverRestorer::SetStatus(const std::vector<UBYTE>& record)
{
    // Where the target is is only known once it was found.
    if (!IsTargetFound())
        return;
    AddressTarget(M_ALL_SET_CURRENT_STORE, UWORD(record.size()));
    if (!record.empty())
        mMessage.SetDataBufferBytes(record.data(), int(record.size()), 0);
    SyscallSendMessage(mMessage);
}
