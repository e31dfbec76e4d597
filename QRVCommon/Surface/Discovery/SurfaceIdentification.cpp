#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"

#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

constexpr UWORD kStageBoxAnswerLength = 36;
constexpr const char* kOfflineLine = "offline";
constexpr const char* kOnlineLine = "off";

} // namespace

cSurfaceIdentification::cSurfaceIdentification(cSurfaceApplicationInterface* application,
                                               cSurfaceIdentificationHost* host, eUnitType unitType,
                                               const sSurfaceIdentityFiles& files)
    : cRKBoxIdentificationBase(kObjectName, kNumberOfParameters)
    , mApplication(application)
    , mHost(host)
    , mUnitType(unitType)
    , mFiles(files)
{
    SetUnitNameFilePath(files.mUnitNameFilePath.toStdString());
    InitialiseToDefaultNetworkSettings();
    LoadNetworkSettings();
    LoadStageBoxFiles();
}

cSurfaceIdentification::~cSurfaceIdentification()
{
    Unregister();
}

void cSurfaceIdentification::InitialiseToDefaultNetworkSettings()
{
    mNetworkSettings = sNetworkSettings(false, "192.168.1.71", "255.255.255.0", "192.168.1.254");
}

void cSurfaceIdentification::LoadNetworkSettings()
{
    if (mFiles.mNetworkInterfacesFilePath.isEmpty() || !QFile::exists(mFiles.mNetworkInterfacesFilePath))
        return;
    QFile file(mFiles.mNetworkInterfacesFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s. Going to use default settings...",
                      qPrintable(mFiles.mNetworkInterfacesFilePath));
        InitialiseToDefaultNetworkSettings();
        return;
    }
    ReadNetworkInterfaces(file.readAll(), mNetworkSettings);
}

void cSurfaceIdentification::LoadStageBoxFiles()
{
    QByteArray line;
    const QString& host = mFiles.mStageBoxHostNameFilePath;
    if (!host.isEmpty() && QFile::exists(host)) {
        if (ReadFirstLine(host, line))
            std::strncpy(mStageBoxHostName, line.left(kHostNameLength).constData(), kHostNameLength);
    } else if (!host.isEmpty()) {
        WriteOneLine(host, QByteArray(mStageBoxHostName));
    }
    const QString& offline = mFiles.mStageBoxOfflineModeFilePath;
    if (!offline.isEmpty() && QFile::exists(offline)) {
        if (ReadFirstLine(offline, line))
            mOffline = line == kOfflineLine;
    } else if (!offline.isEmpty()) {
        WriteOneLine(offline, mOffline ? kOfflineLine : kOnlineLine);
    }
}

void cSurfaceIdentification::WriteStageBoxFiles()
{
    if (!mFiles.mStageBoxHostNameFilePath.isEmpty())
        WriteOneLine(mFiles.mStageBoxHostNameFilePath, QByteArray(mStageBoxHostName));
    if (!mFiles.mStageBoxOfflineModeFilePath.isEmpty())
        WriteOneLine(mFiles.mStageBoxOfflineModeFilePath, mOffline ? kOfflineLine : kOnlineLine);
}

void cSurfaceIdentification::SetBoardVersion(int board, const char* text)
{
    std::memset(mBoardVersions[board], 0, sizeof(mBoardVersions[board]));
    if (text != nullptr)
        std::strncpy(mBoardVersions[board], text, kBoardVersionLength);
}

void cSurfaceIdentification::SetProcessingBoardVersion(const char* text)
{
    SetBoardVersion(0, text);
}

void cSurfaceIdentification::SetDigitalAudioBoardVersion(const char* text)
{
    SetBoardVersion(1, text);
}

void cSurfaceIdentification::SetMotorFaderLeftVersion(const char* text)
{
    SetBoardVersion(2, text);
}

void cSurfaceIdentification::SetMotorFaderMidVersion(const char* text)
{
    SetBoardVersion(3, text);
}

void cSurfaceIdentification::SetMotorFaderRightVersion(const char* text)
{
    SetBoardVersion(4, text);
}

void cSurfaceIdentification::ApplicationStateChanged(UBYTE state, UBYTE failureSubType)
{
    cMessagesPollLocker locker;
    mApplicationState = state;
    mFailureSubType = failureSubType;
    PrepareOwnParameterMessage(kApplicationState, 2);
    mMessage.SetDataBufferUBYTE(state, 0);
    mMessage.SetDataBufferUBYTE(failureSubType, 1);
    InformOtherObjects(mMessage);
}

const char* cSurfaceIdentification::GetStageBoxHostName() const
{
    return mOffline ? kOfflineAddress : mStageBoxHostName;
}

void cSurfaceIdentification::GetBoxType(const cKVNetMessage& request)
{
    const char* model = "QRVUnknownSurface";
    if (mUnitType >= UNIT_TYPE_VARO_A && mUnitType <= UNIT_TYPE_NIMO_C)
        model = GetUnitTypeIdentityText(mUnitType);
    else
        DebugErrTrace(TRACE_HERE, "Unknown UnitType: %d", int(mUnitType));
    char text[64];
    std::snprintf(text, sizeof(text), "%s %s", model, kFirmwareText);
    ReplyTerminatedText(request, text);
}

