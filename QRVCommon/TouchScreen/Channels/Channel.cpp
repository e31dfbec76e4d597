#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Colours/ColourContrast.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelNameSource.h"
#include "QRVCommon/TouchScreen/Channels/ChannelTypeNames.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QCoreApplication>
#include <QVariant>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<cChannelNameSource*> sNameSource{nullptr};

// Strip types 3, 5, 7, 11, 12 and 15 are stereo by kind.
constexpr ULONG kStereoStripTypes = 0x98A8;

bool IsFXSendType(eChannelStripType type)
{
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

cChannel::eChannelType SlotTypeOf(const sChannelStripKey& key)
{
    switch (key.mChannelStripType) {
    case CST_INPUT:
        return cChannel::CT_INPUT;
    case CST_FX_RETURN:
        return cChannel::CT_FX_RETURN;
    case CST_DCA:
        return key.mChannelStripTypeNumber >= 24 ? cChannel::CT_MUTE_GROUP : cChannel::CT_DCA;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return cChannel::CT_PAFL;
    case CST_MIDI_STRIP:
        return cChannel::CT_MIDI_STRIP;
    case CST_NONE:
    case CST_UNUSED:
        return cChannel::CT_UNHANDLED;
    default:
        return key.mChannelStripType < NUMBER_OF_CHANNEL_STRIP_TYPES ? cChannel::CT_MIX : cChannel::CT_UNHANDLED;
    }
}

const sMixerConfigurationSettings* RackMixerConfiguration()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? &rack->GetMixerConfiguration() : nullptr;
}

} // namespace

cChannel::cChannel(eChannelType type, UBYTE number, cAudioSendReceivePointManager* points,
                   const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs, bool deferSync)
    : QObject(nullptr)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_CHANNEL)
    , mType(type)
    , mNumber(number)
    , mPoints(points)
    , mMixNumber(type == CT_MIX ? number : kNoMixNumber)
{
    ConnectOwnSignals();
    if (mType == CT_MUTE_GROUP)
        mMuteGroupName = tr("Mute Group %1", "%1:Mute group number").arg(int(mNumber) - 23);
    if (mType == CT_FX_RETURN) {
        if (QObject* unit = FindFXUnit(UBYTE(mNumber / 2))) {
            connect(unit, SIGNAL(FXReturnIsShort(bool)), this, SLOT(IsShortFXReturnChangedSlot(bool)));
            mShortFXReturn = unit->property("IsFXReturnShort").toBool();
        }
    }
    if (!deferSync)
        SyncState(mixer, inputs, true);
}

cChannel::cChannel(const sChannelStripKey& key, bool stereo, QObject* parent)
    : cChannel(key, SlotTypeOf(key), stereo, true, QString(), parent)
{
}

cChannel::cChannel(const sChannelStripKey& key, eChannelType type, bool stereo, bool leftHand, const QString& name,
                   QObject* parent)
    : QObject(parent)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_CHANNEL)
    , mType(type)
    , mNumber(key.mChannelStripTypeNumber)
    , mPoints(nullptr)
    , mKey(key)
    , mStereo(stereo)
    , mLeftHand(leftHand)
    , mMixNumber(type == CT_MIX ? key.mChannelStripTypeNumber : kNoMixNumber)
    , mCarriesProcessing(type == CT_INPUT || (type == CT_MIX && !IsFXSendType(key.mChannelStripType)))
    , mOwnName(name)
{
    ConnectOwnSignals();
    if (mType == CT_MUTE_GROUP)
        mMuteGroupName = tr("Mute Group %1", "%1:Mute group number").arg(int(mNumber) - 23);
}

cChannel::~cChannel()
{
    if (mType != CT_MUTE_GROUP)
        StopListeningToKey();
}

void cChannel::SetNameSource(cChannelNameSource* source)
{
    sNameSource.store(source);
}

cChannelNameSource* cChannel::GetNameSource()
{
    return sNameSource.load();
}

