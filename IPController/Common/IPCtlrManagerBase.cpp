#include "IPController/Common/IPCtlrManagerBase.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrFirmwareFiles.h"
#include "IPController/Common/IPCtlrPayloadText.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TestDottedIPAddress.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr UWORD kFoundReplyLength = 2;
constexpr const char* kNoUpdateVersionPrefix = "V9.99";

enum eEvent
{
    EVENT_REPLY_OK = 0,
    EVENT_REPLY_FAIL = 1,
};


void CopyText(char* destination, const char* source, int maximum)
{
    const size_t length = source != nullptr ? strnlen(source, size_t(maximum)) : 0;
    std::memcpy(destination, source != nullptr ? source : "", length);
    destination[length] = '\0';
}

} // namespace

// Each entry: the next state, stored before the action runs.
const cIPCtlrManagerBase::sTransition cIPCtlrManagerBase::kFSM[NUMBER_OF_STATES][2] = {
    /* STATE_FINDING_UNIT */ {{STATE_GETTING_UNIT_TYPE, ACTION_STORE_ID_AND_FIND_UNIT_TYPE},
                              {STATE_FINDING_UNIT, ACTION_UNIT_NOT_FOUND}},
    /* STATE_GETTING_UNIT_TYPE */ {{STATE_GETTING_VERSION, ACTION_STORE_UNIT_TYPE_AND_FIND_VERSION},
                                   {STATE_GETTING_UNIT_TYPE, ACTION_UNIT_TYPE_REFUSED}},
    /* STATE_GETTING_VERSION */ {{STATE_GETTING_UNIT_NAME, ACTION_STORE_VERSION},
                                 {STATE_GETTING_VERSION, ACTION_VERSION_REFUSED}},
    /* STATE_GETTING_UNIT_NAME */ {{STATE_GETTING_NETWORK_SETTINGS, ACTION_STORE_UNIT_NAME_AND_FIND_NETWORK_SETTINGS},
                                   {STATE_GETTING_UNIT_NAME, ACTION_UNIT_NAME_REFUSED}},
    /* STATE_GETTING_NETWORK_SETTINGS */ {{STATE_CONNECTED, ACTION_STORE_NETWORK_SETTINGS_AND_CREATE_ASSIGNMENTS},
                                          {STATE_GETTING_NETWORK_SETTINGS, ACTION_NETWORK_SETTINGS_REFUSED}},
    /* STATE_CONNECTED */ {{STATE_CONNECTED, ACTION_ERROR}, {STATE_CONNECTED, ACTION_ERROR}},
    // A refused upload keeps the slot updating until it is re-initialised, which closes the image.
    /* STATE_UPDATING_FIRMWARE */ {{STATE_UPDATING_FIRMWARE, ACTION_SEND_FIRMWARE_DATA},
                                   {STATE_CONNECTED, ACTION_ERROR}},
};

void cIPCtlrManagerBase::sNetworkSettings::Pack(cKVNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(mDHCP ? 1 : 0, offset);
    message.SetDataBufferULONG(mAddress, offset + 1);
    message.SetDataBufferULONG(mSubnetMask, offset + 5);
    message.SetDataBufferULONG(mGateway, offset + 9);
}

bool cIPCtlrManagerBase::sNetworkSettings::Unpack(const cKVNetMessage& message, int offset)
{
    if (!message.IsInPayload(offset, kNetworkSettingsLength))
        return false;
    mDHCP = message.GetDataBufferUBYTE(offset) != 0;
    mAddress = message.GetDataBufferULONG(offset + 1);
    mSubnetMask = message.GetDataBufferULONG(offset + 5);
    mGateway = message.GetDataBufferULONG(offset + 9);
    return true;
}

cIPCtlrManagerBase::cIPCtlrManagerBase(const char* name, eIPControllerManagerType type, UBYTE index,
                                       cNonVolatileStorageManager& storage, UWORD numberOfParameters)
    : cNetObject(name, std::max<UWORD>(numberOfParameters, kNumberOfBaseParameters), true, false)
    , mManagerType(type)
    , mManagerIndex(index)
    , mStartSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    , mTargetHostName(reinterpret_cast<char*>(storage.AllocateBBSRAM(kHostNameLength + 1)))
    , mEndSentinel(reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
        std::memset(mTargetHostName, 0, kHostNameLength + 1);
        MarkStatusChanged();
    }
    // Whatever the file held, the stored name ends inside its field.
    mTargetHostName[kHostNameLength] = '\0';
}

