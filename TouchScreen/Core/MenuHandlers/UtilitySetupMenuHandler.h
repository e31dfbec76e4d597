#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

#include <QPointer>

class cEventLogForm;
class cUtilitySetupForm;

// The utility set-up menu, built when it is first shown or sent a screen state, or made ahead in
// the window's idle time. It shows the window's event log form as one
// of its pages; the window owns that form and keeps it across rebuilds.
class cUtilitySetupMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "UtilitySetupFormHolder";

    // An external screen has no event log form.
    cUtilitySetupMenuHandler(cMenuHandlerParent* parent, cEventLogForm* eventLogForm = nullptr);
    ~cUtilitySetupMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;

    cUtilitySetupForm* GetUtilitySetupForm() const { return mForm; }

private:
    void CreateForm();

    QPointer<cEventLogForm> mEventLogForm;
    // Owned by the holder.
    cUtilitySetupForm* mForm = nullptr;
};
