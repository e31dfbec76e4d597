#include "StageBox/Core/ExternalDevices/ExternalDevice.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"

#include <cstring>

namespace {

constexpr std::size_t kCategoryBytes = 4;
constexpr std::size_t kAudioSourceBytes = sizeof(sAudioSource);

bool IsChannelGroup(UWORD method, UWORD first)
{
    return method >= first && method < first + kExternalDeviceChannels;
}

sAudioSource UnassignedSource()
{
    return sAudioSource{};
}

} // namespace

cExternalDevice::cExternalDevice(cExternalDeviceManager* manager, const char* name,
                                 cNonVolatileStorageManager& storage)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mManager(manager)
{
    AllocateStorage(storage);
    if (storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        // A name or text cut short by a damaged block must still end inside its field.
        mNodeName[kNodeNameLength] = '\0';
        mDeviceName[kLongNameLength] = '\0';
        for (char* channelName : mChannelName)
            channelName[kNodeNameLength] = '\0';
        DetermineChannelValidity();
        ResetVolatiles();
    } else {
        ResetAll();
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
}

cExternalDevice::~cExternalDevice()
{
    Unregister();
}

void cExternalDevice::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mNodeName = reinterpret_cast<char*>(storage.AllocateBBSRAM(kNodeNameFieldSize));
    mDeviceCategory = storage.AllocateBBSRAM(kCategoryBytes);
    mChannelCount = storage.AllocateBBSRAM(1);
    mQuadversityMode = storage.AllocateBBSRAM(1);
    mDeviceName = reinterpret_cast<char*>(storage.AllocateBBSRAM(kLongNameLength + 1));
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        mChannelName[ch] = reinterpret_cast<char*>(storage.AllocateBBSRAM(kNodeNameFieldSize));
        mAudioSource[ch] = storage.AllocateBBSRAM(kAudioSourceBytes);
    }
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

ULONG cExternalDevice::GetDeviceCategory() const
{
    ULONG category = 0;
    std::memcpy(&category, mDeviceCategory, kCategoryBytes);
    return category;
}

void cExternalDevice::SetDeviceCategory(ULONG category)
{
    std::memcpy(mDeviceCategory, &category, kCategoryBytes);
}

sAudioSource cExternalDevice::GetAudioSource(int channel) const
{
    if (channel < 0 || channel >= kExternalDeviceChannels) {
        DebugErrTrace(TRACE_HERE, "Invalid device channel index %d", channel);
        return UnassignedSource();
    }
    sAudioSource source;
    std::memcpy(&source, mAudioSource[channel], kAudioSourceBytes);
    return source;
}

void cExternalDevice::SetAudioSource(int channel, const sAudioSource& source)
{
    sAudioSource stored;
    stored.mSourceType = source.mSourceType;
    stored.mSourceNumber = source.mSourceNumber;
    std::memcpy(mAudioSource[channel], &stored, kAudioSourceBytes);
}

const char* cExternalDevice::GetChannelName(int channel) const
{
    if (channel < 0 || channel >= kExternalDeviceChannels)
        return "";
    return mChannelName[channel];
}

bool cExternalDevice::IsChannelValid(int channel) const
{
    return channel >= 0 && channel < kExternalDeviceChannels && mChannelValidity[channel];
}

UBYTE cExternalDevice::GetClip(int channel) const
{
    return channel >= 0 && channel < kExternalDeviceChannels ? mChannels[channel].mClip : 0;
}

SBYTE cExternalDevice::GetGain(int channel) const
{
    return channel >= 0 && channel < kExternalDeviceChannels ? mChannels[channel].mGain : kResetGain;
}

bool cExternalDevice::IsNodeNameSetWithAssignments() const
{
    if (mNodeName[0] == '\0')
        return false;
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        if (GetAudioSource(ch).mSourceType != SOURCE_MUTED_CHANNEL)
            return true;
    }
    return false;
}

void cExternalDevice::ResetAll()
{
    mNodeName[0] = '\0';
    SetDeviceCategory(DevCategoryNone);
    *mChannelCount = 0;
    *mQuadversityMode = 0;
    mDeviceName[0] = '\0';
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        mChannelName[ch][0] = '\0';
        SetAudioSource(ch, UnassignedSource());
    }
    DetermineChannelValidity();
    ResetVolatiles();
}

