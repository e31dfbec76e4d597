#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelInputStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr UWORD kValue = 0x1000;
constexpr UWORD kDigitalAttenuatorPolarity = 0x1001;
constexpr UWORD kMeterLevelAndPeak = 0x1001;
constexpr UWORD kPanOfFirstStrip = 0x10A1;
constexpr UWORD kPanRangeHigh = 74;
constexpr UWORD kAMMMeterOfFirstInput = 0x1001;
constexpr UWORD kAMMOnOfFirstInput = 0x1081;
constexpr UWORD kAMMBypassOfFirstMixer = 0x128F;
constexpr UWORD kAMMMuteOfFirstInput = 0x1294;
// -40 dB to +10 dB in offset-gain words.
constexpr UWORD kAMMMeterLow = 0x5800;
constexpr UWORD kAMMMeterHigh = 0x8A00;
constexpr int kPreampModelDSV = 1;
constexpr int kPreampModelSSV = 2;
constexpr UWORD kGRMeterLevel = 0x1000;
constexpr UWORD kHPFBypass = 0x1001;
constexpr UWORD kHPFFrequency = 0x1002;
constexpr UWORD kHPFType = 0x1003;
constexpr UWORD kLPFBypass = 0x1005;
constexpr UWORD kLPFFrequency = 0x100B;
// 20 Hz to 20 kHz in frequency words.
constexpr UWORD kLPFRangeLow = 10699;
constexpr UWORD kLPFRangeHigh = 56622;
constexpr UBYTE kLPFType = 3;

constexpr UWORD kGateType = 0x1000;
constexpr UWORD kGateThreshold = 0x1001;
constexpr UWORD kGateDepth = 0x1004;
constexpr UWORD kGateBypass = 0x1006;

const char* const kBankSwitcherNames[NUMBER_OF_BANKS] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                                          "Channel Right Bank Switcher"};

QString NetObjectName(const QObject* driver)
{
    return driver != nullptr ? driver->property("netObjectName").toString() : QString();
}

QString SurfacePath(const char* name)
{
    return cUIManagerHolder::GetSurfaceHostName() + QLatin1String(name);
}

} // namespace

static cUIExternalDeviceManager* Receivers()
{
    return qobject_cast<cUIExternalDeviceManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE));
}

