#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"

#include <QByteArray>
#include <QSignalMapper>

#include <iterator>
#include <memory>

namespace {

constexpr UBYTE kReadDivider = cQtSignalSlotSwitchDriver::kQmlReadSignalDivider;
// The preamp's pad.
constexpr UWORD kPreampPadParameter = 0x1004;
constexpr GAIN kPadOffset = -5120; // -20 dB
constexpr int kPanCentre = 37;

// Rotary functions: gain, pan, the four custom rotaries, sends.
constexpr int kGainFunction = 0;
constexpr int kPanFunction = 1;
constexpr int kFirstCustomFunction = 2;
constexpr int kLastCustomFunction = 5;
constexpr int kSendsFunction = 6;

// Rotary types the surface gives a strip's rotary.
constexpr int kGainRotary = 1;
constexpr int kTrimRotary = 2;

// Custom rotary modes.
constexpr int kUnusedMode = 0;
constexpr int kHPFFrequencyMode = 3;
constexpr int kLastCustomMode = 6;

std::unique_ptr<cQtSignalSlotSwitchDriver> MakeSwitch()
{
    return std::make_unique<cQtSignalSlotSwitchDriver>(nullptr, kReadDivider, true);
}

std::unique_ptr<cQtSignalSlotContinuousControllerDriver> MakeController()
{
    return std::make_unique<cQtSignalSlotContinuousControllerDriver>(nullptr, 0, 0xFFFF, false, kReadDivider);
}

} // namespace

cSurfaceQmlStrip::cSurfaceQmlStrip(int stripNumber, int bankNumber, int indexInBank, cSurfaceQmlBackEnd* backEnd,
                                   QObject* parent)
    : QObject(parent)
    , mStripNumber(stripNumber)
    , mBankNumber(bankNumber)
    , mIndexInBank(indexInBank)
    , mBackEnd(backEnd)
    , mPrePostSwitch(std::make_unique<cQtSignalSlotSwitchNonPollingDriver>())
    , mPrePostLED(MakeSwitch())
    , mPrePostMode(MakeSwitch())
    , mOnSwitch(std::make_unique<cQtSignalSlotSwitchNonPollingDriver>())
    , mOnLED(MakeSwitch())
    , mOnMode(MakeSwitch())
    , mRotaryList(new QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>(this))
    , mRotaryLED(MakeSwitch())
    , mMute(MakeSwitch())
    , mDCAMuteLED(MakeSwitch())
    , mSelect(MakeSwitch())
    , mMix(MakeSwitch())
    , mMixLED(MakeSwitch())
    , mPAFL(MakeSwitch())
    , mName(std::make_unique<cQtSignalSlotStringDriver>())
    , mColour(MakeSwitch())
    , mTopText(std::make_unique<cQtSignalSlotStringDriver>())
    , mFader(MakeController())
    , mMeter(std::make_unique<cQtSignalSlotMeterDriver>(nullptr, -12288, 0, 32767, -768, false))
    , mGRMeter(std::make_unique<cQtSignalSlotMeterDriver>(nullptr, -5120, 0, 32767, -32767, true))
    , mGateActiveLED(MakeSwitch())
    , mPeakLED(MakeSwitch())
    , mRotaryType(MakeSwitch())
    , mPad(MakeSwitch())
    , mRotaryMapper(new QSignalMapper(this))
{
    if (mBackEnd == nullptr)
        DebugErrTrace(TRACE_HERE, "Back end should not be null");
    for (auto& rotary : mRotaries)
        rotary = MakeController();
    NameAndLinkDrivers();
    ConnectRelays();
    ChangeMixChannel(cUIManagerHolder::Instance()->GetCurrentMixChannel());
}

namespace {

// QML lets go of a driver before it goes: the property reads null when its signal is emitted.
template <typename tDriver>
void LetGoOfDriver(std::unique_ptr<tDriver>& driver, cSurfaceQmlStrip* strip, void (cSurfaceQmlStrip::*changed)())
{
    std::unique_ptr<tDriver> held = std::move(driver);
    Q_EMIT (strip->*changed)();
    held.reset();
}

} // namespace

