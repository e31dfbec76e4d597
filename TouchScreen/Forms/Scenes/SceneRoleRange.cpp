#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"

#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"

namespace {

const cUIRoleManager* RoleManager()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetRoleManager() : nullptr;
}

} // namespace

sSceneRoleRange CurrentRoleSceneRange()
{
    sSceneRoleRange range{0, UWORD(kNumberOfUserScenes - 1)};
    if (const cUIRoleManager* roles = RoleManager()) {
        range.mFirst = roles->GetCurrentRoleAllowedScenesStartNumber();
        range.mLast = roles->GetCurrentRoleAllowedScenesEndNumber();
    }
    if (range.mFirst >= kNumberOfUserScenes)
        range.mFirst = 0;
    if (range.mLast >= kNumberOfUserScenes)
        range.mLast = kNumberOfUserScenes - 1;
    return range;
}

bool IsCurrentRole(UBYTE role)
{
    const cUIRoleManager* roles = RoleManager();
    return roles != nullptr && roles->GetCurrentRoleID() == role;
}
