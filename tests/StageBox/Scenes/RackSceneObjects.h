#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Scenes/StageBoxSceneHost.h"

#include <string>
#include <utility>
#include <vector>

// A rack object of a scene: answers a get-current-store with its status and keeps every
// store-protocol message it is sent, in the order they arrive across all such objects.
class cRackSceneObject : public cNetObject
{
public:
    cRackSceneObject(const char* name, std::vector<UBYTE> status, std::vector<std::string>* arrivals)
        : cNetObject(name, 4, false, false)
        , mStatus(std::move(status))
        , mArrivals(arrivals)
    {
    }
    ~cRackSceneObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        switch (message.mMethod) {
        case M_ALL_GET_CURRENT_STORE:
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
            mReceived.push_back(message);
            if (mSilent)
                return;
            mMessage.SetLength(UWORD(mStatus.size()));
            if (!mStatus.empty())
                mMessage.SetDataBufferBytes(mStatus.data(), int(mStatus.size()), 0);
            ReplyOK(message);
            return;
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            mReceived.push_back(message);
            if (mArrivals != nullptr)
                mArrivals->push_back(GetName());
            return;
        default:
            cNetObject::EntrypointMessage(message);
            return;
        }
    }

    std::vector<UWORD> Methods() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : mReceived)
            methods.push_back(message.mMethod);
        return methods;
    }

    std::vector<UBYTE> mStatus;
    // Never answers, as an object that does not know the store protocol.
    bool mSilent = false;
    std::vector<cKVNetMessage> mReceived;

private:
    std::vector<std::string>* mArrivals;
};

// The rack root as the scene manager sees it: records what it is asked.
class cRecordingSceneHost : public cStageBoxSceneHost
{
public:
    void SetRecallFiltersAndRoleID(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE role) override
    {
        mRecallFilters.push_back(filter);
        mRoles.push_back(role);
    }
    void SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter& filter) override { mUpdateFilters.push_back(filter); }
    void SetScenePreviewMode(bool on) override { mPreviewModes.push_back(on); }
    const char* GetPortBCardObjectName(UBYTE slot) const override
    {
        return slot >= 1 && slot <= 3 && !mCards[slot - 1].empty() ? mCards[slot - 1].c_str() : nullptr;
    }

    std::vector<cStageBoxSceneSafesOrRecallFilter> mRecallFilters;
    std::vector<UBYTE> mRoles;
    std::vector<cStageBoxSceneSafesOrRecallFilter> mUpdateFilters;
    std::vector<bool> mPreviewModes;
    std::string mCards[3];
};