void cExternalDevice::ResetVolatiles()
{
    mModelName[0] = '\0';
    mConnected = false;
    for (sChannelValues& channel : mChannels) {
        channel.mBatteryBars = kUnknownByte;
        channel.mBatteryType = kUnknownByte;
        channel.mBatteryMins = kUnknownBatteryMins;
        channel.mPowerSource = kUnknownByte;
        channel.mRFLevel = kNoRFLevel;
        channel.mRMSAudioLevel = kNoAudioLevel;
        channel.mPeakAudioLevel = kNoAudioLevel;
        channel.mGain = kResetGain;
        channel.mMute = 0;
        channel.mClip = 0;
        channel.mFrequency = kUnknownFrequency;
    }
    mLocateOn = false;
    mLocateCountdown = 0;
}

void cExternalDevice::DetermineChannelValidity()
{
    const ULONG category = GetDeviceCategory();
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        bool valid = false;
        if (category == DevCategoryAD)
            valid = *mQuadversityMode == 1 ? ch < 2 : ch < *mChannelCount;
        else if (category == DevCategoryNone)
            valid = false;
        else if (category == DevCategoryAXT || category == DevCategoryPSM1000)
            valid = ch < 2;
        else
            valid = ch < *mChannelCount;
        if (valid != mChannelValidity[ch]) {
            mChannelValidity[ch] = valid;
            InformUBYTE(UWORD(kChannelValidity + ch), valid ? 1 : 0);
        }
    }
}

void cExternalDevice::SetLocateOn(bool on)
{
    if (!on || mLocateOn)
        return;
    mLocateOn = true;
    WakeForTicks();
    if (mManager != nullptr)
        mManager->RequestDeviceLocate(mNodeName, true);
    mLocateCountdown = kLocateTicks;
    InformUBYTE(kLocate, 1);
}

void cExternalDevice::ActionTick()
{
    if (!mLocateOn) {
        // Only a locate counts down.
        RestFromTicks();
        return;
    }
    if (mLocateCountdown > 0) {
        --mLocateCountdown;
        return;
    }
    mLocateOn = false;
    InformUBYTE(kLocate, 0);
}

void cExternalDevice::InformUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cExternalDevice::InformOwnValue(UWORD method)
{
    PrepareOwnParameterMessage(method, 0);
    if (WriteCurrentValue(method))
        InformOtherObjects(mMessage);
}

bool cExternalDevice::WriteCurrentValue(UWORD method)
{
    const auto writeText = [this](const char* text) {
        mMessage.SetLength(UWORD(std::strlen(text) + 1));
        mMessage.SetDataBufferString(text, 0);
    };
    const auto writeUBYTE = [this](UBYTE value) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
    };
    switch (method) {
    case kNodeName: writeText(mNodeName); return true;
    case kDeviceCategory: writeUBYTE(UBYTE(GetDeviceCategory())); return true;
    case kConnected: writeUBYTE(mConnected ? 1 : 0); return true;
    case kLocate: writeUBYTE(mLocateOn ? 1 : 0); return true;
    case kModelName: writeText(mModelName); return true;
    case kDeviceName: writeText(mDeviceName); return true;
    case kChannelCount: writeUBYTE(*mChannelCount); return true;
    case kQuadversityMode: writeUBYTE(*mQuadversityMode); return true;
    default: break;
    }
    const int ch = int((method - PARAMETER_BASE) % kExternalDeviceChannels);
    const sChannelValues& values = mChannels[ch];
    if (IsChannelGroup(method, kAudioSource)) {
        mMessage.SetLength(AUDIO_SOURCE_WIRE_LENGTH);
        WriteAudioSource(mMessage, GetAudioSource(ch), 0);
    } else if (IsChannelGroup(method, kChannelValidity)) {
        writeUBYTE(mChannelValidity[ch] ? 1 : 0);
    } else if (IsChannelGroup(method, kChannelName)) {
        writeText(mChannelName[ch]);
    } else if (IsChannelGroup(method, kBatteryBars)) {
        writeUBYTE(values.mBatteryBars);
    } else if (IsChannelGroup(method, kRFLevel)) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferSWORD(values.mRFLevel, 0);
    } else if (IsChannelGroup(method, kRMSAudioLevel)) {
        mMessage.SetLength(4);
        mMessage.SetDataBufferSLONG(values.mRMSAudioLevel, 0);
    } else if (IsChannelGroup(method, kPeakAudioLevel)) {
        mMessage.SetLength(4);
        mMessage.SetDataBufferSLONG(values.mPeakAudioLevel, 0);
    } else if (IsChannelGroup(method, kGain)) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferSBYTE(values.mGain, 0);
    } else if (IsChannelGroup(method, kMute)) {
        writeUBYTE(values.mMute);
    } else if (IsChannelGroup(method, kClip)) {
        writeUBYTE(values.mClip);
    } else if (IsChannelGroup(method, kFrequency)) {
        mMessage.SetLength(4);
        mMessage.SetDataBufferULONG(values.mFrequency, 0);
    } else if (IsChannelGroup(method, kBatteryType)) {
        writeUBYTE(values.mBatteryType);
    } else if (IsChannelGroup(method, kBatteryMins)) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(values.mBatteryMins, 0);
    } else if (IsChannelGroup(method, kPowerSource)) {
        writeUBYTE(values.mPowerSource);
    } else {
        return false;
    }
    return true;
}

