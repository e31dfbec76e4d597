#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPoint>

class cImageWidget;
class cLoginForm;
class cSwitchWidget;

// The form every touch screen shows while the control surface is locked: the lock picture and,
// on settings and unified screens, "Unlock Surface". A user without a password unlocks at once;
// otherwise the login form opens over the picture and any user's login unlocks. The window shows
// and hides the form as the surface reports its lock; the form follows.
class cSurfaceLockForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kLoginWidth = 700;
    static constexpr int kLoginHeight = 500;

    cSurfaceLockForm(const cControlData& controlData, QWidget* parent);
    ~cSurfaceLockForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;

    cImageWidget* GetBackgroundImage() const { return mBackgroundImage; }
    cSwitchWidget* GetUnlockButton() const { return mUnlockButton; }
    cLoginForm* GetLoginForm() const { return mLoginForm; }
    bool IsBackgroundShown() const { return mBackgroundShown; }
    bool IsLoginShown() const { return mLoginShown; }
    bool IsLoginPending() const { return mLoginPending; }

public Q_SLOTS:
    void ExternalCloseRequest(QPoint position);
    void UnlockSurfaceButtonPressed();
    void UserLogin();

private:
    void CreateUI();
    void ShowLogin();
    void HideLogin();

    // Made without a parent: the window's global layer holds it while shown.
    cImageWidget* mBackgroundImage = nullptr;
    cSwitchWidget* mUnlockButton = nullptr;
    cLoginForm* mLoginForm = nullptr;
    bool mBackgroundShown = false;
    bool mLoginShown = false;
    bool mLoginPending = false;
};
