#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

class cParentMeteringForm;

// The metering menu; its form is built when the window first asks for it.
class cMeteringMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "MeteringFormHolder";

    explicit cMeteringMenuHandler(cMenuHandlerParent* parent);
    ~cMeteringMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateMeteringForm();

    // Owned by the holder.
    cParentMeteringForm* mForm = nullptr;
};
