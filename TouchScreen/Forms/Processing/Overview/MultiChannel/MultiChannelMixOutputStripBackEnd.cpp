#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMixOutputStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

#include <algorithm>

namespace {

constexpr UWORD kMixValue = 0x1000;
constexpr UWORD kMixPolarity = 0x1001;
constexpr UWORD kMixMeterLevelAndPeak = 0x1001;
constexpr UWORD kMixPanOfFirstStrip = 0x10A1;
constexpr UWORD kMixPanRangeHigh = 74;
constexpr UWORD kMixGRMeterLevel = 0x1000;

const char* const kMixBankSwitcherNames[NUMBER_OF_BANKS] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                                          "Channel Right Bank Switcher"};

QString MixDriverName(const QObject* driver)
{
    return driver != nullptr ? driver->property("netObjectName").toString() : QString();
}

QString MixSurfacePath(const char* name)
{
    return cUIManagerHolder::GetSurfaceHostName() + QLatin1String(name);
}

} // namespace

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject* parent)
    : QObject(parent)
    , mReceiver(new cMultiChannelStripReceiver(this))
{
    using R = cMultiChannelStripReceiver;
    using B = cMultiChannelMixOutputStripBackEnd;
    connect(mReceiver, &R::shownChanged, this, &B::displayExternalDeviceStatusChanged);
    connect(mReceiver, &R::peakChanged, this, &B::externalDevicePkChanged);
    connect(mReceiver, &R::mutedChanged, this, &B::externalDeviceMuteChanged);
    connect(mReceiver, &R::connectedChanged, this, &B::externalDeviceConnectedChanged);
    connect(mReceiver, &R::rfLevelChanged, this, &B::externalDeviceRFLevelFloatChanged);
    connect(mReceiver, &R::batteryBarsChanged, this, &B::externalDeviceBatteryBarsChanged);
    connect(mReceiver, &R::batteryBarsShownChanged, this, &B::displayExternalDeviceBatteryBarsChanged);
    connect(mReceiver, &R::externalPowerShownChanged, this, &B::displayExternalDeviceBatteryExtChanged);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (auto* receivers = qobject_cast<cUIExternalDeviceManager*>(
            holder->GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE)))
        connect(receivers, &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged, this,
                &B::ExternalDeviceAudioSourceChanged);
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
    UpdatePanVisibility();
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd()
{
    MultiChannelStripLinks::ForgetAllTo(mDriverNames);
}

cMultiChannelMixOutputStripBackEnd::ePanType cMultiChannelMixOutputStripBackEnd::PanTypeFor(eChannelStripType strip,
                                                                                           bool stereo,
                                                                                           eChannelStripType currentMix)
{
    const ULONG c = ULONG(currentMix);
    switch (strip) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP: {
        static const ePanType byMix[] = {MainPan, MainPan, MainPan, MainPan, NoPan, AuxPan,          NoPan,
                                         FXPan,   MainPan, NoPan,   NoPan,   StereoMatrixPan, MainPan};
        return c < sizeof(byMix) / sizeof(byMix[0]) ? byMix[c] : NoPan;
    }
    case CST_MONO_AUX:
        return currentMix == CST_STEREO_MATRIX ? StereoMatrixPan : NoPan;
    case CST_STEREO_AUX:
        switch (currentMix) {
        case CST_INPUT: return InputPan;
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP: return GroupPan;
        case CST_STEREO_MATRIX: return StereoMatrixPan;
        case CST_FX_RETURN: return FXReturnPan;
        case CST_MONO_MATRIX: return NoPan;
        default: return AuxPan;
        }
    case CST_MAIN:
        if (currentMix == CST_STEREO_MATRIX)
            return StereoMatrixPan;
        return stereo && currentMix != CST_MONO_MATRIX ? MainPan : NoPan;
    case CST_STEREO_MATRIX:
        return c >= 2 && c <= 5 ? NoPan : StereoMatrixPan;
    default:
        return NoPan;
    }
}

