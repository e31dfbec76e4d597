#include "StageBox/Core/MIDI/SocketMIDIBuffers.h"

#include <QMetaObject>
#include <QObject>

#include <cstring>

cSocketMIDIBuffers::cSocketMIDIBuffers(QObject* socketSide)
    : mSocketSide(socketSide)
{
}

cSocketMIDIBuffers::~cSocketMIDIBuffers() = default;

UWORD cSocketMIDIBuffers::GetData(UBYTE* buffer, UWORD capacity)
{
    if (!mReceiveDataWaiting.load(std::memory_order_acquire) || buffer == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    const int count = mReceiveBuffer.size() < int(capacity) ? mReceiveBuffer.size() : int(capacity);
    std::memcpy(buffer, mReceiveBuffer.constData(), size_t(count));
    mReceiveBuffer.remove(0, count);
    mReceiveDataWaiting.store(!mReceiveBuffer.isEmpty(), std::memory_order_release);
    return UWORD(count);
}

void cSocketMIDIBuffers::SendData(const UBYTE* bytes, UWORD count)
{
    if (bytes == nullptr || count == 0)
        return;
    std::lock_guard<std::mutex> lock(mSendMutex);
    if (mSendBuffer.size() + int(count) > kMaximumSendBuffer)
        mSendOverflow = true;
    else
        mSendBuffer.append(reinterpret_cast<const char*>(bytes), count);
    // Emitted under the mutex, so the socket side cannot be deleted in between; its connection
    // to the send slot is queued, and Qt drops the posted call with the object.
    if (mSocketSide != nullptr && !mWakePending) {
        mWakePending = true;
        QMetaObject::invokeMethod(mSocketSide, "MIDIDataToSend", Qt::DirectConnection);
    }
}

bool cSocketMIDIBuffers::AddReceived(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    if (mReceiveBuffer.size() + bytes.size() > kMaximumReceiveBuffer)
        return false;
    // A copy: appended to an empty buffer, the socket thread's array would be shared with the
    // tick's, and freed by whichever thread lets go of it last.
    mReceiveBuffer.append(bytes.constData(), bytes.size());
    mReceiveDataWaiting.store(!mReceiveBuffer.isEmpty(), std::memory_order_release);
    return true;
}

QByteArray cSocketMIDIBuffers::TakeToSend(bool& overflow)
{
    QByteArray bytes;
    std::lock_guard<std::mutex> lock(mSendMutex);
    bytes.swap(mSendBuffer);
    overflow = mSendOverflow;
    mSendOverflow = false;
    mWakePending = false;
    return bytes;
}

void cSocketMIDIBuffers::DetachSocketSide()
{
    std::lock_guard<std::mutex> lock(mSendMutex);
    mSocketSide = nullptr;
}
