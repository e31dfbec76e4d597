#pragma once

#include "IPController/Common/IPCtlrManagerBase.h"
#include "KVNet/Core/NetObject.h"

#include <string>
#include <vector>

// A unit's identity object as a remote controller carries it: it answers the type, version, name
// and network requests with what the test set, takes a firmware image block by block, and keeps
// every request it was sent. A request can be made to fail.
class cFakeControllerIdentity : public cNetObject
{
public:
    using cBase = cIPCtlrManagerBase;

    explicit cFakeControllerIdentity(const char* name = "Fake IP Controller Identity")
        : cNetObject(name, 1, false, false)
    {
    }
    ~cFakeControllerIdentity() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        mRequests.push_back(message);
        if (message.mMethod == mFailingMethod && mFailAfter-- <= 0) {
            ReplyFail(message);
            return;
        }
        switch (message.mMethod) {
        case cBase::GET_UNIT_TYPE:
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(mUnitType, 0);
            ReplyOK(message);
            return;
        case cBase::GET_FIRMWARE_VERSION:
            ReplyText(message, mVersion);
            return;
        case cBase::GET_UNIT_NAME:
            ReplyText(message, mName);
            return;
        case cBase::GET_NETWORK_SETTINGS:
            mMessage.SetLength(mNetworkReplyLength);
            if (mNetworkReplyLength >= cBase::kNetworkSettingsLength)
                mNetwork.Pack(mMessage, 0);
            ReplyOK(message);
            return;
        case cBase::FIRMWARE_HEADER:
        case cBase::FIRMWARE_DATA:
            mMessage.SetLength(0);
            ReplyOK(message);
            return;
        default:
            return;
        }
    }

    std::vector<cKVNetMessage> RequestsWithMethod(UWORD method) const
    {
        std::vector<cKVNetMessage> found;
        for (const cKVNetMessage& request : mRequests)
            if (request.mMethod == method)
                found.push_back(request);
        return found;
    }
    std::vector<UWORD> RequestMethods() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& request : mRequests)
            methods.push_back(request.mMethod);
        return methods;
    }

    UBYTE mUnitType = IP_CONTROLLER_TYPE_REMTA;
    std::string mVersion = "V1.20";
    std::string mName = "Remta Stage Left";
    cBase::sNetworkSettings mNetwork{false, 0xC0A80A14, 0xFFFFFF00, 0xC0A80A01};
    UWORD mNetworkReplyLength = cBase::kNetworkSettingsLength;
    // The request of that method fails once mFailAfter earlier ones of it were answered.
    UWORD mFailingMethod = 0;
    int mFailAfter = 0;
    std::vector<cKVNetMessage> mRequests;

private:
    void ReplyText(const cKVNetMessage& request, const std::string& text)
    {
        mMessage.SetLength(UWORD(text.size() + 1));
        mMessage.SetDataBufferString(text.c_str(), 0);
        ReplyOK(request);
    }
};
