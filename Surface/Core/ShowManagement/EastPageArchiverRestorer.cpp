#include "Surface/Core/ShowManagement/EastPageArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>

namespace {
// A page number or the version: a few digits.
constexpr int kMaximumLineLength = 8;
} // namespace

cEastPageArchiverRestorer::cEastPageArchiverRestorer() : cNetObject(kObjectName, 2, false, false)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return;
    const UWORD links[][2] = {{P_PROCESSING_CURRENT_PAGE, P_PROCESSING_EAST_PAGE},
                              {P_SETTINGS_CURRENT_PAGE, P_SETTINGS_EAST_PAGE}};
    for (const auto& link : links) {
        sParameterLinkingCommand command;
        command.mSourceParam = link[0];
        command.mDestParam = link[1];
        command.mSync = 1;
        command.SetSourcePath(kSoftRotaryManagerName);
        command.SetDestinationPath(kObjectName);
        builder->AddLinkCommandToList(command, true);
    }
}

cEastPageArchiverRestorer::~cEastPageArchiverRestorer()
{
    Unregister();
}

void cEastPageArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if ((message.mMethod == P_PROCESSING_EAST_PAGE || message.mMethod == P_SETTINGS_EAST_PAGE) &&
        message.GetLength() >= 1) {
        UBYTE& page = message.mMethod == P_PROCESSING_EAST_PAGE ? mProcessingEastPage : mSettingsEastPage;
        page = message.GetDataBufferUBYTE(0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cEastPageArchiverRestorer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod != P_PROCESSING_EAST_PAGE && sourceMethod != P_SETTINGS_EAST_PAGE) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = destinationMethod;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(sourceMethod == P_PROCESSING_EAST_PAGE ? mProcessingEastPage : mSettingsEastPage, 0);
    SyscallSendMessage(mMessage);
}

void cEastPageArchiverRestorer::Archive(const QDir& directory)
{
    const QString folder = ShowMemberFiles::MemberDirectory(directory, kDirectory);
    if (!ShowMemberFiles::MakeMemberDirectory(folder)) {
        DebugErrTrace(TRACE_HERE, "Could not create path %s", qPrintable(folder));
        return;
    }
    const QString path = folder + '/' + kFile;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(path));
        return;
    }
    const QByteArray text = "1\n" + QByteArray::number(mProcessingEastPage) + '\n' +
                            QByteArray::number(mSettingsEastPage) + '\n';
    if (file.write(text) != text.size())
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(path));
}

void cEastPageArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    const QString path = ShowMemberFiles::MemberDirectory(directory, kDirectory) + '/' + kFile;
    QFile file(path);
    if (!file.exists())
        return;
    if (!IsRegularFileInTree(path, directory) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return;
    }
    QByteArray lines[3];
    for (QByteArray& line : lines) {
        if (!ShowMemberFiles::ReadLine(file, kMaximumLineLength, line) && !line.isEmpty()) {
            DebugErrTrace(TRACE_HERE, "Invalid East Page Version");
            return;
        }
    }
    const UBYTE version = UBYTE(ShowMemberFiles::ToNumber(lines[0]));
    if (version != 0 && version != 1) {
        DebugErrTrace(TRACE_HERE, "Invalid East Page Version");
        return;
    }
    SetAndInform(P_PROCESSING_EAST_PAGE, mProcessingEastPage, UBYTE(ShowMemberFiles::ToNumber(lines[1])));
    SetAndInform(P_SETTINGS_EAST_PAGE, mSettingsEastPage, UBYTE(ShowMemberFiles::ToNumber(lines[2])));
}

void cEastPageArchiverRestorer::SetAndInform(UWORD parameter, UBYTE& page, UBYTE value)
{
    if (value == page)
        return;
    page = value;
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}
