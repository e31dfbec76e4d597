#include "TouchScreen/Core/Clients/UITalkbackNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/AudioSetup/TalkbackAssignmentForm.h"

namespace {

// The settings window and its talkback form; false, traced, when either is missing.
bool FindWindowAndForm(cUserInterfaceDialogBase*& dialog, cTalkbackAssignmentForm*& form)
{
    dialog = cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_SETTINGS);
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "UserInterfaceDialog is NULL");
        return false;
    }
    form = dialog->GetTalkbackAssignmentForm();
    if (form == nullptr) {
        DebugErrTrace(TRACE_HERE, "TalkbackAssignmentForm is NULL");
        return false;
    }
    return true;
}

} // namespace

cUITalkbackNetObject::cUITalkbackNetObject(QObject* parent, const char* name)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    CreateStaticAssignments();
    connect(this, &cUITalkbackNetObject::AssignSwitchStateChangedSignal, this,
            &cUITalkbackNetObject::AssignSwitchStateChangedSlot);
}

cUITalkbackNetObject::~cUITalkbackNetObject()
{
    if (mFormOnGlobalLayer)
        RemoveTalkbackAssignFormFromGlobalLayer();
    Unregister();
}

void cUITalkbackNetObject::CreateStaticAssignments()
{
    CreateAssignmentsUtility(SurfaceObjectPath(kSurfaceSwitchName).c_str(), kSwitchParam, GetName(), kSwitchParam,
                             false, 0, 0);
}

void cUITalkbackNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSwitchParam) {
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Talkback assign key state of %d bytes refused", int(message.GetLength()));
            return;
        }
        Q_EMIT AssignSwitchStateChangedSignal(message.GetDataBufferUBYTE(0));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUITalkbackNetObject::AssignSwitchStateChangedSlot(UBYTE state)
{
    if (UBYTEToBool(state))
        AddTalkbackAssignFormToGlobalLayer();
    else
        RemoveTalkbackAssignFormFromGlobalLayer();
}

void cUITalkbackNetObject::AddTalkbackAssignFormToGlobalLayer()
{
    cUserInterfaceDialogBase* dialog = nullptr;
    cTalkbackAssignmentForm* form = nullptr;
    if (!FindWindowAndForm(dialog, form))
        return;
    mFormOnGlobalLayer = true;
    sLayeredWidgetDetail detail;
    detail.Widget = form;
    detail.Geometry = form->geometry();
    detail.Layer = UI_LAYER_13;
    detail.Blocking = true;
    dialog->PublicAddToGlobalLayer(detail);
}

void cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayer()
{
    cUserInterfaceDialogBase* dialog = nullptr;
    cTalkbackAssignmentForm* form = nullptr;
    if (!FindWindowAndForm(dialog, form))
        return;
    mFormOnGlobalLayer = false;
    form->AboutToBeRemovedFromGlobalLayer();
    dialog->PublicRemoveFromGlobalLayer(form);
}

#include "moc_UITalkbackNetObject.cpp"
