#pragma once

#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QPointer>

#include <QString>
#include <QWidget>

// The touch-screen dialog, designed for 1024 x 768 and scaled by the screen scaling factor. Its
// forms are not built yet: it shows which of its screens it is on (the unconnected, connecting,
// connection-failed and lost-communications screens, then the user interface) so that the shell
// around it can be seen to drive it.
class cLayeredWidgetLayout;

class cUserInterfaceDialog : public QWidget, public cMenuHandlerParent, public cUserInterfaceDialogBase
{
    Q_OBJECT

public:
    // The editor passes the unified screen and control flags 2.
    cUserInterfaceDialog(eTouchScreenType type, int controlFlags, QWidget* parent);
    ~cUserInterfaceDialog() override;

    eTouchScreenType GetTouchScreenType() const { return mType; }
    int GetControlFlags() const { return mControlFlags; }
    // What the dialog shows now, as its screen's title.
    const QString& GetScreenText() const { return mScreenText; }
    bool IsScreenTransitionDisabled() const { return mScreenTransitionDisabled; }

    // Both sides answered: the full user interface.
    void InitialEnquiryComplete();
    void ShowCancelConnectionScreen();
    void ShowConnectingToKorvoScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType);
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToKorvo);
    void DisableScreenTransition(bool disable, bool immediately);

    // Form positions: the holder shown at the position hears AboutToHideForm and is hidden, then
    // the new one is placed at the position's corner, hears AboutToShowForm and is shown.
    void ShowForm(cFormHolder* holder, eFormPosition position) override;
    void HideForm(eFormPosition position);
    cFormHolder* GetShownHolder(eFormPosition position) const;
    // The window's global layer, above every form.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override;
    void PublicRemoveFromGlobalLayer(QWidget* widget) override;
    cLayeredWidgetLayout* GetGlobalLayout() const { return mGlobalLayout; }
    // The dialog has no help viewer yet.
    void HideHelp() override {}
    void SetTFTState(eTFTSwitchStates state) override { mTFTState = state; }
    eTFTSwitchStates GetTFTState() const override { return mTFTState; }
    void SetScreenState(eScreenState state) override { mScreenState = state; }
    eScreenState GetScreenState() const { return mScreenState; }
    bool IsShuttingDown() const { return mShuttingDown; }

Q_SIGNALS:
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();
    void RemoteConnectionStateChanging();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ShowScreen(const QString& text);

    eTouchScreenType mType;
    int mControlFlags;
    QString mScreenText;
    bool mScreenTransitionDisabled = false;
    // The forms' area, the base of the global layered layout.
    QWidget* mFormArea = nullptr;
    cLayeredWidgetLayout* mGlobalLayout = nullptr;
    QPointer<cFormHolder> mShownHolders[FORM_POSITION_COUNT];
    eTFTSwitchStates mTFTState = TFT_STATE_OUTPUTS;
    eScreenState mScreenState = eScreenState(0);
    bool mShuttingDown = false;
};