void cChannel::ConnectOwnSignals()
{
    connect(this, &cChannel::IsValidChanged, this, &cChannel::IsVisibleChanged);
    for (auto signal : {&cChannel::hasGateChanged, &cChannel::hasCompChanged, &cChannel::hasPEQChanged,
                        &cChannel::hasFXUnitPEQChanged, &cChannel::hasLPFChanged, &cChannel::hasHPFChanged,
                        &cChannel::isInputChanged, &cChannel::isMixOutputChanged, &cChannel::isDCAChanged,
                        &cChannel::isFXChanged, &cChannel::isFXReturnChanged, &cChannel::isMonitorChanged,
                        &cChannel::channelNumberChanged})
        connect(this, &cChannel::ChannelStripKeyChanged, this, signal);
}

cChannel::eInternalChannelType cChannel::InternalType() const
{
    switch (mKey.mChannelStripType) {
    case CST_INPUT:
        return INTERNAL_INPUT;
    case CST_FX_RETURN:
        return INTERNAL_FX_RETURN;
    case CST_DCA:
        return INTERNAL_DCA;
    case CST_MIDI_STRIP:
        return INTERNAL_MIDI_STRIP;
    default:
        return INTERNAL_MIX;
    }
}

sChannelStripKey cChannel::StripKeyFor(const sMixerConfigurationSettings& mixer, UBYTE* busNumber) const
{
    *busNumber = 0;
    switch (mType) {
    case CT_INPUT:
        return {CST_INPUT, mNumber};
    case CT_MIX: {
        const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(mNumber);
        const UBYTE number = mixer.GetChannelStripTypeNumberFromMixNumber(mNumber);
        if (!mixer.DoesMixChannelExist(type, number))
            return {};
        if (type >= CST_MONO_GROUP && type <= CST_MAIN)
            *busNumber = mixer.GetBusNumberForMix(type, number);
        return {type, number};
    }
    case CT_FX_RETURN:
        return {CST_FX_RETURN, UBYTE(mNumber / 2)};
    case CT_DCA:
    case CT_MUTE_GROUP:
        return {CST_DCA, mNumber};
    case CT_PAFL:
        if (mNumber == 0)
            return {CST_MONO_WEDGE, 0};
        return mNumber <= 2 ? sChannelStripKey{CST_STEREO_IEM, 0} : sChannelStripKey{};
    case CT_MIDI_STRIP:
        return {CST_MIDI_STRIP, mNumber};
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Channel Type");
        return {};
    }
}

bool cChannel::StereoFor(eChannelStripType type, const sMixerConfigurationSettings& mixer,
                         const sInputConfigurationSettings& inputs) const
{
    if (type < 16 && ((kStereoStripTypes >> type) & 1) != 0)
        return true;
    if (type == CST_INPUT)
        return inputs.mIsStereo[(mNumber / 2) % NUMBER_OF_INPUT_PAIRS] != 0;
    if (type == CST_MAIN)
        return mixer.IsMixChannelStereo(mNumber);
    return false;
}

void cChannel::ListenToKey()
{
    if (cChannelNameSource* source = GetNameSource()) {
        source->ListenToNameChanges(this, mKey);
        source->ListenToColourChanged(this, mKey);
    }
}

void cChannel::StopListeningToKey()
{
    if (cChannelNameSource* source = GetNameSource()) {
        source->StopListeningToNameChanges(this, mKey);
        source->StopListeningToColourChanged(this, mKey);
    }
}

