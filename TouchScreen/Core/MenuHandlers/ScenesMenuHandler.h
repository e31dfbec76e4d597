#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

class cScenesTabForm;

// The scenes menu; its form is built when the window first asks for it or sends it a screen
// state.
class cScenesMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "ScenesFormHolder";

    explicit cScenesMenuHandler(cMenuHandlerParent* parent);
    ~cScenesMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;
    cScenesTabForm* GetScenesForm() const { return mForm; }

private:
    void CreateForm();

    // Owned by the holder.
    cScenesTabForm* mForm = nullptr;
};