static cUIAutoMicMixerManager* MicMixers()
{
    return qobject_cast<cUIAutoMicMixerManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
}

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject* parent)
    : QObject(parent)
    , mReceiver(new cMultiChannelStripReceiver(this))
{
    using R = cMultiChannelStripReceiver;
    using B = cMultiChannelInputStripBackEnd;
    connect(mReceiver, &R::shownChanged, this, &B::displayExternalDeviceStatusChanged);
    connect(mReceiver, &R::peakChanged, this, &B::externalDevicePkChanged);
    connect(mReceiver, &R::mutedChanged, this, &B::externalDeviceMuteChanged);
    connect(mReceiver, &R::connectedChanged, this, &B::externalDeviceConnectedChanged);
    connect(mReceiver, &R::rfLevelChanged, this, &B::externalDeviceRFLevelFloatChanged);
    connect(mReceiver, &R::batteryBarsChanged, this, &B::externalDeviceBatteryBarsChanged);
    connect(mReceiver, &R::batteryBarsShownChanged, this, &B::displayExternalDeviceBatteryBarsChanged);
    connect(mReceiver, &R::externalPowerShownChanged, this, &B::displayExternalDeviceBatteryExtChanged);
    {
        cMessagesPollLocker lock;
        mAMMMeterDriver = std::make_unique<cQtSignalSlotContinuousControllerDriver>(nullptr, 0, 0xFFFF, false);
        mAMMMeterDriver->setRange(kAMMMeterLow, kAMMMeterHigh, false);
        mAMMBypassedDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
        mAMMMuteDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
        mAMMOnDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelInputStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    if (cUIAutoMicMixerManager* mixers = MicMixers()) {
        connect(mixers, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this,
                &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
        connect(mixers, &cUIAutoMicMixerManager::AMMInputsChanged, this,
                &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
    }
    if (cUIExternalDeviceManager* receivers = Receivers())
        connect(receivers, &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged, this,
                &cMultiChannelInputStripBackEnd::ExternalDeviceAudioSourceChanged);
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd()
{
    // The strip's drivers go with it, the owned ones here and the QML ones with the strip's item,
    // and each takes the links made to it down as it goes. Asking for their removal would only
    // send the builder looking for drivers that are gone by the time it gets there; what still
    // waits for them in its queue is forgotten instead, so that no link is made to a gone driver.
    MultiChannelStripLinks::ForgetAllTo(mDriverNames);
    for (std::vector<sParameterLinkingCommand>& links : mLinks)
        links.clear();
    cMessagesPollLocker lock;
    mAMMMeterDriver.reset();
    mAMMBypassedDriver.reset();
    mAMMMuteDriver.reset();
    mAMMOnDriver.reset();
}

bool cMultiChannelInputStripBackEnd::HasInputChannel() const
{
    return mChannel != nullptr && mChannel->IsInput();
}

bool cMultiChannelInputStripBackEnd::HasProcessingChannel() const
{
    return HasInputChannel() && mChannel->GetChannelStripKey().mChannelStripType != CST_NONE
           && (!mChannel->IsStereo() || mChannel->IsLeftHand());
}

void cMultiChannelInputStripBackEnd::QueueMeter(eGroup group, const cChannel* leg, sMeterPoint (cChannel::*point)() const,
                                               QObject* driver, const QString& repeater, UWORD destination)
{
    MultiChannelStripLinks::QueueMeter(mLinks[size_t(group)], leg, point, driver, repeater, destination);
}

QObject* cMultiChannelInputStripBackEnd::multiChannelWidget() const
{
    return mWidget;
}

void cMultiChannelInputStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    auto* host = qobject_cast<cMultiChannelWidget*>(widget);
    if (host == mWidget)
        return;
    mWidget = host;
    Q_EMIT multiChannelWidgetChanged();
}

void cMultiChannelInputStripBackEnd::setStripIndex(int index)
{
    if (mStripIndex >= 0) {
        if (index != mStripIndex)
            DebugErrTrace(TRACE_HERE, "Strip index aleady set to %d, tried to change to %d", mStripIndex, index);
        return;
    }
    if (index < 0)
        return;
    mStripIndex = index;
    // Drivers handed over before the index (the curves' own completions may run first) are named
    // now, and their links made.
    NameDrivers();
    MakeAll();
    UpdateAMMBypassAssignment();
    Q_EMIT stripIndexChanged();
}

void cMultiChannelInputStripBackEnd::NameDriver(QObject* driver, const char* pattern)
{
    if (driver == nullptr || mStripIndex < 0)
        return;
    if (NetObjectName(driver).isEmpty())
        driver->setProperty("netObjectName", QString::asprintf(pattern, mStripIndex));
    const QByteArray name = NetObjectName(driver).toLocal8Bit();
    if (!name.isEmpty() && std::find(mDriverNames.begin(), mDriverNames.end(), name) == mDriverNames.end())
        mDriverNames.push_back(name);
}

void cMultiChannelInputStripBackEnd::NameDrivers()
{
    NameDriver(mPreampDriver, "MultiChannel Ip Preamp %d");
    NameDriver(mPadDriver, "MultiChannel Ip Pad %d");
    NameDriver(mPhantomPowerDriver, "MultiChannel Ip 48V %d");
    NameDriver(mPolDriver, "MultiChannel Ip Pol %d");
    NameDriver(mSRCBypassDriver, "MultiChannel Ip SRC Bypass %d");
    NameDriver(mPreampModelTypeDriver, "MultiChannel Ip Preamp Model Type %d");
    NameDriver(mAMMMeterDriver.get(), "MultiChannel Ip AMM Meter %d");
    NameDriver(mAMMBypassedDriver.get(), "MultiChannel Ip AMM Bypass %d");
    NameDriver(mAMMMuteDriver.get(), "MultiChannel Ip AMM Mute %d");
    NameDriver(mAMMOnDriver.get(), "MultiChannel Ip AMM On %d");
    NameDriver(mPanDriver, "MultiChannel Ip Pan %d");
    NameDriver(mChannelMeterLeftDriver, "MultiChannel Ip Channel Meter Left %d");
    NameDriver(mChannelMeterRightDriver, "MultiChannel Ip Channel Meter Right %d");
    NameDriver(mPreampMeterLeftDriver, "MultiChannel Ip Preamp Meter Left %d");
    NameDriver(mPreampMeterRightDriver, "MultiChannel Ip Preamp Meter Right %d");
    NameDriver(mGateGRMeterDriver, "MultiChannel Ip Gate GR Meter %d");
    NameDriver(mGateGraphThresholdDriver, "MultiChannel Ip Gate Threshold %d");
    NameDriver(mGateGraphDepthDriver, "MultiChannel Ip Gate Depth %d");
    NameDriver(mGateGraphByPassDriver, "MultiChannel Ip Gate Bypass %d");
    NameDriver(mGateGraphTypeDriver, "MultiChannel Ip Gate Type %d");
    NameDriver(mCompGRMeterDriver, "MultiChannel Ip Comp GR Meter %d");
    NameDriver(mCompGraphThresholdDriver, "MultiChannel Ip Comp Threshold %d");
    NameDriver(mCompGraphGainDriver, "MultiChannel Ip Comp Gain %d");
    NameDriver(mCompGraphRatioDriver, "MultiChannel Ip Comp Ratio %d");
    NameDriver(mCompGraphDepthDriver, "MultiChannel Ip Comp Depth %d");
    NameDriver(mCompGraphBRKInputDriver, "MultiChannel Ip Comp BRK Input %d");
    NameDriver(mCompGraphBRKOutputDriver, "MultiChannel Ip Comp BRK Output %d");
    NameDriver(mCompGraphKneeDriver, "MultiChannel Ip Comp Knee %d");
    NameDriver(mCompGraphBypassDriver, "MultiChannel Ip Comp Bypass %d");
    NameDriver(mCompGraphTypeDriver, "MultiChannel Ip Comp Type %d");
    NameDriver(mCompGraphBRKRatioDriver, "MultiChannel Ip Comp BRK Ratio %d");
    NameDriver(mCompGraphBRKABDriver, "MultiChannel Ip Comp BRK AB %d");
    NameDriver(mFiltersWrapper, "MultiChannel Ip HPF %d");
    NameDriver(mEQWrapper, "MultiChannel Ip PEQ %d");
}

void cMultiChannelInputStripBackEnd::setInputChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel != nullptr)
        disconnect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this, nullptr);
    RemoveAll();
    mChannel = channel;
    MakeAll();
    Q_EMIT inputChannelChanged();
    if (mChannel != nullptr)
        connect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                [this](cChannel*) { ReceivePointUpdated(); });
    UpdateAMMBypassAssignment();
    UpdateHasPreamp();
    UpdateHasSRCBypass();
    SetPrempModelType();
    SetCompressorType();
    RefreshExternalDevices();
}

