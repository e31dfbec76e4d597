#include "KVNet/QT/ConnectionBaseQt.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/UtilityPayload.h"

cConnectionBaseQt::cConnectionBaseQt()
{
    connect(this, &cConnectionBaseQt::Send, this, &cConnectionBaseQt::Transmit, Qt::QueuedConnection);
}

cConnectionBaseQt::~cConnectionBaseQt()
{
    QMutexLocker locker(&mTransmitQueueMutex);
    mTransmitQueue.clear();
}

sTransmitFrame cConnectionBaseQt::PackageMessage(const cKVNetMessage& message)
{
    sTransmitFrame frame;
    frame.mLength = message.GetLength() + kMessageFrameOverhead;
    frame.mBuffer = std::make_unique<UBYTE[]>(frame.mLength);
    WriteMessageFrame(message, frame.mBuffer.get());
    return frame;
}

sTransmitFrame cConnectionBaseQt::PackageMessage(const UBYTE* payload, UWORD length)
{
    sTransmitFrame frame;
    frame.mLength = length + kUtilityFrameOverhead;
    frame.mBuffer = std::make_unique<UBYTE[]>(frame.mLength);
    WriteUtilityFrame(payload, length, frame.mBuffer.get());
    return frame;
}

QByteArray cConnectionBaseQt::GetByeMessage()
{
    static const UBYTE kBye[BYE_PAYLOAD_LENGTH] = {'B', 'Y', 'E'};
    const sTransmitFrame frame = PackageMessage(kBye, BYE_PAYLOAD_LENGTH);
    return QByteArray(reinterpret_cast<const char*>(frame.mBuffer.get()), int(frame.mLength));
}

void cConnectionBaseQt::AddMessageToTransmitQueue(const cKVNetMessage& message)
{
    AppendToTransmitQueue(PackageMessage(message));
}

void cConnectionBaseQt::AddMessageToTransmitQueue(const UBYTE* payload, UWORD length)
{
    AppendToTransmitQueue(PackageMessage(payload, length));
}

void cConnectionBaseQt::AppendToTransmitQueue(sTransmitFrame frame)
{
    bool first;
    {
        QMutexLocker locker(&mTransmitQueueMutex);
        mTransmitQueue.push_back(std::move(frame));
        first = mTransmitQueue.size() == 1;
    }
    if (first)
        Q_EMIT Send();
}

bool cConnectionBaseQt::GetNextTransmitQueueItem(sTransmitFrame& frame)
{
    QMutexLocker locker(&mTransmitQueueMutex);
    if (mTransmitQueue.empty())
        return false;
    frame = std::move(mTransmitQueue.front());
    mTransmitQueue.pop_front();
    return true;
}

void cConnectionBaseQt::PostReceivedMessage(cKVNetMessage& message)
{
    // Whatever id the sender gave the frame, here it came over this connection: answers to
    // (mConnectionId, mSource) go back the same way.
    message.mConnectionId = mConnectionId;
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST) {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "Inform list request without its connection word dropped, Length: %d, mConnectionId = %d",
                          int(message.GetLength()), int(mConnectionId));
            return;
        }
        message.SetDataBufferUWORD(mConnectionId, 0);
    }
    if (gRegistryRouter != nullptr)
        gRegistryRouter->PostLocalMessage(message);
}
