#include "tests/support/RecordingNetObject.h"

#include "KVNet/Core/Syscall.h"

cRecordingNetObject::cRecordingNetObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan)
    : cNetObject(name, numberOfParameters, tickScan, tockScan)
    , mValues(numberOfParameters, 0)
{
}

cRecordingNetObject::~cRecordingNetObject()
{
    Unregister();
}

void cRecordingNetObject::EntrypointMessage(cKVNetMessage& message)
{
    {
        std::lock_guard<std::mutex> locker(mMutex);
        if (mKeepingReceived)
            mReceived.push_back(message);
    }
    if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        return;
    if (IsOwnParameter(message.mMethod)) {
        // A parameter message without payload (an end announced) carries no value to keep.
        if (message.GetLength() > 0) {
            const UWORD value = message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
            std::lock_guard<std::mutex> locker(mMutex);
            mValues[message.mMethod - PARAMETER_BASE] = value;
        }
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cRecordingNetObject::SetKeepingReceived(bool keep)
{
    std::lock_guard<std::mutex> locker(mMutex);
    mKeepingReceived = keep;
}

void cRecordingNetObject::ActionTick()
{
    std::lock_guard<std::mutex> locker(mMutex);
    ++mTicks;
}

void cRecordingNetObject::ActionTock()
{
    std::lock_guard<std::mutex> locker(mMutex);
    ++mTocks;
}

void cRecordingNetObject::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    {
        std::lock_guard<std::mutex> locker(mMutex);
        mTerminations.emplace_back(connectionId, lostComms);
    }
    cNetObject::ConnectionTerminated(connectionId, lostComms);
}

void cRecordingNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(Value(UWORD(sourceMethod - PARAMETER_BASE)), 0);
    SyscallSendMessage(mMessage);
}

void cRecordingNetObject::SetParameter(UWORD index, UWORD value)
{
    cMessagesPollLocker pollLock;
    {
        std::lock_guard<std::mutex> locker(mMutex);
        mValues.at(index) = value;
    }
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = GetHandle();
    message.mDestination = GetHandle();
    message.mMethod = UWORD(PARAMETER_BASE + index);
    message.SetDataBufferUWORD(value, 0);
    InformOtherObjects(message);
}

UWORD cRecordingNetObject::Value(UWORD index) const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mValues.at(index);
}

std::vector<cKVNetMessage> cRecordingNetObject::Received() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mReceived;
}

std::vector<cKVNetMessage> cRecordingNetObject::ReceivedWithMethod(UWORD method) const
{
    std::lock_guard<std::mutex> locker(mMutex);
    std::vector<cKVNetMessage> matching;
    for (const cKVNetMessage& message : mReceived) {
        if (message.mMethod == method)
            matching.push_back(message);
    }
    return matching;
}

int cRecordingNetObject::TickCount() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mTicks;
}

int cRecordingNetObject::TockCount() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mTocks;
}

std::vector<std::pair<UWORD, bool>> cRecordingNetObject::Terminations() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mTerminations;
}

void cRecordingNetObject::ClearReceived()
{
    std::lock_guard<std::mutex> locker(mMutex);
    mReceived.clear();
}