#define DRIVER_SETTER(setter, member, type, pattern, group, signal)                                                     \
    void cMultiChannelInputStripBackEnd::setter(type* driver)                                                          \
    {                                                                                                                  \
        if (driver == member)                                                                                          \
            return;                                                                                                    \
        RemoveGroup(group);                                                                                            \
        member = driver;                                                                                               \
        NameDriver(driver, pattern);                                                                                   \
        MakeGroup(group);                                                                                              \
        Q_EMIT signal();                                                                                               \
    }

DRIVER_SETTER(setPreampDriver, mPreampDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Preamp %d",
              GROUP_PREAMP, preampDriverChanged)
DRIVER_SETTER(setPadDriver, mPadDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Pad %d", GROUP_PREAMP,
              padDriverChanged)
DRIVER_SETTER(setPhantomPowerDriver, mPhantomPowerDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip 48V %d",
              GROUP_PREAMP, phantomPowerDriverChanged)
DRIVER_SETTER(setPolDriver, mPolDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Pol %d", GROUP_POLARITY,
              polDriverChanged)
DRIVER_SETTER(setSrcBypassDriver, mSRCBypassDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip SRC Bypass %d",
              GROUP_SRC_BYPASS, srcBypassDriverChanged)
DRIVER_SETTER(setChannelMeterLeftDriver, mChannelMeterLeftDriver, cQtSignalSlotMeterDriver,
              "MultiChannel Ip Channel Meter Left %d", GROUP_CHANNEL_METER_LEFT, channelMeterLeftDriverChanged)
DRIVER_SETTER(setChannelMeterRightDriver, mChannelMeterRightDriver, cQtSignalSlotMeterDriver, "MultiChannel Ip Channel Meter Right %d", GROUP_CHANNEL_METER_RIGHT,
              channelMeterRightDriverChanged)
DRIVER_SETTER(setPreampMeterLeftDriver, mPreampMeterLeftDriver, cQtSignalSlotMeterDriver, "MultiChannel Ip Preamp Meter Left %d", GROUP_PREAMP_METER_LEFT,
              preampMeterLeftDriverChanged)
DRIVER_SETTER(setPreampMeterRightDriver, mPreampMeterRightDriver, cQtSignalSlotMeterDriver, "MultiChannel Ip Preamp Meter Right %d", GROUP_PREAMP_METER_RIGHT,
              preampMeterRightDriverChanged)
