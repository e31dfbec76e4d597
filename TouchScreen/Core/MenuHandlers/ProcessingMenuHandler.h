#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

class cProcessingForm;

// The processing menu: the channel processing form, built when the menu is first shown or sent a
// screen state, or made ahead in the window's idle time. Asked again for its holder, it first has
// the form show its active tab, which that form builds on first use.
// Tab requests from the window reach the form only while it is visible.
class cProcessingMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler, public cProcessingTabMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "ProcessingFormHolder";

    explicit cProcessingMenuHandler(cMenuHandlerParent* parent);
    ~cProcessingMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;
    // Each first lets the form show its active tab, then asks it only while it is visible.
    void ChangeProccessingTab(eProcessingState state) override;
    void TryToTFTConnectFilter(bool lpf) override;
    cProcessingForm* GetProcessingForm() const { return mForm; }

private:
    void CreateForm();
    // The form of the current holder (the active tab shown first) when it is visible, else null.
    cProcessingForm* VisibleForm();

    // Owned by the holder.
    cProcessingForm* mForm = nullptr;
};
