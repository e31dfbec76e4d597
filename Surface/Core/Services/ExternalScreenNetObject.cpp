#include "Surface/Core/Services/ExternalScreenNetObject.h"

#include "Common/Qt/ShellCommands.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/Services/DataFolderNumberFile.h"

#include <QFileInfo>

cExternalScreenNetObject::cExternalScreenNetObject(const sFiles& files)
    : cNetObject(kObjectName, 1, false, false)
    , mFiles(files)
{
    mOffset = ReadViewportOffset();
    mAppType = ReadAppType();
}

cExternalScreenNetObject::~cExternalScreenNetObject()
{
    Unregister();
}

// Only a missing file is made with the default; a file that gives no known offset is left as
// it is and read as the default.
UBYTE cExternalScreenNetObject::ReadViewportOffset() const
{
    const cDataFolderNumberFile::sReadResult result = cDataFolderNumberFile::Read(mFiles.mViewportOffsetPath);
    switch (result.mStatus) {
    case cDataFolderNumberFile::eReadStatus::MISSING:
        WriteVGAViewportOffsetToFile(MIRROR_LEFT_HALF);
        return MIRROR_LEFT_HALF;
    case cDataFolderNumberFile::eReadStatus::UNREADABLE:
        DebugErrTrace(TRACE_HERE, "Unable to open file %s for reading", qPrintable(mFiles.mViewportOffsetPath));
        return MIRROR_LEFT_HALF;
    case cDataFolderNumberFile::eReadStatus::NOT_A_NUMBER:
        DebugErrTrace(TRACE_HERE, "Unable to read viewport offset");
        return MIRROR_LEFT_HALF;
    case cDataFolderNumberFile::eReadStatus::READ:
        break;
    }
    if (result.mValue >= 0 && result.mValue % kPixelsPerOffset == 0 && result.mValue / kPixelsPerOffset <= OTHER_VIEW)
        return UBYTE(result.mValue / kPixelsPerOffset);
    DebugErrTrace(TRACE_HERE, "Unknown viewport x-offset %d", int(result.mValue));
    return MIRROR_LEFT_HALF;
}

UBYTE cExternalScreenNetObject::ReadAppType() const
{
    const cDataFolderNumberFile::sReadResult result = cDataFolderNumberFile::Read(mFiles.mAppTypePath);
    switch (result.mStatus) {
    case cDataFolderNumberFile::eReadStatus::MISSING:
        WriteExternalAppTypeToFile(0);
        return 0;
    case cDataFolderNumberFile::eReadStatus::UNREADABLE:
        DebugErrTrace(TRACE_HERE, "Unable to open app type file");
        return 0;
    case cDataFolderNumberFile::eReadStatus::NOT_A_NUMBER:
        DebugErrTrace(TRACE_HERE, "Unable to read external app type");
        return 0;
    case cDataFolderNumberFile::eReadStatus::READ:
        break;
    }
    if (result.mValue >= 0 && result.mValue <= kLastAppType)
        return UBYTE(result.mValue);
    DebugErrTrace(TRACE_HERE, "Unknown external app type. Using default.");
    return 0;
}

bool cExternalScreenNetObject::WriteVGAViewportOffsetToFile(UBYTE offset) const
{
    if (offset > OTHER_VIEW) {
        DebugErrTrace(TRACE_HERE, "Unknown offset %d", int(offset));
        return false;
    }
    return cDataFolderNumberFile::Write(mFiles.mViewportOffsetPath, offset * kPixelsPerOffset);
}

bool cExternalScreenNetObject::WriteExternalAppTypeToFile(UBYTE appType) const
{
    if (appType > kLastAppType) {
        DebugErrTrace(TRACE_HERE, "Unknown external app type %d", int(appType));
        return false;
    }
    return cDataFolderNumberFile::Write(mFiles.mAppTypePath, appType);
}

bool cExternalScreenNetObject::SetVGAViewportOffsetAndAppType(UBYTE offset, UBYTE appType)
{
    if (offset == mOffset && appType == mAppType)
        return true;
    // Both are checked first, so a bad type leaves the offset file as it was.
    if (offset > OTHER_VIEW) {
        DebugErrTrace(TRACE_HERE, "Unknown offset %d", int(offset));
        return false;
    }
    if (appType > kLastAppType) {
        DebugErrTrace(TRACE_HERE, "Unknown external app type %d", int(appType));
        return false;
    }
    if (!WriteVGAViewportOffsetToFile(offset) || !WriteExternalAppTypeToFile(appType))
        return false;
    mOffset = offset;
    mAppType = appType;
    return true;
}

void cExternalScreenNetObject::ReloadVGAViewportOffsetAndAppType()
{
    const UBYTE offset = ReadViewportOffset();
    const UBYTE appType = ReadAppType();
    if (offset == mOffset && appType == mAppType)
        return;
    mOffset = offset;
    mAppType = appType;
    PrepareOwnParameterMessage(kSettingsParameter, 2);
    PackMessage(mMessage);
    InformOtherObjects(mMessage);
}

void cExternalScreenNetObject::PackMessage(cKVNetMessage& message) const
{
    message.SetLength(2);
    message.SetDataBufferUBYTE(mOffset, 0);
    message.SetDataBufferUBYTE(mAppType, 1);
}

bool cExternalScreenNetObject::UpdateViewport()
{
    if (!QFileInfo::exists(mFiles.mMonitorConnectedFlagPath))
        return false;
    RunShellCommand(QString::fromLatin1(kRedetectCommand), nullptr, nullptr, nullptr, false, 0);
    return true;
}

void cExternalScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kRedetectMethod) {
        UpdateViewport();
        return;
    }
    if (message.mMethod != kSettingsParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UBYTE offset = message.GetDataBufferUBYTE(0);
    const UBYTE appType = message.GetDataBufferUBYTE(1);
    if (offset == mOffset && appType == mAppType)
        return;
    if (SetVGAViewportOffsetAndAppType(offset, appType))
        InformOtherObjects(message);
}

void cExternalScreenNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != kSettingsParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    PackMessage(mMessage);
    SyscallSendMessage(mMessage);
}
