#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

namespace {
cUIManagerHolder* sHolder = nullptr;
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    if (sHolder == nullptr)
        sHolder = new cUIManagerHolder;
    return sHolder;
}

void cUIManagerHolder::DeleteInstance()
{
    delete sHolder;
    sHolder = nullptr;
}

cUIUserProfileManager* cUIManagerHolder::GetUserProfileManager() const
{
    return mUserProfileManager;
}

void cUIManagerHolder::SetUserProfileManager(cUIUserProfileManager* manager)
{
    mUserProfileManager = manager;
}

cSceneManagerIntermediateClient* cUIManagerHolder::GetSceneManagerIntermediateClient() const
{
    return mSceneClient;
}

void cUIManagerHolder::SetSceneManagerIntermediateClient(cSceneManagerIntermediateClient* client)
{
    mSceneClient = client;
}
