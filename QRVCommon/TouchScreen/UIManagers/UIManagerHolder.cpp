#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIConfigurationNames.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

namespace {
cUIManagerHolder* sHolder = nullptr;
cUIConfigurationNames* sConfigurationNames = nullptr;
} // namespace

cUIManagerHolder::cUIManagerHolder()
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->Init();
}

cUIManagerHolder::~cUIManagerHolder()
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->CleanUp();
}

void cUIManagerHolder::SetConfigurationNames(cUIConfigurationNames* names)
{
    sConfigurationNames = names;
}

void cUIManagerHolder::InitialEnquiryComplete()
{
    ++mInitialEnquiries;
    if (sConfigurationNames == nullptr)
        return;
    sConfigurationNames->InputConfigurationChanged();
    sConfigurationNames->MixerConfigurationChanged();
}

void cUIManagerHolder::NewInputConfiguration()
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->InputConfigurationChanged();
}

void cUIManagerHolder::NewMixerConfiguration(bool)
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->MixerConfigurationChanged();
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