DRIVER_SETTER(setGateGRMeterDriver, mGateGRMeterDriver, cQtSignalSlotMeterDriver, "MultiChannel Ip Gate GR Meter %d", GROUP_GATE_GR_METER,
              gateGRMeterDriverChanged)
DRIVER_SETTER(setGateGraphThresholdDriver, mGateGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Gate Threshold %d", GROUP_GATE_GRAPH,
              gateGraphThresholdDriverChanged)
DRIVER_SETTER(setGateGraphDepthDriver, mGateGraphDepthDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Gate Depth %d", GROUP_GATE_GRAPH,
              gateGraphDepthDriverChanged)
DRIVER_SETTER(setGateGraphByPassDriver, mGateGraphByPassDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Gate Bypass %d", GROUP_GATE_GRAPH,
              gateGraphByPassDriverChanged)
DRIVER_SETTER(setGateGraphTypeDriver, mGateGraphTypeDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Gate Type %d", GROUP_GATE_GRAPH,
              gateGraphTypeDriverChanged)
DRIVER_SETTER(setCompGRMeterDriver, mCompGRMeterDriver, cQtSignalSlotMeterDriver, "MultiChannel Ip Comp GR Meter %d", GROUP_COMP_GR_METER,
              compGRMeterDriverChanged)
DRIVER_SETTER(setCompGraphThresholdDriver, mCompGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Comp Threshold %d", GROUP_COMP_GRAPH,
              compGraphThresholdDriverChanged)
DRIVER_SETTER(setCompGraphGainDriver, mCompGraphGainDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Comp Gain %d", GROUP_COMP_GRAPH,
              compGraphGainDriverChanged)
DRIVER_SETTER(setCompGraphRatioDriver, mCompGraphRatioDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Comp Ratio %d", GROUP_COMP_GRAPH,
              compGraphRatioDriverChanged)
DRIVER_SETTER(setCompGraphDepthDriver, mCompGraphDepthDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Comp Depth %d", GROUP_COMP_GRAPH,
              compGraphDepthDriverChanged)
DRIVER_SETTER(setCompGraphBRKInputDriver, mCompGraphBRKInputDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Comp BRK Input %d", GROUP_COMP_GRAPH,
              compGraphBRKInputDriverChanged)
DRIVER_SETTER(setCompGraphBRKOutputDriver, mCompGraphBRKOutputDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Comp BRK Output %d", GROUP_COMP_GRAPH,
              compGraphBRKOutputDriverChanged)
DRIVER_SETTER(setCompGraphKneeDriver, mCompGraphKneeDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Comp Knee %d", GROUP_COMP_GRAPH,
              compGraphKneeDriverChanged)
DRIVER_SETTER(setCompGraphBypassDriver, mCompGraphBypassDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Comp Bypass %d", GROUP_COMP_GRAPH,
              compGraphBypassDriverChanged)
DRIVER_SETTER(setCompGraphBRKRatioDriver, mCompGraphBRKRatioDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Comp BRK Ratio %d", GROUP_COMP_GRAPH,
              compGraphBRKRatioDriverChanged)
DRIVER_SETTER(setCompGraphBRKABDriver, mCompGraphBRKABDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Comp BRK AB %d", GROUP_COMP_GRAPH,
              compGraphBRKABDriverChanged)

#undef DRIVER_SETTER

void cMultiChannelInputStripBackEnd::setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (driver == mPreampModelTypeDriver)
        return;
    RemoveGroup(GROUP_PREAMP_MODEL);
    if (mPreampModelTypeDriver != nullptr)
        disconnect(mPreampModelTypeDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                   &cMultiChannelInputStripBackEnd::SetPrempModelType);
    mPreampModelTypeDriver = driver;
    NameDriver(driver, "MultiChannel Ip Preamp Model Type %d");
    // The model arrives on the syscall thread.
    if (driver != nullptr)
        connect(driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelInputStripBackEnd::SetPrempModelType, Qt::QueuedConnection);
    MakeGroup(GROUP_PREAMP_MODEL);
    SetPrempModelType();
    Q_EMIT prempModelTypeDriverChanged();
}