void cChannel::SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs,
                         bool initial)
{
    const QString oldName = GetName();
    const eLCDBacklightColours oldColour = GetColour();

    mMonoFXSends = mixer.mNumberOfMonoFXSends;
    UBYTE busNumber = 0;
    const sChannelStripKey key = StripKeyFor(mixer, &busNumber);
    if (mType == CT_INPUT) {
        mCarriesProcessing = true;
        if (initial && !mVirtualInputSwitch) {
            char name[cChannelIntermediateNames::kLength];
            std::snprintf(name, sizeof(name), "Channel %d Virtual Input", int(mNumber) + 1);
            mVirtualInputSwitch = std::make_unique<cQtSignalSlotSwitchDriver>(
                name, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
            connect(mVirtualInputSwitch.get(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                    &cChannel::virtualInputActiveChanged);
            connect(this, &cChannel::HasVirtualInputAssignedChanged, this, &cChannel::virtualInputActiveChanged);
        }
    } else if (mType == CT_MIX)
        mCarriesProcessing = !IsFXSendType(key.mChannelStripType);

    bool numberChanged = false;
    if (key != mKey) {
        numberChanged = key.mChannelStripTypeNumber != mKey.mChannelStripTypeNumber;
        const bool wasValid = IsValid();
        mIntermediateNames.Clear();
        if (mType != CT_MUTE_GROUP)
            StopListeningToKey();
        mKey = key;
        Q_EMIT ChannelStripKeyChanged();
        if (mType != CT_MUTE_GROUP)
            ListenToKey();
        // Receivers read the property: the value sent is always true.
        if (wasValid != IsValid())
            Q_EMIT IsValidChanged(true);
        Q_EMIT ShortNameChanged(ShortName());
        Q_EMIT reallyShortNameChanged(reallyShortName());
    }

    CreateMixerName();
    mBusNumber = busNumber;

    const bool stereo = StereoFor(mKey.mChannelStripType, mixer, inputs);
    const bool stereoChanged = stereo != mStereo;
    if (stereoChanged) {
        mStereo = stereo;
        const bool leftHand = mLeftHand;
        if (!mStereo)
            mLeftHand = true;
        else if (mKey.mChannelStripType == CST_STEREO_IEM)
            mLeftHand = (mNumber % 2) == 1;
        else
            mLeftHand = (mNumber % 2) == 0;
        if (IsValid() && leftHand != mLeftHand)
            Q_EMIT IsVisibleChanged(true);
    }

    ClaimAudioParentage();
    if (mType == CT_INPUT)
        LinkVirtualInput();

    if (stereoChanged) {
        Q_EMIT StereoChanged(mStereo);
        Q_EMIT NameChanged(GetName());
        Q_EMIT LeftHandSideChanged(mLeftHand);
    }
    const QString name = GetName();
    if (name != oldName) {
        Q_EMIT ChannelNameChanged(name, this);
        Q_EMIT NameChanged(name);
    }
    const eLCDBacklightColours colour = GetColour();
    if (colour != oldColour) {
        const cChannelNameSource* source = GetNameSource();
        const QColor shown = source != nullptr ? source->DisplayColour(colour) : QColor();
        Q_EMIT ChannelColourChanged(colour, shown, this);
        Q_EMIT ColourChanged(shown);
    }
    if (numberChanged || (mKey.mChannelStripType == CST_INPUT && stereoChanged))
        Q_EMIT ChannelNumberStringChanged(GetChannelNumberString());

    FollowFXSendUnit();

    CreatePart();
    Q_EMIT partChanged(mPart);
    SetCurrentPreampProperties();
    if (IsValid())
        SyncMuteLinks(initial);
    if (!initial)
        Q_EMIT IsMutedChanged(IsMuted());
}

QObject* cChannel::FindFXUnit(UBYTE unit) const
{
    if (mPoints == nullptr || unit >= kNumberOfFXUnits)
        return nullptr;
    const cAudioSendPoint* firstReturn = mPoints->GetSendPoint(SOURCE_FX_RETURN, (unsigned short)(2 * unit));
    if (firstReturn == nullptr || firstReturn->GetParentType() != AUDIO_POINT_PARENT_FX_UNIT)
        return nullptr;
    return dynamic_cast<QObject*>(firstReturn->GetParent());
}

void cChannel::FollowFXSendUnit()
{
    disconnect(mFXSendShortConnection);
    mShortFXSend = false;
    if (!IsFXSend())
        return;
    if (QObject* unit = FindFXUnit(GetFXUnitNumber())) {
        mFXSendShortConnection = connect(unit, SIGNAL(FXSendIsShort(bool)), this, SLOT(IsShortFXSendChangedSlot(bool)));
        mShortFXSend = unit->property("IsFXSendShort").toBool();
    }
}

void cChannel::SetPairedChannel(cChannel* channel)
{
    mPairedChannel = channel;
    if (!mLeftHand) {
        Q_EMIT ChannelNumberStringChanged(GetChannelNumberString());
        Q_EMIT ShortNameChanged(ShortName());
        Q_EMIT reallyShortNameChanged(reallyShortName());
    }
}

bool cChannel::IsFXSend() const
{
    return IsFXSendType(mKey.mChannelStripType);
}

bool cChannel::IsAux() const
{
    return mKey.mChannelStripType == CST_MONO_AUX || mKey.mChannelStripType == CST_STEREO_AUX;
}

bool cChannel::IsMatrix() const
{
    return mKey.mChannelStripType == CST_MONO_MATRIX || mKey.mChannelStripType == CST_STEREO_MATRIX;
}

bool cChannel::IsPAFL() const
{
    return mKey.mChannelStripType == CST_MONO_WEDGE || mKey.mChannelStripType == CST_STEREO_IEM;
}

UBYTE cChannel::GetFXUnitNumber() const
{
    if (mKey.mChannelStripType == CST_MONO_FX_SEND)
        return mKey.mChannelStripTypeNumber;
    if (mKey.mChannelStripType == CST_STEREO_FX_SEND) {
        const sMixerConfigurationSettings* mixer = RackMixerConfiguration();
        return UBYTE(mKey.mChannelStripTypeNumber + (mixer != nullptr ? mixer->mNumberOfMonoFXSends : mMonoFXSends));
    }
    if (mType == CT_FX_RETURN)
        return UBYTE(mNumber / 2);
    DebugErrTrace(TRACE_HERE, "GetFXUnitNumber called on Invalid Channel Type, %d:%d", int(mKey.mChannelStripType),
                  int(mKey.mChannelStripTypeNumber));
    return 0;
}

UBYTE cChannel::GetMixSourceNumber() const
{
    const UBYTE strip = mKey.mChannelStripTypeNumber;
    if (!mStereo)
        return strip;
    const UBYTE right = mLeftHand ? 0 : 1;
    if (IsMain())
        return UBYTE((strip == 0 ? 0 : 4) + right);
    return UBYTE(2 * strip + right);
}

QString cChannel::GetName() const
{
    if (mType == CT_MUTE_GROUP)
        return mMuteGroupName;
    if (const cChannelNameSource* source = GetNameSource())
        return source->GetName(mKey);
    return mOwnName;
}

QString cChannel::GetChannelNumberString() const
{
    if (!mLeftHand)
        return mPairedChannel != nullptr ? mPairedChannel->GetChannelNumberString() : QString();
    if (IsPAFL())
        return QString();
    const int strip = mKey.mChannelStripTypeNumber;
    if (mStereo && (mKey.mChannelStripType == CST_INPUT || IsMain()))
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                           "Stereo channel separator - %1:Left channel number, %2:Right channel number")
            .arg(strip + 1)
            .arg(strip + 2);
    return QString::number(strip + 1);
}

// A mix that a smaller mixer configuration leaves out of use (the FX sends taken away) has no
// type, and every name of its type is empty: asked of the type names, each caller's question
// would log an error that Home then reports as an internal one.
QString cChannel::GetChannelTypeName() const
{
    return IsValid() ? ChannelStripTypeName(mKey.mChannelStripType, mStereo) : QString();
}

QString cChannel::GetChannelTypeShortName() const
{
    return IsValid() ? ChannelStripTypeShortName(mKey.mChannelStripType, mStereo) : QString();
}

QString cChannel::GetReallyShortChannelTypeName() const
{
    return IsValid() ? ChannelStripTypeReallyShortName(mKey.mChannelStripType, mStereo) : QString();
}

QString cChannel::ShortName() const
{
    QString type = GetChannelTypeShortName();
    if (IsPAFL())
        return type;
    type.remove(QLatin1Char(' '));
    return type + GetChannelNumberString();
}

QString cChannel::reallyShortName() const
{
    const eChannelStripType type = mKey.mChannelStripType;
    const QString name = GetReallyShortChannelTypeName();
    if (type == CST_MAIN || type == CST_MONO_WEDGE || type == CST_STEREO_IEM)
        return name;
    if (mLeftHand)
        return name + QString::number(mKey.mChannelStripTypeNumber + 1);
    if (mPairedChannel == nullptr)
        return name;
    return name + QString::number(mPairedChannel->mKey.mChannelStripTypeNumber + 1);
}

const char* cChannel::RackPrefix() const
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

void cChannel::CreateMixerName()
{
    const char* object = "";
    switch (mType) {
    case CT_INPUT: {
        object = "Input Mixer";
        // Kept while unchanged: a reconfiguration allocates nothing for it.
        char proxy[cChannelIntermediateNames::kLength];
        std::snprintf(proxy, sizeof(proxy), "%sInput to Matrix Proxy", RackPrefix());
        if (mInputToMatrixProxyName != proxy)
            mInputToMatrixProxyName = proxy;
        break;
    }
    case CT_MIX:
        object = IsFXSend() ? "FX Send Mixer" : "Mix Mixer";
        break;
    case CT_FX_RETURN:
        object = "FX Return Mixer";
        break;
    case CT_DCA:
    case CT_MUTE_GROUP:
        object = "DCA Levels and Mutes";
        break;
    case CT_PAFL:
        object = "Monitor Mixer";
        break;
    case CT_MIDI_STRIP:
        mMixerName[0] = '\0';
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Channel Type");
        mMixerName[0] = '\0';
        return;
    }
    std::snprintf(mMixerName, sizeof(mMixerName), "%s%s", RackPrefix(), object);
}

void cChannel::CreatePart()
{
    mPart.clear();
    const QString left = QStringLiteral("L");
    const QString right = QStringLiteral("R");
    const QString side = mLeftHand ? left : right;
    if (!IsMain()) {
        if (mStereo)
            mPart = side;
        return;
    }
    // The mains are labelled as the rack has them set up; without a rack nothing is known.
    const sMixerConfigurationSettings* mixer = RackMixerConfiguration();
    if (mixer == nullptr)
        return;
    const int strip = mKey.mChannelStripTypeNumber;
    const int mode = mixer->mMainMixMode;
    if (mode < 1 || mode > 5)
        return;
    if (!mixer->mMainLRStereo) {
        static const char* const kLabels[6][6] = {
            {"", "", "", "", "", ""},
            {"L", "R", "R", "R", "R", "R"},
            {"L", "R", "M", "", "", ""},
            {"L", "R", "M", "", "", ""},
            {"L", "R", "C", "", "", ""},
            {"L", "R", "C", "LFE", "sL", "sR"},
        };
        if (mode == 1)
            mPart = strip == 0 ? left : right;
        else if (strip < 6)
            mPart = QString::fromLatin1(kLabels[mode][strip]);
        return;
    }
    if (mode <= 4) {
        if (mode == 1 || mStereo)
            mPart = side;
        else
            mPart = mode == 4 ? QStringLiteral("C") : QStringLiteral("M");
        return;
    }
    switch (strip) {
    case 0:
        mPart = side;
        break;
    case 2:
        mPart = QStringLiteral("C");
        break;
    case 3:
        mPart = QStringLiteral("LFE");
        break;
    case 4:
        mPart = mLeftHand ? QStringLiteral("sL") : QStringLiteral("sR");
        break;
    default:
        break;
    }
}

void cChannel::SetName(const QString& name)
{
    if (mType == CT_MUTE_GROUP)
        return;
    if (cChannelNameSource* source = GetNameSource()) {
        source->SetName(mKey, name);
        return;
    }
    if (name == mOwnName)
        return;
    mOwnName = name;
    Q_EMIT ChannelNameChanged(name, this);
    Q_EMIT NameChanged(name);
}

void cChannel::ResetName()
{
    if (mType == CT_MUTE_GROUP)
        return;
    if (cChannelNameSource* source = GetNameSource())
        source->ResetName(mKey);
}

void cChannel::SetColour(eLCDBacklightColours colour)
{
    if (mType == CT_MUTE_GROUP)
        return;
    if (cChannelNameSource* source = GetNameSource())
        source->SetColour(mKey, colour);
}

eLCDBacklightColours cChannel::GetColour() const
{
    if (mType == CT_MUTE_GROUP)
        return LCD_BACKLIGHT_UNLIT;
    const cChannelNameSource* source = GetNameSource();
    return source != nullptr ? source->GetLCDBacklightColour(mKey) : LCD_BACKLIGHT_UNLIT;
}

QColor cChannel::GetQColour() const
{
    if (mType == CT_MUTE_GROUP)
        return QColor(45, 45, 45, 255);
    const cChannelNameSource* source = GetNameSource();
    return source != nullptr ? source->GetQColor(mKey) : QColor();
}

QColor cChannel::getQColorWithAlpha(int alpha) const
{
    QColor colour = GetQColour();
    colour.setAlpha(alpha);
    return colour;
}

double cChannel::getContrastRatio(const QColor& lighterColour, const QColor& darkerColour) const
{
    return ColourContrastRatio(lighterColour, darkerColour);
}

UWORD cChannel::GetMuteParam() const
{
    const bool pairedLeg = (mType == CT_INPUT || mType == CT_MIX) && !mLeftHand && mPairedChannel != nullptr;
    if (pairedLeg)
        return mPairedChannel->GetMuteParam();
    switch (mType) {
    case CT_INPUT:
        return UWORD(0x3180 + mNumber);
    case CT_MIX:
        return IsFXSend() ? UWORD(0x1010 + GetFXUnitNumber()) : UWORD(0x2040 + mNumber);
    case CT_FX_RETURN:
        return UWORD(0x1860 + mNumber);
    case CT_DCA:
    case CT_MUTE_GROUP:
        return UWORD(0x1020 + mNumber);
    case CT_PAFL:
        return mNumber == 0 ? 0x1001 : mNumber == 1 ? 0x1003 : 0;
    default:
        return 0;
    }
}

UWORD cChannel::GetDCAMuteParam() const
{
    const bool pairedLeg = (mType == CT_INPUT || mType == CT_MIX) && !mLeftHand && mPairedChannel != nullptr;
    if (pairedLeg)
        return mPairedChannel->GetDCAMuteParam();
    switch (mType) {
    case CT_INPUT:
        return UWORD(0xEA00 + mNumber);
    case CT_MIX:
        return IsFXSend() ? UWORD(0x12C0 + GetFXUnitNumber()) : UWORD(0xAD78 + mNumber);
    case CT_FX_RETURN:
        return UWORD(0x4680 + mNumber);
    default:
        return 0;
    }
}

void cChannel::SyncMuteLinks(bool initial)
{
    const bool bothMutes = mType == CT_INPUT || mType == CT_MIX || mType == CT_FX_RETURN;
    const bool muteOnly = mType == CT_DCA || mType == CT_MUTE_GROUP || (mType == CT_PAFL && mNumber <= 1);
    if (!bothMutes && !muteOnly)
        return;
    // A link is removed only while it exists: a strip that went unused kept its links, and they
    // must not stay beside the new ones when it comes back on another mixer object.
    const bool linked = !initial && mLinkedMixerName[0] != '\0';
    if (initial || std::strcmp(mMixerName, mLinkedMixerName) != 0) {
        if (linked) {
            LinkMute(kRemoveLink);
            if (bothMutes)
                LinkDCAMute(kRemoveLink);
        }
        std::memcpy(mLinkedMixerName, mMixerName, sizeof(mLinkedMixerName));
        mLinkedMuteParam = GetMuteParam();
        LinkMute(0);
        if (bothMutes) {
            mLinkedDCAMuteParam = GetDCAMuteParam();
            LinkDCAMute(0);
        }
        return;
    }
    if (GetMuteParam() != mLinkedMuteParam) {
        LinkMute(kRemoveLink);
        mLinkedMuteParam = GetMuteParam();
        LinkMute(0);
    }
    if (bothMutes && GetDCAMuteParam() != mLinkedDCAMuteParam) {
        LinkDCAMute(kRemoveLink);
        mLinkedDCAMuteParam = GetDCAMuteParam();
        LinkDCAMute(0);
    }
}

void cChannel::LinkSwitch(std::unique_ptr<cQtSignalSlotSwitchDriver>& channelSwitch, const char* format,
                          UWORD parameter, UBYTE remove)
{
    if (!channelSwitch) {
        char name[cChannelIntermediateNames::kLength];
        std::snprintf(name, sizeof(name), format, int(mType), int(mNumber) + 1);
        channelSwitch = std::make_unique<cQtSignalSlotSwitchDriver>(
            name, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
        connect(channelSwitch.get(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this, &cChannel::IsMutedUpdated);
    }
    // The rack drives the switch, never the reverse.
    channelSwitch->Link(mLinkedMixerName, parameter, remove, 1, false);
}

void cChannel::LinkMute(UBYTE remove)
{
    LinkSwitch(mMuteSwitch, "Channel %d %d Mute Control", mLinkedMuteParam, remove);
}

void cChannel::LinkDCAMute(UBYTE remove)
{
    LinkSwitch(mDCAMuteSwitch, "Channel %d %d DCA Mute Control", mLinkedDCAMuteParam, remove);
}

bool cChannel::IsMuted() const
{
    return (mMuteSwitch && mMuteSwitch->GetValue()) || (mDCAMuteSwitch && mDCAMuteSwitch->GetValue());
}

void cChannel::IsMutedUpdated()
{
    Q_EMIT IsMutedChanged(IsMuted());
}

bool cChannel::isHiddenFX() const
{
    if (mType == CT_MIX && IsFXSend())
        return !mShortFXSend;
    if (mType == CT_FX_RETURN)
        return !mShortFXReturn;
    return false;
}

void cChannel::IsShortFXSendChangedSlot(bool isFXSendShort)
{
    if (isFXSendShort == mShortFXSend)
        return;
    mShortFXSend = isFXSendShort;
    Q_EMIT IsShortFXSendChanged(mShortFXSend);
    Q_EMIT isHiddenFXChanged(isHiddenFX());
}

void cChannel::IsShortFXReturnChangedSlot(bool isFXReturnShort)
{
    if (isFXReturnShort == mShortFXReturn)
        return;
    mShortFXReturn = isFXReturnShort;
    Q_EMIT IsShortFXReturnChanged(mShortFXReturn);
    Q_EMIT isHiddenFXChanged(isHiddenFX());
}

void cChannel::NameChanged(sChannelStripKey key, QString name)
{
    if (key != mKey || mType == CT_MUTE_GROUP)
        return;
    Q_EMIT ChannelNameChanged(name, this);
    Q_EMIT NameChanged(name);
}

void cChannel::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (key != mKey || mType == CT_MUTE_GROUP)
        return;
    const cChannelNameSource* source = GetNameSource();
    const QColor shown = source != nullptr ? source->DisplayColour(colour) : QColor();
    Q_EMIT ChannelColourChanged(colour, shown, this);
    Q_EMIT ColourChanged(shown);
}

void cChannel::SetChannelStripKey(const sChannelStripKey& key)
{
    if (key == mKey)
        return;
    mIntermediateNames.Clear();
    mKey = key;
    Q_EMIT ChannelStripKeyChanged();
}

void cChannel::SetStereo(bool stereo, bool leftHand)
{
    mLeftHand = leftHand;
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    Q_EMIT StereoChanged(stereo);
}

#include "moc_Channel.cpp"
