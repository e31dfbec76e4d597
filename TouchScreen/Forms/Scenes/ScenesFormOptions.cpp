// The scene manager's Scene Options menu: each scene preference the surface reports moves the
// menu's switch for it.
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Scenes/SceneOptionsMenu.h"

#include <utility>

void cScenesForm::ConnectOptionsMenu()
{
    cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    if (preferences == nullptr)
        return;
    using tChange = void (cPreferencesManagerClient::*)(bool);
    using tShow = void (cScenesForm::*)(bool);
    const std::pair<tChange, tShow> options[] = {
        {&cPreferencesManagerClient::SceneStoreConifmrationChange, &cScenesForm::SceneStoreConifmrationChange},
        {&cPreferencesManagerClient::SceneRecallConifmrationChange, &cScenesForm::SceneRecallConifmrationChange},
        {&cPreferencesManagerClient::SceneDisplayLastRecalledChange, &cScenesForm::SceneDisplayLastRecalledChange},
        {&cPreferencesManagerClient::SceneAutoUpdateChange, &cScenesForm::SceneAutoUpdateChange},
        {&cPreferencesManagerClient::SceneAutoIncrementChange, &cScenesForm::SceneAutoIncrementChange},
        {&cPreferencesManagerClient::SceneMoveCurrentWithEmbeddedChange, &cScenesForm::SceneMoveCurrentWithEmbedded},
        {&cPreferencesManagerClient::SceneGoOnTouchChange, &cScenesForm::SceneGoOnTouchChange},
        {&cPreferencesManagerClient::SceneDisableSurfaceControlsChange,
         &cScenesForm::SceneDisableSurfaceControlsChange},
    };
    for (const auto& option : options)
        connect(preferences, option.first, this, option.second);
}

void cScenesForm::SceneStoreConifmrationChange(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kSceneOverwriteConfirmation, State);
}

void cScenesForm::SceneRecallConifmrationChange(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kSceneRecallConfirmation, State);
}

void cScenesForm::SceneDisplayLastRecalledChange(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kDisplayLastRecalled, State);
}

void cScenesForm::SceneAutoUpdateChange(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kAutoStore, State);
}

void cScenesForm::SceneAutoIncrementChange(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kAutoIncrement, State);
}

void cScenesForm::SceneMoveCurrentWithEmbedded(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kTrackEmbedded, State);
}

void cScenesForm::SceneGoOnTouchChange(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kGoOnTouch, State);
}

void cScenesForm::SceneDisableSurfaceControlsChange(bool State)
{
    mOptionsMenu->ShowState(cSceneOptionsMenu::kDisableSurfaceControls, State);
}