void cMultiChannelInputStripBackEnd::setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (driver == mCompGraphTypeDriver)
        return;
    RemoveGroup(GROUP_COMP_GRAPH);
    if (mCompGraphTypeDriver != nullptr)
        disconnect(mCompGraphTypeDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                   &cMultiChannelInputStripBackEnd::SetCompressorType);
    mCompGraphTypeDriver = driver;
    NameDriver(driver, "MultiChannel Ip Comp Type %d");
    // The type arrives on the syscall thread.
    if (driver != nullptr)
        connect(driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelInputStripBackEnd::SetCompressorType, Qt::QueuedConnection);
    MakeGroup(GROUP_COMP_GRAPH);
    SetCompressorType();
    Q_EMIT compGraphTypeDriverChanged();
}

void cMultiChannelInputStripBackEnd::SetCompressorType()
{
    Store(mHasCompGraphType, MultiChannelStripLinks::CompressorTypeDrawsGraph(mCompGraphTypeDriver),
          &cMultiChannelInputStripBackEnd::hasCompGraphTypeChanged, this);
}

void cMultiChannelInputStripBackEnd::setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    if (wrapper == mFiltersWrapper)
        return;
    RemoveGroup(GROUP_FILTERS);
    if (mFiltersWrapper != nullptr)
        disconnect(mFiltersWrapper, nullptr, this, nullptr);
    mFiltersWrapper = wrapper;
    NameDriver(wrapper, "MultiChannel Ip HPF %d");
    // The wrapper makes its net object once it knows its bands too.
    if (wrapper != nullptr)
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this] {
            NameDriver(mFiltersWrapper, "MultiChannel Ip HPF %d");
            MakeGroup(GROUP_FILTERS);
        });
    MakeGroup(GROUP_FILTERS);
    Q_EMIT filtersGraphDriverWrapperChanged();
}

void cMultiChannelInputStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    if (wrapper == mEQWrapper)
        return;
    RemoveGroup(GROUP_EQ);
    if (mEQWrapper != nullptr)
        disconnect(mEQWrapper, nullptr, this, nullptr);
    mEQWrapper = wrapper;
    NameDriver(wrapper, "MultiChannel Ip PEQ %d");
    if (wrapper != nullptr)
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this] {
            NameDriver(mEQWrapper, "MultiChannel Ip PEQ %d");
            MakeGroup(GROUP_EQ);
        });
    MakeGroup(GROUP_EQ);
    Q_EMIT peqGraphDriverWrapperChanged();
}

void cMultiChannelInputStripBackEnd::LinkCurve(eGroup group)
{
    cPEQQmlDriverWrapper* wrapper = group == GROUP_FILTERS ? mFiltersWrapper.data() : mEQWrapper.data();
    cPEQNetObject* peq = wrapper != nullptr ? wrapper->driver() : nullptr;
    if (peq == nullptr || !HasProcessingChannel())
        return;
    // Kept like every other link of the strip, one way, so that a bank change can take back the
    // ones still waiting in the builder's queue.
    const auto link = [this, group, peq](const QString& source, UWORD sourceParameter, cPEQNetObject::eGroup value,
                                         int band) {
        MultiChannelStripLinks::Queue(mLinks[size_t(group)], source.toLocal8Bit(), sourceParameter,
                                      QByteArray(peq->GetName()), peq->GroupParameter(value, band), true);
    };
    using P = cPEQNetObject;
    if (group == GROUP_FILTERS) {
        // What the filters' sources do not hold: the low pass's range and type. Linking no
        // parameter only sets the defaults.
        peq->LinkBand(1, mChannel->GetLPFIntermediateName(), 0, 0, 0, 0, 0, 0, 0, false, kLPFRangeLow, kLPFRangeHigh, 0,
                      0, 0, kLPFType);
        const QString hpf = QString::fromLocal8Bit(mChannel->GetHPFIntermediateName());
        const QString lpf = QString::fromLocal8Bit(mChannel->GetLPFIntermediateName());
        link(hpf, kHPFBypass, P::GROUP_BYPASS, 0);
        link(hpf, kHPFFrequency, P::GROUP_FREQ, 0);
        link(hpf, kHPFType, P::GROUP_TYPE, 0);
        link(lpf, kLPFBypass, P::GROUP_BYPASS, 1);
        link(lpf, kLPFFrequency, P::GROUP_FREQ, 1);
        return;
    }
    MultiChannelStripLinks::QueueEQCurve(mLinks[size_t(group)], *mChannel, *peq);
}

void cMultiChannelInputStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPanDriver)
        return;
    RemoveGroup(GROUP_PAN);
    mPanDriver = driver;
    if (driver != nullptr)
        driver->setRange(0, kPanRangeHigh, false);
    NameDriver(driver, "MultiChannel Ip Pan %d");
    MakeGroup(GROUP_PAN);
    Q_EMIT panDriverChanged();
}

