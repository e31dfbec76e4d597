#include "StageBox/Core/Scenes/EmbeddedPatchRecall.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MultiUnitFinder.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr UBYTE kRecordVersion = 1;
const char* const kLocalUnit = "Local Unit";

struct sBoxKind
{
    const char* mFindString;
    UBYTE mBoxType;
};

const sBoxKind kBoxKinds[] = {
    {"Pellix Find", cEmbeddedPatchRecallWorker::BOX_PELLIX},
    {"Tornel Stagebox Find", cEmbeddedPatchRecallWorker::BOX_TORNEL_STAGEBOX},
    {"PNX Find", cEmbeddedPatchRecallWorker::BOX_PNX},
    {"QRV Find", cEmbeddedPatchRecallWorker::BOX_QRV},
};

const char* TargetObjectName(UBYTE boxType)
{
    switch (boxType) {
    case cEmbeddedPatchRecallWorker::BOX_LOCAL:
    case cEmbeddedPatchRecallWorker::BOX_QRV:
        return "StageBox Scene Manager";
    case cEmbeddedPatchRecallWorker::BOX_TORNEL_STAGEBOX:
        return "Stage Box Patch Manager";
    default:
        return "Patch Manager";
    }
}

QList<sUnit> FoundUnits()
{
    cMultiUnitFinder* finder = gMultiUnitFinder;
    return finder != nullptr ? finder->GetFoundUnits() : QList<sUnit>();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The worker

cEmbeddedPatchRecallWorker::cEmbeddedPatchRecallWorker(const char* name, const std::string& address, UBYTE boxType,
                                                       UWORD number, UBYTE role, UWORD delay)
    : cSeekObject(name, 0, true, 0)
    , mBoxType(boxType)
    , mNumber(number)
    , mRole(role)
    , mDelayTicks(int(ULONG(delay) * 50 / 256))
{
    if (boxType == BOX_LOCAL) {
        SeekObject(TargetObjectName(boxType));
    } else {
        char path[128];
        std::snprintf(path, sizeof(path), "%s/%s", address.c_str(), TargetObjectName(boxType));
        SeekObject(path);
    }
}

cEmbeddedPatchRecallWorker::~cEmbeddedPatchRecallWorker()
{
    Unregister();
}

void cEmbeddedPatchRecallWorker::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        mDone = true;
        return;
    }
    mTargetConnectionId = connectionId;
    mTargetHandle = handle;
}

void cEmbeddedPatchRecallWorker::ActionTick()
{
    if (mDone)
        return;
    if (mDelayTicks > 0) {
        --mDelayTicks;
        return;
    }
    if (mTargetHandle == INVALID_HANDLE)
        return;
    SendRecall();
    mDone = true;
}

void cEmbeddedPatchRecallWorker::SendRecall()
{
    switch (mBoxType) {
    case BOX_LOCAL:
    case BOX_QRV:
        AddressMessageTo(mTargetConnectionId, mTargetHandle, UWORD(0x1006 + mRole));
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mNumber, 0);
        break;
    case BOX_PELLIX:
        AddressMessageTo(mTargetConnectionId, mTargetHandle, 0x4002);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mNumber + 1), 0);
        break;
    case BOX_TORNEL_STAGEBOX:
        AddressMessageTo(mTargetConnectionId, mTargetHandle, 0x8000);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mNumber + 1), 0);
        break;
    case BOX_PNX:
        AddressMessageTo(mTargetConnectionId, mTargetHandle, 0x1009);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(UWORD(mNumber + 1), 0);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Box Type");
        return;
    }
    SyscallSendMessage(mMessage);
}

// ---------------------------------------------------------------------------------------------
// The object

cEmbeddedPatchRecall::cEmbeddedPatchRecall()
    : cNetObject("Embedded Scene Recall", 1, true, false)
    , mUnitSource(FoundUnits)
{
}

cEmbeddedPatchRecall::~cEmbeddedPatchRecall()
{
    InformBusy(false);
    mWorkers.clear();
    Unregister();
}

size_t cEmbeddedPatchRecall::GetNumberOfWorkers() const
{
    return mWorkers.size();
}

const cEmbeddedPatchRecallWorker* cEmbeddedPatchRecall::GetWorker(size_t index) const
{
    return index < mWorkers.size() ? mWorkers[index].get() : nullptr;
}

