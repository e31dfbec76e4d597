#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

class cProcessingForm;

// The processing menu: the channel processing form, built with the handler. Asked again for
// its holder, it first has the form show its active tab, which that form builds on first use.
class cProcessingMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "ProcessingFormHolder";

    explicit cProcessingMenuHandler(cMenuHandlerParent* parent);
    ~cProcessingMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;
    cProcessingForm* GetProcessingForm() const { return mForm; }

private:
    void CreateForm();

    // Owned by the holder.
    cProcessingForm* mForm = nullptr;
};
