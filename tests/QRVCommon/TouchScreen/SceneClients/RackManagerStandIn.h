#pragma once

#include "KVNet/Core/NetObject.h"

#include <initializer_list>
#include <vector>

// A rack manager the clients link to: records what reaches it and publishes payloads of the
// test's choosing on its parameters.
class cRackManagerStandIn : public cNetObject
{
public:
    cRackManagerStandIn(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cRackManagerStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod))
            mReceived.push_back(message);
        else
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Publish(UWORD parameter, std::initializer_list<UBYTE> bytes)
    {
        PrepareOwnParameterMessage(parameter, UWORD(bytes.size()));
        int offset = 0;
        for (UBYTE byte : bytes)
            mMessage.SetDataBufferUBYTE(byte, offset++);
        InformOtherObjects(mMessage);
    }

    std::vector<cKVNetMessage> ReceivedWithMethod(UWORD method) const
    {
        std::vector<cKVNetMessage> found;
        for (const cKVNetMessage& message : mReceived)
            if (message.mMethod == method)
                found.push_back(message);
        return found;
    }

    std::vector<cKVNetMessage> mReceived;
};
