#include "TouchScreen/Core/UIExternalDevice.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <QMetaType>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// From the audio source upward the rack's numbers are one higher: its channel count (0x1006)
// has no mirror.
constexpr UWORD kRackOffset = 1;

struct sChannelLink
{
    UWORD mRackParameter;
    UWORD mMirrorParameter;
};
// Per channel, rack to mirror, in the order they are queued.
constexpr sChannelLink kChannelLinks[] = {
    {0x100C, cUIExternalDevice::kChannelValidity}, {0x1008, cUIExternalDevice::kAudioSource},
    {0x1010, cUIExternalDevice::kChannelName},     {0x1014, cUIExternalDevice::kBatteryBars},
    {0x103C, cUIExternalDevice::kBatteryType},     {0x1040, cUIExternalDevice::kBatteryMins},
    {0x1044, cUIExternalDevice::kPowerSource},     {0x1018, cUIExternalDevice::kRFLevel},
    {0x101C, cUIExternalDevice::kRMSAudioLevel},   {0x1020, cUIExternalDevice::kPeakAudioLevel},
    {0x1024, cUIExternalDevice::kGain},            {0x1028, cUIExternalDevice::kMute},
    {0x102C, cUIExternalDevice::kClip},            {0x1030, cUIExternalDevice::kFrequency},
};

bool InChannelRange(UWORD method, UWORD first)
{
    return method >= first && method < first + cUIExternalDevice::kNumberOfChannels;
}

} // namespace

cUIExternalDevice::cUIExternalDevice(const char* name, UBYTE deviceIndex)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, false, false)
    , mDeviceIndex(deviceIndex)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<sAudioSource>("sAudioSource");
    setObjectName(QString::fromLatin1(name));
    ConnectPrivateSignals();
    CreateLinks();
}

cUIExternalDevice::~cUIExternalDevice()
{
    Unregister();
}

void cUIExternalDevice::CreateLinks()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the receiver", GetName());
        return;
    }
    char rack[sParameterLinkingCommand::kPathSize];
    std::snprintf(rack, sizeof(rack), "%s", StageBoxUnitPrefix());
    char object[40];
    std::snprintf(object, sizeof(object), kRackObjectFormat, mDeviceIndex + 1);
    std::strncat(rack, object, sizeof(rack) - std::strlen(rack) - 1);

    auto fromRack = [&](UWORD rackParameter, UWORD mirrorParameter, bool bidirectional) {
        builder->AddLinkCommandToList(
            CreateLinkingCommand(rack, rackParameter, GetName(), mirrorParameter, bidirectional, 0, 1), bidirectional);
    };
    fromRack(0x1000, kNodeName, false);
    fromRack(0x1001, kDeviceCategory, false);
    fromRack(UWORD(kQuadversityMode + kRackOffset), kQuadversityMode, false);
    fromRack(0x1002, kConnected, false);
    fromRack(0x1004, kModelName, false);
    fromRack(0x1005, kDeviceName, false);
    fromRack(0x1003, kLocate, true);
    for (UBYTE channel = 0; channel < kNumberOfChannels; ++channel)
        for (const sChannelLink& link : kChannelLinks)
            fromRack(UWORD(link.mRackParameter + channel), UWORD(link.mMirrorParameter + channel), false);
    for (UBYTE channel = 0; channel < kNumberOfChannels; ++channel) {
        builder->AddLinkCommandToList(CreateLinkingCommand(GetName(), UWORD(kGainRequest + channel), rack,
                                                           UWORD(kGainRequest + kRackOffset + channel), false, 0, 0),
                                      false);
        builder->AddLinkCommandToList(CreateLinkingCommand(GetName(), UWORD(kMuteRequest + channel), rack,
                                                           UWORD(kMuteRequest + kRackOffset + channel), false, 0, 0),
                                      false);
    }
}