bool cMultiChannelMixOutputStripBackEnd::HasValidChannel() const
{
    return mChannel != nullptr && mChannel->IsMixOutput() && !mChannel->IsFXSend() && mChannel->IsValid()
           && mChannel->IsLeftHand();
}

void cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    ePanType type = NoPan;
    if (mix != nullptr && HasValidChannel())
        type = PanTypeFor(mChannel->GetChannelStripKey().mChannelStripType, mChannel->IsStereo(),
                          mix->GetChannelStripKey().mChannelStripType);
    if (type == mPanType)
        return;
    mPanType = type;
    Q_EMIT panTypeChanged();
}

QObject* cMultiChannelMixOutputStripBackEnd::multiChannelWidget() const
{
    return mWidget;
}

void cMultiChannelMixOutputStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    auto* host = qobject_cast<cMultiChannelWidget*>(widget);
    if (host == mWidget)
        return;
    mWidget = host;
    Q_EMIT multiChannelWidgetChanged();
}

void cMultiChannelMixOutputStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    mStripIndex = index;
    // Drivers handed over before the index are named and linked now.
    NameDriver(mPolDriver, "MultiChannel Mo Pol %d");
    NameDriver(mPanDriver, "MultiChannel Mo Pan %d");
    NameDriver(mChannelMeterLeftDriver, "MultiChannel Mo Channel Meter Left %d");
    NameDriver(mChannelMeterRightDriver, "MultiChannel Mo Channel Meter Right %d");
    NameDriver(mPreampDriver, "MultiChannel Mo Preamp %d");
    NameDriver(mPadDriver, "MultiChannel Mo Pad %d");
    NameDriver(mPhantomPowerDriver, "MultiChannel Mo 48V %d");
    NameDriver(mSrcBypassDriver, "MultiChannel Mo SRC Bypass %d");
    NameDriver(mPreampMeterLeftDriver, "MultiChannel Mo Preamp Meter Left %d");
    NameDriver(mPreampMeterRightDriver, "MultiChannel Mo Preamp Meter Right %d");
    NameDriver(mCompGRMeterDriver, "MultiChannel Mo Comp GR Meter %d");
    NameDriver(mCompGraphThresholdDriver, "MultiChannel Mo Comp Threshold %d");
    NameDriver(mCompGraphGainDriver, "MultiChannel Mo Comp Gain %d");
    NameDriver(mCompGraphRatioDriver, "MultiChannel Mo Comp Ratio %d");
    NameDriver(mCompGraphDepthDriver, "MultiChannel Mo Comp Depth %d");
    NameDriver(mCompGraphBRKInputDriver, "MultiChannel Mo Comp BRK Input %d");
    NameDriver(mCompGraphBRKOutputDriver, "MultiChannel Mo Comp BRK Output %d");
    NameDriver(mCompGraphKneeDriver, "MultiChannel Mo Comp Knee %d");
    NameDriver(mCompGraphBypassDriver, "MultiChannel Mo Comp Bypass %d");
    NameDriver(mCompGraphBRKRatioDriver, "MultiChannel Mo Comp BRK Ratio %d");
    NameDriver(mCompGraphBRKABDriver, "MultiChannel Mo Comp BRK AB %d");
    NameDriver(mCompGraphTypeDriver, "MultiChannel Mo Comp Type %d");
    NameDriver(mEQWrapper, "MultiChannel Mo PEQ %d");
    MakeAll();
    Q_EMIT stripIndexChanged();
}

void cMultiChannelMixOutputStripBackEnd::NameDriver(QObject* driver, const char* pattern)
{
    if (driver == nullptr || mStripIndex < 0)
        return;
    if (MixDriverName(driver).isEmpty())
        driver->setProperty("netObjectName", QString::asprintf(pattern, mStripIndex));
    const QByteArray name = MixDriverName(driver).toLocal8Bit();
    if (!name.isEmpty() && std::find(mDriverNames.begin(), mDriverNames.end(), name) == mDriverNames.end())
        mDriverNames.push_back(name);
}

