#pragma once

class QString;
class QWidget;
class cLabeledComponent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

// The scene range popup's widgets at the 1024 x 768 design size; the popup adds the two value
// controls to their labelled components.
struct Ui_cSceneUpdateSelectRangeForm
{
    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mFromLabelledComponent = nullptr;
    cLabeledComponent* mToLabelledComponent = nullptr;
    cValueWidget* mStartValue = nullptr;
    cValueWidget* mEndValue = nullptr;
    cTextDisplay* mStartSceneName = nullptr;
    cTextDisplay* mEndSceneName = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;

    void setupUi(QWidget* popup);

private:
    cTextDisplay* NameDisplay(const QString& name, int x);
    cSwitchWidget* Button(const QString& name, int x);
};