void cUIExternalDevice::ConnectPrivateSignals()
{
    const auto queued = Qt::QueuedConnection;
    connect(this, &cUIExternalDevice::PrivateNodeNameUpdated, this, &cUIExternalDevice::SetNodeName, queued);
    connect(this, &cUIExternalDevice::PrivateDeviceCategoryUpdated, this, &cUIExternalDevice::SetDeviceCategory,
            queued);
    connect(this, &cUIExternalDevice::PrivateModelNameUpdated, this, &cUIExternalDevice::SetModelName, queued);
    connect(this, &cUIExternalDevice::PrivateDeviceNameUpdated, this, &cUIExternalDevice::SetDeviceName, queued);
    connect(this, &cUIExternalDevice::PrivateConnectedUpdated, this, &cUIExternalDevice::SetConnected, queued);
    connect(this, &cUIExternalDevice::PrivateQuadversityModeUpdated, this, &cUIExternalDevice::SetQuadversityMode,
            queued);
    connect(this, &cUIExternalDevice::PrivateLocateUpdated, this, &cUIExternalDevice::SetLocateOn, queued);
    connect(this, &cUIExternalDevice::PrivateAudioSourceUpdated, this, &cUIExternalDevice::SetAudioSource, queued);
    connect(this, &cUIExternalDevice::PrivateChannelNameUpdated, this, &cUIExternalDevice::SetChannelName, queued);
    connect(this, &cUIExternalDevice::PrivateChannelValidityUpdated, this, &cUIExternalDevice::SetChannelValidity,
            queued);
    connect(this, &cUIExternalDevice::PrivateBatteryBarsUpdated, this, &cUIExternalDevice::SetBatteryBars, queued);
    connect(this, &cUIExternalDevice::PrivateBatteryTypeUpdated, this, &cUIExternalDevice::SetBatteryType, queued);
    connect(this, &cUIExternalDevice::PrivateBatteryMinsUpdated, this, &cUIExternalDevice::SetBatteryMins, queued);
    connect(this, &cUIExternalDevice::PrivatePowerSourceUpdated, this, &cUIExternalDevice::SetPowerSource, queued);
    connect(this, &cUIExternalDevice::PrivateRFLevelUpdated, this, &cUIExternalDevice::SetRFLevel, queued);
    connect(this, &cUIExternalDevice::PrivateRMSAudioLevelUpdated, this, &cUIExternalDevice::SetRMSAudioLevel,
            queued);
    connect(this, &cUIExternalDevice::PrivatePeakAudioLevelUpdated, this, &cUIExternalDevice::SetPeakAudioLevel,
            queued);
    connect(this, &cUIExternalDevice::PrivateGainUpdated, this, &cUIExternalDevice::SetGain, queued);
    connect(this, &cUIExternalDevice::PrivateMuteUpdated, this, &cUIExternalDevice::SetMute, queued);
    connect(this, &cUIExternalDevice::PrivateClipUpdated, this, &cUIExternalDevice::SetClip, queued);
    connect(this, &cUIExternalDevice::PrivateFreqUpdated, this, &cUIExternalDevice::SetFreq, queued);
}

