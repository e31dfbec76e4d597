#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"

#include <vector>

// An object that keeps a stored record as the store protocol has it: a request for it is
// answered with the record (or refused, or left unanswered), a record sent to it replaces it.
// Every other message is kept.
class cStoreTargetStandIn : public cNetObject
{
public:
    enum eAnswer { ANSWER_RECORD, ANSWER_FAIL, ANSWER_NOTHING };

    cStoreTargetStandIn(const char* name, std::vector<UBYTE> record)
        : cNetObject(name, 8, false, false)
        , mRecord(std::move(record))
    {
    }
    ~cStoreTargetStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_SET_CURRENT_STORE) {
            const UBYTE* bytes = message.GetDataBufferPointer();
            mRecord.assign(bytes, bytes + message.GetLength());
            ++mSets;
            return;
        }
        if (message.mMethod != M_ALL_GET_CURRENT_STORE) {
            mOther.push_back(message);
            return;
        }
        ++mRequests;
        if (mAnswer == ANSWER_NOTHING)
            return;
        mMessage.SetLength(UWORD(mRecord.size()));
        if (!mRecord.empty())
            mMessage.SetDataBufferBytes(mRecord.data(), int(mRecord.size()), 0);
        if (mAnswer == ANSWER_RECORD)
            ReplyOK(message);
        else
            ReplyFail(message);
    }

    std::vector<UBYTE> mRecord;
    eAnswer mAnswer = ANSWER_RECORD;
    int mRequests = 0;
    int mSets = 0;
    std::vector<cKVNetMessage> mOther;
};
