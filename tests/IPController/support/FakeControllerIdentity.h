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

    void EntrypointMessage(cKVNetMessage& message) override;

    std::vector<cKVNetMessage> RequestsWithMethod(UWORD method) const;
    std::vector<UWORD> RequestMethods() const;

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
    void ReplyText(const cKVNetMessage& request, const std::string& text);
};
