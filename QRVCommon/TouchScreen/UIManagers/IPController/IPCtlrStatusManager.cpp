#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrTexts.h"

#include <QMetaType>

namespace {

constexpr UWORD kFirstRemvoStatus = 0x1010;
constexpr UWORD kFirstRemkoStatus = 0x1020;
constexpr UWORD kFirstRemgoStatus = 0x1030;

} // namespace

UWORD cIPCtlrStatusManager::GetNumberOfSlots(eIPControllerManagerType type)
{
    switch (type) {
    case IP_CONTROLLER_REMTA:
    case IP_CONTROLLER_REMVO:
    case IP_CONTROLLER_REMKO:
        return 16;
    case IP_CONTROLLER_GPIO_UNIT:
        return 8;
    }
    return 0;
}

cIPCtlrStatusManager::cIPCtlrStatusManager(const char* name, const char* holderPath)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, false, false)
{
    // The forms take the changes queued, from the syscall thread.
    qRegisterMetaType<eIPControllerManagerType>("eIPControllerManagerType");
    qRegisterMetaType<UWORD>("UWORD");
    CreateAssignments(holderPath);
}

cIPCtlrStatusManager::~cIPCtlrStatusManager()
{
    Unregister();
}

void cIPCtlrStatusManager::CreateAssignments(const char* holderPath)
{
    // The controllers' status is their holder's.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfParameters);
    for (UWORD i = 0; i < kNumberOfParameters; ++i)
        CreateAssignmentsUtility(holderPath, UWORD(PARAMETER_BASE + i), GetName(), UWORD(PARAMETER_BASE + i), false, 0,
                                 1);
}

void cIPCtlrStatusManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE && method < kFirstRemvoStatus)
        StoreStatus(IP_CONTROLLER_REMTA, UWORD(method - PARAMETER_BASE), message);
    else if (method >= kFirstRemvoStatus && method < kFirstRemkoStatus)
        StoreStatus(IP_CONTROLLER_REMVO, UWORD(method - kFirstRemvoStatus), message);
    else if (method >= kFirstRemkoStatus && method < kFirstRemgoStatus)
        StoreStatus(IP_CONTROLLER_REMKO, UWORD(method - kFirstRemkoStatus), message);
    else if (method >= kFirstRemgoStatus && method < PARAMETER_BASE + kNumberOfParameters)
        StoreStatus(IP_CONTROLLER_GPIO_UNIT, UWORD(method - kFirstRemgoStatus), message);
    else
        cNetObject::EntrypointMessage(message);
}

void cIPCtlrStatusManager::StoreStatus(eIPControllerManagerType type, UWORD slot, cKVNetMessage& message)
{
    if (GetNumberOfSlots(type) == 0) {
        DebugErrTrace(TRACE_HERE, "Unhandled eIPControllerManagerType %d", int(type));
        return;
    }
    sIPStatus status;
    QString hostName;
    QString unitName;
    int next = 2;
    if (message.GetLength() < 4 || !ReadPayloadText(message, next, sIPStatus::kTextLength, hostName)
        || !ReadPayloadText(message, next, sIPStatus::kTextLength, unitName)) {
        DebugErrTrace(TRACE_HERE, "IP controller status of %d bytes refused", int(message.GetLength()));
        return;
    }
    status.mConnectionState = eIPConnectionState(message.GetDataBufferUBYTE(0));
    status.mError = message.GetDataBufferUBYTE(1) != 0;
    status.mTargetHostName = hostName;
    status.mUnitName = unitName;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mHolderFound) {
            mHolderConnectionId = message.mConnectionId;
            mHolderHandle = message.mSource;
            mHolderFound = true;
        }
        sIPStatus* stored = FindStatus(type, slot);
        if (stored == nullptr)
            return;
        *stored = status;
    }
    Q_EMIT IPCtlrStatusChanged(type, slot);
}

sIPStatus* cIPCtlrStatusManager::FindStatus(eIPControllerManagerType type, UWORD slot)
{
    if (slot >= GetNumberOfSlots(type))
        return nullptr;
    switch (type) {
    case IP_CONTROLLER_REMTA:
        return &mRemta[slot];
    case IP_CONTROLLER_REMVO:
        return &mRemvo[slot];
    case IP_CONTROLLER_REMKO:
        return &mRemko[slot];
    case IP_CONTROLLER_GPIO_UNIT:
        return &mRemgo[slot];
    }
    return nullptr;
}

const sIPStatus* cIPCtlrStatusManager::FindStatus(eIPControllerManagerType type, UWORD slot) const
{
    return const_cast<cIPCtlrStatusManager*>(this)->FindStatus(type, slot);
}

sIPStatus cIPCtlrStatusManager::GetIPStatus(eIPControllerManagerType type, UWORD slot) const
{
    if (GetNumberOfSlots(type) == 0) {
        DebugErrTrace(TRACE_HERE, "Unhandled eIPControllerManagerType %d", int(type));
        return sIPStatus{};
    }
    std::lock_guard<std::mutex> lock(mMutex);
    const sIPStatus* status = FindStatus(type, slot);
    return status != nullptr ? *status : sIPStatus{};
}

bool cIPCtlrStatusManager::IsIPControllerNameCurrentlyInUse(const QString& name) const
{
    for (int type = IP_CONTROLLER_REMTA; type <= IP_CONTROLLER_GPIO_UNIT; ++type)
        if (GetIndexOfIPControllerName(eIPControllerManagerType(type), name) >= 0)
            return true;
    return false;
}

int cIPCtlrStatusManager::GetIndexOfIPControllerName(eIPControllerManagerType type, const QString& name) const
{
    const UWORD slots = GetNumberOfSlots(type);
    if (slots == 0) {
        DebugErrTrace(TRACE_HERE, "Unhandled eIPControllerManagerType %d", int(type));
        return -1;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    for (UWORD slot = 0; slot < slots; ++slot) {
        const sIPStatus* status = FindStatus(type, slot);
        if (status->mTargetHostName == name || status->mUnitName == name)
            return slot;
    }
    return -1;
}

bool cIPCtlrStatusManager::AssignUnitToSlot(eIPControllerManagerType type, UBYTE slot, const QString& hostName)
{
    UWORD connectionId = INVALID_HANDLE;
    UWORD handle = INVALID_HANDLE;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mHolderFound) {
            DebugErrTrace(TRACE_HERE, "AssignUnitToSlot Called Before Target IPCtlrManager Found");
            return false;
        }
        connectionId = mHolderConnectionId;
        handle = mHolderHandle;
    }
    const QByteArray text = hostName.toLocal8Bit();
    cKVNetMessage message(UWORD(text.size() + 3));
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = kAssignUnitMethod;
    message.SetDataBufferUBYTE(UBYTE(type), 0);
    message.SetDataBufferUBYTE(slot, 1);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(text.constData()), text.size(), 2);
    message.SetDataBufferUBYTE(0, text.size() + 2);
    SyscallSendMessage(message);
    return true;
}

#include "moc_IPCtlrStatusManager.cpp"
