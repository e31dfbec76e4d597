#pragma once

#include "TouchScreen/Core/Common/FormContextMenu.h"

#include <array>

class cPermissionBlockingWidget;
class cPreferencesManagerClient;
class cSwitchWidget;

// The scene manager's "Scene Options" set-up menu: eight switches, each a view of one scene
// preference of the surface's preferences manager through the preferences client. A press sets
// the preference; a change from anywhere else reaches the scene manager form, which moves the
// switch, and the client sends no value it already holds, so the two ways do not echo. Users
// without "Scene Edit" see them covered.
class cSceneOptionsMenu : public cFormContextMenu
{
    Q_OBJECT

public:
    // The switches in the order of the menu: the top row left to right, then the bottom row.
    enum eOption
    {
        kSceneOverwriteConfirmation,
        kSceneRecallConfirmation,
        kDisplayLastRecalled,
        kDisableSurfaceControls,
        kAutoStore,
        kTrackEmbedded,
        kAutoIncrement,
        kGoOnTouch,
        kSwitchCount
    };

    explicit cSceneOptionsMenu(cFormBase* form);
    ~cSceneOptionsMenu() override;

    cSwitchWidget* GetSwitch(int index) const;
    cPermissionBlockingWidget* GetBlock(int index) const;
    // Sets the switch to the preference's state, 1 or 0.
    void ShowState(eOption option, bool state);

private:
    void CreateSwitches();
    void ConnectPreferences(cPreferencesManagerClient* preferences);

    std::array<cSwitchWidget*, kSwitchCount> mSwitches{};
    std::array<cPermissionBlockingWidget*, kSwitchCount> mBlocks{};
};