void cUIExternalDevice::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (!IsOwnParameter(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (InChannelRange(method, kGainRequest) || InChannelRange(method, kMuteRequest)) {
        InformOtherObjects(message);
        return;
    }
    // A locate posted here reaches the rack; the rack's own report goes back to no one.
    if (DecodeReport(message) && method == kLocate)
        InformOtherObjects(message);
}

bool cUIExternalDevice::DecodeReport(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Without a terminator inside the payload the text reads empty, as the message class gives it.
    auto text = [&message] { return QString::fromLatin1(message.GetDataBufferString(0)); };
    if (method == kNodeName) {
        Q_EMIT PrivateNodeNameUpdated(text());
        return true;
    }
    if (method == kModelName) {
        Q_EMIT PrivateModelNameUpdated(text());
        return true;
    }
    if (method == kDeviceName) {
        Q_EMIT PrivateDeviceNameUpdated(text());
        return true;
    }
    if (InChannelRange(method, kChannelName)) {
        Q_EMIT PrivateChannelNameUpdated(UBYTE(method - kChannelName), text());
        return true;
    }
    // The payload comes from outside: a value is read only when all its bytes are there.
    if (InChannelRange(method, kAudioSource)) {
        if (!CheckParameterPayloadLength(*this, message, AUDIO_SOURCE_WIRE_LENGTH))
            return false;
        Q_EMIT PrivateAudioSourceUpdated(UBYTE(method - kAudioSource), ReadAudioSource(message, 0));
        return true;
    }
    UWORD width = 1;
    if (InChannelRange(method, kRFLevel) || InChannelRange(method, kBatteryMins))
        width = 2;
    else if (InChannelRange(method, kRMSAudioLevel) || InChannelRange(method, kPeakAudioLevel)
             || InChannelRange(method, kFrequency))
        width = 4;
    if (!CheckParameterPayloadLength(*this, message, width))
        return false;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    if (method == kDeviceCategory)
        Q_EMIT PrivateDeviceCategoryUpdated(byte);
    else if (method == kConnected)
        Q_EMIT PrivateConnectedUpdated(UBYTEToBool(byte));
    else if (method == kLocate)
        Q_EMIT PrivateLocateUpdated(UBYTEToBool(byte));
    else if (method == kQuadversityMode)
        Q_EMIT PrivateQuadversityModeUpdated(byte);
    else if (InChannelRange(method, kChannelValidity))
        Q_EMIT PrivateChannelValidityUpdated(UBYTE(method - kChannelValidity), UBYTEToBool(byte));
    else if (InChannelRange(method, kBatteryBars))
        Q_EMIT PrivateBatteryBarsUpdated(UBYTE(method - kBatteryBars), byte);
    else if (InChannelRange(method, kRFLevel))
        Q_EMIT PrivateRFLevelUpdated(UBYTE(method - kRFLevel), message.GetDataBufferSWORD(0));
    else if (InChannelRange(method, kRMSAudioLevel))
        Q_EMIT PrivateRMSAudioLevelUpdated(UBYTE(method - kRMSAudioLevel), message.GetDataBufferSLONG(0));
    else if (InChannelRange(method, kPeakAudioLevel))
        Q_EMIT PrivatePeakAudioLevelUpdated(UBYTE(method - kPeakAudioLevel), message.GetDataBufferSLONG(0));
    else if (InChannelRange(method, kGain))
        Q_EMIT PrivateGainUpdated(UBYTE(method - kGain), message.GetDataBufferSBYTE(0));
    else if (InChannelRange(method, kMute))
        Q_EMIT PrivateMuteUpdated(UBYTE(method - kMute), byte);
    else if (InChannelRange(method, kClip))
        Q_EMIT PrivateClipUpdated(UBYTE(method - kClip), byte);
    else if (InChannelRange(method, kFrequency))
        Q_EMIT PrivateFreqUpdated(UBYTE(method - kFrequency), message.GetDataBufferULONG(0));
    else if (InChannelRange(method, kBatteryType))
        Q_EMIT PrivateBatteryTypeUpdated(UBYTE(method - kBatteryType), byte);
    else if (InChannelRange(method, kBatteryMins))
        Q_EMIT PrivateBatteryMinsUpdated(UBYTE(method - kBatteryMins), message.GetDataBufferUWORD(0));
    else if (InChannelRange(method, kPowerSource))
        Q_EMIT PrivatePowerSourceUpdated(UBYTE(method - kPowerSource), byte);
    return true;
}

QString cUIExternalDevice::CategoryText(UBYTE category)
{
    switch (category) {
    case DEVICE_CATEGORY_AXT:
        return QStringLiteral("AXT");
    case DEVICE_CATEGORY_PSM1000:
        return QStringLiteral("PSM1000");
    case DEVICE_CATEGORY_ULXD:
        return QStringLiteral("ULXD");
    case DEVICE_CATEGORY_QLXD:
        return QStringLiteral("QLXD");
    case DEVICE_CATEGORY_AD:
        return QStringLiteral("AD");
    default:
        return QString();
    }
}

bool cUIExternalDevice::MuteSupported() const
{
    return mDeviceCategory != DEVICE_CATEGORY_NONE && mDeviceCategory != DEVICE_CATEGORY_QLXD;
}

// Stores a per-channel value and tells its signal when it changed; a channel above 3 is ignored.
#define MIRROR_CHANNEL_SETTER(Setter, Member, Signal, Type)                                                            \
    void cUIExternalDevice::Setter(UBYTE Channel, Type Value)                                                          \
    {                                                                                                                  \
        if (Channel < kNumberOfChannels && Store(mChannels[Channel].Member, Value))                                    \
            Q_EMIT Signal(Channel, Value);                                                                             \
    }

MIRROR_CHANNEL_SETTER(SetChannelName, mName, ChannelNameChanged, QString)
MIRROR_CHANNEL_SETTER(SetChannelValidity, mValid, ChannelValidityChanged, bool)
MIRROR_CHANNEL_SETTER(SetBatteryBars, mBatteryBars, BatteryBarsChanged, UBYTE)
MIRROR_CHANNEL_SETTER(SetBatteryType, mBatteryType, BatteryTypeChanged, UBYTE)
MIRROR_CHANNEL_SETTER(SetBatteryMins, mBatteryMins, BatteryMinsChanged, UWORD)
MIRROR_CHANNEL_SETTER(SetPowerSource, mPowerSource, PowerSourceChanged, UBYTE)
MIRROR_CHANNEL_SETTER(SetRFLevel, mRFLevel, RFLevelChanged, SWORD)
MIRROR_CHANNEL_SETTER(SetRMSAudioLevel, mRMSAudioLevel, RMSAudioLevelChanged, SLONG)
MIRROR_CHANNEL_SETTER(SetPeakAudioLevel, mPeakAudioLevel, PeakAudioLevelChanged, SLONG)
MIRROR_CHANNEL_SETTER(SetGain, mGain, GainChanged, SBYTE)
MIRROR_CHANNEL_SETTER(SetClip, mClip, ClipChanged, UBYTE)
MIRROR_CHANNEL_SETTER(SetFreq, mFreq, FreqChanged, ULONG)

#undef MIRROR_CHANNEL_SETTER

void cUIExternalDevice::SetMute(UBYTE Channel, UBYTE Mute)
{
    if (Channel >= kNumberOfChannels) {
        DebugErrTrace(TRACE_HERE, "Invalid External Device Channel index: %d", int(Channel));
        return;
    }
    if (Store(mChannels[Channel].mMute, Mute))
        Q_EMIT MuteChanged(Channel, Mute);
}

void cUIExternalDevice::SetAudioSource(UBYTE Channel, sAudioSource Source)
{
    if (Channel < kNumberOfChannels && Store(mChannels[Channel].mAudioSource, Source))
        Q_EMIT AudioSourceChanged(mDeviceIndex, Channel, Source);
}

void cUIExternalDevice::SetNodeName(QString NodeName)
{
    if (Store(mNodeName, NodeName))
        Q_EMIT NodeNameChanged(mNodeName);
}

void cUIExternalDevice::SetDeviceCategory(UBYTE Category)
{
    if (!Store(mDeviceCategory, Category))
        return;
    Q_EMIT DeviceCategoryChanged(Category);
    UpdateDeviceName();
}

void cUIExternalDevice::SetModelName(QString ModelName)
{
    if (Store(mModelName, ModelName))
        Q_EMIT ModelNameChanged(mModelName);
}

void cUIExternalDevice::SetDeviceName(QString DeviceName)
{
    if (Store(mReceivedDeviceName, DeviceName))
        UpdateDeviceName();
}

void cUIExternalDevice::SetConnected(bool Connected)
{
    if (Store(mConnected, Connected))
        Q_EMIT ConnectedChanged(mDeviceIndex, Connected);
}

void cUIExternalDevice::SetQuadversityMode(UBYTE Mode)
{
    if (Store(mQuadversityMode, Mode))
        Q_EMIT QuadversityModeChanged(UWORD(mDeviceIndex), Mode);
}

void cUIExternalDevice::SetLocateOn(bool On)
{
    if (Store(mLocate, On))
        Q_EMIT LocateChanged(On);
}

void cUIExternalDevice::UpdateDeviceName()
{
    if (Store(mShownDeviceName, mReceivedDeviceName.isEmpty() ? CategoryText(mDeviceCategory) : mReceivedDeviceName))
        Q_EMIT DeviceNameChanged(mShownDeviceName);
}

QString cUIExternalDevice::ChannelName(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mName, QString());
}