cIPCtlrManagerBase::~cIPCtlrManagerBase()
{
    Unregister();
    DeleteDottedAddressTester();
}

bool cIPCtlrManagerBase::IsStringADottedIPAddress(const char* text)
{
    if (text == nullptr || std::count(text, text + std::strlen(text), '.') != 3)
        return false;
    in_addr address{};
    return inet_pton(AF_INET, text, &address) == 1;
}

bool cIPCtlrManagerBase::IsAcceptedUnitType(eIPControllerManagerType managerType, UBYTE unitType)
{
    switch (managerType) {
    case IP_CONTROLLER_REMTA:
        return unitType == IP_CONTROLLER_TYPE_SIMULATED_REMTA || unitType == IP_CONTROLLER_TYPE_REMTA;
    case IP_CONTROLLER_REMVO:
        return unitType == IP_CONTROLLER_TYPE_SIMULATED_REMVO || unitType == IP_CONTROLLER_TYPE_REMVO;
    case IP_CONTROLLER_REMKO:
        return unitType == IP_CONTROLLER_TYPE_SIMULATED_REMKO || unitType == IP_CONTROLLER_TYPE_REMKO;
    case IP_CONTROLLER_GPIO_UNIT:
        return unitType == IP_CONTROLLER_TYPE_SIMULATED_REMGO || unitType == IP_CONTROLLER_TYPE_REMGO;
    }
    return false;
}

bool cIPCtlrManagerBase::IsSimulatedUnitType(UBYTE unitType)
{
    return unitType == IP_CONTROLLER_TYPE_SIMULATED_REMTA || unitType == IP_CONTROLLER_TYPE_SIMULATED_REMVO ||
           unitType == IP_CONTROLLER_TYPE_SIMULATED_REMKO || unitType == IP_CONTROLLER_TYPE_SIMULATED_REMGO;
}

// --- Parameters ---------------------------------------------------------------------------------

void cIPCtlrManagerBase::MarkStatusChanged()
{
    mStatusChanged = true;
    if (mStatusWatcher != nullptr)
        mStatusWatcher->WakeForTicksFromAnyThread();
}

void cIPCtlrManagerBase::StoreTargetHostName(const char* name)
{
    CopyText(mTargetHostName, name, kHostNameLength);
    MarkStatusChanged();
    WakeForTicks();
}

UWORD cIPCtlrManagerBase::ParameterLength(UWORD parameter) const
{
    switch (parameter) {
    case TARGET_HOST_NAME:
        return UWORD(std::strlen(mTargetHostName) + 1);
    case CONNECTION_STATE:
    case ERROR_FLAG:
        return 1;
    case UNIT_NAME:
        return UWORD(std::strlen(mUnitName) + 1);
    case NETWORK_SETTINGS:
        return kNetworkSettingsLength;
    default:
        return 0;
    }
}

// Writes the parameter's current value into mMessage, whose length the caller has set.
void cIPCtlrManagerBase::WriteParameterPayload(UWORD parameter)
{
    switch (parameter) {
    case TARGET_HOST_NAME:
        mMessage.SetDataBufferString(mTargetHostName, 0);
        break;
    case CONNECTION_STATE:
        mMessage.SetDataBufferUBYTE(UBYTE(mConnectionState), 0);
        break;
    case ERROR_FLAG:
        mMessage.SetDataBufferUBYTE(mError ? 1 : 0, 0);
        break;
    case UNIT_NAME:
        mMessage.SetDataBufferString(mUnitName, 0);
        break;
    case NETWORK_SETTINGS:
        mNetworkSettings.Pack(mMessage, 0);
        break;
    default:
        break;
    }
}

void cIPCtlrManagerBase::InformString(UWORD parameter, const char* text)
{
    PrepareOwnParameterMessage(parameter, UWORD(std::strlen(text) + 1));
    mMessage.SetDataBufferString(text, 0);
    InformOtherObjects(mMessage);
}

