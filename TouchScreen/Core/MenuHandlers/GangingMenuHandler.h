#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

class cGangingForm;

// The ganging menu; its form is built when the window first asks for it.
class cGangingMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "GangingFormHolder";

    explicit cGangingMenuHandler(cMenuHandlerParent* parent);
    ~cGangingMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateForm();

    // Owned by the holder.
    cGangingForm* mForm = nullptr;
};
