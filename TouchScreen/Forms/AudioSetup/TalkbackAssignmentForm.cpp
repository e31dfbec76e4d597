#include "TouchScreen/Forms/AudioSetup/TalkbackAssignmentForm.h"

#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Core/Clients/UITalkbackNetObject.h"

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

void cTalkbackAssignmentForm::FollowTalkbackKey(const cUITalkbackNetObject& talkback)
{
    connect(&talkback, &cUITalkbackNetObject::AddTalkbackAssignFormToGlobalLayerSignal, this,
            &cTalkbackAssignmentForm::AddToGlobalLayer, Qt::UniqueConnection);
    connect(&talkback, &cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayerSignal, this,
            &cTalkbackAssignmentForm::RemoveFromGlobalLayer, Qt::UniqueConnection);
}

void cTalkbackAssignmentForm::AddToGlobalLayer(cUserInterfaceDialogBase* dialog)
{
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "UserInterfaceDialog is NULL");
        return;
    }
    sLayeredWidgetDetail detail;
    detail.Widget = this;
    detail.Geometry = geometry();
    detail.Layer = UI_LAYER_13;
    detail.Blocking = true;
    dialog->PublicAddToGlobalLayer(detail);
}

void cTalkbackAssignmentForm::RemoveFromGlobalLayer(cUserInterfaceDialogBase* dialog)
{
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "UserInterfaceDialog is NULL");
        return;
    }
    AboutToBeRemovedFromGlobalLayer();
    dialog->PublicRemoveFromGlobalLayer(this);
}

#include "moc_TalkbackAssignmentForm.cpp"