void cIPCtlrManagerBase::InformConnectionState()
{
    PrepareOwnParameterMessage(CONNECTION_STATE, 1);
    WriteParameterPayload(CONNECTION_STATE);
    InformOtherObjects(mMessage);
}

void cIPCtlrManagerBase::InformErrorState()
{
    PrepareOwnParameterMessage(ERROR_FLAG, 1);
    WriteParameterPayload(ERROR_FLAG);
    InformOtherObjects(mMessage);
}

void cIPCtlrManagerBase::InformNetworkSettings()
{
    PrepareOwnParameterMessage(NETWORK_SETTINGS, kNetworkSettingsLength);
    WriteParameterPayload(NETWORK_SETTINGS);
    InformOtherObjects(mMessage);
}

void cIPCtlrManagerBase::SetAndInformUnitName(const char* name)
{
    CopyText(mUnitName, name, kUnitNameLength);
    MarkStatusChanged();
    InformString(UNIT_NAME, mUnitName);
}

void cIPCtlrManagerBase::SetAndInformNetworkSettings(const sNetworkSettings& settings)
{
    mNetworkSettings = settings;
    InformNetworkSettings();
}

void cIPCtlrManagerBase::SetAndInformIPConnectionState(eIPConnectionState state)
{
    if (state == mConnectionState)
        return;
    WakeForTicks();
    mConnectionState = state;
    MarkStatusChanged();
    InformConnectionState();
}

void cIPCtlrManagerBase::SetAndInformErrorState(bool error)
{
    if (error == mError)
        return;
    WakeForTicks();
    mError = error;
    MarkStatusChanged();
    InformErrorState();
}

// --- What the user changes ----------------------------------------------------------------------

void cIPCtlrManagerBase::SetTargetHostName(const char* name)
{
    StoreTargetHostName(name);
    if (mLocalDeviceLinking)
        Disconnect();
    InformString(TARGET_HOST_NAME, mTargetHostName);
}

void cIPCtlrManagerBase::Disconnect()
{
    if (!mLocalDeviceLinking)
        return;
    RestartUnit();
    InitialiseValues();
}

void cIPCtlrManagerBase::SetUnitName(const char* name)
{
    SetAndInformUnitName(name);
    if (mLocalDeviceLinking) {
        if (mConnectionState != IP_CONNECTED) {
            DebugErrTrace(TRACE_HERE, "SetUnitName with Invalid ConnectionId");
            return;
        }
        SendToUnit(SET_UNIT_NAME, UWORD(std::strlen(mUnitName) + 1));
    }
    if (!IsStringADottedIPAddress(mTargetHostName)) {
        // The unit answers to its name: follow it, so that it is found again under the new one.
        char newName[kUnitNameLength + 1];
        std::memcpy(newName, mUnitName, sizeof(newName));
        SetTargetHostName(newName);
    } else if (mLocalDeviceLinking) {
        Disconnect();
    }
}

void cIPCtlrManagerBase::SetNetworkSettings(bool dhcp, ULONG address, ULONG subnetMask, ULONG gateway)
{
    mNetworkSettings.mDHCP = dhcp;
    mNetworkSettings.mAddress = address;
    mNetworkSettings.mSubnetMask = subnetMask;
    mNetworkSettings.mGateway = gateway;
    InformNetworkSettings();
    if (mLocalDeviceLinking) {
        if (mConnectionState != IP_CONNECTED) {
            DebugErrTrace(TRACE_HERE, "SetNetworkSettings with Invalid ConnectionId");
            return;
        }
        SendToUnit(SET_NETWORK_SETTINGS, kNetworkSettingsLength);
    }
    if (IsStringADottedIPAddress(mTargetHostName)) {
        char dotted[16];
        std::snprintf(dotted, sizeof(dotted), "%u.%u.%u.%u", unsigned(address >> 24) & 0xFF,
                      unsigned(address >> 16) & 0xFF, unsigned(address >> 8) & 0xFF, unsigned(address) & 0xFF);
        SetTargetHostName(dotted);
    } else if (mLocalDeviceLinking) {
        Disconnect();
    }
}

