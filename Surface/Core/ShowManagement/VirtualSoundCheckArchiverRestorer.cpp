#include "Surface/Core/ShowManagement/VirtualSoundCheckArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>

namespace {
constexpr int kSoundCheckFileVersion = 1;
} // namespace

cVirtualSoundCheckArchiverRestorer::cVirtualSoundCheckArchiverRestorer(const std::string& rackPrefix)
    : cNetObject(kObjectName, 1, false, false)
{
    QueueMirrorLink(rackPrefix + kChannelMapperName, kChannelMapperModeParameter, kObjectName, kModeParameter);
}

cVirtualSoundCheckArchiverRestorer::~cVirtualSoundCheckArchiverRestorer()
{
    Unregister();
}

void cVirtualSoundCheckArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kModeParameter && message.GetLength() >= 1) {
        mMode = message.GetDataBufferUBYTE(0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cVirtualSoundCheckArchiverRestorer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                         UWORD sourceMethod)
{
    if (sourceMethod != kModeParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(mMode & 0xFF), 0);
    SyscallSendMessage(mMessage);
}

void cVirtualSoundCheckArchiverRestorer::InformOtherObjectsOfNewState()
{
    PrepareOwnParameterMessage(kModeParameter, 1);
    mMessage.SetDataBufferUBYTE(UBYTE(mMode & 0xFF), 0);
    InformOtherObjects(mMessage);
}

void cVirtualSoundCheckArchiverRestorer::Archive(const QDir& directory)
{
    ShowMemberFiles::WriteMemberFile(directory, kDirectory, kFile,
                                     QByteArray::number(kSoundCheckFileVersion) + '\n' + QByteArray::number(mMode) + '\n');
}

void cVirtualSoundCheckArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    const ShowMemberFiles::eOpened opened =
        ShowMemberFiles::OpenMemberFile(directory, kDirectory, kFile, file, "Could not read from file %s");
    if (opened == ShowMemberFiles::eOpened::ABSENT) {
        mMode = VirtualSoundCheckOff;
        InformOtherObjectsOfNewState();
        return;
    }
    if (opened != ShowMemberFiles::eOpened::OPEN)
        return;
    int version = 0;
    int mode = 0;
    const bool read = ShowMemberFiles::ReadVersionLine(file, version) && ShowMemberFiles::ReadNumberLine(file, mode);
    if (!read || version != kSoundCheckFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Revavir AzaviVezuz Version");
        return;
    }
    mMode = mode;
    InformOtherObjectsOfNewState();
}
