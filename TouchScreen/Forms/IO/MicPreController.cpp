#include "TouchScreen/Forms/IO/MicPreController.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"

#include <string>

namespace {

std::unique_ptr<cQtSignalSlotSwitchDriver> MakeSwitch(eTouchScreenType screen, const char* name)
{
    return std::make_unique<cQtSignalSlotSwitchDriver>(cControlData::ApplyPrefix(screen, name).mName,
                                                       cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
}

} // namespace

cMicPreController::cMicPreController(const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
    , mPad(MakeSwitch(GetTouchScreenType(), "Input Socket Mic Pre Pad"))
    , mPhantomPower(MakeSwitch(GetTouchScreenType(), "Input Socket Mic Pre Phantom Power"))
    , mSafe(MakeSwitch(GetTouchScreenType(), "Input Socket Mic Pre Safe"))
    , mGain(std::make_unique<cQMLContinuousControllerBackend>(
          ApplyPrefix(GetTouchScreenType(), "Input Socket Mic Pre Gain").mName, *this, kGainMinimum, kGainMaximum, false))
{
    connect(mPad.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this, &cMicPreController::padChanged);
    connect(mPhantomPower.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMicPreController::phantomPowerChanged);
    connect(mSafe.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMicPreController::safeChanged);
}

cMicPreController::~cMicPreController()
{
    unlink();
    cMessagesPollLocker lock;
    mGain.reset();
    mSafe.reset();
    mPhantomPower.reset();
    mPad.reset();
}

bool cMicPreController::pad() const
{
    return mPad->GetValue();
}

bool cMicPreController::phantomPower() const
{
    return mPhantomPower->GetValue();
}

bool cMicPreController::safe() const
{
    return mSafe->GetValue();
}

QObject* cMicPreController::gainBackend() const
{
    return mGain.get();
}

void cMicPreController::link(cSocketProxy* Socket)
{
    if (mLinked)
        unlink();
    mSocket = Socket;
    if (mSocket == nullptr)
        return;
    const cSocket* socket = mSocket->GetMappedSocket();
    if (socket == nullptr) {
        DebugErrTrace(TRACE_HERE, "cMicPreController: %s shows no socket to link to", qPrintable(mSocket->Name()));
        return;
    }
    const char* preamp = socket->GetPreampName();
    mLinks.Make(cSocketLinks::SwitchLink(mPad.get(), preamp, kPadParameter));
    mLinks.Make(cSocketLinks::SwitchLink(mPhantomPower.get(), preamp, kPhantomPowerParameter));
    if (socket->CouldHavePreamp() || (socket->IsQSnakeSocket() && socket->IsInput()))
        mLinks.Make(cSocketLinks::SwitchLink(mSafe.get(), socket->GetSceneSafeManagerName(), socket->GetSceneSafeParam()));
    cQMLContinuousControllerBackend* gain = mGain.get();
    mLinks.Make(
        [gain, path = std::string(preamp)](UBYTE remove) { gain->Link(path.c_str(), kGainParameter, remove, true); });
    mLinked = true;
}

void cMicPreController::unlink()
{
    if (!mLinked)
        return;
    mLinks.RemoveAll();
    mLinked = false;
}

void cMicPreController::setPad(bool arg)
{
    if (arg == pad())
        return;
    mPad->setValue(arg);
    Q_EMIT padChanged(arg);
}

void cMicPreController::setPhantomPower(bool arg)
{
    if (arg == phantomPower())
        return;
    mPhantomPower->setValue(arg);
    Q_EMIT phantomPowerChanged(arg);
}

void cMicPreController::setSafe(bool safe)
{
    if (safe == this->safe())
        return;
    mSafe->setValue(safe);
    Q_EMIT safeChanged(safe);
}

#include "moc_MicPreController.cpp"