void cIPCtlrManagerBase::SetLocalDeviceLinking(bool on)
{
    if (on == mLocalDeviceLinking)
        return;
    if (!on)
        RestartUnit();
    InitialiseValues();
    mLocalDeviceLinking = on;
    WakeForTicks();
}

void cIPCtlrManagerBase::InitialiseValues()
{
    // The connect cycle starts again on the ticks.
    WakeForTicks();
    SetAndInformIPConnectionState(IP_NOT_CONNECTED);
    mConnectCountdown = kConnectCountdown;
    mUnitConnectionId = INVALID_CONNECTION_ID;
    mUnitHandle = INVALID_HANDLE;
    mState = STATE_FINDING_UNIT;
    mFirmwareVersion[0] = '\0';
    mUnitName[0] = '\0';
    InformString(UNIT_NAME, mUnitName);
    SetAndInformErrorState(false);
    mNetworkSettings = sNetworkSettings();
    InformNetworkSettings();
    mUnitType = IP_CONTROLLER_TYPE_NONE;
    CloseFirmwareBinaryFile();
    MarkStatusChanged();
}

// --- Messages -----------------------------------------------------------------------------------

void cIPCtlrManagerBase::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (mState == STATE_CONNECTED) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        FSM(message.mMethod == M_REPLY_OK ? EVENT_REPLY_OK : EVENT_REPLY_FAIL, message);
        return;
    case TARGET_HOST_NAME: {
        char name[kHostNameLength + 1];
        CopyIPCtlrPayloadText(message, name, kHostNameLength);
        if (std::strcmp(name, mTargetHostName) != 0) {
            StoreTargetHostName(name);
            if (mLocalDeviceLinking)
                Disconnect();
        }
        message.SetLength(ParameterLength(TARGET_HOST_NAME));
        message.SetDataBufferString(mTargetHostName, 0);
        InformOtherObjects(message);
        return;
    }
    case CONNECTION_STATE:
    case ERROR_FLAG:
        if (mLocalDeviceLinking)
            return;
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "%s - parameter 0x%X refused: no payload", GetName(), unsigned(message.mMethod));
            return;
        }
        if (message.mMethod == CONNECTION_STATE)
            mConnectionState = eIPConnectionState(std::min<UBYTE>(message.GetDataBufferUBYTE(0), IP_CONNECTED));
        else
            mError = message.GetDataBufferUBYTE(0) != 0;
        MarkStatusChanged();
        InformOtherObjects(message);
        return;
    case UNIT_NAME: {
        char name[kUnitNameLength + 1];
        CopyIPCtlrPayloadText(message, name, kUnitNameLength);
        if (mLocalDeviceLinking) {
            // A name it has already changes nothing. Applied again, it would be informed back to
            // the linked manager of a live unit that sent it, and so on between the two for ever.
            if (std::strncmp(name, mUnitName, kUnitNameLength) != 0)
                SetUnitName(name);
            return;
        }
        CopyText(mUnitName, name, kUnitNameLength);
        MarkStatusChanged();
        message.SetLength(ParameterLength(UNIT_NAME));
        message.SetDataBufferString(mUnitName, 0);
        InformOtherObjects(message);
        return;
    }
    case NETWORK_SETTINGS: {
        sNetworkSettings settings;
        if (!settings.Unpack(message, 0)) {
            DebugErrTrace(TRACE_HERE, "%s - network settings refused: %d bytes", GetName(), int(message.GetLength()));
            return;
        }
        if (mLocalDeviceLinking) {
            // As for the name: unchanged settings are not sent round again.
            if (!(settings == mNetworkSettings))
                SetNetworkSettings(settings.mDHCP, settings.mAddress, settings.mSubnetMask, settings.mGateway);
            return;
        }
        mNetworkSettings = settings;
        InformOtherObjects(message);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cIPCtlrManagerBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod < TARGET_HOST_NAME || sourceMethod >= TARGET_HOST_NAME + kNumberOfBaseParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(ParameterLength(sourceMethod));
    WriteParameterPayload(sourceMethod);
    SyscallSendMessage(mMessage);
}

