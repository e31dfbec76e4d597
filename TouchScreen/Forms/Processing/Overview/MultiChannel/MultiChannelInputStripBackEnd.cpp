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
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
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

using tInputStrip = cMultiChannelInputStripBackEnd;

// In the order of the strip's drivers: every strip's, those of a strip with processing, then the
// input's own.
const std::vector<cMultiChannelStripBackEnd::sDriverSlot>& InputStripDrivers()
{
    static const std::vector<cMultiChannelStripBackEnd::sDriverSlot> drivers = {
        {"MultiChannel Ip Pan %d", tInputStrip::GROUP_PAN},
        {"MultiChannel Ip Channel Meter Left %d", tInputStrip::GROUP_CHANNEL_METER_LEFT},
        {"MultiChannel Ip Channel Meter Right %d", tInputStrip::GROUP_CHANNEL_METER_RIGHT},
        {"MultiChannel Ip Preamp %d", tInputStrip::GROUP_PREAMP},
        {"MultiChannel Ip Pad %d", tInputStrip::GROUP_PREAMP},
        {"MultiChannel Ip 48V %d", tInputStrip::GROUP_PREAMP},
        {"MultiChannel Ip Pol %d", tInputStrip::GROUP_POLARITY},
        {"MultiChannel Ip SRC Bypass %d", tInputStrip::GROUP_SRC_BYPASS},
        {"MultiChannel Ip Preamp Meter Left %d", tInputStrip::GROUP_PREAMP_METER_LEFT},
        {"MultiChannel Ip Preamp Meter Right %d", tInputStrip::GROUP_PREAMP_METER_RIGHT},
        {"MultiChannel Ip Comp GR Meter %d", tInputStrip::GROUP_COMP_GR_METER},
        {"MultiChannel Ip Comp Threshold %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp Gain %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp Ratio %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp Depth %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp BRK Input %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp BRK Output %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp Knee %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp Bypass %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp BRK Ratio %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp BRK AB %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip Comp Type %d", tInputStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Ip PEQ %d", tInputStrip::GROUP_EQ},
        {"MultiChannel Ip Gate GR Meter %d", tInputStrip::GROUP_GATE_GR_METER},
        {"MultiChannel Ip Gate Threshold %d", tInputStrip::GROUP_GATE_GRAPH},
        {"MultiChannel Ip Gate Depth %d", tInputStrip::GROUP_GATE_GRAPH},
        {"MultiChannel Ip Gate Bypass %d", tInputStrip::GROUP_GATE_GRAPH},
        {"MultiChannel Ip Gate Type %d", tInputStrip::GROUP_GATE_GRAPH},
        {"MultiChannel Ip Preamp Model Type %d", tInputStrip::GROUP_PREAMP_MODEL},
        {"MultiChannel Ip HPF %d", tInputStrip::GROUP_FILTERS},
    };
    return drivers;
}

} // namespace

