#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelFXStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"

#include <algorithm>

namespace {

constexpr UWORD kFXEQBypass = 0x1005;
constexpr UWORD kFXEQFirstBandParameter = 0x100A;
constexpr UBYTE kFXRemoveLink = 255;

using tFXStrip = cMultiChannelFXStripBackEnd;

const std::vector<cMultiChannelStripBackEnd::sDriverSlot>& FXStripDrivers()
{
    static const std::vector<cMultiChannelStripBackEnd::sDriverSlot> drivers = {
        {"MultiChannel FX Channel Pan %d", tFXStrip::GROUP_PAN},
        {"MultiChannel FX Channel Meter Left %d", tFXStrip::GROUP_CHANNEL_METER_LEFT},
        {"MultiChannel FX Channel Meter Right %d", tFXStrip::GROUP_CHANNEL_METER_RIGHT},
        {"MultiChannel FX Return PEQ %d", tFXStrip::GROUP_EQ},
    };
    return drivers;
}

cFXRack* FXRack()
{
    return cUIManagerHolder::Instance()->GetFXRack();
}

} // namespace

cMultiChannelFXStripBackEnd::cMultiChannelFXStripBackEnd(QObject* parent)
    : cMultiChannelStripBackEnd(parent, FXStripDrivers(), GROUP_COUNT, GROUP_COUNT)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelFXStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelFXStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelFXStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
}

cMultiChannelFXStripBackEnd::~cMultiChannelFXStripBackEnd()
{
    // The strip's drivers go with its item and take the links made to them down as they go:
    // asking for their removal would only send the builder looking for drivers that are gone. What
    // still waits for them in its queue is forgotten instead.
    ForgetDriverLinks();
}

bool cMultiChannelFXStripBackEnd::IsFXChannel() const
{
    return mChannel != nullptr && (mChannel->IsFXSend() || mChannel->IsFXReturn());
}

bool cMultiChannelFXStripBackEnd::HasValidChannel() const
{
    return IsFXChannel() && mChannel->IsValid() && mChannel->IsLeftHand();
}

cMultiChannelFXStripBackEnd::ePanType cMultiChannelFXStripBackEnd::PanTypeFor(eChannelStripType strip,
                                                                             eChannelStripType currentMix)
{
    switch (strip) {
    case CST_STEREO_FX_SEND:
        switch (currentMix) {
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP: return GroupPan;
        case CST_FX_RETURN: return FXReturnPan;
        case CST_INPUT: return InputPan;
        default: return NoPan;
        }
    case CST_FX_RETURN: {
        static const ePanType byMix[] = {MainPan, MainPan,      NoPan,       MainPan, NoPan, StereoAuxPan,    NoPan,
                                         StereoFXPan, MainPan, NoPan, NoPan, StereoMatrixPan, MainPan};
        const ULONG c = ULONG(currentMix);
        return c < sizeof(byMix) / sizeof(byMix[0]) ? byMix[c] : NoPan;
    }
    default:
        return NoPan;
    }
}

void cMultiChannelFXStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    ePanType type = NoPan;
    if (mix != nullptr && HasValidChannel())
        type = PanTypeFor(mChannel->GetChannelStripKey().mChannelStripType, mix->GetChannelStripKey().mChannelStripType);
    if (type == mPanType)
        return;
    mPanType = type;
    Q_EMIT panTypeChanged();
}

void cMultiChannelFXStripBackEnd::setStripIndex(int index)
{
    if (index < 0)
        return;
    if (index == stripIndex())
        return;
    if (stripIndex() >= 0)
        DebugErrTrace(TRACE_HERE, "Strip index should not be changed");
    // Drivers handed over before the index (the EQ curve's own completion may come first) are
    // named now, and linked.
    AdoptStripIndex(index);
    Q_EMIT stripIndexChanged();
}

void cMultiChannelFXStripBackEnd::DisconnectFXUnit()
{
    if (mFXUnit != nullptr)
        disconnect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged);
    mFXUnit = nullptr;
}

void cMultiChannelFXStripBackEnd::UpdateFXUnitType()
{
    if (!HasValidChannel()) {
        mFXUnitNumber = -1;
        return;
    }
    mFXUnitNumber = mChannel->GetFXUnitNumber();
    cFXRack* rack = FXRack();
    // A unit number from the configuration outside the rack's sixteen is no unit.
    cFXUnit* unit = rack != nullptr && mFXUnitNumber < cFXRack::kNumberOfFXUnits ? rack->GetFXUnit(UBYTE(mFXUnitNumber))
                                                                                  : nullptr;
    if (unit == nullptr) {
        mFXUnitType = 0;
        return;
    }
    mFXUnit = unit;
    mFXUnitType = int(unit->GetSFXUnitType().mType);
    // The rack's program changes arrive on the syscall thread.
    connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged,
            Qt::UniqueConnection);
}

