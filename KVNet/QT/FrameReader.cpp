#include "KVNet/QT/FrameReader.h"

#include <utility>

cFrameReader::cFrameReader(tMessageHandler onMessage, tUtilityHandler onUtility)
    : mOnMessage(std::move(onMessage))
    , mOnUtility(std::move(onUtility))
{
}

void cFrameReader::KVNetMessageReceived(cKVNetMessage& message)
{
    if (mOnMessage)
        mOnMessage(message);
}

void cFrameReader::CheckDisconnectMessage(UBYTE* payload, UWORD length)
{
    if (mOnUtility)
        mOnUtility(payload, length);
}