static cUIAutoMicMixerManager* MicMixers()
{
    return qobject_cast<cUIAutoMicMixerManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
}

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject* parent)
    : cMultiChannelProcessingStripBackEnd(parent, InputStripDrivers(), GROUP_COUNT, GROUP_AMM_BYPASS,
                                          {GROUP_PREAMP, GROUP_SRC_BYPASS})
{
    {
        cMessagesPollLocker lock;
        mAMMMeterDriver = std::make_unique<cQtSignalSlotContinuousControllerDriver>(nullptr, 0, 0xFFFF, false);
        mAMMMeterDriver->setRange(kAMMMeterLow, kAMMMeterHigh, false);
        mAMMBypassedDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
        mAMMMuteDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
        mAMMOnDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelInputStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelInputStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    if (cUIAutoMicMixerManager* mixers = MicMixers()) {
        connect(mixers, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this,
                &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
        connect(mixers, &cUIAutoMicMixerManager::AMMInputsChanged, this,
                &cMultiChannelInputStripBackEnd::UpdateAMMBypassAssignment);
    }
    UpdatePanVisibility();
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd()
{
    // The strip's drivers go with it, the owned ones here and the QML ones with the strip's item,
    // and each takes the links made to it down as it goes. Asking for their removal would only
    // send the builder looking for drivers that are gone by the time it gets there; what still
    // waits for them in its queue is forgotten instead, so that no link is made to a gone driver.
    ForgetDriverLinks();
    // Each owned driver is announced gone as it is cleared, so that nothing bound to it reads it
    // after it went.
    const auto clear = [this](auto& driver, void (cMultiChannelInputStripBackEnd::*changed)()) {
        {
            cMessagesPollLocker lock;
            driver.reset();
        }
        Q_EMIT(this->*changed)();
    };
    clear(mAMMMeterDriver, &cMultiChannelInputStripBackEnd::ammMeterDriverChanged);
    clear(mAMMBypassedDriver, &cMultiChannelInputStripBackEnd::ammBypassedDriverChanged);
    clear(mAMMMuteDriver, &cMultiChannelInputStripBackEnd::ammMuteDriverChanged);
    clear(mAMMOnDriver, &cMultiChannelInputStripBackEnd::ammOnDriverChanged);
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

void cMultiChannelInputStripBackEnd::setStripIndex(int index)
{
    if (stripIndex() >= 0) {
        DebugErrTrace(TRACE_HERE, "Strip index aleady set to %d, tried to change to %d", stripIndex(), index);
        return;
    }
    if (index < 0)
        return;
    // Drivers handed over before the index (the curves' own completions may run first) are named
    // now, and their links made.
    AdoptStripIndex(index);
    UpdateAMMBypassAssignment();
    Q_EMIT stripIndexChanged();
}

void cMultiChannelInputStripBackEnd::NameOwnDrivers()
{
    NameDriver(mAMMMeterDriver.get(), "MultiChannel Ip AMM Meter %d");
    NameDriver(mAMMBypassedDriver.get(), "MultiChannel Ip AMM Bypass %d");
    NameDriver(mAMMMuteDriver.get(), "MultiChannel Ip AMM Mute %d");
    NameDriver(mAMMOnDriver.get(), "MultiChannel Ip AMM On %d");
}

void cMultiChannelInputStripBackEnd::setInputChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel != nullptr)
        disconnect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this, nullptr);
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    CreateRemoveAllAssignments(false);
    Q_EMIT inputChannelChanged();
    if (mChannel != nullptr)
        connect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                [this](cChannel*) { ReceivePointUpdated(); });
    UpdateAMMBypassAssignment();
    UpdatePanVisibility();
    UpdateSourceFlags();
    SetPrempModelType();
    SetCompressorType();
    RefreshExternalDevices();
    // The re-targeted strip's links are made before the next change queues more; the wait is
    // bounded, since a link to another unit's missing object can keep the builder busy for as
    // long as that unit stays connected, and the window must not freeze meanwhile.
    if (!mFirstChannel)
        MultiChannelStripLinks::WaitForTheSystemBuilder();
    mFirstChannel = false;
}

cMultiChannelInputStripBackEnd::ePanType cMultiChannelInputStripBackEnd::PanTypeFor(eChannelStripType currentMix)
{
    switch (currentMix) {
    case CST_NONE:
    case CST_INPUT:
    case CST_STEREO_GROUP:
    case CST_MAIN:
    case CST_FX_RETURN:
        return MainPan;
    case CST_STEREO_AUX:
        return StereoAuxPan;
    case CST_STEREO_FX_SEND:
        return StereoFXPan;
    case CST_STEREO_MATRIX:
        return StereoMatrixPan;
    default:
        return NoPan;
    }
}

void cMultiChannelInputStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    const ePanType type =
        mChannel != nullptr && mix != nullptr ? PanTypeFor(mix->GetChannelStripKey().mChannelStripType) : NoPan;
    if (type == mPanType)
        return;
    mPanType = type;
    Q_EMIT panTypeChanged();
}

#define DRIVER_SETTER(setter, type, slot, signal)                                                                     \
    MULTI_CHANNEL_STRIP_DRIVER_SETTER(cMultiChannelInputStripBackEnd, setter, type, slot, signal)

DRIVER_SETTER(setGateGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_GATE_GRAPH_THRESHOLD, gateGraphThresholdDriverChanged)
DRIVER_SETTER(setGateGraphDepthDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_GATE_GRAPH_DEPTH, gateGraphDepthDriverChanged)
DRIVER_SETTER(setGateGraphByPassDriver, cQtSignalSlotSwitchDriver, DRIVER_GATE_GRAPH_BYPASS, gateGraphByPassDriverChanged)
DRIVER_SETTER(setGateGraphTypeDriver, cQtSignalSlotSwitchDriver, DRIVER_GATE_GRAPH_TYPE, gateGraphTypeDriverChanged)

#undef DRIVER_SETTER

void cMultiChannelInputStripBackEnd::setGateGRMeterDriver(cQtSignalSlotMeterDriver* driver)
{
    if (SwapDriver(DRIVER_GATE_GR_METER, driver))
        Q_EMIT gateGRMeterDriverChanged();
}