bool cEmbeddedPatchRecall::AnyWorkerActive() const
{
    for (const std::unique_ptr<cEmbeddedPatchRecallWorker>& worker : mWorkers) {
        if (worker)
            return true;
    }
    return false;
}

void cEmbeddedPatchRecall::InformBusy(bool busy)
{
    PrepareOwnParameterMessage(kBusyParameter, 1);
    mMessage.SetDataBufferUBYTE(busy ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cEmbeddedPatchRecall::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kSetSettings:
        if (!message.IsInPayload(0, 5)) {
            DebugErrTrace(TRACE_HERE, "Embedded recall settings of %d bytes", int(message.GetLength()));
            return;
        }
        mNumber = message.GetDataBufferUWORD(0);
        mDelay = message.GetDataBufferUWORD(2);
        mUnitName = std::string(message.GetDataBufferString(4)).substr(0, kMaxUnitNameLength);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(UWORD(mUnitName.size() + 6));
        mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
        mMessage.SetDataBufferUWORD(mNumber, 1);
        mMessage.SetDataBufferUWORD(mDelay, 3);
        mMessage.SetDataBufferString(mUnitName.c_str(), 5);
        ReplyOK(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        StartRecall(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEmbeddedPatchRecall::SetOwnUnitName(const char* name)
{
    const std::string copy = name != nullptr ? name : "";
    mOwnUnitName = [copy] { return copy; };
}

void cEmbeddedPatchRecall::StartRecall(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return;
    }
    // A record cut short, or whose name runs past its end, is refused before it is read.
    if (!message.IsInPayload(1, 5) || std::memchr(message.GetDataBufferPointer() + 5, 0, message.GetLength() - 5) == nullptr) {
        DebugErrTrace(TRACE_HERE, "Embedded recall record of %d bytes is cut short", int(message.GetLength()));
        return;
    }
    const UWORD number = message.GetDataBufferUWORD(1);
    const UWORD delay = message.GetDataBufferUWORD(3);
    const std::string unitName = std::string(message.GetDataBufferString(5)).substr(0, kMaxUnitNameLength);
    const std::string ownUnitName = mOwnUnitName ? mOwnUnitName().substr(0, kMaxUnitNameLength) : std::string();
    if (!ownUnitName.empty() && unitName == ownUnitName)
        return;
    std::string address;
    UBYTE boxType = cEmbeddedPatchRecallWorker::BOX_LOCAL;
    if (unitName == kLocalUnit) {
        address = "127.0.0.1";
    } else {
        bool resolved = false;
        const QList<sUnit> units = mUnitSource ? mUnitSource() : QList<sUnit>();
        for (const sUnit& unit : units) {
            if (unit.mUnitName != QString::fromLocal8Bit(unitName.c_str()))
                continue;
            for (const sBoxKind& kind : kBoxKinds) {
                if (unit.mFindString == QLatin1String(kind.mFindString)) {
                    boxType = kind.mBoxType;
                    address = unit.mHostAddress.toString().toStdString();
                    resolved = true;
                    break;
                }
            }
            if (resolved)
                break;
        }
        if (!resolved)
            return;
    }
    if (!AnyWorkerActive())
        InformBusy(true);
    char name[64];
    std::snprintf(name, sizeof(name), "Embedded Scene Recall Worker %02d", int(mWorkers.size() + 1));
    mWorkers.push_back(std::make_unique<cEmbeddedPatchRecallWorker>(name, address, boxType, number, mRole, delay));
    WakeForTicksFromAnyThread();
}

// Rests while no worker runs; a new worker wakes it.
void cEmbeddedPatchRecall::ActionTick()
{
    if (mWorkers.empty()) {
        RestFromTicks();
        return;
    }
    for (std::unique_ptr<cEmbeddedPatchRecallWorker>& worker : mWorkers) {
        if (worker && worker->IsDone())
            worker.reset();
    }
    while (!mWorkers.empty() && !mWorkers.back())
        mWorkers.pop_back();
    if (mWorkers.empty())
        InformBusy(false);
}

void cEmbeddedPatchRecall::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kBusyParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(AnyWorkerActive() ? 1 : 0, 0);
    SyscallSendMessage(mMessage);
}
