#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QMetaType>

#include <cstdio>

namespace {

QByteArray SurfaceObjectPath()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    QByteArray path = surface != nullptr ? QByteArray(surface->GetUnitPrefix()) : QByteArray();
    return path + cCustomMeteringManagerClient::kSurfaceObjectName;
}

} // namespace

cCustomMeteringManagerClient::cCustomMeteringManagerClient()
    : QObject(nullptr)
    , cSeekObject(kObjectName, kNumberOfViews, false, 0)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<tCustomMeterSet>("QList<QList<sChannelStripKey> >");
    // Views decoded on the syscall thread are stored and announced on the main thread.
    connect(this, &cCustomMeteringManagerClient::PrivateCustomMeteringSet, this,
            &cCustomMeteringManagerClient::NewCustomMeteringSet, Qt::QueuedConnection);
    CreateAssignments();
}

cCustomMeteringManagerClient::~cCustomMeteringManagerClient()
{
    Unregister();
}

void cCustomMeteringManagerClient::InstallInUIManagerHolder()
{
    // Made and destroyed under the messages-poll lock, as every net object off the syscall thread.
    cUIManagerHolder::SetCustomMeteringClientMaker([] {
        cMessagesPollLocker lock;
        return std::shared_ptr<cCustomMeteringManagerClient>(new cCustomMeteringManagerClient,
                                                             [](cCustomMeteringManagerClient* client) {
                                                                 cMessagesPollLocker deleting;
                                                                 delete client;
                                                             });
    });
}

void cCustomMeteringManagerClient::CreateAssignments()
{
    const QByteArray path = SurfaceObjectPath();
    SeekObject(path.constData());
    // The views are the surface's.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfViews);
    for (UWORD i = 0; i < kNumberOfViews; ++i)
        CreateAssignmentsUtility(path.constData(), UWORD(PARAMETER_BASE + i), GetName(), UWORD(PARAMETER_BASE + i),
                                 false, 0, 1);
}

void cCustomMeteringManagerClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::mutex> lock(mAddressMutex);
    mConnectionId = connectionId;
    mHandle = handle;
}

void cCustomMeteringManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + kNumberOfViews)
        GetCustomeMetersFromMessage(message, UBYTE(method - PARAMETER_BASE));
    else
        cSeekObject::EntrypointMessage(message);
}

tCustomMeterSet cCustomMeteringManagerClient::GetCustomMeteringSet(UBYTE index) const
{
    return index < kNumberOfViews ? mSets[index] : tCustomMeterSet();
}

bool cCustomMeteringManagerClient::AddCustomeMetersToMessage(cKVNetMessage& message, const tCustomMeterSet& strips)
{
    int keys = 0;
    for (const QList<sChannelStripKey>& row : strips) {
        if (row.size() > kMaximumCount)
            return false;
        keys += row.size();
    }
    if (strips.size() > kMaximumCount || keys > kMaximumCount)
        return false;
    message.SetLength(UWORD(1 + strips.size() + 2 * keys));
    int offset = 0;
    message.SetDataBufferUBYTE(UBYTE(strips.size()), offset++);
    for (const QList<sChannelStripKey>& row : strips) {
        message.SetDataBufferUBYTE(UBYTE(row.size()), offset++);
        for (const sChannelStripKey& key : row) {
            message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), offset++);
            message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, offset++);
        }
    }
    return true;
}

bool cCustomMeteringManagerClient::ReadCustomMeters(const cKVNetMessage& message, tCustomMeterSet& strips)
{
    strips.clear();
    const int length = int(message.GetLength());
    if (length < 1)
        return false;
    int offset = 0;
    const int rows = message.GetDataBufferUBYTE(offset++);
    for (int r = 0; r < rows; ++r) {
        if (offset >= length)
            return false;
        const int keys = message.GetDataBufferUBYTE(offset++);
        if (offset + 2 * keys > length)
            return false;
        QList<sChannelStripKey> row;
        for (int k = 0; k < keys; ++k) {
            sChannelStripKey key;
            key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(offset++));
            key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(offset++);
            row.append(key);
        }
        strips.append(row);
    }
    return true;
}

void cCustomMeteringManagerClient::GetCustomeMetersFromMessage(cKVNetMessage& message, unsigned char index)
{
    tCustomMeterSet strips;
    if (!ReadCustomMeters(message, strips)) {
        DebugErrTrace(TRACE_HERE, "Custom metering set %d of %d bytes runs past its end", int(index),
                      int(message.GetLength()));
        return;
    }
    Q_EMIT PrivateCustomMeteringSet(strips, index);
}

void cCustomMeteringManagerClient::SetCustomMetering(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex >= kNumberOfViews) {
        DebugErrTrace(TRACE_HERE, "Invalid Custom Metering index: %d", int(CustomViewIndex));
        return;
    }
    cKVNetMessage message;
    {
        std::lock_guard<std::mutex> lock(mAddressMutex);
        if (mConnectionId == INVALID_HANDLE || mHandle == INVALID_HANDLE) {
            DebugErrTrace(TRACE_HERE, "Custom metering set %d dropped: the surface's manager is not found yet",
                          int(CustomViewIndex));
            return;
        }
        message.mConnectionId = mConnectionId;
        message.mDestination = mHandle;
    }
    message.mSource = GetHandle();
    message.mMethod = UWORD(kSetViewMethod + CustomViewIndex);
    if (!AddCustomeMetersToMessage(message, Strips)) {
        DebugErrTrace(TRACE_HERE, "Custom metering set %d has more than %d rows or strips", int(CustomViewIndex),
                      kMaximumCount);
        return;
    }
    SyscallSendMessage(message);
}

void cCustomMeteringManagerClient::NewCustomMeteringSet(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex >= kNumberOfViews) {
        DebugErrTrace(TRACE_HERE, "Invalid Custom Metering index: %d", int(CustomViewIndex));
        return;
    }
    mSets[CustomViewIndex] = Strips;
    Q_EMIT CustomMeteringChanged(Strips, CustomViewIndex);
}

#include "moc_CustomMeteringManagerClient.cpp"
