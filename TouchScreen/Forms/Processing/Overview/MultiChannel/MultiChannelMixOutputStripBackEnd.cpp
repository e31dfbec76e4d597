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
constexpr UWORD kMixGRMeterLevel = 0x1000;

using tMixStrip = cMultiChannelMixOutputStripBackEnd;

// In the order of the strip's drivers: every strip's, then those of a strip with processing.
const std::vector<cMultiChannelStripBackEnd::sDriverSlot>& MixStripDrivers()
{
    static const std::vector<cMultiChannelStripBackEnd::sDriverSlot> drivers = {
        {"MultiChannel Mo Pan %d", tMixStrip::GROUP_PAN},
        {"MultiChannel Mo Channel Meter Left %d", tMixStrip::GROUP_CHANNEL_METER_LEFT},
        {"MultiChannel Mo Channel Meter Right %d", tMixStrip::GROUP_CHANNEL_METER_RIGHT},
        {"MultiChannel Mo Preamp %d", tMixStrip::GROUP_PREAMP},
        {"MultiChannel Mo Pad %d", tMixStrip::GROUP_PREAMP},
        {"MultiChannel Mo 48V %d", tMixStrip::GROUP_PREAMP},
        {"MultiChannel Mo Pol %d", tMixStrip::GROUP_POLARITY},
        {"MultiChannel Mo SRC Bypass %d", tMixStrip::GROUP_SRC_BYPASS},
        {"MultiChannel Mo Preamp Meter Left %d", tMixStrip::GROUP_PREAMP_METER_LEFT},
        {"MultiChannel Mo Preamp Meter Right %d", tMixStrip::GROUP_PREAMP_METER_RIGHT},
        {"MultiChannel Mo Comp GR Meter %d", tMixStrip::GROUP_COMP_GR_METER},
        {"MultiChannel Mo Comp Threshold %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp Gain %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp Ratio %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp Depth %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp BRK Input %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp BRK Output %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp Knee %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp Bypass %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp BRK Ratio %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp BRK AB %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo Comp Type %d", tMixStrip::GROUP_COMP_GRAPH},
        {"MultiChannel Mo PEQ %d", tMixStrip::GROUP_EQ},
    };
    return drivers;
}

} // namespace

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject* parent)
    : cMultiChannelProcessingStripBackEnd(parent, MixStripDrivers(), GROUP_COUNT, GROUP_COUNT,
                                          {GROUP_PREAMP, GROUP_SRC_BYPASS})
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged);
    UpdatePanVisibility();
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd()
{
    // The strip's drivers go with its item and take the links made to them down as they go. What
    // still waits for them in the builder's queue is forgotten, so that no link is made to a gone
    // driver, nor to a later strip's driver of the same name.
    ForgetDriverLinks();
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

void cMultiChannelMixOutputStripBackEnd::setStripIndex(int index)
{
    if (index == stripIndex())
        return;
    // Drivers handed over before the index are named and linked now.
    AdoptStripIndex(index);
    Q_EMIT stripIndexChanged();
}

void cMultiChannelMixOutputStripBackEnd::setMixOutputChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel != nullptr)
        disconnect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this, nullptr);
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    CreateRemoveAllAssignments(false);
    Q_EMIT mixOutputChannelChanged();
    if (mChannel != nullptr)
        connect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                [this](cChannel*) { ReceivePointUpdated(); });
    UpdatePanVisibility();
    UpdateSourceFlags();
    SetCompressorType();
    RefreshExternalDevices();
    // The re-targeted strip's links are made before the next change queues more; the wait is
    // bounded, since a link to another unit's missing object can keep the builder busy for as
    // long as that unit stays connected, and the window must not freeze meanwhile.
    MultiChannelStripLinks::WaitForTheSystemBuilder();
}

void cMultiChannelMixOutputStripBackEnd::RemoveGroup(int group)
{
    if (group == GROUP_EQ)
        UnlinkEQCurve();
    cMultiChannelProcessingStripBackEnd::RemoveGroup(group);
}

void cMultiChannelMixOutputStripBackEnd::MakeGroupLinks(int group)
{
    switch (eGroup(group)) {
    case GROUP_PREAMP:
        QueuePreamp(group);
        return;
    case GROUP_SRC_BYPASS:
        QueueSRCBypass(group);
        return;
    case GROUP_PREAMP_METER_LEFT:
        QueueMeter(group, mChannel, &cChannel::GetPostDigitalAttenMeterPoint, preampMeterLeftDriver(),
                   QStringLiteral("Metering Repeater"), kMixMeterLevelAndPeak);
        return;
    case GROUP_PREAMP_METER_RIGHT:
        QueueMeter(group, mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr,
                   &cChannel::GetPostDigitalAttenMeterPoint, preampMeterRightDriver(),
                   QStringLiteral("Metering Repeater"), kMixMeterLevelAndPeak);
        return;
    case GROUP_EQ:
        LinkEQCurve();
        return;
    case GROUP_COMP_GRAPH:
        QueueCompressorGraph(group);
        return;
    case GROUP_COMP_GR_METER:
        QueueMeter(group, mChannel, &cChannel::GetCompGRMeterPoint, compGRMeterDriver(),
                   QStringLiteral("Metering Repeater"), kMixGRMeterLevel);
        return;
    case GROUP_POLARITY:
        if (polDriver() != nullptr)
            Queue(group, mChannel->GetDigitalAttenuatorName(), kMixPolarity, polDriver(), kMixValue, true);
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

void cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged()
{
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
    UpdatePanVisibility();
    UpdateSourceFlags();
}

#include "moc_MultiChannelMixOutputStripBackEnd.cpp"
