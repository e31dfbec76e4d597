#include "IPController/Sim/SimCommon/IPCtlrSimChannelStripBackend.h"

#include "IPController/Sim/SimCommon/IPCtlrSimModel.h"
#include "IPController/Sim/SimCommon/IPCtlrSimObjectName.h"
#include "IPController/Sim/SimCommon/QtSignalSlotLCDScreenDriver.h"
#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"

cIPCtlrSimChannelStripBackend::cIPCtlrSimChannelStripBackend(int strip, eIPControllerType type,
                                                             const char* namePrefix,
                                                             const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
    , mNamePrefix(namePrefix)
{
    const sIPCtlrSimModel* model = sIPCtlrSimModel::Of(type);
    if (model == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown IPControllerType type: %d", int(type));
        return;
    }
    const int upper = strip + 1;
    const int lower = model->mStrips + strip + 1;
    if (model->mIsGPIOUnit) {
        // The unit's input key and output lamp.
        mUpperSwitch = MakeSwitch(kSimSoftSwitchName, upper);
        mLowerLED = MakeSwitch(kSimSoftLEDName, upper);
    } else if (model->mHasLowerKey) {
        mUpperSwitch = MakeSwitch(kSimSoftSwitchName, upper);
        mLowerSwitch = MakeSwitch(kSimSoftSwitchName, lower);
        mUpperLED = MakeSwitch(kSimSoftLEDName, upper);
        mLowerLED = MakeSwitch(kSimSoftLEDName, lower);
    }
    if (model->mHasMainController)
        mMainController = MakeController(upper);
    if (model->mHasShiftRotary) {
        mShiftController = MakeController(lower);
        mPushSwitch = MakeSwitch(kSimMultiCCSwitchName, upper);
        mLatchingSwitch = MakeSwitch(kSimLatchingSwitchName, upper);
        connect(mPushSwitch.get(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cIPCtlrSimChannelStripBackend::RotaryShiftSwitchChanged);
        connect(mLatchingSwitch.get(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cIPCtlrSimChannelStripBackend::RotaryShiftLatchingSwitchChanged);
        WatchConnection(mMainController.get(), true);
        WatchConnection(mShiftController.get(), true);
    }
    if (model->mHasScreen)
        mScreen = std::make_unique<cQtSignalSlotLCDScreenDriver>(
            SimObjectName(*this, mNamePrefix, kSimLCDScreenName, upper).mName);
}

cIPCtlrSimChannelStripBackend::~cIPCtlrSimChannelStripBackend() = default;

QObject* cIPCtlrSimChannelStripBackend::upperSwitchDriver() const { return mUpperSwitch.get(); }
QObject* cIPCtlrSimChannelStripBackend::lowerSwitchDriver() const { return mLowerSwitch.get(); }
QObject* cIPCtlrSimChannelStripBackend::upperLEDDriver() const { return mUpperLED.get(); }
QObject* cIPCtlrSimChannelStripBackend::lowerLEDDriver() const { return mLowerLED.get(); }
QObject* cIPCtlrSimChannelStripBackend::mainContinuousControllerBackend() const { return mMainController.get(); }
QObject* cIPCtlrSimChannelStripBackend::shiftContinuousControllerBackend() const { return mShiftController.get(); }
QObject* cIPCtlrSimChannelStripBackend::lcdScreenDriver() const { return mScreen.get(); }

std::unique_ptr<cQtSignalSlotSwitchDriver> cIPCtlrSimChannelStripBackend::MakeSwitch(const char* format,
                                                                                   int number) const
{
    return std::make_unique<cQtSignalSlotSwitchDriver>(SimObjectName(*this, mNamePrefix, format, number).mName,
                                                       cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
}

std::unique_ptr<cQMLContinuousControllerBackend> cIPCtlrSimChannelStripBackend::MakeController(int number) const
{
    return std::make_unique<cQMLContinuousControllerBackend>(
        SimObjectName(*this, mNamePrefix, kSimContinuousControllerName, number).mName, *this, 0, 0xFFFF, false);
}

bool cIPCtlrSimChannelStripBackend::Connected(const cQMLContinuousControllerBackend* controller)
{
    return controller != nullptr && controller->displayAsConnected();
}

bool cIPCtlrSimChannelStripBackend::Latching() const
{
    return mLatchingSwitch != nullptr && mLatchingSwitch->GetValue() && mPushSwitch != nullptr;
}

bool cIPCtlrSimChannelStripBackend::PushSwitchOn() const
{
    return mPushSwitch != nullptr && mPushSwitch->GetValue();
}

void cIPCtlrSimChannelStripBackend::SetPushSwitch(bool on)
{
    mPushSwitch->setValue(on);
}

void cIPCtlrSimChannelStripBackend::WatchConnection(cQMLContinuousControllerBackend* controller, bool watch)
{
    if (controller == nullptr)
        return;
    if (watch)
        connect(controller, &cQMLUserControl::displayAsConnectedChanged, this,
                &cIPCtlrSimChannelStripBackend::RotaryDisplayAsConnectedChanged);
    else
        disconnect(controller, &cQMLUserControl::displayAsConnectedChanged, this,
                   &cIPCtlrSimChannelStripBackend::RotaryDisplayAsConnectedChanged);
}

// The toggle's own connection change must not come back as a push switch change.
void cIPCtlrSimChannelStripBackend::ToggleExternalControl(cQMLContinuousControllerBackend& controller)
{
    WatchConnection(&controller, false);
    controller.requestToggleExternalControl();
    WatchConnection(&controller, true);
}

void cIPCtlrSimChannelStripBackend::RotaryDisplayAsConnectedChanged(bool connected)
{
    if (!Latching())
        return;
    const bool pushed = PushSwitchOn();
    if (connected) {
        if (Connected(mMainController.get()) && pushed)
            SetPushSwitch(false);
        else if (!pushed && Connected(mShiftController.get()))
            SetPushSwitch(true);
    } else if (pushed) {
        SetPushSwitch(false);
    }
}

void cIPCtlrSimChannelStripBackend::RotaryShiftSwitchChanged()
{
    if (!Latching())
        return;
    const bool pushed = PushSwitchOn();
    if (Connected(mMainController.get()) && pushed)
        ToggleExternalControl(*mMainController);
    else if (!pushed && Connected(mShiftController.get()))
        ToggleExternalControl(*mShiftController);
}

void cIPCtlrSimChannelStripBackend::RotaryShiftLatchingSwitchChanged()
{
    if (Connected(mMainController.get()))
        ToggleExternalControl(*mMainController);
    if (Connected(mShiftController.get()))
        ToggleExternalControl(*mShiftController);
}

#include "moc_IPCtlrSimChannelStripBackend.cpp"
