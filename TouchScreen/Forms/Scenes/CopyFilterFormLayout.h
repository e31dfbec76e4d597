#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Scenes/SceneChoicePanels.h"

class QWidget;
class cSwitchWidget;
class cTextDisplay;

// The copy filter view's widgets at the 1024 x 768 design size: the shared list and selection
// panels, the status text and the Apply and Cancel buttons.
struct Ui_cCopyFilterForm : public cControlData, public sSceneChoicePanels
{
    explicit Ui_cCopyFilterForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cTextDisplay* mNumberOfSelectedScenesTextDisplay = nullptr;
    QWidget* mApplyCancelFrame = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;

    void setupUi(QWidget* form);
};