void cMultiChannelInputStripBackEnd::Queue(eGroup group, const QString& source, UWORD sourceParameter,
                                           QObject* driver, UWORD destination, bool synchronised)
{
    MultiChannelStripLinks::Queue(mLinks[size_t(group)], source.toLocal8Bit(), sourceParameter,
                                  NetObjectName(driver).toLocal8Bit(), destination, synchronised);
}

void cMultiChannelInputStripBackEnd::RemoveGroup(eGroup group)
{
    MultiChannelStripLinks::RemoveAll(mLinks[size_t(group)]);
    if (group == GROUP_PREAMP && mPreampSocketProxy != nullptr)
        disconnect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
                   &cMultiChannelInputStripBackEnd::RefreshSocketPreamp);
    if (group == GROUP_SRC_BYPASS && mSRCSocketProxy != nullptr)
        disconnect(mSRCSocketProxy, &cSocketProxy::HasSRCBypassChanged, this,
                   &cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass);
}

void cMultiChannelInputStripBackEnd::MakeGroup(eGroup group)
{
    // A group is made once: what it holds is removed first.
    if (!mLinks[size_t(group)].empty())
        RemoveGroup(group);
    if (!HasInputChannel() || mStripIndex < 0)
        return;
    switch (group) {
    case GROUP_PREAMP: {
        mPreampSocketProxy = MultiChannelStripLinks::SourceSocketProxy(mChannel);
        if (mPreampSocketProxy == nullptr)
            return;
        connect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
                &cMultiChannelInputStripBackEnd::RefreshSocketPreamp, Qt::UniqueConnection);
        MultiChannelStripLinks::QueuePreamp(mLinks[size_t(group)], mPreampSocketProxy, mPreampDriver, mPadDriver,
                                            mPhantomPowerDriver);
        return;
    }
    case GROUP_POLARITY:
        if (mPolDriver != nullptr)
            Queue(group, mChannel->GetDigitalAttenuatorName(), kDigitalAttenuatorPolarity, mPolDriver, kValue, true);
        return;
    case GROUP_SRC_BYPASS: {
        mSRCSocketProxy = MultiChannelStripLinks::SourceSocketProxy(mChannel);
        if (mSRCSocketProxy == nullptr)
            return;
        connect(mSRCSocketProxy, &cSocketProxy::HasSRCBypassChanged, this,
                &cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass, Qt::UniqueConnection);
        MultiChannelStripLinks::QueueSRCBypass(mLinks[size_t(group)], mSRCSocketProxy, mSRCBypassDriver);
        return;
    }
    case GROUP_PREAMP_MODEL:
        if (mPreampModelTypeDriver != nullptr)
            Queue(group, mChannel->GetPreampModelAudioObjectName(), kValue, mPreampModelTypeDriver, kValue, true);
        return;
    case GROUP_AMM: {
        const UWORD input = mChannel->GetChannelNumber();
        const QString manager = QString::fromLatin1(cUIAutoMicMixerManager::kObjectName);
        Queue(group, manager, UWORD(kAMMMeterOfFirstInput + input), mAMMMeterDriver.get(), kValue, true);
        Queue(group, manager, UWORD(kAMMMuteOfFirstInput + input), mAMMMuteDriver.get(), kValue, true);
        Queue(group, manager, UWORD(kAMMOnOfFirstInput + input), mAMMOnDriver.get(), kValue, true);
        return;
    }
    case GROUP_AMM_BYPASS:
        // Made by the mixer assignment, not with the channel's links.
        return;
    case GROUP_PREAMP_METER_LEFT:
        QueueMeter(group, mChannel, &cChannel::GetPostPreampModelMeterPoint, mPreampMeterLeftDriver,
                   QStringLiteral("Metering Repeater"), kMeterLevelAndPeak);
        return;
    case GROUP_PREAMP_METER_RIGHT:
        QueueMeter(group, mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr,
                   &cChannel::GetPostPreampModelMeterPoint, mPreampMeterRightDriver,
                   QStringLiteral("Metering Repeater"), kMeterLevelAndPeak);
        return;
    case GROUP_FILTERS:
    case GROUP_EQ:
        LinkCurve(group);
        return;
    case GROUP_GATE_GRAPH: {
        if (!HasProcessingChannel() || mGateGraphTypeDriver == nullptr || mGateGraphThresholdDriver == nullptr
            || mGateGraphDepthDriver == nullptr || mGateGraphByPassDriver == nullptr)
            return;
        const QString gate = QString::fromLocal8Bit(mChannel->GetGateIntermediateName());
        Queue(group, gate, kGateType, mGateGraphTypeDriver, kValue, true);
        Queue(group, gate, kGateThreshold, mGateGraphThresholdDriver, kValue, true);
        Queue(group, gate, kGateDepth, mGateGraphDepthDriver, kValue, true);
        Queue(group, gate, kGateBypass, mGateGraphByPassDriver, kValue, true);
        return;
    }
    case GROUP_GATE_GR_METER:
        QueueMeter(group, mChannel, &cChannel::GetGateGRMeterPoint, mGateGRMeterDriver,
                   QStringLiteral("Metering Repeater"), kGRMeterLevel);
        return;
    case GROUP_COMP_GRAPH:
        if (HasProcessingChannel())
            MultiChannelStripLinks::QueueCompressorGraph(
                mLinks[size_t(group)], mChannel->GetCompIntermediateName(),
                {mCompGraphTypeDriver, mCompGraphThresholdDriver, mCompGraphGainDriver, mCompGraphRatioDriver,
                 mCompGraphDepthDriver, mCompGraphKneeDriver, mCompGraphBRKRatioDriver, mCompGraphBRKABDriver,
                 mCompGraphBRKInputDriver, mCompGraphBRKOutputDriver, mCompGraphBypassDriver});
        return;
    case GROUP_COMP_GR_METER:
        QueueMeter(group, mChannel, &cChannel::GetCompGRMeterPoint, mCompGRMeterDriver,
                   QStringLiteral("Metering Repeater"), kGRMeterLevel);
        return;
    case GROUP_CHANNEL_METER_LEFT:
        QueueMeter(group, mChannel, &cChannel::GetMainMeterPoint, mChannelMeterLeftDriver,
                   SurfacePath("Metering Repeater"), kMeterLevelAndPeak);
        return;
    case GROUP_CHANNEL_METER_RIGHT:
        QueueMeter(group, mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr, &cChannel::GetMainMeterPoint,
                   mChannelMeterRightDriver, SurfacePath("Metering Repeater"), kMeterLevelAndPeak);
        return;
    case GROUP_PAN: {
        if (mPanDriver == nullptr || mWidget == nullptr)
            return;
        const ULONG bank = ULONG(mWidget->GetCurrentBank());
        if (bank >= NUMBER_OF_BANKS) {
            DebugErrTrace(TRACE_HERE, "Unknown bank");
            return;
        }
        Queue(group, SurfacePath(kBankSwitcherNames[bank]), UWORD(kPanOfFirstStrip + mStripIndex), mPanDriver, kValue,
              true);
        return;
    }
    case GROUP_COUNT:
        return;
    }
}