void cMultiChannelFXStripBackEnd::EFXUnitTypeChanged(cFXUnit* FXUnit)
{
    // The changes come queued from the syscall thread: one still on its way from the unit the
    // strip showed before it was re-targeted would put that unit's logo on this strip.
    if (FXUnit == nullptr || FXUnit != mFXUnit)
        return;
    mFXUnitType = int(FXUnit->GetSFXUnitType().mType);
    Q_EMIT fxUnitTypeChanged();
}

void cMultiChannelFXStripBackEnd::setFxChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    DisconnectFXUnit();
    CreateRemoveAllAssignments(true);
    mChannel = channel;
    if (IsFXChannel()) {
        UpdateFXUnitType();
        CreateRemoveAllAssignments(false);
    } else {
        mChannel = nullptr;
        mFXUnitNumber = -1;
        mFXUnitType = 0;
    }
    Q_EMIT fxUnitTypeChanged();
    Q_EMIT fxChannelChanged();
    UpdatePanVisibility();
    // The re-targeted strip's links are made before the next change queues more; the wait is
    // bounded, since a link to another unit's missing object can keep the builder busy for as
    // long as that unit stays connected, and the window must not freeze meanwhile.
    MultiChannelStripLinks::WaitForTheSystemBuilder();
}

void cMultiChannelFXStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    // The curve is linked once, when the wrapper's net object is first made.
    if (SwapCurveWrapper(DRIVER_PEQ, wrapper, [this] { return mEQSource.isEmpty(); }))
        Q_EMIT peqGraphDriverWrapperChanged();
}

void cMultiChannelFXStripBackEnd::LinkEQ(UBYTE remove)
{
    cPEQQmlDriverWrapper* wrapper = peqGraphDriverWrapper();
    cPEQNetObject* peq = wrapper != nullptr ? wrapper->driver() : nullptr;
    if (peq == nullptr || mEQSource.isEmpty())
        return;
    const int n = mEQBands;
    const char* source = mEQSource.constData();
    // The whole EQ's bypass once, not once per band: the curve has one.
    peq->LinkBypass(source, kFXEQBypass, remove);
    const int bands = std::min(n, peq->NumberOfBands());
    for (int band = 0; band < bands; ++band) {
        const UWORD first = kFXEQFirstBandParameter;
        peq->LinkBand(band, source, UWORD(first + 5 * n + band), UWORD(first + 6 * n + band), UWORD(first + n + band),
                      UWORD(first + 2 * n + band), UWORD(first + band), UWORD(first + 3 * n + band), remove, false, 0,
                      0, 0, 0, 0, 0);
    }
}

void cMultiChannelFXStripBackEnd::RemoveGroup(int group)
{
    if (group == GROUP_EQ) {
        LinkEQ(kFXRemoveLink);
        mEQSource.clear();
        mEQBands = 0;
        return;
    }
    cMultiChannelStripBackEnd::RemoveGroup(group);
}

void cMultiChannelFXStripBackEnd::MakeGroupLinks(int group)
{
    switch (eGroup(group)) {
    case GROUP_EQ: {
        cPEQQmlDriverWrapper* wrapper = peqGraphDriverWrapper();
        cPEQNetObject* peq = wrapper != nullptr ? wrapper->driver() : nullptr;
        if (!mChannel->IsFXReturn() || peq == nullptr)
            return;
        const char* intermediate = mChannel->GetFXUnitPEQIntermediateName();
        const int bands = mChannel->GetNumberOfParamEQBands();
        if (intermediate == nullptr || intermediate[0] == '\0' || bands <= 0)
            return;
        mEQSource = intermediate;
        mEQBands = bands;
        LinkEQ(0);
        return;
    }
    case GROUP_PAN:
        if (HasValidChannel())
            QueuePan(group);
        return;
    case GROUP_CHANNEL_METER_LEFT:
    case GROUP_CHANNEL_METER_RIGHT:
        QueueChannelMeter(group, group == GROUP_CHANNEL_METER_LEFT);
        return;
    case GROUP_COUNT:
        return;
    }
}

void cMultiChannelFXStripBackEnd::MixerConfigurationChanged()
{
}

void cMultiChannelFXStripBackEnd::InputConfigurationChanged()
{
}

#include "moc_MultiChannelFXStripBackEnd.cpp"
