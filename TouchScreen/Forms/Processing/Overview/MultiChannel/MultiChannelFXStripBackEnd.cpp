#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelFXStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

#include <algorithm>

namespace {

constexpr UWORD kFXValue = 0x1000;
constexpr UWORD kFXMeterLevelAndPeak = 0x1001;
constexpr UWORD kFXPanOfFirstStrip = 0x10A1;
constexpr UWORD kFXPanRangeHigh = 74;
constexpr UWORD kFXEQBypass = 0x1005;
constexpr UWORD kFXEQFirstBandParameter = 0x100A;
constexpr UBYTE kFXRemoveLink = 255;

const char* const kFXBankSwitcherNames[NUMBER_OF_BANKS] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                                            "Channel Right Bank Switcher"};

QString FXDriverName(const QObject* driver)
{
    return driver != nullptr ? driver->property("netObjectName").toString() : QString();
}

QByteArray FXSurfacePath(const char* name)
{
    return (cUIManagerHolder::GetSurfaceHostName() + QLatin1String(name)).toLocal8Bit();
}

cFXRack* FXRack()
{
    return cUIManagerHolder::Instance()->GetFXRack();
}

} // namespace

cMultiChannelFXStripBackEnd::cMultiChannelFXStripBackEnd(QObject* parent)
    : QObject(parent)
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
    RemoveAll();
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

QObject* cMultiChannelFXStripBackEnd::multiChannelWidget() const
{
    return mWidget;
}

void cMultiChannelFXStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    auto* host = qobject_cast<cMultiChannelWidget*>(widget);
    if (host == mWidget)
        return;
    mWidget = host;
    Q_EMIT multiChannelWidgetChanged();
}

void cMultiChannelFXStripBackEnd::setStripIndex(int index)
{
    if (index < 0)
        return;
    if (index == mStripIndex)
        return;
    if (mStripIndex >= 0)
        DebugErrTrace(TRACE_HERE, "Strip index should not be changed");
    mStripIndex = index;
    // Drivers handed over before the index (the EQ curve's own completion may come first) are
    // named now, and linked; drivers named already keep their names.
    NameDrivers();
    MakeAll();
    Q_EMIT stripIndexChanged();
}

void cMultiChannelFXStripBackEnd::NameDriver(QObject* driver, const char* pattern)
{
    if (driver == nullptr || mStripIndex < 0 || !FXDriverName(driver).isEmpty())
        return;
    driver->setProperty("netObjectName", QString::asprintf(pattern, mStripIndex));
}

void cMultiChannelFXStripBackEnd::NameDrivers()
{
    NameDriver(mPEQWrapper, "MultiChannel FX Return PEQ %d");
    NameDriver(mPanDriver, "MultiChannel FX Channel Pan %d");
    NameDriver(mChannelMeterLeftDriver, "MultiChannel FX Channel Meter Left %d");
    NameDriver(mChannelMeterRightDriver, "MultiChannel FX Channel Meter Right %d");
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
    RemoveAll();
    mChannel = channel;
    if (IsFXChannel()) {
        UpdateFXUnitType();
        MakeAll();
    } else {
        mChannel = nullptr;
        mFXUnitNumber = -1;
        mFXUnitType = 0;
    }
    Q_EMIT fxUnitTypeChanged();
    Q_EMIT fxChannelChanged();
    UpdatePanVisibility();
}

void cMultiChannelFXStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    if (wrapper == mPEQWrapper)
        return;
    RemoveGroup(GROUP_EQ);
    if (mPEQWrapper != nullptr)
        disconnect(mPEQWrapper, &cPEQQmlDriverWrapper::driverChanged, this, nullptr);
    mPEQWrapper = wrapper;
    // The curve's net object is made once the wrapper has both its name and its bands.
    if (wrapper != nullptr)
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this] {
            if (mEQSource.isEmpty())
                MakeGroup(GROUP_EQ);
        });
    NameDriver(wrapper, "MultiChannel FX Return PEQ %d");
    MakeGroup(GROUP_EQ);
    Q_EMIT peqGraphDriverWrapperChanged();
}

void cMultiChannelFXStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPanDriver)
        return;
    RemoveGroup(GROUP_PAN);
    mPanDriver = driver;
    if (driver != nullptr)
        driver->setRange(0, kFXPanRangeHigh, false);
    NameDriver(driver, "MultiChannel FX Channel Pan %d");
    MakeGroup(GROUP_PAN);
    Q_EMIT panDriverChanged();
}

void cMultiChannelFXStripBackEnd::setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver)
{
    if (driver == mChannelMeterLeftDriver)
        return;
    RemoveGroup(GROUP_CHANNEL_METER_LEFT);
    mChannelMeterLeftDriver = driver;
    NameDriver(driver, "MultiChannel FX Channel Meter Left %d");
    MakeGroup(GROUP_CHANNEL_METER_LEFT);
    Q_EMIT channelMeterLeftDriverChanged();
}

void cMultiChannelFXStripBackEnd::setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver)
{
    if (driver == mChannelMeterRightDriver)
        return;
    RemoveGroup(GROUP_CHANNEL_METER_RIGHT);
    mChannelMeterRightDriver = driver;
    NameDriver(driver, "MultiChannel FX Channel Meter Right %d");
    MakeGroup(GROUP_CHANNEL_METER_RIGHT);
    Q_EMIT channelMeterRightDriverChanged();
}

void cMultiChannelFXStripBackEnd::LinkEQ(UBYTE remove)
{
    cPEQNetObject* peq = mPEQWrapper != nullptr ? mPEQWrapper->driver() : nullptr;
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

void cMultiChannelFXStripBackEnd::RemoveGroup(eGroup group)
{
    if (group == GROUP_EQ) {
        LinkEQ(kFXRemoveLink);
        mEQSource.clear();
        mEQBands = 0;
        return;
    }
    MultiChannelStripLinks::RemoveAll(mLinks[size_t(group)]);
}

void cMultiChannelFXStripBackEnd::MakeGroup(eGroup group)
{
    RemoveGroup(group);
    if (!IsFXChannel() || mStripIndex < 0)
        return;
    std::vector<sParameterLinkingCommand>& links = mLinks[size_t(group)];
    switch (group) {
    case GROUP_EQ: {
        cPEQNetObject* peq = mPEQWrapper != nullptr ? mPEQWrapper->driver() : nullptr;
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
    case GROUP_PAN: {
        if (!HasValidChannel() || mPanDriver == nullptr || mWidget == nullptr)
            return;
        const ULONG bank = ULONG(mWidget->GetCurrentBank());
        if (bank >= NUMBER_OF_BANKS) {
            DebugErrTrace(TRACE_HERE, "Unknown bank");
            return;
        }
        MultiChannelStripLinks::Queue(links, FXSurfacePath(kFXBankSwitcherNames[bank]),
                                      UWORD(kFXPanOfFirstStrip + mStripIndex), FXDriverName(mPanDriver).toLocal8Bit(),
                                      kFXValue, true);
        return;
    }
    case GROUP_CHANNEL_METER_LEFT:
    case GROUP_CHANNEL_METER_RIGHT: {
        const bool left = group == GROUP_CHANNEL_METER_LEFT;
        const cChannel* leg = left ? mChannel.data() : (mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr);
        QObject* driver = left ? static_cast<QObject*>(mChannelMeterLeftDriver) : mChannelMeterRightDriver;
        if (leg == nullptr || driver == nullptr)
            return;
        const UWORD parameter = cMeteringUtility::GetParamPoint(leg->GetMainMeterPoint());
        if (parameter != 0)
            MultiChannelStripLinks::Queue(links, FXSurfacePath("Metering Repeater"), parameter,
                                          FXDriverName(driver).toLocal8Bit(), kFXMeterLevelAndPeak, false);
        return;
    }
    case GROUP_COUNT:
        return;
    }
}

void cMultiChannelFXStripBackEnd::MakeAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        MakeGroup(eGroup(group));
}

void cMultiChannelFXStripBackEnd::RemoveAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        RemoveGroup(eGroup(group));
}

void cMultiChannelFXStripBackEnd::MixerConfigurationChanged()
{
}

void cMultiChannelFXStripBackEnd::InputConfigurationChanged()
{
}

#include "moc_MultiChannelFXStripBackEnd.cpp"
