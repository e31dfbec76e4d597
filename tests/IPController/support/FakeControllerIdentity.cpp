#include "tests/IPController/support/FakeControllerIdentity.h"

void cFakeControllerIdentity::EntrypointMessage(cKVNetMessage& message)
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

std::vector<cKVNetMessage> cFakeControllerIdentity::RequestsWithMethod(UWORD method) const
{
    std::vector<cKVNetMessage> found;
    for (const cKVNetMessage& request : mRequests)
        if (request.mMethod == method)
            found.push_back(request);
    return found;
}

std::vector<UWORD> cFakeControllerIdentity::RequestMethods() const
{
    std::vector<UWORD> methods;
    for (const cKVNetMessage& request : mRequests)
        methods.push_back(request.mMethod);
    return methods;
}

void cFakeControllerIdentity::ReplyText(const cKVNetMessage& request, const std::string& text)
{
    mMessage.SetLength(UWORD(text.size() + 1));
    mMessage.SetDataBufferString(text.c_str(), 0);
    ReplyOK(request);
}