cSurfaceQmlStrip::~cSurfaceQmlStrip()
{
    ChangeMixChannel(nullptr);
    cMessagesPollLocker lock;
    // The pad switch goes below, and its link with it.
    if (mPadLink != nullptr)
        mPadLink->SetUnlinkObjectsOnRelease(false);
    mPadLink.reset();
    mLinks.reset();
    LetGoOfDriver(mPrePostSwitch, this, &cSurfaceQmlStrip::prePostSwitchDriverChanged);
    LetGoOfDriver(mPrePostLED, this, &cSurfaceQmlStrip::prePostLEDDriverChanged);
    LetGoOfDriver(mPrePostMode, this, &cSurfaceQmlStrip::prePostModeDriverChanged);
    LetGoOfDriver(mOnSwitch, this, &cSurfaceQmlStrip::onSwitchDriverChanged);
    LetGoOfDriver(mOnLED, this, &cSurfaceQmlStrip::onLEDDriverChanged);
    LetGoOfDriver(mOnMode, this, &cSurfaceQmlStrip::onModeDriverChanged);
    LetGoOfDriver(mMute, this, &cSurfaceQmlStrip::muteSwitchDriverChanged);
    LetGoOfDriver(mDCAMuteLED, this, &cSurfaceQmlStrip::dcaMuteLEDDriverChanged);
    LetGoOfDriver(mSelect, this, &cSurfaceQmlStrip::selSwitchDriverChanged);
    LetGoOfDriver(mMix, this, &cSurfaceQmlStrip::mixSwitchDriverChanged);
    LetGoOfDriver(mMixLED, this, &cSurfaceQmlStrip::mixLEDDriverChanged);
    LetGoOfDriver(mPAFL, this, &cSurfaceQmlStrip::paflSwitchDriverChanged);
    LetGoOfDriver(mName, this, &cSurfaceQmlStrip::channelNameDriverChanged);
    LetGoOfDriver(mColour, this, &cSurfaceQmlStrip::channelColorDriverChanged);
    LetGoOfDriver(mTopText, this, &cSurfaceQmlStrip::channelTop1TextDriverChanged);
    LetGoOfDriver(mFader, this, &cSurfaceQmlStrip::faderDriverChanged);
    LetGoOfDriver(mMeter, this, &cSurfaceQmlStrip::channelMeterDriverChanged);
    LetGoOfDriver(mGRMeter, this, &cSurfaceQmlStrip::channelGRMeterDriverChanged);
    LetGoOfDriver(mGateActiveLED, this, &cSurfaceQmlStrip::channelGateActiveLEDDriverChanged);
    LetGoOfDriver(mPeakLED, this, &cSurfaceQmlStrip::channelPeakLEDDriverChanged);
    mRotaryList->clear();
    Q_EMIT rotaryDriverListChanged();
    for (auto& rotary : mRotaries)
        rotary.reset();
    mRotaryLED.reset();
    mPad.reset();
    LetGoOfDriver(mRotaryType, this, &cSurfaceQmlStrip::currentRotaryTypeDriverChanged);
}