void cIPCtlrManagerBase::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    cNetObject::ConnectionTerminated(connectionId, lostComms);
    bool lost = mUnitConnectionId != INVALID_CONNECTION_ID && connectionId == mUnitConnectionId;
    if (!lost && mConnectionState == IP_CONNECTING && mState == STATE_FINDING_UNIT) {
        const char* host = NetworkGetHostNameFromConnId(connectionId);
        lost = host != nullptr && mTargetHostName[0] != '\0' && std::strcmp(host, mTargetHostName) == 0;
    }
    if (lost)
        InitialiseValues();
}

// --- The connect cycle --------------------------------------------------------------------------

bool cIPCtlrManagerBase::ActionTickBase()
{
    if (!mLocalDeviceLinking || mConnectionState == IP_UPDATING_FIRMWARE || mConnectionState == IP_CONNECTED ||
        mTargetHostName[0] == '\0')
        return false;
    if (mConnectCountdown != 0) {
        --mConnectCountdown;
        return true;
    }
    if (mError)
        return true;
    SetAndInformIPConnectionState(IP_CONNECTING);
    AttemptToConnectToUnit();
    mConnectCountdown = kConnectCountdown;
    return true;
}

void cIPCtlrManagerBase::AttemptToConnectToUnit()
{
    if (!IsStringADottedIPAddress(mTargetHostName)) {
        ConnectToUnit();
        return;
    }
    if (mDottedAddressTester == nullptr) {
        mDottedAddressTester = new cTestDottedIPAddress(QString::fromLatin1(mTargetHostName));
        return;
    }
    if (!mDottedAddressTester->IsFinished())
        return;
    const bool reached = mDottedAddressTester->IsAnswered();
    DeleteDottedAddressTester();
    if (reached)
        ConnectToUnit();
}

void cIPCtlrManagerBase::DeleteDottedAddressTester()
{
    if (mDottedAddressTester == nullptr)
        return;
    // It lives on the main thread's event loop, which may still deliver to it.
    mDottedAddressTester->deleteLater();
    mDottedAddressTester = nullptr;
}

void cIPCtlrManagerBase::ConnectToUnit()
{
    char path[kHostNameLength + 1 + 32];
    std::snprintf(path, sizeof(path), "%s/%s", mTargetHostName, kIdentityObjectName);
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = 0;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REG_FIND_OBJECT;
    mMessage.SetLength(UWORD(std::strlen(path) + 1));
    mMessage.SetDataBufferString(path, 0);
    SyscallSendMessage(mMessage);
}

// Addresses mMessage to the unit's identity object with length payload bytes; the unit name
// and network settings requests carry the manager's current values.
void cIPCtlrManagerBase::SendToUnit(UWORD method, UWORD length)
{
    AddressMessageTo(mUnitConnectionId, mUnitHandle, method);
    mMessage.SetLength(length);
    if (method == SET_UNIT_NAME)
        mMessage.SetDataBufferString(mUnitName, 0);
    else if (method == SET_NETWORK_SETTINGS)
        mNetworkSettings.Pack(mMessage, 0);
    SyscallSendMessage(mMessage);
}

void cIPCtlrManagerBase::RestartUnit()
{
    if (mConnectionState == IP_CONNECTED)
        SendToUnit(RESTART_UNIT);
}

// --- The connection state machine ---------------------------------------------------------------

// A reply too short for what its state reads (the unit's handle, its type, its network settings)
// is a peer's fault: taken as the state's event, its fields would be read past the payload.
bool cIPCtlrManagerBase::IsWellFormedReply(const cKVNetMessage& reply) const
{
    switch (mState) {
    case STATE_FINDING_UNIT:
        return reply.GetLength() >= kFoundReplyLength;
    case STATE_GETTING_UNIT_TYPE:
        return reply.GetLength() >= 1;
    case STATE_GETTING_NETWORK_SETTINGS:
        return reply.GetLength() >= kNetworkSettingsLength;
    default:
        return true;
    }
}

void cIPCtlrManagerBase::FSM(int event, const cKVNetMessage& reply)
{
    if (event == EVENT_REPLY_OK && !IsWellFormedReply(reply)) {
        DebugErrTrace(TRACE_HERE, "%s - reply of %d bytes refused in state %d", GetName(), int(reply.GetLength()),
                      int(mState));
        return;
    }
    const sTransition& transition = kFSM[mState][event];
    mState = transition.mNextState;
    RunAction(transition.mAction, reply);
}