void cMultiChannelMixOutputStripBackEnd::setMixOutputChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel != nullptr)
        disconnect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this, nullptr);
    RemoveAll();
    mChannel = channel;
    MakeAll();
    Q_EMIT mixOutputChannelChanged();
    if (mChannel != nullptr)
        connect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                [this](cChannel*) { ReceivePointUpdated(); });
    UpdatePanVisibility();
    UpdateSourceFlags();
    SetCompressorType();
    mReceiver->Refresh(mChannel);
}

void cMultiChannelMixOutputStripBackEnd::ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex,
                                                                          sAudioSource NewAudioSource)
{
    mReceiver->AudioSourceChanged(mChannel, ExternalDeviceIndex, ChannelIndex, NewAudioSource);
}

void cMultiChannelMixOutputStripBackEnd::UpdateSourceFlags()
{
    const bool preamp = mPreampSocketProxy != nullptr && mPreampSocketProxy->HasPreamp();
    if (preamp != mHasPreamp) {
        mHasPreamp = preamp;
        Q_EMIT hasPreampChanged();
    }
    const bool src = mSRCSocketProxy != nullptr && mSRCSocketProxy->HasSRCBypass();
    if (src != mHasSRCBypass) {
        mHasSRCBypass = src;
        Q_EMIT hasSRCBypassChanged();
    }
}

void cMultiChannelMixOutputStripBackEnd::RefreshSocketPreamp()
{
    RemoveGroup(GROUP_PREAMP);
    MakeGroup(GROUP_PREAMP);
    UpdateSourceFlags();
}

void cMultiChannelMixOutputStripBackEnd::RefreshSocketSRCBypass()
{
    RemoveGroup(GROUP_SRC_BYPASS);
    MakeGroup(GROUP_SRC_BYPASS);
    UpdateSourceFlags();
}

void cMultiChannelMixOutputStripBackEnd::ReceivePointUpdated()
{
    RefreshSocketPreamp();
    RefreshSocketSRCBypass();
    mReceiver->Refresh(mChannel);
}

void cMultiChannelMixOutputStripBackEnd::setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (driver == mCompGraphTypeDriver)
        return;
    RemoveGroup(GROUP_COMP_GRAPH);
    if (mCompGraphTypeDriver != nullptr)
        disconnect(mCompGraphTypeDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                   &cMultiChannelMixOutputStripBackEnd::SetCompressorType);
    mCompGraphTypeDriver = driver;
    NameDriver(driver, "MultiChannel Mo Comp Type %d");
    // The type arrives on the syscall thread.
    if (driver != nullptr)
        connect(driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelMixOutputStripBackEnd::SetCompressorType, Qt::QueuedConnection);
    MakeGroup(GROUP_COMP_GRAPH);
    SetCompressorType();
    Q_EMIT compGraphTypeDriverChanged();
}

void cMultiChannelMixOutputStripBackEnd::SetCompressorType()
{
    const bool graph = MultiChannelStripLinks::CompressorTypeDrawsGraph(mCompGraphTypeDriver);
    if (graph == mHasCompGraphType)
        return;
    mHasCompGraphType = graph;
    Q_EMIT hasCompGraphTypeChanged();
}

void cMultiChannelMixOutputStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    if (wrapper == mEQWrapper)
        return;
    RemoveGroup(GROUP_EQ);
    if (mEQWrapper != nullptr)
        disconnect(mEQWrapper, nullptr, this, nullptr);
    mEQWrapper = wrapper;
    NameDriver(wrapper, "MultiChannel Mo PEQ %d");
    // The wrapper makes its net object once it knows its bands too.
    if (wrapper != nullptr)
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this] {
            NameDriver(mEQWrapper, "MultiChannel Mo PEQ %d");
            MakeGroup(GROUP_EQ);
        });
    MakeGroup(GROUP_EQ);
    Q_EMIT peqGraphDriverWrapperChanged();
}

