#include "TouchScreen/Forms/AudioSetup/TalkbackAssignmentForm.h"

cTalkbackAssignmentForm::cTalkbackAssignmentForm(const cControlData& controlData, bool setupTab, QWidget* parent)
    : cFormBase(controlData, parent)
    , mSetupTab(setupTab)
{
    resize(kWidth, kHeight);
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    // No popups of its own yet: nothing to take off first.
}

#include "moc_TalkbackAssignmentForm.cpp"
