#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <utility>

cRecordArchiverRestorer::cRecordArchiverRestorer(const char* ownName, const std::string& targetPath, sForm form)
    : cArchiverRestorerSeekObjectBase(ownName)
    , mForm(std::move(form))
{
    SeekObject(targetPath.c_str());
}

cRecordArchiverRestorer::~cRecordArchiverRestorer() = default;

void cRecordArchiverRestorer::Archive(const QDir& directory)
{
    mComplete = false;
    mFailed = false;
    if (!IsTargetFound()) {
        DebugErrTrace(TRACE_HERE, "%s::Seek Failed / Incomplete.", mForm.mClassName);
        mComplete = true;
        return;
    }
    mArchiveDirectory = directory;
    GetStatus();
}

void cRecordArchiverRestorer::GetStatus()
{
    mState = AWAITING_RECORD;
    SendToTarget(M_ALL_GET_CURRENT_STORE, QByteArray());
}

void cRecordArchiverRestorer::SendToTarget(UWORD method, const QByteArray& payload)
{
    AddressTarget(method, UWORD(payload.size()));
    if (!payload.isEmpty())
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
    SyscallSendMessage(mMessage);
}

bool cRecordArchiverRestorer::IsFromTarget(const cKVNetMessage& message) const
{
    return IsTargetFound() && message.mConnectionId == GetTargetConnectionId() && message.mSource == GetTargetHandle();
}

void cRecordArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    // Only the target's answer to this member's own request is a record or a refusal.
    if (mState == AWAITING_RECORD && IsFromTarget(message)) {
        if (message.mMethod == M_REPLY_OK) {
            StoreStatus(message);
            return;
        }
        if (message.mMethod == M_REPLY_FAIL) {
            // The show is stored without this member's file; a recall leaves the target as it is.
            DebugErrTrace(TRACE_HERE, "Archive Failure");
            EndArchive(false);
            return;
        }
    }
    // Any other refusal stops here, the seek's own not-found answer too: passed on, a stray
    // refusal would end a lookup still under way as not found. The member seeks once, and a
    // target that is not there leaves it unfound either way.
    if (message.mMethod == M_REPLY_FAIL) {
        if (mState != AWAITING_RECORD) {
            DebugErrTrace(TRACE_HERE, "M_REPLY_FAIL, in State %d", int(mState));
            mState = IDLE;
        }
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cRecordArchiverRestorer::StoreStatus(const cKVNetMessage& reply)
{
    const QByteArray record(reinterpret_cast<const char*>(reply.GetDataBufferPointer()), reply.GetLength());
    if (record.size() > mForm.mLongestRecord) {
        DebugErrTrace(TRACE_HERE, "%s: a record of %d bytes is longer than %d", mForm.mClassName, int(record.size()),
                      mForm.mLongestRecord);
        EndArchive(true);
        return;
    }
    QFile file;
    if (!OpenMemberFileForWriting(mArchiveDirectory, mForm.mFolder, mForm.mFileName, file)) {
        EndArchive(true);
        return;
    }
    {
        QTextStream out(&file);
        out << "1\n";
        WriteRecord(out, record);
    }
    EndArchive(!FinishMemberFile(file));
}

void cRecordArchiverRestorer::EndArchive(bool failed)
{
    mState = IDLE;
    mFailed = failed;
    mComplete = true;
}

void cRecordArchiverRestorer::WriteRecord(QTextStream& out, const QByteArray& record)
{
    out << RecordLine(reinterpret_cast<const UBYTE*>(record.constData()), record.size()) << '\n';
}

void cRecordArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    switch (OpenMemberFileForReading(directory, mForm.mFolder, mForm.mFileName, file)) {
    case MEMBER_FILE_MISSING: RestoreWithoutFile(); return;
    case MEMBER_FILE_UNREADABLE: DebugErrTrace(TRACE_HERE, "%s %s", UnreadableFileTrace(), qPrintable(file.fileName())); return;
    case MEMBER_FILE_OPEN: break;
    }
    // The record line is the longest line of the file.
    cMemberLineReader reader(file, std::max(int(cMemberLineReader::kLongestLine), 4 * mForm.mLongestRecord));
    if (reader.ReadVersion() != 1 || !SetStatus(reader))
        DebugErrTrace(TRACE_HERE, "Invalid Version");
    FileRead();
}

bool cRecordArchiverRestorer::SetStatus(cMemberLineReader& reader)
{
    const QByteArray record = ParseRecordLine(reader.ReadLine());
    if (reader.IsSpoiled() || record.size() > mForm.mLongestRecord || reader.HasMoreLines())
        return false;
    SendRecord(record);
    return true;
}

void cRecordArchiverRestorer::SendRecord(const QByteArray& record)
{
    if (IsTargetFound())
        SendToTarget(M_ALL_SET_CURRENT_STORE, record);
}