void cMultiChannelInputStripBackEnd::MakeAll()
{
    for (int group = 0; group < GROUP_AMM_BYPASS; ++group)
        MakeGroup(eGroup(group));
}

void cMultiChannelInputStripBackEnd::RemoveAll()
{
    for (int group = 0; group < GROUP_AMM_BYPASS; ++group)
        RemoveGroup(eGroup(group));
}

void cMultiChannelInputStripBackEnd::QueueAMMBypass(int amm, bool remove)
{
    if (amm < 0 || amm >= kNoAMM)
        return;
    if (remove) {
        RemoveGroup(GROUP_AMM_BYPASS);
        return;
    }
    Queue(GROUP_AMM_BYPASS, QString::fromLatin1(cUIAutoMicMixerManager::kObjectName),
          UWORD(kAMMBypassOfFirstMixer + amm), mAMMBypassedDriver.get(), kValue, true);
}

void cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment()
{
    if (mStripIndex < 0)
        return;
    const cUIAutoMicMixerManager* mixers = MicMixers();
    int amm = kNoAMM;
    if (mixers != nullptr && HasInputChannel())
        amm = int(mixers->GetAMMNumberFromChannelStrip(mChannel->GetChannelStripKey()));
    // A mixer number from the rack outside the four is no mixer.
    if (amm < 0 || amm > kNoAMM)
        amm = kNoAMM;
    if (amm == mAMMNumber)
        return;
    const bool wasAssigned = assignedToAMM();
    QueueAMMBypass(mAMMNumber, true);
    mAMMNumber = amm;
    Q_EMIT ammNumberChanged();
    QueueAMMBypass(mAMMNumber, false);
    if (assignedToAMM() != wasAssigned)
        Q_EMIT assignedToAMMChanged();
}