void cSurfaceQmlStrip::NameAndLinkDrivers()
{
    using cUtility = cQmlAssignmentsUtility;
    const struct
    {
        QObject* mDriver;
        cUtility::eStripControl mControl;
    } drivers[] = {
        {mPrePostSwitch.get(), cUtility::STRIP_PRE_POST_SWITCH},
        {mPrePostLED.get(), cUtility::STRIP_PRE_POST_LED},
        {mPrePostMode.get(), cUtility::STRIP_PRE_POST_MODE},
        {mOnSwitch.get(), cUtility::STRIP_ON_SWITCH},
        {mOnLED.get(), cUtility::STRIP_ON_LED},
        {mOnMode.get(), cUtility::STRIP_ON_MODE},
        {mRotaryLED.get(), cUtility::STRIP_ROTARY_LED},
        {mMute.get(), cUtility::STRIP_MUTE_SWITCH},
        {mDCAMuteLED.get(), cUtility::STRIP_DCA_MUTE_LED},
        {mSelect.get(), cUtility::STRIP_SELECT_SWITCH},
        {mMix.get(), cUtility::STRIP_MIX_SWITCH},
        {mMixLED.get(), cUtility::STRIP_MIX_LED},
        {mPAFL.get(), cUtility::STRIP_PAFL_SWITCH},
        {mName.get(), cUtility::STRIP_NAME},
        {mColour.get(), cUtility::STRIP_COLOUR},
        {mTopText.get(), cUtility::STRIP_TOP1_TEXT},
        {mFader.get(), cUtility::STRIP_MOTOR_FADER},
        {mMeter.get(), cUtility::STRIP_METER},
        {mGRMeter.get(), cUtility::STRIP_GR_METER},
        {mGateActiveLED.get(), cUtility::STRIP_GATE_ACTIVE_LED},
        {mPeakLED.get(), cUtility::STRIP_PEAK_LED},
        {mRotaryType.get(), cUtility::STRIP_ROTARY_TYPE},
        // Linked to the preamp of the channel the strip shows, once the strip knows its channel.
        {mPad.get(), cUtility::STRIP_PAD_SWITCH},
    };
    // The links go through the assignments utility's queue, which holds them until the whole
    // surface exists; the surface's objects may be on another unit, so none is looked up here.
    mLinks = std::make_unique<cBindingTable>("Surface QML Strip", TOUCH_SCREEN_NONE);
    mLinks->SetLinkFunction(&cUtility::CreateDelayedAssignment);
    mLinks->SetCheckRemoteObjects(false);
    // The drivers go with the strip, and their links with them.
    mLinks->SetUnlinkObjectsOnRelease(false);
    // Kept until the table has bound, as its rows point at them.
    QByteArray names[std::size(drivers)];
    QByteArray paths[std::size(drivers)][cUtility::kMaximumStripLinkRows];
    for (size_t i = 0; i < std::size(drivers); ++i) {
        const QString name = cUtility::StripControlName(drivers[i].mControl, mBankNumber, mIndexInBank, mStripNumber);
        drivers[i].mDriver->setProperty("netObjectName", name);
        names[i] = name.toLocal8Bit();
        sBindingRow rows[cUtility::kMaximumStripLinkRows];
        const int count = cUtility::StripControlLinkRows(drivers[i].mControl, names[i].constData(), mBankNumber,
                                                         mIndexInBank, mStripNumber, rows, paths[i]);
        mLinks->AddRows(rows, count);
    }
    mLinks->Bind(this);

    const cUtility& u = *cUtility::GetInstance();
    for (int i = 0; i < kNumberOfRotaryFunctions; ++i) {
        cQtSignalSlotContinuousControllerDriver& rotary = *mRotaries[size_t(i)];
        rotary.setNetObjectName(u.qmlControlSurfaceChannelRotaryName(i + 1, mStripNumber));
        u.createControlSurfaceChannelRotaryLink(i + 1, mStripNumber);
        rotary.setParent(this);
        connect(&rotary, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged), mRotaryMapper,
                qOverload<>(&QSignalMapper::map));
        mRotaryMapper->setMapping(&rotary, i);
        mRotaryList->append(&rotary);
    }
    connect(mRotaryMapper, &QSignalMapper::mappedInt, this, &cSurfaceQmlStrip::RotaryDriverValueChanged);
}