void cMultiChannelInputStripBackEnd::setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (SwapWatchedDriver(DRIVER_PREAMP_MODEL_TYPE, driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                          &cMultiChannelInputStripBackEnd::SetPrempModelType))
        Q_EMIT prempModelTypeDriverChanged();
}

void cMultiChannelInputStripBackEnd::setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    if (SwapCurveWrapper(DRIVER_FILTERS, wrapper))
        Q_EMIT filtersGraphDriverWrapperChanged();
}

void cMultiChannelInputStripBackEnd::LinkFilterCurves(UBYTE remove)
{
    cPEQQmlDriverWrapper* wrapper = filtersGraphDriverWrapper();
    cPEQNetObject* peq = wrapper != nullptr ? wrapper->driver() : nullptr;
    if (peq == nullptr || mHPFSource.isEmpty())
        return;
    // A source the rack has taken down took its links with it (as for the EQ curve).
    const auto gone = [remove](const QByteArray& source) {
        return remove != 0 && MultiChannelStripLinks::IsLocalObjectGone(source.constData());
    };
    if (!gone(mHPFSource))
        peq->LinkBand(0, mHPFSource.constData(), kHPFBypass, 0, kHPFFrequency, 0, 0, kHPFType, remove, false, 0, 0, 0,
                      0, 0, 0);
    if (!gone(mLPFSource))
        peq->LinkBand(1, mLPFSource.constData(), kLPFBypass, 0, kLPFFrequency, 0, 0, 0, remove, false, kLPFRangeLow,
                      kLPFRangeHigh, 0, 0, 0, kLPFType);
}

void cMultiChannelInputStripBackEnd::RemoveGroup(int group)
{
    if (group == GROUP_FILTERS) {
        LinkFilterCurves(MultiChannelStripLinks::kRemoveLink);
        mHPFSource.clear();
        mLPFSource.clear();
    } else if (group == GROUP_EQ) {
        UnlinkEQCurve();
    }
    cMultiChannelProcessingStripBackEnd::RemoveGroup(group);
}

