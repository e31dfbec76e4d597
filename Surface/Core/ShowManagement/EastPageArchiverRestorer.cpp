#include "Surface/Core/ShowManagement/EastPageArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>

cEastPageArchiverRestorer::cEastPageArchiverRestorer() : cNetObject(kObjectName, 2, false, false)
{
    QueueMirrorLink(kSoftRotaryManagerName, P_PROCESSING_CURRENT_PAGE, kObjectName, P_PROCESSING_EAST_PAGE);
    QueueMirrorLink(kSoftRotaryManagerName, P_SETTINGS_CURRENT_PAGE, kObjectName, P_SETTINGS_EAST_PAGE);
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
    ShowMemberFiles::WriteMemberFile(directory, kDirectory, kFile,
                                     "1\n" + QByteArray::number(mProcessingEastPage) + '\n' +
                                         QByteArray::number(mSettingsEastPage) + '\n');
}

void cEastPageArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    if (ShowMemberFiles::OpenMemberFile(directory, kDirectory, kFile, file, "Could not open file %s") !=
        ShowMemberFiles::eOpened::OPEN)
        return;
    int lines[3] = {};
    for (int& line : lines) {
        if (!ShowMemberFiles::ReadNumberLine(file, line)) {
            DebugErrTrace(TRACE_HERE, "Invalid East Page Version");
            return;
        }
    }
    const UBYTE version = UBYTE(lines[0]);
    if (version != 0 && version != 1) {
        DebugErrTrace(TRACE_HERE, "Invalid East Page Version");
        return;
    }
    SetAndInform(P_PROCESSING_EAST_PAGE, mProcessingEastPage, UBYTE(lines[1]));
    SetAndInform(P_SETTINGS_EAST_PAGE, mSettingsEastPage, UBYTE(lines[2]));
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