void cExternalDevice::ResetAllInformOtherObjects()
{
    static constexpr UWORD kDeviceOrder[] = {kNodeName,     kDeviceCategory,  kLocate,    kConnected,
                                             kChannelCount, kQuadversityMode, kModelName, kDeviceName};
    static constexpr UWORD kChannelOrder[] = {kChannelValidity, kChannelName,  kAudioSource,    kBatteryBars,
                                              kBatteryType,     kBatteryMins,  kPowerSource,    kRFLevel,
                                              kRMSAudioLevel,   kPeakAudioLevel, kGain,         kMute,
                                              kClip,            kFrequency};
    for (UWORD method : kDeviceOrder)
        InformOwnValue(method);
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        for (UWORD method : kChannelOrder)
            InformOwnValue(UWORD(method + ch));
    }
}

void cExternalDevice::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!WriteCurrentValue(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

namespace {

// A text parameter must end inside its payload; an unterminated one is refused rather than read
// as empty, which for the node name would wipe the entry.
bool ReadText(const cNetObject& object, const cKVNetMessage& message, const char*& text)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    if (bytes == nullptr || std::memchr(bytes, '\0', message.GetLength()) == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: text of method 0x%X has no terminating NUL", object.GetName(),
                      unsigned(message.mMethod));
        return false;
    }
    text = reinterpret_cast<const char*>(bytes);
    return true;
}

} // namespace

void cExternalDevice::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const char* text = nullptr;
    switch (method) {
    case kNodeName: HandleNodeName(message); return;
    case kDeviceCategory: HandleCategory(message); return;
    case kConnected:
        if (CheckParameterPayloadLength(*this, message, 1)) {
            const bool connected = message.GetDataBufferUBYTE(0) != 0;
            if (connected != mConnected) {
                mConnected = connected;
                InformOtherObjects(message);
            }
        }
        return;
    case kLocate:
        if (CheckParameterPayloadLength(*this, message, 1) && message.GetDataBufferUBYTE(0) == 1)
            SetLocateOn(true);
        return;
    case kModelName:
    case kDeviceName:
        if (ReadText(*this, message, text)) {
            CopyBoundedText(method == kModelName ? mModelName : mDeviceName, text, kLongNameLength);
            InformOtherObjects(message);
        }
        return;
    case kChannelCount:
    case kQuadversityMode:
        if (CheckParameterPayloadLength(*this, message, 1)) {
            *(method == kChannelCount ? mChannelCount : mQuadversityMode) = message.GetDataBufferUBYTE(0);
            InformOtherObjects(message);
            DetermineChannelValidity();
        }
        return;
    default: break;
    }
    if (!HandleChannelParameter(message))
        cNetObject::EntrypointMessage(message);
}

void cExternalDevice::HandleNodeName(cKVNetMessage& message)
{
    const char* text = nullptr;
    if (!ReadText(*this, message, text))
        return;
    if (text[0] == '\0') {
        ResetAll();
        ResetAllInformOtherObjects();
        return;
    }
    CopyBoundedText(mNodeName, text, kNodeNameLength);
    InformOtherObjects(message);
}

