#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/SetupPageTabs.h"

#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QPointer>

class cIPCtlrUIManager;

// The Korvo set-up page: the rack's configuration, audio, talkback, mute groups, signal generator
// and the rack side's IP controllers.
class cKorvoSetupForm : public cFormBase
{
    Q_OBJECT

public:
    enum eSection { SECTION_CONFIG, SECTION_AUDIO, SECTION_TALKBACK, SECTION_MUTE_GROUPS, SECTION_SIGGEN,
                    SECTION_CONTROLLERS };
    enum eConfigTab { CONFIG_MIXER, CONFIG_INPUT_STEREOS, CONFIG_NAME_AND_COLOUR, CONFIG_NETWORK,
                      CONFIG_USER_PROFILES, CONFIG_RF_DEVICES };
    enum eAudioTab { AUDIO_IO_PORT, AUDIO_SYNC, AUDIO_SOURCE_SELECTOR, AUDIO_AMM };
    enum eTalkbackTab { TALKBACK_ASSIGN, TALKBACK_SETTINGS };
    enum eSigGenTab { SIGGEN_ASSIGN, SIGGEN_SETTINGS };
    enum eControllersTab { CONTROLLERS_DEVICE_MANAGER, CONTROLLERS_QUICK_SETUP, CONTROLLERS_ADVANCED,
                           CONTROLLERS_SIMULATOR };
    static constexpr int kMuteGroups = 8;

    cKorvoSetupForm(const cControlData& controlData, QWidget* parent);
    ~cKorvoSetupForm() override;

    // 12 shows Audio Sync; any other state is traced and changes nothing.
    void SetScreenState(eScreenState state);

    // The page's tabs and the forms they host.
    cSetupPageTabs& Tabs() { return mTabs; }
    const cSetupPageTabs& Tabs() const { return mTabs; }

public Q_SLOTS:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);
    void AssignNetworkTabContents();
    void SelectedIPCtlrUnitChanged();

private:
    // One per section, for the section's sub tab on display: its form made (as the tab table
    // says, with no parent) and added as a child form the first time, the tab linked to it, the
    // form loaded onto the pane and made the page's active child. The one mute groups form serves
    // the eight tabs, each setting it to its own group.
    void ShowConfigTab();
    void ShowAudioTab();
    void ShowTalkbackTab();
    void ShowMuteGroupsTab();
    void ShowSigGenTab();
    void ShowIPControllerTab();

    cSetupPageTabs mTabs;
    QPointer<cIPCtlrUIManager> mIPCtlrUIManager;
};