void cIPCtlrManagerBase::RunAction(eActionType action, const cKVNetMessage& reply)
{
    switch (action) {
    case ACTION_NONE:
    case ACTION_UNUSED:
    case ACTION_UNIT_TYPE_REFUSED:
    case ACTION_VERSION_REFUSED:
    case ACTION_UNIT_NAME_REFUSED:
    case ACTION_NETWORK_SETTINGS_REFUSED:
        return;
    case ACTION_ERROR:
        DebugErrTrace(TRACE_HERE, "ACTION_ERROR");
        return;
    case ACTION_STORE_ID_AND_FIND_UNIT_TYPE:
        StoreId(reply);
        FindUnitType();
        return;
    case ACTION_UNIT_NOT_FOUND:
        SetAndInformIPConnectionState(IP_NOT_CONNECTED);
        return;
    case ACTION_STORE_UNIT_TYPE_AND_FIND_VERSION:
        StoreUnitType(reply);
        if (!mError)
            FindVersion();
        return;
    case ACTION_STORE_VERSION:
        StoreVersion(reply);
        return;
    case ACTION_STORE_UNIT_NAME_AND_FIND_NETWORK_SETTINGS:
        CopyIPCtlrPayloadText(reply, mUnitName, kUnitNameLength);
        MarkStatusChanged();
        InformString(UNIT_NAME, mUnitName);
        FindNetworkSettings();
        return;
    case ACTION_STORE_NETWORK_SETTINGS_AND_CREATE_ASSIGNMENTS:
        StoreNetworkSettings(reply);
        CreateAssignments(0);
        return;
    case ACTION_SEND_FIRMWARE_DATA:
        SendFirmwareData();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eActionType - , %d", int(action));
        return;
    }
}

void cIPCtlrManagerBase::StoreId(const cKVNetMessage& reply)
{
    mUnitConnectionId = reply.mConnectionId;
    mUnitHandle = reply.GetDataBufferUWORD(0);
}

void cIPCtlrManagerBase::FindUnitType()
{
    SendToUnit(GET_UNIT_TYPE);
}

void cIPCtlrManagerBase::FindVersion()
{
    SendToUnit(GET_FIRMWARE_VERSION);
}

void cIPCtlrManagerBase::FindUnitName()
{
    SendToUnit(GET_UNIT_NAME);
}

void cIPCtlrManagerBase::FindNetworkSettings()
{
    SendToUnit(GET_NETWORK_SETTINGS);
}

void cIPCtlrManagerBase::StoreNetworkSettings(const cKVNetMessage& reply)
{
    sNetworkSettings settings;
    settings.Unpack(reply, 0);
    SetAndInformNetworkSettings(settings);
}

void cIPCtlrManagerBase::StoreUnitType(const cKVNetMessage& reply)
{
    mUnitType = reply.GetDataBufferUBYTE(0);
    if (IsAcceptedUnitType(mManagerType, mUnitType))
        return;
    SetAndInformErrorState(true);
    // Through the trace layer, which keeps a unit's answers from flooding the log.
    DebugExplicitErrTrace(TRACE_HERE, "Invalid IP Controller");
}

