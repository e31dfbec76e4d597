#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

class cSouthForm;

// The south panel under the centre forms; built when the window first asks for it.
class cSouthMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "SouthFormHolder";

    explicit cSouthMenuHandler(cMenuHandlerParent* parent);
    ~cSouthMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateForm();

    // Owned by the holder.
    cSouthForm* mForm = nullptr;
};