void cMultiChannelInputStripBackEnd::UpdateHasSRCBypass()
{
    const bool has = mSRCSocketProxy != nullptr && mSRCSocketProxy->HasSRCBypass();
    if (has == mHasSRCBypass)
        return;
    mHasSRCBypass = has;
    Q_EMIT hasSRCBypassChanged();
}

void cMultiChannelInputStripBackEnd::RefreshSocketSRCBypass()
{
    RemoveGroup(GROUP_SRC_BYPASS);
    MakeGroup(GROUP_SRC_BYPASS);
    UpdateHasSRCBypass();
}

void cMultiChannelInputStripBackEnd::SetPrempModelType()
{
    const int model = mPreampModelTypeDriver != nullptr ? mPreampModelTypeDriver->GetIntegerValue() : 0;
    const bool dsv = mPreampModelTypeDriver != nullptr && model == kPreampModelDSV;
    const bool ssv = mPreampModelTypeDriver != nullptr && model == kPreampModelSSV;
    if (dsv != mHasPreampModelDSVType) {
        mHasPreampModelDSVType = dsv;
        Q_EMIT hasPrempModelDSVTypeChanged();
    }
    if (ssv != mHasPreampModelSSVType) {
        mHasPreampModelSSVType = ssv;
        Q_EMIT hasPrempModelSSVTypeChanged();
    }
}

void cMultiChannelInputStripBackEnd::UpdateHasPreamp()
{
    const bool has = mPreampSocketProxy != nullptr && mPreampSocketProxy->HasPreamp();
    if (has == mHasPreamp)
        return;
    mHasPreamp = has;
    Q_EMIT hasPreampChanged();
}

void cMultiChannelInputStripBackEnd::RefreshSocketPreamp()
{
    RemoveGroup(GROUP_PREAMP);
    MakeGroup(GROUP_PREAMP);
    UpdateHasPreamp();
}

void cMultiChannelInputStripBackEnd::ReceivePointUpdated()
{
    RefreshSocketPreamp();
    RefreshSocketSRCBypass();
    RefreshExternalDevices();
}

void cMultiChannelInputStripBackEnd::Store(bool& member, bool value, void (cMultiChannelInputStripBackEnd::*signal)(),
                                           cMultiChannelInputStripBackEnd* self)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(self->*signal)();
}

// ---------------------------------------------------------------------------------------------
// The wireless receiver channel feeding the input

void cMultiChannelInputStripBackEnd::RefreshExternalDevices()
{
    mReceiver->Refresh(mChannel);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex,
                                                                      sAudioSource NewAudioSource)
{
    mReceiver->AudioSourceChanged(mChannel, ExternalDeviceIndex, ChannelIndex, NewAudioSource);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceChannelValidityChanged(UBYTE ChannelIndex, bool ChannelValidity)
{
    mReceiver->ChannelValidityChanged(ChannelIndex, ChannelValidity);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceBatteryBarsChanged(UBYTE ChannelIndex, UBYTE BatteryBars)
{
    mReceiver->BatteryBarsChanged(ChannelIndex, BatteryBars);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceRFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel)
{
    mReceiver->RFLevelChanged(ChannelIndex, RFLevel);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceMuteChanged(UBYTE ChannelIndex, UBYTE Mute)
{
    mReceiver->MuteChanged(ChannelIndex, Mute);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceClipChanged(UBYTE ChannelIndex, UBYTE Clip)
{
    mReceiver->ClipChanged(ChannelIndex, Clip);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceConnectedChanged(UBYTE ExternalDeviceIndex, bool Connected)
{
    mReceiver->ConnectedChanged(ExternalDeviceIndex, Connected);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceBatteryTypeChanged(UBYTE ChannelIndex, UBYTE BatteryType)
{
    mReceiver->BatteryTypeChanged(ChannelIndex, BatteryType);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceBatteryMinsChanged(UBYTE ChannelIndex, UWORD BatteryMins)
{
    mReceiver->BatteryMinsChanged(ChannelIndex, BatteryMins);
}

void cMultiChannelInputStripBackEnd::ExternalDevicePowerSourceChanged(UBYTE ChannelIndex, UBYTE PowerSource)
{
    mReceiver->PowerSourceChanged(ChannelIndex, PowerSource);
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    RemoveAll();
    MakeAll();
    UpdateHasPreamp();
    UpdateHasSRCBypass();
}

#include "moc_MultiChannelInputStripBackEnd.cpp"