bool cUIExternalDevice::IsChannelValid(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mValid, false);
}

UBYTE cUIExternalDevice::BatteryBars(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mBatteryBars, kNoByteValue);
}

UBYTE cUIExternalDevice::BatteryType(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mBatteryType, kNoByteValue);
}

UWORD cUIExternalDevice::BatteryMins(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mBatteryMins, kNoBatteryMins);
}

UBYTE cUIExternalDevice::PowerSource(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mPowerSource, kNoByteValue);
}

SWORD cUIExternalDevice::RFLevel(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mRFLevel, kNoRFLevel);
}

SLONG cUIExternalDevice::RMSAudioLevel(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mRMSAudioLevel, kNoAudioLevel);
}

SLONG cUIExternalDevice::PeakAudioLevel(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mPeakAudioLevel, kNoAudioLevel);
}

SBYTE cUIExternalDevice::Gain(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mGain, kNoGain);
}

UBYTE cUIExternalDevice::Mute(UBYTE channel) const
{
    if (channel >= kNumberOfChannels) {
        DebugErrTrace(TRACE_HERE, "Invalid External Device Channel index: %d", int(channel));
        return 0;
    }
    return mChannels[channel].mMute;
}

UBYTE cUIExternalDevice::Clip(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mClip, UBYTE(0));
}

