#include "QtGUIComponents/Widgets/UserControlVisibilityManagerInterface.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/UserControl.h"

cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface(cExternalControllerManagerBase* manager,
                                                                               QObject* parent)
    : QObject(parent)
    , mExternalControllerManager(manager)
{
}

void cUserControlVisibilityManagerInterface::SetControlVisibilty(cUserControl* control, bool visible)
{
    if (control == nullptr) {
        DebugErrTrace(TRACE_HERE, "No user control to show or hide");
        return;
    }
    if (visible) {
        control->ThreadSafeShow();
        return;
    }
    control->ThreadSafeHide();
    if (mExternalControllerManager != nullptr && control->IsControlConnected()) {
        QMetaObject::invokeMethod(mExternalControllerManager, "DisconnectWidget", Qt::QueuedConnection,
                                  Q_ARG(QObject*, control));
    }
}

#include "moc_UserControlVisibilityManagerInterface.cpp"