void cSurfaceQmlStrip::ConnectRelays()
{
    if (mBackEnd != nullptr) {
        connect(mBackEnd, &cSurfaceQmlBackEnd::rotaryFunctionTextListChanged, this,
                &cSurfaceQmlStrip::rotaryFunctionTextListChanged);
        cQtSignalSlotSwitchDriver* function = mBackEnd->rotaryFunctionDriver();
        connect(function, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cSurfaceQmlStrip::currentRotaryFunctionIndexChanged);
        connect(function, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cSurfaceQmlStrip::rotaryValueChanged);
    }
    connect(mRotaryType.get(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cSurfaceQmlStrip::currentRotaryFunctionTextChanged);
    connect(mRotaryType.get(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cSurfaceQmlStrip::rotaryValueChanged);
    connect(mRotaryLED.get(), &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cSurfaceQmlStrip::rotaryLEDStyleChanged);
    connect(mPad.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlStrip::rotaryValueChanged);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cSurfaceQmlStrip::ChangeMixChannel);
    if (cUIBankSwitcherManager* bankSwitcher = holder->GetBankSwitcherManager())
        connect(bankSwitcher, &cUIBankSwitcherManager::NoSendsOnFadersChanged, this,
                &cSurfaceQmlStrip::NoSendsOnFadersUpdated);
    if (cUIUserProfileManager* profiles = holder->GetUserProfileManager()) {
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cSurfaceQmlStrip::PermissionChanged);
        mHaveRotaryFunctionPermission = profiles->GetCurrentUserPermission(kRotaryFunctionPermission);
    }
}

bool cSurfaceQmlStrip::showStereo() const
{
    return mChannel != nullptr && mChannel->IsStereo() && mChannel->IsLeftHand();
}

void cSurfaceQmlStrip::SetChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel != nullptr) {
        // Only the strip's own connections: the same channel may also be the selected mix.
        for (const QMetaObject::Connection& connection : mChannelConnections)
            disconnect(connection);
        mChannelConnections.clear();
        UpdatePreampLinks(true);
        mProxy = nullptr;
    }
    mChannel = channel;
    if (mChannel != nullptr) {
        mChannelConnections = {
            connect(mChannel, &cChannel::StereoChanged, this, &cSurfaceQmlStrip::showStereoChanged),
            connect(mChannel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::UpdateHighlights),
            connect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                    &cSurfaceQmlStrip::PreampChanged),
            // A channel deleted while shown leaves the strip without one.
            connect(mChannel, &QObject::destroyed, this, [this] { SetChannel(nullptr); }),
        };
        if (mChannel->HasChannelTypeGotPreamp()) {
            mProxy = ProxyOfChannel();
            UpdatePreampLinks(false);
        }
    }
    Q_EMIT showStereoChanged();
    UpdateHighlights();
}

void cSurfaceQmlStrip::ChangeMixChannel(cChannel* channel)
{
    if (channel == mMixChannel)
        return;
    for (const QMetaObject::Connection& connection : mMixChannelConnections)
        disconnect(connection);
    mMixChannelConnections.clear();
    mMixChannel = channel;
    if (channel != nullptr)
        mMixChannelConnections = {
            connect(channel, &cChannel::ChannelStripKeyChanged, this, &cSurfaceQmlStrip::ChannelStripTypeChanged),
            // A mix deleted while selected leaves no highlights behind.
            connect(channel, &QObject::destroyed, this, [this] { ChangeMixChannel(nullptr); }),
        };
    Q_EMIT mixChannelChanged();
    UpdateHighlights();
}

void cSurfaceQmlStrip::ChannelStripTypeChanged()
{
    Q_EMIT mixChannelChanged();
    UpdateHighlights();
}

