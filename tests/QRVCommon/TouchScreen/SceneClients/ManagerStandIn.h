#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"

#include <initializer_list>
#include <vector>

// A manager of the rack or the surface the clients talk to: records the requests and parameter
// changes that reach it, and sends payloads of the test's choosing on its parameters or to one
// object.
class cManagerStandIn : public cNetObject
{
public:
    cManagerStandIn(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cManagerStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= 0x100 && (message.mMethod < PARAMETER_BASE || IsOwnParameter(message.mMethod)))
            mReceived.push_back(message);
        else
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Publish(UWORD parameter, std::initializer_list<UBYTE> bytes) { Publish(parameter, Payload(bytes)); }
    void Publish(UWORD parameter, const cKVNetMessage& payload)
    {
        PrepareOwnParameterMessage(parameter, payload.GetLength());
        CopyPayload(payload, mMessage);
        InformOtherObjects(mMessage);
    }
    // A command straight to a local object.
    void SendTo(UWORD handle, UWORD method, std::initializer_list<UBYTE> bytes)
    {
        cKVNetMessage message = Payload(bytes);
        message.mConnectionId = 0;
        message.mDestination = handle;
        message.mSource = GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }

    std::vector<cKVNetMessage> ReceivedWithMethod(UWORD method) const
    {
        std::vector<cKVNetMessage> found;
        for (const cKVNetMessage& message : mReceived)
            if (message.mMethod == method)
                found.push_back(message);
        return found;
    }
    std::vector<UWORD> ReceivedMethods() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : mReceived)
            methods.push_back(message.mMethod);
        return methods;
    }

    std::vector<cKVNetMessage> mReceived;

private:
    static cKVNetMessage Payload(std::initializer_list<UBYTE> bytes)
    {
        cKVNetMessage message(UWORD(bytes.size()));
        int offset = 0;
        for (UBYTE byte : bytes)
            message.SetDataBufferUBYTE(byte, offset++);
        return message;
    }
    static void CopyPayload(const cKVNetMessage& from, cKVNetMessage& to)
    {
        for (int offset = 0; offset < from.GetLength(); ++offset)
            to.SetDataBufferUBYTE(from.GetDataBufferUBYTE(offset), offset);
    }
};