void cIPCtlrManagerBase::StoreVersion(const cKVNetMessage& reply)
{
    // A stray answer after a refused model must not lead to an upload to the wrong unit.
    if (mError || !IsAcceptedUnitType(mManagerType, mUnitType)) {
        DebugErrTrace(TRACE_HERE, "%s - version of an unconfirmed unit ignored", GetName());
        return;
    }
    CopyIPCtlrPayloadText(reply, mFirmwareVersion, kFirmwareVersionLength);
    // A simulated unit carries no firmware and is taken as connected, as it is; a unit of any
    // other type without firmware files cannot be checked and is not connected.
    if (!IsSimulatedUnitType(mUnitType) && !cIPCtlrFirmwareFiles::HasFirmware(mUnitType)) {
        DebugErrTrace(TRACE_HERE, "Invalid unit type for checking firmware version");
        return;
    }

    QString fileVersion;
    if (IsFirmwareUpdateWanted(fileVersion) && fileVersion != QLatin1String(mFirmwareVersion)) {
        const QByteArray text = fileVersion.toLatin1();
        DebugDiagnosticTrace(TRACE_HERE, "Updating IP Controller Firmware to - %s", text.constData());
        if (!OpenFirmwareBinaryFile()) {
            DebugErrTrace(TRACE_HERE, "Could not open Firmware Binary file. Connection will not be completed.");
            return;
        }
        SetAndInformIPConnectionState(IP_UPDATING_FIRMWARE);
        SendFirmwareHeader();
        mState = STATE_UPDATING_FIRMWARE;
        return;
    }
    SetAndInformIPConnectionState(IP_CONNECTED);
    FindUnitName();
}

// True when the unit's firmware is to be compared with the version file, whose simplified text
// it then gives. A simulated unit has no firmware and is taken as it is.
bool cIPCtlrManagerBase::IsFirmwareUpdateWanted(QString& fileVersion) const
{
    if (IsSimulatedUnitType(mUnitType) || std::strncmp(mFirmwareVersion, kNoUpdateVersionPrefix, 5) == 0)
        return false;
    const QString path = cIPCtlrFirmwareFiles::VersionPath(mUnitType);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QByteArray name = path.toLocal8Bit();
        DebugErrTrace(TRACE_HERE, "Could not open Firmware Version file %s. Update will not complete.",
                      name.constData());
        return false;
    }
    QByteArray text = file.readAll();
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    fileVersion = QString::fromLatin1(text).simplified();
    return true;
}

// --- Firmware upload ----------------------------------------------------------------------------

bool cIPCtlrManagerBase::OpenFirmwareBinaryFile()
{
    const QString path = cIPCtlrFirmwareFiles::ImagePath(mUnitType);
    if (path.isEmpty())
        return false;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    mFirmwareFile = std::move(file);
    mFirmwareLength = ULONG(mFirmwareFile->size());
    return true;
}

void cIPCtlrManagerBase::SendFirmwareHeader()
{
    ULONG sum = 0;
    char block[4096];
    for (qint64 count; (count = mFirmwareFile->read(block, sizeof(block))) > 0;) {
        for (qint64 i = 0; i < count; ++i)
            sum += UBYTE(block[i]);
    }
    mFirmwareFile->seek(0);
    AddressMessageTo(mUnitConnectionId, mUnitHandle, FIRMWARE_HEADER);
    mMessage.SetLength(8);
    mMessage.SetDataBufferULONG(sum, 0);
    mMessage.SetDataBufferULONG(mFirmwareLength, 4);
    SyscallSendMessage(mMessage);
}

void cIPCtlrManagerBase::SendFirmwareData()
{
    if (mFirmwareFile == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s - firmware data asked for without an image", GetName());
        return;
    }
    UBYTE block[kFirmwareBlockSize];
    const qint64 count = mFirmwareFile->read(reinterpret_cast<char*>(block), sizeof(block));
    if (count < 0) {
        AbortFirmwareUpdate("The IP Controller firmware image could not be read");
        return;
    }
    if (count > 0) {
        AddressMessageTo(mUnitConnectionId, mUnitHandle, FIRMWARE_DATA);
        mMessage.SetLength(UWORD(count));
        mMessage.SetDataBufferBytes(block, int(count), 0);
        SyscallSendMessage(mMessage);
        return;
    }
    CloseFirmwareBinaryFile();
    if (mLocalDeviceLinking) {
        RestartUnit();
        InitialiseValues();
    }
}

// The image is given up and the slot marked until the user names a unit again, so that a unit
// that cannot take the image is not asked over and over.
void cIPCtlrManagerBase::AbortFirmwareUpdate(const char* why)
{
    CloseFirmwareBinaryFile();
    DebugExplicitErrTrace(TRACE_HERE, "%s", why);
    InitialiseValues();
    SetAndInformErrorState(true);
}

void cIPCtlrManagerBase::CloseFirmwareBinaryFile()
{
    mFirmwareFile.reset();
    mFirmwareLength = 0;
}
