#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>
#include <QList>

#include <cstring>

cIPCtlrArchiverRestorer::cIPCtlrArchiverRestorer(const char* name, const std::string& hostPrefix,
                                                 const char* holderName, const char* sideWord)
    : cArchiverRestorerSeekObjectBase(name)
    , mFileName(QStringLiteral("%1_IPControllers.dat").arg(QLatin1String(sideWord)))
{
    SeekObject((hostPrefix + holderName).c_str());
}

cIPCtlrArchiverRestorer::~cIPCtlrArchiverRestorer() = default;

bool cIPCtlrArchiverRestorer::IsPartialRecallRestorer() const
{
    return IsTargetFound() && GetTargetConnectionId() == LOCAL_CONNECTION_ID;
}

void cIPCtlrArchiverRestorer::TargetOf(int index, UBYTE& kind, UBYTE& slot)
{
    kind = UBYTE(index / 16);
    slot = UBYTE(index % 16);
}

bool cIPCtlrArchiverRestorer::IsTargetHostName(const QByteArray& name)
{
    if (name.isEmpty())
        return true;
    if (name.size() > kMaximumHostNameLength)
        return false;
    // Labels of letters, digits and inner hyphens, joined by single dots; a dotted address is one.
    for (const QByteArray& label : name.split('.')) {
        if (label.isEmpty() || label.startsWith('-') || label.endsWith('-'))
            return false;
        for (char character : label) {
            const bool letterOrDigit = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                                       (character >= '0' && character <= '9');
            if (!letterOrDigit && character != '-')
                return false;
        }
    }
    return true;
}

bool cIPCtlrArchiverRestorer::IsFromHolder(const cKVNetMessage& message) const
{
    return message.mConnectionId == GetTargetConnectionId() && message.mSource == GetTargetHandle();
}

void cIPCtlrArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (mCollecting && message.mMethod == M_REPLY_OK && IsFromHolder(message)) {
        ArchiveSettings(message);
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cIPCtlrArchiverRestorer::Archive(const QDir& directory)
{
    mCollecting = false;
    mAnswers = 0;
    if (!IsTargetFound()) {
        DebugErrTrace(TRACE_HERE, "Archive called before IPManagerHolder found");
        mArchiveComplete = true;
        return;
    }
    mArchiveComplete = false;
    const QString folder = ShowMemberFiles::MemberDirectory(directory, kDirectory);
    if (!ShowMemberFiles::MakeMemberDirectory(folder)) {
        DebugErrTrace(TRACE_HERE, "Could not create path %s", qPrintable(folder));
        mArchiveComplete = true;
        return;
    }
    mPath = folder + '/' + mFileName;
    mText = QByteArray::number(kFileVersion) + '\n';
    PullSettings();
}

void cIPCtlrArchiverRestorer::PullSettings()
{
    mCollecting = true;
    mAnswers = 0;
    for (int index = 0; index < kNumberOfTargets; ++index) {
        UBYTE kind = 0;
        UBYTE slot = 0;
        TargetOf(index, kind, slot);
        AddressTarget(kGetTargetHostName, 2);
        mMessage.SetDataBufferUBYTE(kind, 0);
        mMessage.SetDataBufferUBYTE(slot, 1);
        SyscallSendMessage(mMessage);
    }
}

void cIPCtlrArchiverRestorer::ArchiveSettings(const cKVNetMessage& answer)
{
    // The name ends at its NUL or at the end of the payload, whichever comes first.
    const char* text = reinterpret_cast<const char*>(answer.GetDataBufferPointer());
    const int length = text != nullptr ? int(strnlen(text, answer.GetLength())) : 0;
    mText += QByteArray(text, length) + '\n';
    if (++mAnswers < kNumberOfTargets)
        return;
    mCollecting = false;
    mArchiveComplete = true;
    // Written once whole: an archive given up on leaves no half file.
    QFile file(mPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        file.write(mText) != mText.size() || !file.flush())
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(mPath));
}

void cIPCtlrArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    if (!IsTargetFound())
        return;
    QFile file;
    const QByteArray fileName = mFileName.toLatin1();
    if (ShowMemberFiles::OpenMemberFile(directory, kDirectory, fileName.constData(), file,
                                        "Could not read from file %s") != ShowMemberFiles::eOpened::OPEN)
        return;
    int versionNumber = 0;
    const bool versionRead = ShowMemberFiles::ReadVersionLine(file, versionNumber);
    const int version = versionNumber & 0xFF;
    if (!versionRead || (version != 1 && version != kFileVersion)) {
        DebugErrTrace(TRACE_HERE, "Invalid IP Controller Version");
        return;
    }
    const int targets = version == 1 ? kVersion1Targets : kNumberOfTargets;
    QList<QByteArray> names;
    QByteArray line;
    for (int index = 0; index < targets; ++index) {
        // A line missing at the end of the file names no target.
        if (!ShowMemberFiles::ReadLine(file, kMaximumHostNameLength, line) && !line.isEmpty()) {
            DebugErrTrace(TRACE_HERE, "Invalid IP Controller Version: target line %d too long", index + 2);
            return;
        }
        names.append(line);
    }
    for (int index = 0; index < targets; ++index) {
        UBYTE kind = 0;
        UBYTE slot = 0;
        TargetOf(index, kind, slot);
        if (IsTargetHostName(names[index]))
            PushSettings(kind, slot, names[index]);
        else
            DebugErrTrace(TRACE_HERE, "Invalid IP Controller target %d,%d refused", int(kind), int(slot));
    }
}

void cIPCtlrArchiverRestorer::PushSettings(UBYTE kind, UBYTE slot, const QByteArray& name)
{
    AddressTarget(kSetTargetHostName, UWORD(name.size() + 3));
    mMessage.SetDataBufferUBYTE(kind, 0);
    mMessage.SetDataBufferUBYTE(slot, 1);
    if (!name.isEmpty())
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(name.constData()), name.size(), 2);
    mMessage.SetDataBufferUBYTE(0, name.size() + 2);
    SyscallSendMessage(mMessage);
}