void cMultiChannelMixOutputStripBackEnd::QueueMeter(eGroup group, const cChannel* leg, sMeterPoint (cChannel::*point)() const,
                                                   QObject* driver, const QString& repeater, UWORD destination)
{
    MultiChannelStripLinks::QueueMeter(mLinks[size_t(group)], leg, point, driver, repeater, destination);
}

#define DRIVER_SETTER(setter, member, type, pattern, group, signal)                                                     \
    void cMultiChannelMixOutputStripBackEnd::setter(type* driver)                                                      \
    {                                                                                                                  \
        if (driver == member)                                                                                          \
            return;                                                                                                    \
        RemoveGroup(group);                                                                                            \
        member = driver;                                                                                               \
        NameDriver(driver, pattern);                                                                                   \
        MakeGroup(group);                                                                                              \
        Q_EMIT signal();                                                                                               \
    }

DRIVER_SETTER(setPolDriver, mPolDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo Pol %d", GROUP_POLARITY,
              polDriverChanged)
DRIVER_SETTER(setChannelMeterLeftDriver, mChannelMeterLeftDriver, cQtSignalSlotMeterDriver,
              "MultiChannel Mo Channel Meter Left %d", GROUP_CHANNEL_METER_LEFT, channelMeterLeftDriverChanged)
DRIVER_SETTER(setChannelMeterRightDriver, mChannelMeterRightDriver, cQtSignalSlotMeterDriver,
              "MultiChannel Mo Channel Meter Right %d", GROUP_CHANNEL_METER_RIGHT, channelMeterRightDriverChanged)

DRIVER_SETTER(setPreampDriver, mPreampDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Mo Preamp %d", GROUP_PREAMP,
              preampDriverChanged)
DRIVER_SETTER(setPadDriver, mPadDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo Pad %d", GROUP_PREAMP,
              padDriverChanged)
DRIVER_SETTER(setPhantomPowerDriver, mPhantomPowerDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo 48V %d", GROUP_PREAMP,
              phantomPowerDriverChanged)
DRIVER_SETTER(setSrcBypassDriver, mSrcBypassDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo SRC Bypass %d", GROUP_SRC_BYPASS,
              srcBypassDriverChanged)
DRIVER_SETTER(setPreampMeterLeftDriver, mPreampMeterLeftDriver, cQtSignalSlotMeterDriver, "MultiChannel Mo Preamp Meter Left %d", GROUP_PREAMP_METER_LEFT,
              preampMeterLeftDriverChanged)
DRIVER_SETTER(setPreampMeterRightDriver, mPreampMeterRightDriver, cQtSignalSlotMeterDriver, "MultiChannel Mo Preamp Meter Right %d", GROUP_PREAMP_METER_RIGHT,
              preampMeterRightDriverChanged)
DRIVER_SETTER(setCompGRMeterDriver, mCompGRMeterDriver, cQtSignalSlotMeterDriver, "MultiChannel Mo Comp GR Meter %d", GROUP_COMP_GR_METER,
              compGRMeterDriverChanged)
DRIVER_SETTER(setCompGraphThresholdDriver, mCompGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Mo Comp Threshold %d", GROUP_COMP_GRAPH,
              compGraphThresholdDriverChanged)
DRIVER_SETTER(setCompGraphGainDriver, mCompGraphGainDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Mo Comp Gain %d", GROUP_COMP_GRAPH,
              compGraphGainDriverChanged)
DRIVER_SETTER(setCompGraphRatioDriver, mCompGraphRatioDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Mo Comp Ratio %d", GROUP_COMP_GRAPH,
              compGraphRatioDriverChanged)
DRIVER_SETTER(setCompGraphDepthDriver, mCompGraphDepthDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Mo Comp Depth %d", GROUP_COMP_GRAPH,
              compGraphDepthDriverChanged)
