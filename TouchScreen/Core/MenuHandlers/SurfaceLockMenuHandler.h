#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

class cSurfaceLockForm;

// The full-screen form shown while the surface is locked; built with the handler, so asking
// for it never builds anything.
class cSurfaceLockMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "SurfaceLockFormHolder";

    explicit cSurfaceLockMenuHandler(cMenuHandlerParent* parent);
    ~cSurfaceLockMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateForm();

    // Owned by the holder.
    cSurfaceLockForm* mForm = nullptr;
};
