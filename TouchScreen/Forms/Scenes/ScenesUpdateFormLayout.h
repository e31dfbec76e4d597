#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Scenes/SceneChoicePanels.h"

class QWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The scene update tab's widgets at the 1024 x 768 design size: the shared list and selection
// panels, then the scope, mode and update groups. The form gives them their texts, styles and connections and scales them once. A
// control-data record so that the scene list takes the screen's control flags.
struct Ui_cScenesUpdateForm : public cControlData, public sSceneChoicePanels
{
    explicit Ui_cScenesUpdateForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cTextDisplay* mNumberOfSelectedScenesTextDisplay = nullptr;
    cStyledPanel* mScopePanel = nullptr;
    cSwitchWidget* mManualScopeButton = nullptr;
    cSwitchWidget* mAutoScopeButton = nullptr;
    cStyledPanel* mModePanel = nullptr;
    cSwitchWidget* mAbsoluteModeButton = nullptr;
    cSwitchWidget* mRelativeModeButton = nullptr;
    cStyledPanel* mUpdatePanel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cTextDisplay* mApplyChangesLabel = nullptr;

    void setupUi(QWidget* form);
};
