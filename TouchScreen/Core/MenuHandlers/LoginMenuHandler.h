#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"

class cFormBase;

// The full-screen form shown while a login is pending: the login form on settings and unified
// screens, the splash picture on processing and external screens.
class cLoginMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kLoginHolderName = "LoginFormHolder";
    static constexpr const char* kBlankHolderName = "BlankLoginFormHolder";
    static constexpr const char* kSplashPicture = "://Backgrounds/Splash screen.png";

    explicit cLoginMenuHandler(cMenuHandlerParent* parent);
    ~cLoginMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

    cFormBase* GetLoginForm() const { return mForm; }

private:
    void CreateForm();

    // Owned by the holder.
    cFormBase* mForm = nullptr;
};
