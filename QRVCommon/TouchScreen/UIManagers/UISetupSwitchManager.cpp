#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <QByteArray>
#include <QCoreApplication>

cUISetupSwitchManager::cUISetupSwitchManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, 1, false, false)
{
    // The windowed touch screen's size belongs to the editor's application object, which this
    // layer cannot name: connected by signature when the application has it.
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr &&
        application->metaObject()->indexOfSignal("windowedTouchScreenSizeChanged()") >= 0)
        connect(application, SIGNAL(windowedTouchScreenSizeChanged()), this, SLOT(ExitAnySetupState()));
}

cUISetupSwitchManager::~cUISetupSwitchManager()
{
    Unregister();
}

void cUISetupSwitchManager::InitialEnquiryComplete()
{
    const QByteArray manager = QByteArray(SurfaceUnitPrefix()) + kSurfaceSwitchManagerName;
    CreateAssignmentsUtility(manager.constData(), P_SETUP_SWITCH, GetName(), P_SETUP_SWITCH, true, 0, 0);
}

bool cUISetupSwitchManager::RequestSetupAccess(eSetupMode mode)
{
    eSetupMode none = NO_SETUP_ACCESS;
    // A request for no access is refused: granted, it would report access that is not held, and
    // the surface's setup switch would not be held off.
    if (mode == NO_SETUP_ACCESS || !mMode.compare_exchange_strong(none, mode))
        return false;
    SendToSetupSwitch(false);
    Q_EMIT SetupSwitchState(false);
    return true;
}

void cUISetupSwitchManager::CancelSetupAccess(eSetupMode mode)
{
    eSetupMode held = mode;
    if (!mMode.compare_exchange_strong(held, NO_SETUP_ACCESS)) {
        DebugErrTrace(TRACE_HERE, "CancelSetupAccess called for SetupMode: %d, but current mode is %d", int(mode),
                      int(held));
    }
}

void cUISetupSwitchManager::SwitchState(bool on)
{
    if (mMode != NO_SETUP_ACCESS)
        SendToSetupSwitch(false);
    else
        Q_EMIT SetupSwitchState(on);
}

void cUISetupSwitchManager::ExitAnySetupState()
{
    if (mMode != NO_SETUP_ACCESS)
        Q_EMIT ExitSetupState();
}

void cUISetupSwitchManager::SendToSetupSwitch(bool on)
{
    cKVNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = P_SETUP_SWITCH;
    message.SetDataBufferUBYTE(on ? 1 : 0, 0);
    cMessagesPollLocker lock;
    InformOtherObjects(message);
}

void cUISetupSwitchManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_SETUP_SWITCH) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() != 1) {
        DebugErrTrace(TRACE_HERE, "Setup switch: unexpected message length %d", int(message.GetLength()));
        return;
    }
    SwitchState(message.GetDataBufferUBYTE(0) != 0);
}

#include "moc_UISetupSwitchManager.cpp"