DRIVER_SETTER(setCompGraphBRKInputDriver, mCompGraphBRKInputDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Mo Comp BRK Input %d", GROUP_COMP_GRAPH,
              compGraphBRKInputDriverChanged)
DRIVER_SETTER(setCompGraphBRKOutputDriver, mCompGraphBRKOutputDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Mo Comp BRK Output %d", GROUP_COMP_GRAPH,
              compGraphBRKOutputDriverChanged)
DRIVER_SETTER(setCompGraphKneeDriver, mCompGraphKneeDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo Comp Knee %d", GROUP_COMP_GRAPH,
              compGraphKneeDriverChanged)
DRIVER_SETTER(setCompGraphBypassDriver, mCompGraphBypassDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo Comp Bypass %d", GROUP_COMP_GRAPH,
              compGraphBypassDriverChanged)
DRIVER_SETTER(setCompGraphBRKRatioDriver, mCompGraphBRKRatioDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo Comp BRK Ratio %d", GROUP_COMP_GRAPH,
              compGraphBRKRatioDriverChanged)
DRIVER_SETTER(setCompGraphBRKABDriver, mCompGraphBRKABDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo Comp BRK AB %d", GROUP_COMP_GRAPH,
              compGraphBRKABDriverChanged)
#undef DRIVER_SETTER

void cMultiChannelMixOutputStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPanDriver)
        return;
    RemoveGroup(GROUP_PAN);
    mPanDriver = driver;
    if (driver != nullptr)
        driver->setRange(0, kMixPanRangeHigh, false);
    NameDriver(driver, "MultiChannel Mo Pan %d");
    MakeGroup(GROUP_PAN);
    Q_EMIT panDriverChanged();
}

void cMultiChannelMixOutputStripBackEnd::Queue(eGroup group, const QString& source, UWORD sourceParameter,
                                               QObject* driver, UWORD destination, bool synchronised)
{
    MultiChannelStripLinks::Queue(mLinks[size_t(group)], source.toLocal8Bit(), sourceParameter,
                                  MixDriverName(driver).toLocal8Bit(), destination, synchronised);
}

void cMultiChannelMixOutputStripBackEnd::RemoveGroup(eGroup group)
{
    MultiChannelStripLinks::RemoveAll(mLinks[size_t(group)]);
    if (group == GROUP_PREAMP && mPreampSocketProxy != nullptr)
        disconnect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
                   &cMultiChannelMixOutputStripBackEnd::RefreshSocketPreamp);
    if (group == GROUP_SRC_BYPASS && mSRCSocketProxy != nullptr)
        disconnect(mSRCSocketProxy, &cSocketProxy::HasSRCBypassChanged, this,
                   &cMultiChannelMixOutputStripBackEnd::RefreshSocketSRCBypass);
}

