#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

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