void cMultiChannelInputStripBackEnd::MakeGroupLinks(int group)
{
    switch (eGroup(group)) {
    case GROUP_PREAMP:
        QueuePreamp(group);
        return;
    case GROUP_POLARITY:
        if (polDriver() != nullptr)
            Queue(group, mChannel->GetDigitalAttenuatorName(), kDigitalAttenuatorPolarity, polDriver(), kValue, true);
        return;
    case GROUP_SRC_BYPASS:
        QueueSRCBypass(group);
        return;
    case GROUP_PREAMP_MODEL:
        if (prempModelTypeDriver() != nullptr)
            Queue(group, mChannel->GetPreampModelAudioObjectName(), kValue, prempModelTypeDriver(), kValue, true);
        return;
    case GROUP_AMM: {
        if (MultiChannelStripLinks::DriverName(mAMMMeterDriver.get()).isEmpty())
            return;
        const UWORD input = mChannel->GetChannelNumber();
        const QString manager = QString::fromLatin1(cUIAutoMicMixerManager::kObjectName);
        Queue(group, manager, UWORD(kAMMMeterOfFirstInput + input), mAMMMeterDriver.get(), kValue, true);
        const std::pair<const cQtSignalSlotSwitchDriver*, UWORD> switches[] = {
            {mAMMMuteDriver.get(), UWORD(kAMMMuteOfFirstInput + input)},
            {mAMMOnDriver.get(), UWORD(kAMMOnOfFirstInput + input)}};
        for (const auto& [driver, parameter] : switches) {
            if (MultiChannelStripLinks::DriverName(driver).isEmpty()) {
                DebugErrTrace(TRACE_HERE, "Unexpected null net object");
                continue;
            }
            Queue(group, manager, parameter, driver, kValue, true);
        }
        return;
    }
    case GROUP_AMM_BYPASS:
        // Made by the mixer assignment, not with the channel's links.
        return;
    case GROUP_PREAMP_METER_LEFT:
        QueueMeter(group, mChannel, &cChannel::GetPostPreampModelMeterPoint, preampMeterLeftDriver(),
                   QStringLiteral("Metering Repeater"), kMeterLevelAndPeak);
        return;
    case GROUP_PREAMP_METER_RIGHT:
        QueueMeter(group, mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr,
                   &cChannel::GetPostPreampModelMeterPoint, preampMeterRightDriver(),
                   QStringLiteral("Metering Repeater"), kMeterLevelAndPeak);
        return;
    case GROUP_FILTERS:
        if (!HasProcessingChannel())
            return;
        mHPFSource = mChannel->GetHPFIntermediateName();
        mLPFSource = mChannel->GetLPFIntermediateName();
        LinkFilterCurves(0);
        return;
    case GROUP_EQ:
        if (HasProcessingChannel())
            LinkEQCurve();
        return;
    case GROUP_GATE_GRAPH: {
        if (!HasProcessingChannel() || gateGraphTypeDriver() == nullptr || gateGraphThresholdDriver() == nullptr
            || gateGraphDepthDriver() == nullptr || gateGraphByPassDriver() == nullptr)
            return;
        const QString gate = QString::fromLocal8Bit(mChannel->GetGateIntermediateName());
        Queue(group, gate, kGateType, gateGraphTypeDriver(), kValue, true);
        Queue(group, gate, kGateThreshold, gateGraphThresholdDriver(), kValue, true);
        Queue(group, gate, kGateDepth, gateGraphDepthDriver(), kValue, true);
        Queue(group, gate, kGateBypass, gateGraphByPassDriver(), kValue, true);
        return;
    }
    case GROUP_GATE_GR_METER:
        QueueMeter(group, mChannel, &cChannel::GetGateGRMeterPoint, gateGRMeterDriver(),
                   QStringLiteral("Metering Repeater"), kGRMeterLevel);
        return;
    case GROUP_COMP_GRAPH:
        if (HasProcessingChannel())
            QueueCompressorGraph(group);
        return;
    case GROUP_COMP_GR_METER:
        QueueMeter(group, mChannel, &cChannel::GetCompGRMeterPoint, compGRMeterDriver(),
                   QStringLiteral("Metering Repeater"), kGRMeterLevel);
        return;
    case GROUP_CHANNEL_METER_LEFT:
    case GROUP_CHANNEL_METER_RIGHT:
        QueueChannelMeter(group, group == GROUP_CHANNEL_METER_LEFT);
        return;
    case GROUP_PAN:
        QueuePan(group);
        return;
    case GROUP_COUNT:
        return;
    }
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
    if (stripIndex() < 0)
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

void cMultiChannelInputStripBackEnd::SetPrempModelType()
{
    const int model = prempModelTypeDriver() != nullptr ? prempModelTypeDriver()->GetIntegerValue() : 0;
    const bool dsv = prempModelTypeDriver() != nullptr && model == kPreampModelDSV;
    const bool ssv = prempModelTypeDriver() != nullptr && model == kPreampModelSSV;
    if (dsv != mHasPreampModelDSVType) {
        mHasPreampModelDSVType = dsv;
        Q_EMIT hasPrempModelDSVTypeChanged();
    }
    if (ssv != mHasPreampModelSSVType) {
        mHasPreampModelSSVType = ssv;
        Q_EMIT hasPrempModelSSVTypeChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// The wireless receiver channel feeding the input

void cMultiChannelInputStripBackEnd::ExternalDeviceChannelValidityChanged(UBYTE ChannelIndex, bool ChannelValidity)
{
    Receiver()->ChannelValidityChanged(ChannelIndex, ChannelValidity);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceBatteryBarsChanged(UBYTE ChannelIndex, UBYTE BatteryBars)
{
    Receiver()->BatteryBarsChanged(ChannelIndex, BatteryBars);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceRFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel)
{
    Receiver()->RFLevelChanged(ChannelIndex, RFLevel);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceMuteChanged(UBYTE ChannelIndex, UBYTE Mute)
{
    Receiver()->MuteChanged(ChannelIndex, Mute);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceClipChanged(UBYTE ChannelIndex, UBYTE Clip)
{
    Receiver()->ClipChanged(ChannelIndex, Clip);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceConnectedChanged(UBYTE ExternalDeviceIndex, bool Connected)
{
    Receiver()->ConnectedChanged(ExternalDeviceIndex, Connected);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceBatteryTypeChanged(UBYTE ChannelIndex, UBYTE BatteryType)
{
    Receiver()->BatteryTypeChanged(ChannelIndex, BatteryType);
}

void cMultiChannelInputStripBackEnd::ExternalDeviceBatteryMinsChanged(UBYTE ChannelIndex, UWORD BatteryMins)
{
    Receiver()->BatteryMinsChanged(ChannelIndex, BatteryMins);
}

void cMultiChannelInputStripBackEnd::ExternalDevicePowerSourceChanged(UBYTE ChannelIndex, UBYTE PowerSource)
{
    Receiver()->PowerSourceChanged(ChannelIndex, PowerSource);
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
    UpdateSourceFlags();
}

#include "moc_MultiChannelInputStripBackEnd.cpp"
