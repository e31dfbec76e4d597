#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

class cKorvoSetupForm;

// The rack set-up menu, built when it is first shown or sent a screen state, or made ahead in the
// window's idle time: the page and its Mixer Config tab, the other tabs' forms when they first show.
class cKorvoSetupMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "KorvoSetupFormHolder";

    explicit cKorvoSetupMenuHandler(cMenuHandlerParent* parent);
    ~cKorvoSetupMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;
    cKorvoSetupForm* GetKorvoSetupForm() const { return mForm; }

private:
    void CreateForm();

    // Owned by the holder.
    cKorvoSetupForm* mForm = nullptr;
};
