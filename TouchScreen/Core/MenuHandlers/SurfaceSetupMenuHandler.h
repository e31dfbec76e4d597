#pragma once

#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

class cSurfaceSetupForm;

// The surface set-up menu, built when it is first shown or sent a screen state, or made ahead in
// the window's idle time; it holds the touch screen's brightness control, so connecting that
// control builds it too.
class cSurfaceSetupMenuHandler : public cMenuHandlerBase, public cScreenStateMenuHandler
{
    Q_OBJECT

public:
    static constexpr const char* kHolderName = "SurfaceSetupFormHolder";

    explicit cSurfaceSetupMenuHandler(cMenuHandlerParent* parent);
    ~cSurfaceSetupMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    void SetScreenState(eScreenState state) override;
    void ConnectTFTBrightnessControl() override;

    cSurfaceSetupForm* GetSurfaceSetupForm() const { return mForm; }

private:
    void CreateForm();

    // Owned by the holder.
    cSurfaceSetupForm* mForm = nullptr;
};
