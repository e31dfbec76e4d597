#pragma once

#include "TouchScreen/Core/Common/FormContextMenu.h"

#include <array>

class cPermissionBlockingWidget;
class cPreferencesManagerClient;
class cSwitchWidget;

// The scene manager's "Scene Options" set-up menu: eight switches, each a view of one scene
// preference of the surface's preferences manager through the preferences client. A press sets
// the preference; a change from anywhere else moves the switch, and the client sends no value it
// already holds, so the two ways do not echo. Users without "Scene Edit" see them covered.
class cSceneOptionsMenu : public cFormContextMenu
{
    Q_OBJECT

public:
    static constexpr int kSwitchCount = 8;

    explicit cSceneOptionsMenu(cFormBase* form);
    ~cSceneOptionsMenu() override;

    // In the order of the menu: the top row left to right, then the bottom row.
    cSwitchWidget* GetSwitch(int index) const;
    cPermissionBlockingWidget* GetBlock(int index) const;

public Q_SLOTS:
    void SceneStoreConifmrationChange(bool State);
    void SceneRecallConifmrationChange(bool State);
    void SceneDisplayLastRecalledChange(bool State);
    void SceneAutoUpdateChange(bool State);
    void SceneAutoIncrementChange(bool State);
    void SceneMoveCurrentWithEmbedded(bool State);
    void SceneGoOnTouchChange(bool State);
    void SceneDisableSurfaceControlsChange(bool State);

private:
    void CreateSwitches();
    void ConnectPreferences(cPreferencesManagerClient* preferences);

    std::array<cSwitchWidget*, kSwitchCount> mSwitches{};
    std::array<cPermissionBlockingWidget*, kSwitchCount> mBlocks{};
};
