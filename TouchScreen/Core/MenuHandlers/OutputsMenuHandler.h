#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

#include <QPointer>

class cIOForm;

// The I/O menu: the patching matrix, shown at the centre or over the whole screen by its own
// option, built when it is first shown or sent a screen state, or made ahead in the window's idle
// time. The window keeps it over a show recall.
class cOutputsMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "OutputsFormHolder";

    explicit cOutputsMenuHandler(cMenuHandlerParent* parent);
    ~cOutputsMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;

    cIOForm* GetIOForm() const;

private:
    // Deferred, the full-screen set-up is queued to run once the window has finished building.
    void CreateOutputsForm(bool deferred);

    // Owned by the holder, and gone with it.
    QPointer<cIOForm> mForm;
};