void cSurfaceQmlStrip::NoSendsOnFadersUpdated()
{
    const cUIBankSwitcherManager* bankSwitcher = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    const bool noSends = bankSwitcher != nullptr && bankSwitcher->GetNoSendsOnFaders();
    if (noSends == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = noSends;
    UpdateHighlights();
}

void cSurfaceQmlStrip::UpdateHighlights()
{
    using eClass = sRoutingParams::eChannelType;
    bool level = false;
    bool prePostOn = false;
    const cRoutingManager* routing = cUIManagerHolder::Instance()->GetRoutingManager();
    if (mChannel != nullptr && mMixChannel != nullptr && routing != nullptr) {
        const eClass strip = sRoutingParams::Translate(mChannel->GetChannelStripKey().mChannelStripType);
        const eClass mix = sRoutingParams::Translate(mMixChannel->GetChannelStripKey().mChannelStripType);
        const bool mainIntoItsSource =
            strip == sRoutingParams::MAIN &&
            (mix == sRoutingParams::INPUT || mix == sRoutingParams::FX_RETURN || mix == sRoutingParams::GROUP);
        const bool matrixIntoItsSource =
            strip == sRoutingParams::MATRIX && (mix == sRoutingParams::GROUP || mix == sRoutingParams::AUX);
        if (!mainIntoItsSource && !matrixIntoItsSource) {
            const sRoutingParams route = routing->GetRoutingInfo(mChannel, mMixChannel);
            const bool toMain = mix == sRoutingParams::MAIN;
            level = route.mLevelParam != 0 && !toMain && !mNoSendsOnFaders;
            prePostOn = strip != sRoutingParams::DCA && strip != sRoutingParams::PAFL && route.mOnParam != 0 &&
                        !toMain;
        }
    }
    if (level != mHighlightLevel) {
        mHighlightLevel = level;
        Q_EMIT highlightLevelChanged();
    }
    if (prePostOn != mHighlightPrePostOn) {
        mHighlightPrePostOn = prePostOn;
        Q_EMIT highlightPrePostOnChanged();
    }
}

cSocketProxy* cSurfaceQmlStrip::ProxyOfChannel() const
{
    const cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    cAudioSendPoint* source = mChannel != nullptr ? mChannel->GetInputSource() : nullptr;
    if (proxies == nullptr || source == nullptr || source->GetParent() == nullptr)
        return nullptr;
    return proxies->GetProxy(source->GetParent());
}

void cSurfaceQmlStrip::UpdatePreampLinks(bool remove)
{
    if (remove) {
        // Whether or not the socket still reports a preamp: a link made before must go.
        if (mProxy != nullptr)
            disconnect(mProxy, &cSocketProxy::HasPreampChanged, this, &cSurfaceQmlStrip::PreampChanged);
        mPadLink.reset();
    } else if (mProxy != nullptr) {
        // Heard with or without a preamp now, so a preamp fitted later is linked too.
        connect(mProxy, &cSocketProxy::HasPreampChanged, this, &cSurfaceQmlStrip::PreampChanged,
                Qt::UniqueConnection);
        const cSocket* socket = mProxy->GetMappedSocket();
        if (mProxy->HasPreamp() && socket != nullptr && *socket->GetPreampName() != '\0') {
            const QByteArray name = mPad->netObjectName().toLocal8Bit();
            mPadLink = std::make_unique<cBindingTable>("Surface QML Strip", TOUCH_SCREEN_NONE);
            mPadLink->SetLinkFunction(&cQmlAssignmentsUtility::CreateDelayedAssignment);
            mPadLink->SetCheckRemoteObjects(false);
            mPadLink->SetRemotePath((cQmlAssignmentsUtility::RackPrefix() + socket->GetPreampName()).toStdString());
            mPadLink->AddRow(sBindingRow::Object(name.constData(), PARAMETER_BASE, kPreampPadParameter)
                                 .ControlNamed("Pad Switch")
                                 .Fixed());
            mPadLink->Bind(nullptr);
        }
    }
    if (currentRotaryFunctionIndex() == kGainFunction)
        Q_EMIT rotaryValueChanged();
}

void cSurfaceQmlStrip::PreampChanged()
{
    UpdatePreampLinks(true);
    // Looked up again whatever the channel's type: the source may have moved to another socket.
    mProxy = ProxyOfChannel();
    UpdatePreampLinks(false);
}

QStringList cSurfaceQmlStrip::rotaryFunctionTextList() const
{
    return mBackEnd != nullptr ? mBackEnd->rotaryFunctionTextList() : QStringList();
}

UWORD cSurfaceQmlStrip::currentRotaryFunctionIndex() const
{
    return mBackEnd != nullptr ? UWORD(mBackEnd->rotaryFunctionDriver()->GetIntegerValue()) : 0;
}

void cSurfaceQmlStrip::setCurrentRotaryFunctionIndex(UWORD index)
{
    if (mBackEnd != nullptr)
        mBackEnd->rotaryFunctionDriver()->SetValue(int(index));
}

QString cSurfaceQmlStrip::currentRotaryFunctionText() const
{
    static const char* const kTypeTexts[] = {"None", "Gain", "Trim", "Balance", "Pan", "Compressor Threshold",
                                             "HPF Frequency", "Direct Out", "Send Level", "Channel Level",
                                             "AMM Priority Level"};
    const int type = mRotaryType->GetIntegerValue();
    if (type < 0 || type >= int(sizeof(kTypeTexts) / sizeof(kTypeTexts[0]))) {
        DebugErrTrace(TRACE_HERE, "Rotary type out of range");
        return QString();
    }
    return QString::fromLatin1(kTypeTexts[type]);
}

QString cSurfaceQmlStrip::rotaryLEDStyle() const
{
    static const char* const kStyles[] = {"BLACK", "RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE"};
    const int colour = mRotaryLED->GetIntegerValue();
    return QString::fromLatin1(colour >= 0 && colour < 8 ? kStyles[colour] : "BLACK");
}

QString cSurfaceQmlStrip::rotaryValue() const
{
    const int type = mRotaryType->GetIntegerValue();
    if (type == 0)
        return QString();
    const int function = currentRotaryFunctionIndex();
    if (function >= kNumberOfRotaryFunctions) {
        DebugErrTrace(TRACE_HERE, "Unhandled rotary index");
        return QString();
    }
    const UWORD value = UWORD(mRotaries[size_t(function)]->GetNetworkValue());
    if (function == kGainFunction) {
        if (type == kGainRotary) {
            const double offset = mPad->GetValue() ? kPadOffset : 0;
            return GetValueString(mGainFormat, value, offset);
        }
        if (type == kTrimRotary)
            return GetValueString(mLevelFormat, value);
        DebugErrTrace(TRACE_HERE, "Unexpected rotary type");
        return QString();
    }
    if (function == kPanFunction) {
        if (value == kPanCentre)
            return QStringLiteral("0");
        return value > kPanCentre ? QStringLiteral("R %1").arg(value - kPanCentre)
                                  : QStringLiteral("L %1").arg(kPanCentre - value);
    }
    if (function >= kFirstCustomFunction && function <= kLastCustomFunction)
        return CustomRotaryText(function - kFirstCustomFunction, value);
    Q_UNUSED(kSendsFunction);
    return GetValueString(mLevelFormat, value);
}

QString cSurfaceQmlStrip::GetValueString(const cKVCCFormat& format, UWORD value, double offset)
{
    return format.interpretValue(value, offset) + format.interpretUnits(value, offset);
}

QString cSurfaceQmlStrip::CustomRotaryText(int customRotary, UWORD value) const
{
    const int mode = mBackEnd != nullptr ? mBackEnd->RotaryCustomFunctionMode(customRotary) : kUnusedMode;
    if (mode < 0 || mode > kLastCustomMode) {
        DebugErrTrace(TRACE_HERE, "Unhandled custom rotary mode");
        return QString();
    }
    if (mode == kUnusedMode)
        return QString();
    if (mode == kHPFFrequencyMode)
        return GetValueString(mFrequencyFormat, value);
    return GetValueString(mLevelFormat, value);
}

void cSurfaceQmlStrip::RotaryDriverValueChanged(int index)
{
    if (index == currentRotaryFunctionIndex())
        Q_EMIT rotaryValueChanged();
}

void cSurfaceQmlStrip::PermissionChanged(bool granted, eUserPermissions permission)
{
    if (permission != kRotaryFunctionPermission || granted == mHaveRotaryFunctionPermission)
        return;
    mHaveRotaryFunctionPermission = granted;
    Q_EMIT haveRotaryFunctionPermissionChanged();
}

#include "moc_SurfaceQmlStrip.cpp"
