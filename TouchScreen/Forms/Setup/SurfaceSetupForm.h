#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/SetupPageTabs.h"

#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QPointer>

class cBrightnessSetupForm;
class cIPCtlrUIManager;

// The Surface set-up page: the surface's controls, audio, network and the surface side's IP
// controllers.
class cSurfaceSetupForm : public cFormBase
{
    Q_OBJECT

public:
    enum eSection { SECTION_CONTROL, SECTION_AUDIO, SECTION_CONFIG, SECTION_CONTROLLERS };
    enum eControlTab { CONTROL_STRIP_ASSIGN, CONTROL_SOFTKEYS, CONTROL_SURFACE_PREFS, CONTROL_DIMMER,
                       CONTROL_DCA_SPILLS };
    enum eAudioTab { AUDIO_PAFL, AUDIO_IO_PORT, AUDIO_SYNC, AUDIO_METERING_BALLISTICS };
    enum eConfigTab { CONFIG_NETWORK };
    enum eControllersTab { CONTROLLERS_DEVICE_MANAGER, CONTROLLERS_QUICK_SETUP, CONTROLLERS_ADVANCED,
                           CONTROLLERS_SIMULATOR };

    cSurfaceSetupForm(const cControlData& controlData, QWidget* parent);
    ~cSurfaceSetupForm() override;

    // 1 Dimmer, 9 Strip Assign, 13 Audio Sync, 14 SoftKeys; 0 (USB audio, which this page has no
    // tab for) and any other state are traced and change nothing.
    void SetScreenState(eScreenState state);
    // Makes the dimmer form if need be, without showing it, and has it connect the touch-screen
    // brightness control.
    void ConnectTFTBrightnessControl();

    // What the page was told, for the shell's tests; -1 until a state arrives.
    int LastScreenState() const { return mLastScreenState; }
    int BrightnessConnectCount() const { return mBrightnessConnectCount; }
    cBrightnessSetupForm* GetBrightnessForm() const;

    // The page's tabs and the forms they host.
    cSetupPageTabs& Tabs() { return mTabs; }
    const cSetupPageTabs& Tabs() const { return mTabs; }

public Q_SLOTS:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);
    void AssignNetworkTabContents();
    void SelectedIPCtlrUnitChanged();

private:
    // One per section, for the section's sub tab on display: its form made (with no parent) and
    // added as a child form the first time, the tab linked to it, the form loaded onto the pane
    // and made the page's active child.
    void ShowControlTab();
    void ShowAudioTab();
    void ShowConfigTab();
    void ShowIPControllerTab();

    cSetupPageTabs mTabs;
    QPointer<cIPCtlrUIManager> mIPCtlrUIManager;
    int mLastScreenState = -1;
    int mBrightnessConnectCount = 0;
};
