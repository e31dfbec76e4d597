#include "TouchScreen/Forms/Processing/DirectOutSourcePoint.h"

#include "KVNet/Core/KVNetMessage.h"

bool cDirectOutSourcePoint::Receive(const cKVNetMessage& message)
{
    if (message.GetLength() < 1)
        return false;
    mPoint = message.GetDataBufferUBYTE(0);
    return true;
}