void cExternalDevice::HandleCategory(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const ULONG category = message.GetDataBufferUBYTE(0);
    if (category == GetDeviceCategory())
        return;
    SetDeviceCategory(category);
    InformOtherObjects(message);
    if (category <= DevCategoryPSM1000) {
        *mChannelCount = category == DevCategoryNone ? 0 : 2;
        InformUBYTE(kChannelCount, *mChannelCount);
    }
    DetermineChannelValidity();
}

bool cExternalDevice::HandleChannelParameter(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kAudioSource || !IsOwnParameter(method) || IsChannelGroup(method, kChannelValidity))
        return false;
    const int ch = int((method - PARAMETER_BASE) % kExternalDeviceChannels);
    sChannelValues& values = mChannels[ch];

    if (IsChannelGroup(method, kClip)) {
        DebugErrTrace(TRACE_HERE, "Not allowed to set R/O property: %d", int(method));
        return true;
    }
    if (IsChannelGroup(method, kChannelName)) {
        const char* text = nullptr;
        if (ReadText(*this, message, text)) {
            CopyBoundedText(mChannelName[ch], text, kNodeNameLength);
            InformOtherObjects(message);
        }
        return true;
    }
    if (IsChannelGroup(method, kPeakAudioLevel)) {
        HandlePeakLevel(message, ch);
        return true;
    }

    UWORD width = 1;
    if (IsChannelGroup(method, kAudioSource))
        width = AUDIO_SOURCE_WIRE_LENGTH;
    else if (IsChannelGroup(method, kRFLevel) || IsChannelGroup(method, kBatteryMins))
        width = 2;
    else if (IsChannelGroup(method, kRMSAudioLevel) || IsChannelGroup(method, kFrequency))
        width = 4;
    if (!CheckParameterPayloadLength(*this, message, width))
        return true;

    if (IsChannelGroup(method, kGainRequest)) {
        if (mManager != nullptr)
            mManager->RequestDeviceSetGain(mNodeName, UBYTE(ch), message.GetDataBufferSBYTE(0));
        return true;
    }
    if (IsChannelGroup(method, kMuteRequest)) {
        if (mManager != nullptr)
            mManager->RequestDeviceSetMute(mNodeName, UBYTE(ch), message.GetDataBufferUBYTE(0));
        return true;
    }

    if (IsChannelGroup(method, kAudioSource))
        SetAudioSource(ch, ReadAudioSource(message, 0));
    else if (IsChannelGroup(method, kBatteryBars))
        values.mBatteryBars = message.GetDataBufferUBYTE(0);
    else if (IsChannelGroup(method, kRFLevel))
        values.mRFLevel = message.GetDataBufferSWORD(0);
    else if (IsChannelGroup(method, kRMSAudioLevel))
        values.mRMSAudioLevel = message.GetDataBufferSLONG(0);
    else if (IsChannelGroup(method, kGain))
        values.mGain = message.GetDataBufferSBYTE(0);
    else if (IsChannelGroup(method, kMute))
        values.mMute = message.GetDataBufferUBYTE(0);
    else if (IsChannelGroup(method, kFrequency))
        values.mFrequency = message.GetDataBufferULONG(0);
    else if (IsChannelGroup(method, kBatteryType))
        values.mBatteryType = message.GetDataBufferUBYTE(0);
    else if (IsChannelGroup(method, kBatteryMins))
        values.mBatteryMins = message.GetDataBufferUWORD(0);
    else if (IsChannelGroup(method, kPowerSource))
        values.mPowerSource = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
    return true;
}

void cExternalDevice::HandlePeakLevel(cKVNetMessage& message, int channel)
{
    if (!CheckParameterPayloadLength(*this, message, 4))
        return;
    sChannelValues& values = mChannels[channel];
    values.mPeakAudioLevel = message.GetDataBufferSLONG(0);
    const UBYTE clip = values.mPeakAudioLevel >= 0 ? 1 : 0;
    if (clip != values.mClip) {
        values.mClip = clip;
        InformUBYTE(UWORD(kClip + channel), clip);
    }
    InformOtherObjects(message);
}