void cMultiChannelMixOutputStripBackEnd::MakeGroup(eGroup group)
{
    if (!mLinks[size_t(group)].empty())
        RemoveGroup(group);
    if (!HasValidChannel() || mStripIndex < 0)
        return;
    switch (group) {
    case GROUP_PREAMP: {
        mPreampSocketProxy = MultiChannelStripLinks::SourceSocketProxy(mChannel);
        if (mPreampSocketProxy == nullptr)
            return;
        connect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
                &cMultiChannelMixOutputStripBackEnd::RefreshSocketPreamp, Qt::UniqueConnection);
        MultiChannelStripLinks::QueuePreamp(mLinks[size_t(group)], mPreampSocketProxy, mPreampDriver, mPadDriver,
                                            mPhantomPowerDriver);
        return;
    }
    case GROUP_SRC_BYPASS: {
        mSRCSocketProxy = MultiChannelStripLinks::SourceSocketProxy(mChannel);
        if (mSRCSocketProxy == nullptr)
            return;
        connect(mSRCSocketProxy, &cSocketProxy::HasSRCBypassChanged, this,
                &cMultiChannelMixOutputStripBackEnd::RefreshSocketSRCBypass, Qt::UniqueConnection);
        MultiChannelStripLinks::QueueSRCBypass(mLinks[size_t(group)], mSRCSocketProxy, mSrcBypassDriver);
        return;
    }
    case GROUP_PREAMP_METER_LEFT:
        QueueMeter(group, mChannel, &cChannel::GetPostDigitalAttenMeterPoint, mPreampMeterLeftDriver,
                   QStringLiteral("Metering Repeater"), kMixMeterLevelAndPeak);
        return;
    case GROUP_PREAMP_METER_RIGHT:
        QueueMeter(group, mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr,
                   &cChannel::GetPostDigitalAttenMeterPoint, mPreampMeterRightDriver,
                   QStringLiteral("Metering Repeater"), kMixMeterLevelAndPeak);
        return;
    case GROUP_EQ:
        if (cPEQNetObject* peq = mEQWrapper != nullptr ? mEQWrapper->driver() : nullptr)
            MultiChannelStripLinks::QueueEQCurve(mLinks[size_t(group)], *mChannel, *peq);
        return;
    case GROUP_COMP_GRAPH:
        MultiChannelStripLinks::QueueCompressorGraph(
            mLinks[size_t(group)], mChannel->GetCompIntermediateName(),
            {mCompGraphTypeDriver, mCompGraphThresholdDriver, mCompGraphGainDriver, mCompGraphRatioDriver,
             mCompGraphDepthDriver, mCompGraphKneeDriver, mCompGraphBRKRatioDriver, mCompGraphBRKABDriver,
             mCompGraphBRKInputDriver, mCompGraphBRKOutputDriver, mCompGraphBypassDriver});
        return;
    case GROUP_COMP_GR_METER:
        QueueMeter(group, mChannel, &cChannel::GetCompGRMeterPoint, mCompGRMeterDriver,
                   QStringLiteral("Metering Repeater"), kMixGRMeterLevel);
        return;
    case GROUP_POLARITY:
        if (mPolDriver != nullptr)
            Queue(group, mChannel->GetDigitalAttenuatorName(), kMixPolarity, mPolDriver, kMixValue, true);
        return;
    case GROUP_CHANNEL_METER_LEFT:
    case GROUP_CHANNEL_METER_RIGHT: {
        const bool left = group == GROUP_CHANNEL_METER_LEFT;
        const cChannel* leg = left ? mChannel.data() : (mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr);
        QObject* driver = left ? static_cast<QObject*>(mChannelMeterLeftDriver) : mChannelMeterRightDriver;
        const UWORD parameter = leg != nullptr ? cMeteringUtility::GetParamPoint(leg->GetMainMeterPoint()) : 0;
        if (driver != nullptr && parameter != 0)
            Queue(group, MixSurfacePath("Metering Repeater"), parameter, driver, kMixMeterLevelAndPeak, false);
        return;
    }
    case GROUP_PAN: {
        if (mPanDriver == nullptr || mWidget == nullptr)
            return;
        const ULONG bank = ULONG(mWidget->GetCurrentBank());
        if (bank >= NUMBER_OF_BANKS) {
            DebugErrTrace(TRACE_HERE, "Unknown bank");
            return;
        }
        Queue(group, MixSurfacePath(kMixBankSwitcherNames[bank]), UWORD(kMixPanOfFirstStrip + mStripIndex), mPanDriver, kMixValue,
              true);
        return;
    }
    case GROUP_COUNT:
        return;
    }
}

void cMultiChannelMixOutputStripBackEnd::MakeAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        MakeGroup(eGroup(group));
}

void cMultiChannelMixOutputStripBackEnd::RemoveAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        RemoveGroup(eGroup(group));
}

void cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged()
{
    RemoveAll();
    MakeAll();
    UpdatePanVisibility();
    UpdateSourceFlags();
}

#include "moc_MultiChannelMixOutputStripBackEnd.cpp"