ULONG cUIExternalDevice::Freq(UBYTE channel) const
{
    return ChannelValue(channel, &sChannel::mFreq, kNoFrequency);
}

sAudioSource cUIExternalDevice::AudioSource(UBYTE channel) const
{
    if (channel >= kNumberOfChannels) {
        DebugErrTrace(TRACE_HERE, "Invalid channel index");
        return sAudioSource();
    }
    return mChannels[channel].mAudioSource;
}

void cUIExternalDevice::PostByte(UWORD method, UBYTE value)
{
    cKVNetMessage message{1};
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(message);
}

void cUIExternalDevice::PostGainDelta(UBYTE channel, eGainDelta delta)
{
    if (channel >= kNumberOfChannels || delta == GAIN_DELTA_NONE)
        return;
    const int stored = mChannels[channel].mGain;
    const int stepped = delta == GAIN_DELTA_UP ? stored + 1 : stored - 1;
    const bool axt = mDeviceCategory == DEVICE_CATEGORY_AXT;
    const int gain = std::clamp(stepped, axt ? -30 : -18, axt ? 0 : 42);
    if (gain == stored)
        return;
    PostByte(UWORD(kGainRequest + channel), UBYTE(SBYTE(gain)));
}

void cUIExternalDevice::PostMute(UBYTE channel, UBYTE mute)
{
    if (channel >= kNumberOfChannels) {
        DebugErrTrace(TRACE_HERE, "Invalid External Device Channel index: %d", int(channel));
        return;
    }
    PostByte(UWORD(kMuteRequest + channel), mute);
}

void cUIExternalDevice::PostLocateOn(bool on)
{
    PostByte(kLocate, BoolToUBYTE(on));
}

#include "moc_UIExternalDevice.cpp"
