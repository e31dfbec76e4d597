#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrTexts.h"

#include <QByteArray>
#include <QHostAddress>

#include <cstring>

namespace {

constexpr UWORD kNetworkSettingsAnswerLength = 13;

// A dotted IPv4 address as a number; text that is no IPv4 address gives 0.
ULONG IPv4Number(const QString& text)
{
    return QHostAddress(text).toIPv4Address();
}

} // namespace

cIPCtlrHolderClient::cIPCtlrHolderClient(const char* name, const char* holderPath)
    : cSeekObject(name, 0, false, 0)
{
    SeekObject(holderPath);
}

cIPCtlrHolderClient::~cIPCtlrHolderClient() = default;

void cIPCtlrHolderClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_HANDLE || handle == INVALID_HANDLE)
        return;
    std::lock_guard<std::mutex> lock(mMutex);
    mHolderConnectionId = connectionId;
    mHolderHandle = handle;
    mFound = true;
}

bool cIPCtlrHolderClient::IsHolderFound() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFound;
}

bool cIPCtlrHolderClient::PrepareRequest(cKVNetMessage& message, UWORD method, UWORD length) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mFound)
        return false;
    message.SetLength(length);
    message.mConnectionId = mHolderConnectionId;
    message.mDestination = mHolderHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(UBYTE(mSelectedType), 0);
    message.SetDataBufferUBYTE(mSelectedSlot, 1);
    return true;
}

bool cIPCtlrHolderClient::SelectDevice(eIPControllerManagerType type, UBYTE slot, UWORD method)
{
    if (!IsHolderFound()) {
        DebugErrTrace(TRACE_HERE, "SetSelectedDevice before SeekObject Complete");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mSelectedType = type;
        mSelectedSlot = slot;
    }
    cKVNetMessage message;
    if (!PrepareRequest(message, method, 2))
        return false;
    SyscallSendMessage(message);
    return true;
}

void cIPCtlrHolderClient::DebugErrTraceText(const char* text)
{
    DebugErrTrace(TRACE_HERE, "%s", text);
}

cIPCtlrUINetworkSettingsManager::cIPCtlrUINetworkSettingsManager(const char* name, const char* holderPath)
    : QObject(nullptr)
    , cIPCtlrHolderClient(name, holderPath)
{
}

cIPCtlrUINetworkSettingsManager::~cIPCtlrUINetworkSettingsManager()
{
    Unregister();
}

void cIPCtlrUINetworkSettingsManager::EntrypointMessage(cKVNetMessage& message)
{
    Dispatch(message, [this](cKVNetMessage& answer) { StoreNetworkSettings(answer); },
             "StoreNetworkSettings Failure");
}

bool cIPCtlrUINetworkSettingsManager::SetSelectedDevice(eIPControllerManagerType type, UBYTE slot)
{
    return SelectDevice(type, slot, kSelectDeviceMethod);
}

bool cIPCtlrUINetworkSettingsManager::SetNetworkSettings(bool dhcp, const QString& address, const QString& mask,
                                                         const QString& gateway)
{
    const ULONG values[3] = {IPv4Number(address), IPv4Number(mask), IPv4Number(gateway)};
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDHCP = dhcp;
        mAddress = values[0];
        mMask = values[1];
        mGateway = values[2];
    }
    cKVNetMessage message;
    if (!PrepareRequest(message, kSetNetworkSettingsMethod, 15)) {
        DebugErrTrace(TRACE_HERE, "SetNetworkSettings before SeekObject Complete");
        return false;
    }
    message.SetDataBufferUBYTE(dhcp ? 1 : 0, 2);
    message.SetDataBufferULONG(values[0], 3);
    message.SetDataBufferULONG(values[1], 7);
    message.SetDataBufferULONG(values[2], 11);
    SyscallSendMessage(message);
    return true;
}

void cIPCtlrUINetworkSettingsManager::StoreNetworkSettings(const cKVNetMessage& answer)
{
    if (answer.GetLength() < kNetworkSettingsAnswerLength) {
        DebugErrTrace(TRACE_HERE, "Network settings answer of %d bytes refused", int(answer.GetLength()));
        return;
    }
    const bool dhcp = answer.GetDataBufferUBYTE(0) != 0;
    const ULONG address = answer.GetDataBufferULONG(1);
    const ULONG mask = answer.GetDataBufferULONG(5);
    const ULONG gateway = answer.GetDataBufferULONG(9);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDHCP = dhcp;
        mAddress = address;
        mMask = mask;
        mGateway = gateway;
    }
    Q_EMIT UpdateNetworkSettings(dhcp, QHostAddress(quint32(address)).toString(),
                                 QHostAddress(quint32(mask)).toString(), QHostAddress(quint32(gateway)).toString());
}

bool cIPCtlrUINetworkSettingsManager::GetDHCPEnabled() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDHCP;
}

QString cIPCtlrUINetworkSettingsManager::GetIPAddress() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return QHostAddress(quint32(mAddress)).toString();
}

QString cIPCtlrUINetworkSettingsManager::GetSubnetMask() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return QHostAddress(quint32(mMask)).toString();
}

QString cIPCtlrUINetworkSettingsManager::GetGateway() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return QHostAddress(quint32(mGateway)).toString();
}

cIPCtlrUnitNameNetObject::cIPCtlrUnitNameNetObject(const char* name, const char* holderPath)
    : QObject(nullptr)
    , cIPCtlrHolderClient(name, holderPath)
{
}

cIPCtlrUnitNameNetObject::~cIPCtlrUnitNameNetObject()
{
    Unregister();
}

void cIPCtlrUnitNameNetObject::EntrypointMessage(cKVNetMessage& message)
{
    Dispatch(message, [this](cKVNetMessage& answer) { StoreUnitName(answer); }, "StoreUnitName Failure");
}

bool cIPCtlrUnitNameNetObject::SetSelectedDevice(eIPControllerManagerType type, UBYTE slot)
{
    return SelectDevice(type, slot, kSelectDeviceMethod);
}

bool cIPCtlrUnitNameNetObject::SetUnitName(const QString& name)
{
    const QByteArray text = TerminableLocalText(name, kUnitNameLength);
    cKVNetMessage message;
    if (!PrepareRequest(message, kSetUnitNameMethod, UWORD(text.size() + 3))) {
        DebugErrTrace(TRACE_HERE, "SetUnitName before SeekObject Complete");
        return false;
    }
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(text.constData()), text.size(), 2);
    message.SetDataBufferUBYTE(0, text.size() + 2);
    SyscallSendMessage(message);
    return true;
}

void cIPCtlrUnitNameNetObject::StoreUnitName(const cKVNetMessage& answer)
{
    int offset = 0;
    QString name;
    if (!ReadPayloadText(answer, offset, kUnitNameLength, name)) {
        DebugErrTrace(TRACE_HERE, "Unit name answer without a terminator refused");
        return;
    }
    {
        const QByteArray local = TerminableLocalText(name, kUnitNameLength);
        std::lock_guard<std::mutex> lock(mMutex);
        std::memcpy(mUnitName, local.constData(), size_t(local.size()));
        mUnitName[local.size()] = '\0';
    }
    Q_EMIT UnitNameChanged(name);
}

QString cIPCtlrUnitNameNetObject::GetUnitName() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return QString::fromLocal8Bit(mUnitName);
}

#include "moc_IPCtlrSettingsClients.cpp"
