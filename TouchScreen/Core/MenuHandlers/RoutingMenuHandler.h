#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

class cRoutingForm;

// The routing menu, built when it is first shown or made ahead in the window's idle time.
class cRoutingMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "RoutingFormHolder";

    explicit cRoutingMenuHandler(cMenuHandlerParent* parent);
    ~cRoutingMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateRoutingForm();

    // Owned by the holder.
    cRoutingForm* mForm = nullptr;
};
