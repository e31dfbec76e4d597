#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <string>

cAESInSRCBypassController::cAESInSRCBypassController(const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
    , mSRCBypass(std::make_unique<cQtSignalSlotSwitchDriver>(
          ApplyPrefix(GetTouchScreenType(), "Digital Input Socket SRC Bypass").mName,
          cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true))
    , mSafe(std::make_unique<cQtSignalSlotSwitchDriver>(ApplyPrefix(GetTouchScreenType(), "Digital Input Socket Safe").mName,
                                                        cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true))
{
    connect(mSRCBypass.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cAESInSRCBypassController::srcBypassChanged);
    connect(mSafe.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cAESInSRCBypassController::safeChanged);
}

cAESInSRCBypassController::~cAESInSRCBypassController()
{
    unlink();
    cMessagesPollLocker lock;
    mSafe.reset();
    mSRCBypass.reset();
}

bool cAESInSRCBypassController::srcBypass() const
{
    return mSRCBypass->GetValue();
}

bool cAESInSRCBypassController::safe() const
{
    return mSafe->GetValue();
}

void cAESInSRCBypassController::link(cSocketProxy* Socket)
{
    if (mLinked)
        unlink();
    mSocket = Socket;
    if (mSocket == nullptr)
        return;
    const cSocket* socket = mSocket->GetMappedSocket();
    if (socket == nullptr) {
        DebugErrTrace(TRACE_HERE, "cAESInSRCBypassController: %s shows no socket to link to",
                      qPrintable(mSocket->Name()));
        return;
    }
    mLinks.Make(cSocketLinks::SwitchLink(mSRCBypass.get(), socket->GetDigitalInputName(), socket->GetDigitalInputSRCBypassParameter()));
    if (socket->CouldHavePreamp() || (socket->IsQSnakeSocket() && socket->IsInput()))
        mLinks.Make(cSocketLinks::SwitchLink(mSafe.get(), socket->GetSceneSafeManagerName(), socket->GetSceneSafeParam()));
    mLinked = true;
}

void cAESInSRCBypassController::unlink()
{
    if (!mLinked)
        return;
    mLinks.RemoveAll();
    mLinked = false;
}

void cAESInSRCBypassController::setSrcBypass(bool arg)
{
    if (arg == srcBypass())
        return;
    mSRCBypass->setValue(arg);
    Q_EMIT srcBypassChanged(arg);
}

void cAESInSRCBypassController::setSafe(bool safe)
{
    if (safe == this->safe())
        return;
    mSafe->setValue(safe);
    Q_EMIT safeChanged(safe);
}

#include "moc_AESInSRCBypassController.cpp"
