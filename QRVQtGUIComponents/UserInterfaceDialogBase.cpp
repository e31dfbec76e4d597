#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

namespace {

cUserInterfaceDialogBase* gTouchScreenDialog = nullptr;
cUserInterfaceDialogBase* gSettingsDialog = nullptr;

} // namespace

cUserInterfaceDialogBase::~cUserInterfaceDialogBase()
{
    if (gTouchScreenDialog == this)
        gTouchScreenDialog = nullptr;
    if (gSettingsDialog == this)
        gSettingsDialog = nullptr;
}

void cUserInterfaceDialogBase::RegisterForScreen(eTouchScreenType type)
{
    switch (type) {
    case TOUCH_SCREEN_PROCESSING:
        gTouchScreenDialog = this;
        break;
    case TOUCH_SCREEN_UNIFIED:
        gTouchScreenDialog = this;
        gSettingsDialog = this;
        break;
    case TOUCH_SCREEN_SETTINGS:
        gSettingsDialog = this;
        break;
    default:
        break;
    }
}

cUserInterfaceDialogBase* cUserInterfaceDialogBase::ForScreen(eTouchScreenType type)
{
    switch (type) {
    case TOUCH_SCREEN_PROCESSING:
    case TOUCH_SCREEN_UNIFIED:
        return gTouchScreenDialog;
    case TOUCH_SCREEN_SETTINGS:
        return gSettingsDialog;
    default:
        return nullptr;
    }
}

void cUserInterfaceDialogBase::SetSettingsScreenState(eTFTSwitchStates tftState, eScreenState screenState)
{
    SetTFTState(tftState);
    SetScreenState(screenState);
}
