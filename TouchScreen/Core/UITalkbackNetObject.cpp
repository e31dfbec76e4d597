#include "TouchScreen/Core/UITalkbackNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

namespace {

// The settings window, when it has its talkback form; null, traced, when either is missing.
cUserInterfaceDialogBase* FindWindowWithForm()
{
    cUserInterfaceDialogBase* dialog = cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_SETTINGS);
    if (dialog == nullptr) {
        DebugErrTrace(TRACE_HERE, "UserInterfaceDialog is NULL");
        return nullptr;
    }
    if (dialog->GetTalkbackAssignmentForm() == nullptr) {
        DebugErrTrace(TRACE_HERE, "TalkbackAssignmentForm is NULL");
        return nullptr;
    }
    return dialog;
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
    cUserInterfaceDialogBase* dialog = FindWindowWithForm();
    if (dialog == nullptr)
        return;
    mFormOnGlobalLayer = true;
    Q_EMIT AddTalkbackAssignFormToGlobalLayerSignal(dialog);
}

void cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayer()
{
    cUserInterfaceDialogBase* dialog = FindWindowWithForm();
    if (dialog == nullptr)
        return;
    mFormOnGlobalLayer = false;
    Q_EMIT RemoveTalkbackAssignFormFromGlobalLayerSignal(dialog);
}

#include "moc_UITalkbackNetObject.cpp"
