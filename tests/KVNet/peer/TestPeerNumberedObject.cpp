#include "tests/KVNet/peer/TestPeerNumberedObject.h"

#include <chrono>

cTestPeerNumberedObject::cTestPeerNumberedObject(const char* name, int microsecondsPerMessage)
    : cNetObject(name, 1, false, false)
    , mMicrosecondsPerMessage(microsecondsPerMessage)
    , mNumber(kPayloadBytes)
{
    for (UWORD i = 0; i < kPayloadBytes; ++i)
        mNumber.SetDataBufferUBYTE(0, i);
}

cTestPeerNumberedObject::~cTestPeerNumberedObject()
{
    Unregister();
}

void cTestPeerNumberedObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kNumberParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A sleep that short lasts far longer than asked; the work is spent on the spot.
    const auto done = std::chrono::steady_clock::now() + std::chrono::microseconds(mMicrosecondsPerMessage);
    while (std::chrono::steady_clock::now() < done) {
    }
    if (message.GetLength() < 4 || message.GetDataBufferULONG(0) != mReceived.load())
        ++mGaps;
    ++mReceived;
}

void cTestPeerNumberedObject::SendNumbers(ULONG count)
{
    mNumber.mConnectionId = LOCAL_CONNECTION_ID;
    mNumber.mDestination = GetHandle();
    mNumber.mSource = GetHandle();
    mNumber.mMethod = kNumberParameter;
    for (ULONG i = 0; i < count; ++i) {
        mNumber.SetDataBufferULONG(mNextToSend++, 0);
        InformOtherObjects(mNumber);
    }
}
