#include "TouchScreen/Core/UIExternalDevice.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <QLatin1String>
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

// Packs an audio source into one kept value: the type above the number.
SLONG PackSource(const sAudioSource& source)
{
    return SLONG(ULONG(source.mSourceType) << 16 | source.mSourceNumber);
}

sAudioSource UnpackSource(SLONG value)
{
    sAudioSource source;
    source.mSourceType = eAudioSourceType(ULONG(value) >> 16);
    source.mSourceNumber = UWORD(ULONG(value) & 0xFFFF);
    return source;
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
    connect(this, &cUIExternalDevice::ValuesWaiting, this, &cUIExternalDevice::ApplyWaitingValues,
            Qt::QueuedConnection);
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

int cUIExternalDevice::TextSlot(UWORD method)
{
    switch (method) {
    case kNodeName:
        return 0;
    case kModelName:
        return 1;
    case kDeviceName:
        return 2;
    default:
        return InChannelRange(method, kChannelName) ? 3 + (method - kChannelName) : -1;
    }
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
    if (TextSlot(method) >= 0) {
        KeepText(method, message);
        return;
    }
    if (InChannelRange(method, kAudioSource)) {
        if (CheckParameterPayloadLength(*this, message, AUDIO_SOURCE_WIRE_LENGTH))
            KeepValue(method, PackSource(ReadAudioSource(message, 0)));
        return;
    }
    UWORD width = 1;
    if (InChannelRange(method, kRFLevel) || InChannelRange(method, kBatteryMins))
        width = 2;
    else if (InChannelRange(method, kRMSAudioLevel) || InChannelRange(method, kPeakAudioLevel) ||
             InChannelRange(method, kFrequency))
        width = 4;
    if (!CheckParameterPayloadLength(*this, message, width))
        return;
    SLONG value = 0;
    if (InChannelRange(method, kRFLevel))
        value = message.GetDataBufferSWORD(0);
    else if (InChannelRange(method, kBatteryMins))
        value = message.GetDataBufferUWORD(0);
    else if (width == 4)
        value = message.GetDataBufferSLONG(0);
    else if (InChannelRange(method, kGain))
        value = message.GetDataBufferSBYTE(0);
    else if (method == kConnected || method == kLocate || InChannelRange(method, kChannelValidity))
        value = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    else
        value = message.GetDataBufferUBYTE(0);
    KeepValue(method, value);
    // A locate posted here reaches the rack; the rack's own report goes back to no one.
    if (method == kLocate)
        InformOtherObjects(message);
}

void cUIExternalDevice::KeepValue(UWORD method, SLONG value)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(mWaitingMutex);
        const int index = method - PARAMETER_BASE;
        mWaiting.mValue[index] = value;
        mWaiting.mWaiting[index] = true;
        first = !mWaiting.mAny;
        mWaiting.mAny = true;
    }
    if (first)
        Q_EMIT ValuesWaiting();
}

void cUIExternalDevice::KeepText(UWORD method, const cKVNetMessage& message)
{
    // Without a terminator inside the payload the text reads empty, as the message class gives it.
    const char* text = message.GetDataBufferString(0);
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(mWaitingMutex);
        const int index = method - PARAMETER_BASE;
        std::array<char, kMaximumTextLength + 1>& field = mWaiting.mText[size_t(TextSlot(method))];
        const size_t length = std::min(std::strlen(text), size_t(kMaximumTextLength));
        std::memcpy(field.data(), text, length);
        field[length] = '\0';
        mWaiting.mWaiting[index] = true;
        first = !mWaiting.mAny;
        mWaiting.mAny = true;
    }
    if (first)
        Q_EMIT ValuesWaiting();
}

void cUIExternalDevice::ApplyWaitingValues()
{
    {
        std::lock_guard<std::mutex> lock(mWaitingMutex);
        mApplying = mWaiting;
        mWaiting.mWaiting.fill(false);
        mWaiting.mAny = false;
    }
    for (int index = 0; index < kNumberOfParameters; ++index) {
        if (!mApplying.mWaiting[size_t(index)])
            continue;
        const UWORD method = UWORD(PARAMETER_BASE + index);
        const int slot = TextSlot(method);
        Apply(method, mApplying.mValue[size_t(index)], slot >= 0 ? mApplying.mText[size_t(slot)].data() : nullptr);
    }
}

void cUIExternalDevice::Apply(UWORD method, SLONG value, const char* text)
{
    // Texts become strings only when they changed, so an unchanged report allocates nothing.
    auto changed = [text](const QString& stored) { return stored != QLatin1String(text); };
    if (method == kNodeName) {
        if (changed(mNodeName))
            SetNodeName(QString::fromLatin1(text));
    } else if (method == kModelName) {
        if (changed(mModelName))
            SetModelName(QString::fromLatin1(text));
    } else if (method == kDeviceName) {
        if (changed(mReceivedDeviceName))
            SetDeviceName(QString::fromLatin1(text));
    } else if (InChannelRange(method, kChannelName)) {
        const UBYTE channel = UBYTE(method - kChannelName);
        if (changed(mChannels[channel].mName))
            SetChannelName(channel, QString::fromLatin1(text));
    } else if (method == kDeviceCategory) {
        SetDeviceCategory(UBYTE(value));
    } else if (method == kConnected) {
        SetConnected(value != 0);
    } else if (method == kLocate) {
        SetLocateOn(value != 0);
    } else if (method == kQuadversityMode) {
        SetQuadversityMode(UBYTE(value));
    } else if (InChannelRange(method, kAudioSource)) {
        SetAudioSource(UBYTE(method - kAudioSource), UnpackSource(value));
    } else if (InChannelRange(method, kChannelValidity)) {
        SetChannelValidity(UBYTE(method - kChannelValidity), value != 0);
    } else if (InChannelRange(method, kBatteryBars)) {
        SetBatteryBars(UBYTE(method - kBatteryBars), UBYTE(value));
    } else if (InChannelRange(method, kRFLevel)) {
        SetRFLevel(UBYTE(method - kRFLevel), SWORD(value));
    } else if (InChannelRange(method, kRMSAudioLevel)) {
        SetRMSAudioLevel(UBYTE(method - kRMSAudioLevel), value);
    } else if (InChannelRange(method, kPeakAudioLevel)) {
        SetPeakAudioLevel(UBYTE(method - kPeakAudioLevel), value);
    } else if (InChannelRange(method, kGain)) {
        SetGain(UBYTE(method - kGain), SBYTE(value));
    } else if (InChannelRange(method, kMute)) {
        SetMute(UBYTE(method - kMute), UBYTE(value));
    } else if (InChannelRange(method, kClip)) {
        SetClip(UBYTE(method - kClip), UBYTE(value));
    } else if (InChannelRange(method, kFrequency)) {
        SetFreq(UBYTE(method - kFrequency), ULONG(value));
    } else if (InChannelRange(method, kBatteryType)) {
        SetBatteryType(UBYTE(method - kBatteryType), UBYTE(value));
    } else if (InChannelRange(method, kBatteryMins)) {
        SetBatteryMins(UBYTE(method - kBatteryMins), UWORD(value));
    } else if (InChannelRange(method, kPowerSource)) {
        SetPowerSource(UBYTE(method - kPowerSource), UBYTE(value));
    }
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
