#pragma once

#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QString>

class cKeyboardForm;
class cLoginForm;
class cQuickSystemInfo;

// The Home screen's panel: it hosts the system overview and carries out what its buttons and
// notifications ask: Switch User opens a login form; Lock Surface asks, then asks for the current
// user's password (unless the user has none) and locks the surface; Power Down asks and shuts
// the touch screen down, but not in scene preview; a tapped notification leads to its screen.
// It also passes the event logs' news and errors to the overview and the notification indicator.
class cSystemInfoPanel : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 600;
    static constexpr int kLoginWidth = 700;
    static constexpr int kLoginHeight = 500;
    static constexpr int kPasswordLength = 16;

    cSystemInfoPanel(const cControlData& controlData, QWidget* parent);
    ~cSystemInfoPanel() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;

    void NotificationReported(eEventLogSources source, QString text, eScreenState screenState);
    void ErrorReported(eEventLogSources source);
    void ClearErrorNotifications();
    void ShowProblemDeviceStatusPanel();
    void LockSurface();
    void DisplayWrongPasswordPopup();
    void DisplaySurfaceLockPasswordKeyboard();

    cQuickSystemInfo* GetQuickSystemInfo() const { return mQuickSystemInfo; }
    cPopupMessage* GetPowerDownPopup() const { return mPowerDownPopup; }
    cPopupMessage* GetScenePreviewPopup() const { return mScenePreviewPopup; }
    cPopupMessage* GetLockSurfacePopup() const { return mLockSurfacePopup; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cLoginForm* GetLoginForm() const { return mLoginForm; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    bool IsLoginFormOpen() const;
    bool IsPasswordKeyboardOpen() const;

public Q_SLOTS:
    void NotificationClicked(eScreenState state);
    void PowerDownButtonPressed();
    void LockSurfaceButtonPressed();
    void UsersButtonPressed();
    void KeyboardResult(cKeyboardForm* source, eMessageResult result);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    cPopupMessage* MakePopup(const QString& title, const QString& text, eMessageIcon icon,
                             const sButtonDetail* buttons);
    void CloseLoginForm();
    void ClosePasswordKeyboard();

    cQuickSystemInfo* mQuickSystemInfo;
    cPopupMessage* mPowerDownPopup = nullptr;
    cPopupMessage* mScenePreviewPopup = nullptr;
    cPopupMessage* mLockSurfacePopup = nullptr;
    cLoginForm* mLoginForm = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
};
