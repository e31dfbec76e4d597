#include "Surface/Core/ShowManagement/RoleManagerArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>

#include <string>

namespace {
constexpr int kRoleFileVersion = 1;

QByteArray RecordFile(const UBYTE* bytes, int count)
{
    return QByteArray::number(kRoleFileVersion) + '\n' + RecordLine(bytes, count) + '\n';
}
} // namespace

cRoleManagerArchiverRestorer::cRoleManagerArchiverRestorer(cShowFileManager* manager)
    : cArchiverRestorerSeekObjectBase(kObjectName)
    , mManager(manager)
{
    const std::string rack = mManager->Services().mRackDiscovery->GetUnitPrefix();
    SeekObject((rack + kRackRoleManager).c_str());
}

cRoleManagerArchiverRestorer::~cRoleManagerArchiverRestorer() = default;

void cRoleManagerArchiverRestorer::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF) {
        DebugErrTrace(TRACE_HERE, "FoundObject %s Failed", path != nullptr ? path : "");
        return;
    }
    if (!mRackFound) {
        mRack = {connectionId, handle};
        mRackFound = true;
        // The surface's own manager is looked for once the rack's is known.
        SeekObject(kSurfaceRoleManager);
        return;
    }
    if (!mSurfaceFound) {
        mSurface = {connectionId, handle};
        mSurfaceFound = true;
    }
}

bool cRoleManagerArchiverRestorer::IsFrom(const cKVNetMessage& message, const sTarget& target) const
{
    return message.mConnectionId == target.mConnectionId && message.mSource == target.mHandle;
}

void cRoleManagerArchiverRestorer::Request(const sTarget& target)
{
    mMessage.mConnectionId = target.mConnectionId;
    mMessage.mDestination = target.mHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_ALL_GET_CURRENT_STORE;
    mMessage.SetLength(0);
    SyscallSendMessage(mMessage);
}

void cRoleManagerArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    const bool fromRack = mState == STATE_WAITING_RACK_RECORD && IsFrom(message, mRack);
    const bool fromSurface = mState == STATE_WAITING_SURFACE_RECORD && IsFrom(message, mSurface);
    if (message.mMethod == M_REPLY_FAIL && (fromRack || fromSurface)) {
        DebugErrTrace(TRACE_HERE, "M_REPLY_FAIL, in State %d", int(mState));
        mArchiveFailed = true;
        mState = STATE_IDLE;
        return;
    }
    if (message.mMethod == M_REPLY_OK && (fromRack || fromSurface)) {
        if (message.GetLength() > kMaximumRecordLength) {
            DebugErrTrace(TRACE_HERE, "M_REPLY_OK, in State %d: a record of %d bytes", int(mState),
                          int(message.GetLength()));
            mArchiveFailed = true;
            mState = STATE_IDLE;
            return;
        }
        if (fromRack) {
            ArchiveStatus(message, kRackFile);
            mState = STATE_WAITING_SURFACE_RECORD;
            Request(mSurface);
        } else {
            ArchiveStatus(message, kSurfaceFile);
            mState = STATE_IDLE;
        }
        return;
    }
    // Any other refusal goes no further, the seek's own not-found answer too, as the record
    // members' refusals do: neither lookup is made again, so a role manager that is not there
    // leaves the member unfound either way. Traced while nothing is awaited; while a record is,
    // a refusal from elsewhere ends nothing.
    if (message.mMethod == M_REPLY_FAIL) {
        if (mState == STATE_IDLE)
            DebugErrTrace(TRACE_HERE, "M_REPLY_FAIL, in State %d", int(mState));
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cRoleManagerArchiverRestorer::Archive(const QDir& directory)
{
    mDirectory = directory;
    mArchiveFailed = false;
    if (!mRackFound || !mSurfaceFound) {
        DebugErrTrace(TRACE_HERE, "Seek Failed / Incomplete.");
        mState = STATE_IDLE;
        return;
    }
    mState = STATE_WAITING_RACK_RECORD;
    Request(mRack);
}

void cRoleManagerArchiverRestorer::ArchiveStatus(const cKVNetMessage& message, const char* fileName)
{
    if (!ShowMemberFiles::WriteMemberFile(mDirectory, kDirectory, fileName,
                                          RecordFile(message.GetDataBufferPointer(), message.GetLength())))
        mArchiveFailed = true;
}

void cRoleManagerArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    mDirectory = directory;
    mState = STATE_RESTORING_SURFACE_RECORD;
    RestoreStatus();
    if (!mManager->IsPartialRecall()) {
        mState = STATE_RESTORING_RACK_RECORD;
        RestoreStatus();
    }
    mState = STATE_IDLE;
}

void cRoleManagerArchiverRestorer::RestoreStatus()
{
    if (mState != STATE_RESTORING_SURFACE_RECORD && mState != STATE_RESTORING_RACK_RECORD) {
        DebugErrTrace(TRACE_HERE, "RestoreStatus in Incorrect State %d", int(mState));
        return;
    }
    const char* fileName = mState == STATE_RESTORING_SURFACE_RECORD ? kSurfaceFile : kRackFile;
    QFile file;
    if (ShowMemberFiles::OpenMemberFile(mDirectory, kDirectory, fileName, file) != ShowMemberFiles::eOpened::OPEN)
        return;
    int version = 0;
    QByteArray line;
    if (!ShowMemberFiles::ReadVersionLine(file, version) || version != kRoleFileVersion ||
        (!ShowMemberFiles::ReadLine(file, ShowMemberFiles::ByteLineLength(kMaximumRecordLength), line) &&
         !line.isEmpty())) {
        DebugErrTrace(TRACE_HERE, "Invalid Version");
        return;
    }
    const QByteArray record = ParseRecordLine(QString::fromLatin1(line));
    if (int(record.size()) > kMaximumRecordLength) {
        DebugErrTrace(TRACE_HERE, "Invalid Version");
        return;
    }
    SetStatus(record);
}

void cRoleManagerArchiverRestorer::SetStatus(const QByteArray& record)
{
    if (mState != STATE_RESTORING_SURFACE_RECORD && mState != STATE_RESTORING_RACK_RECORD) {
        DebugErrTrace(TRACE_HERE, "SetStatus in Incorrect State %d", int(mState));
        mState = STATE_IDLE;
        return;
    }
    const sTarget& target = mState == STATE_RESTORING_SURFACE_RECORD ? mSurface : mRack;
    // Where a manager is is only known once it was found.
    if (target.mConnectionId == 0xFFFF)
        return;
    mMessage.mConnectionId = target.mConnectionId;
    mMessage.mDestination = target.mHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_ALL_SET_CURRENT_STORE;
    mMessage.SetLength(UWORD(record.size()));
    if (!record.isEmpty())
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(record.constData()), int(record.size()), 0);
    SyscallSendMessage(mMessage);
}