void cSurfaceIdentification::SetNetworkSettingsFromMessage(const cKVNetMessage& message)
{
    sNetworkSettings settings = mNetworkSettings;
    settings.Unpack(message, message.GetDataBufferUBYTE(0) == 0);
    mNetworkSettings = settings;
}

void cSurfaceIdentification::GetNetworkSettings(const cKVNetMessage& request)
{
    mMessage.SetLength(sNetworkSettings::kMessageLength);
    mNetworkSettings.Pack(mMessage, 0);
    ReplyOK(request);
}

bool cSurfaceIdentification::HasByte(const cKVNetMessage& message)
{
    if (message.IsInPayload(0, 1))
        return true;
    DebugErrTrace(TRACE_HERE, "%s - request 0x%X refused: no payload", GetName(), unsigned(message.mMethod));
    return false;
}

// The host name is cut to its field; one that would change the path of the rack's objects (a
// slash) or hold control characters is refused whole, and so are the files it would write.
void cSurfaceIdentification::SetStageBoxFromMessage(cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "StageBox host name refused: %d-byte message", int(message.GetLength()));
        return;
    }
    if (mApplication != nullptr && !mApplication->IsTrustedRequester(message.mConnectionId)) {
        DebugErrTrace(TRACE_HERE, "StageBox host name refused: sent over connection %d", int(message.mConnectionId));
        return;
    }
    const UBYTE restart = message.GetDataBufferUBYTE(0);
    const bool offline = message.GetDataBufferUBYTE(1) != 0;
    char host[kHostNameLength + 1] = {};
    for (int n = 0; n < kHostNameLength && message.IsInPayload(2 + n, 1); ++n) {
        const char c = char(message.GetDataBufferUBYTE(2 + n));
        if (c == '\0')
            break;
        if (c == '/' || static_cast<unsigned char>(c) < 0x20) {
            DebugErrTrace(TRACE_HERE, "StageBox host name refused: it holds a slash or a control character");
            return;
        }
        host[n] = c;
    }
    std::memcpy(mStageBoxHostName, host, sizeof(mStageBoxHostName));
    mOffline = offline;
    WriteStageBoxFiles();
    InformOtherObjects(message);
    if (restart != 0) {
        DebugErrTrace(TRACE_HERE, "Restart requested by connection %d to reach StageBox '%s'",
                      int(message.mConnectionId), mStageBoxHostName);
        if (mApplication != nullptr)
            mApplication->ShutDownRequested(true, message.mConnectionId);
    }
}

// The application is told who asked, so that it can refuse a peer it does not trust.
void cSurfaceIdentification::StartSafeShutdown(const cKVNetMessage& message)
{
    if (!HasByte(message))
        return;
    DebugDiagnosticTrace(TRACE_HERE, "Surface Shutdown Requested");
    DebugErrTrace(TRACE_HERE, "Surface shutdown requested by connection %d", int(message.mConnectionId));
    if (mApplication != nullptr)
        mApplication->ShutDownRequested(message.GetDataBufferUBYTE(0) != 0, message.mConnectionId);
}

void cSurfaceIdentification::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kGetProcessingBoardVersion && method <= kGetMotorFaderRightVersion) {
        mMessage.SetLength(kBoardVersionLength + 1);
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mBoardVersions[method - kGetProcessingBoardVersion]),
                                    kBoardVersionLength + 1, 0);
        ReplyOK(message);
        return;
    }
    switch (method) {
    case kShutdown:
        StartSafeShutdown(message);
        return;
    case kApplicationState:
        return;
    case kStageBoxHostName:
        SetStageBoxFromMessage(message);
        return;
    case kCancelConnection:
        DebugErrTrace(TRACE_HERE, "Connection to the StageBox cancelled by connection %d", int(message.mConnectionId));
        if (mApplication != nullptr)
            mApplication->StageboxConnectionCancelRequested(message.mConnectionId);
        return;
    case kSurfaceLock:
        if (!HasByte(message))
            return;
        mSurfaceLocked = message.GetDataBufferUBYTE(0) != 0;
        if (mHost != nullptr)
            mHost->SetSurfaceLock(mSurfaceLocked);
        InformOtherObjects(message);
        return;
    case kLoadOfflineExpander:
        if (!HasByte(message))
            return;
        if (mHost != nullptr)
            mHost->LoadOfflineQSnakeDevice(message.GetDataBufferUBYTE(0));
        return;
    default:
        cRKBoxIdentificationBase::EntrypointMessage(message);
        return;
    }
}

void cSurfaceIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kSurfaceLock:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mSurfaceLocked ? 1 : 0, 0);
        break;
    case kStageBoxHostName:
        mMessage.SetLength(kStageBoxAnswerLength);
        for (int n = 0; n < kStageBoxAnswerLength; ++n)
            mMessage.SetDataBufferUBYTE(0, n);
        mMessage.SetDataBufferUBYTE(mOffline ? 1 : 0, 1);
        mMessage.SetDataBufferString(mStageBoxHostName, 2);
        break;
    case kApplicationState:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(mApplicationState, 0);
        mMessage.SetDataBufferUBYTE(mFailureSubType, 1);
        break;
    default:
        cRKBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
