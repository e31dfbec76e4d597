#pragma once

#include "QRVQtGUIComponents/ControlData.h"

class QWidget;
class cLabeledComponent;
class cScenesListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The scene update tab's widgets at the 1024 x 768 design size: the list panel with its two list
// modes and the scene list, and the controls panel with the selection, scope, mode and update
// groups. The form gives them their texts, styles and connections and scales them once. A
// control-data record so that the scene list takes the screen's control flags.
struct Ui_cScenesUpdateForm : public cControlData
{
    explicit Ui_cScenesUpdateForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mListPanel = nullptr;
    cScenesListboxWidget* mSceneList = nullptr;
    cSwitchWidget* mAllScenesButton = nullptr;
    cSwitchWidget* mCurrentPlaylistButton = nullptr;
    cLabeledComponent* mEmptySceneListInfo = nullptr;
    cSwitchWidget* mEditCueListButton = nullptr;
    cStyledPanel* mControlsPanel = nullptr;
    cStyledPanel* mSelectScenesPanel = nullptr;
    cSwitchWidget* mSelectScenesAllButton = nullptr;
    cSwitchWidget* mSelectScenesNoneButton = nullptr;
    cSwitchWidget* mSelectScenesRangeModeButton = nullptr;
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
