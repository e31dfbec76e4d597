#pragma once

#include "KVNet/Core/NetObject.h"
#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"

#include <string>

// A manager holder: answers a target host name request with the name of that kind and slot
// (unless told to answer only so many), and keeps every name it is sent.
class cHolderStandIn : public cNetObject
{
public:
    explicit cHolderStandIn(const std::string& name) : cNetObject(name.c_str(), 0, false, false) {}
    ~cHolderStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.GetLength() < 2) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const int index = message.GetDataBufferUBYTE(0) * 16 + message.GetDataBufferUBYTE(1);
        if (message.mMethod == cIPCtlrArchiverRestorer::kSetTargetHostName) {
            mNames[index] = reinterpret_cast<const char*>(message.GetDataBufferPointer() + 2);
            ++mSets;
            return;
        }
        if (message.mMethod != cIPCtlrArchiverRestorer::kGetTargetHostName || mAnswers == 0)
            return;
        --mAnswers;
        mMessage.SetLength(UWORD(mNames[index].size() + 1));
        mMessage.SetDataBufferString(mNames[index].c_str(), 0);
        ReplyOK(message);
    }

    std::string mNames[64];
    int mSets = 0;
    int mAnswers = 1000;
};
