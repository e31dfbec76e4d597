#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

class cEastComponentForm;

// The east panel beside the centre forms; built when the window first asks for it.
class cEastMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "EastFormHolder";

    explicit cEastMenuHandler(cMenuHandlerParent* parent);
    ~cEastMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    void CreateForm();

    // Owned by the holder.
    cEastComponentForm* mForm = nullptr;
};
