#pragma once

#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

// The touch-screen dialog, designed for 1024 x 768 and scaled by the screen scaling factor. Its
// forms are not built yet: it shows which of its screens it is on (the unconnected, connecting,
// connection-failed and lost-communications screens, then the user interface) so that the shell
// around it can be seen to drive it.
class cUserInterfaceDialog : public QWidget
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
};
