#include "StageBox/Core/ExternalDevices/ExternalDeviceKey.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ExternalDevices/ExternalDevice.h"

#include <cstring>

namespace {

template <typename Write>
void Transmit(UWORD handle, UWORD parameter, UWORD length, Write write)
{
    cKVNetMessage message(length);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = handle;
    message.mSource = handle;
    message.mMethod = parameter;
    write(message);
    SyscallSendMessage(message);
}

} // namespace

void sDeviceKey::SetNodeName(const char* name, DevCategory_t category)
{
    CopyBoundedText(mNodeName, name, kNodeNameLength);
    TransmitString(mNodeName, cExternalDevice::kNodeName);
    if (category != mDeviceCategory) {
        mDeviceCategory = category;
        TransmitUBYTE(UBYTE(category), cExternalDevice::kDeviceCategory);
    }
    if (mConnected) {
        mConnected = false;
        TransmitUBYTE(0, cExternalDevice::kConnected);
    }
}

void sDeviceKey::SetAudioSource(const sAudioSource& source, UBYTE channel)
{
    if (channel >= kExternalDeviceChannels || mAudioSource[channel] == source)
        return;
    mAudioSource[channel] = source;
    Transmit(mHandle, UWORD(cExternalDevice::kAudioSource + channel), AUDIO_SOURCE_WIRE_LENGTH,
             [&source](cKVNetMessage& message) { WriteAudioSource(message, source, 0); });
}

void sDeviceKey::UnassignAllChannels()
{
    for (UBYTE ch = 0; ch < kExternalDeviceChannels; ++ch)
        SetAudioSource(sAudioSource{}, ch);
}

void sDeviceKey::Reset()
{
    SetNodeName("", DevCategoryNone);
    mChannelCount = 0;
    mQuadversityMode = 0;
    for (sAudioSource& source : mAudioSource)
        source = sAudioSource{};
}

void sDeviceKey::UpdateDeviceCategory(DevCategory_t category)
{
    if (category == mDeviceCategory)
        return;
    mDeviceCategory = category;
    TransmitUBYTE(UBYTE(category), cExternalDevice::kDeviceCategory);
}

void sDeviceKey::UpdateConnected(bool connected)
{
    if (connected == mConnected)
        return;
    mConnected = connected;
    TransmitUBYTE(connected ? 1 : 0, cExternalDevice::kConnected);
}

void sDeviceKey::UpdateChannelCount(UBYTE count)
{
    if (count == mChannelCount)
        return;
    mChannelCount = count;
    TransmitUBYTE(count, cExternalDevice::kChannelCount);
}

void sDeviceKey::UpdateQuadversityMode(UBYTE mode)
{
    if (mode == mQuadversityMode)
        return;
    mQuadversityMode = mode;
    TransmitUBYTE(mode, cExternalDevice::kQuadversityMode);
}

bool sDeviceKey::IsMuted() const
{
    for (const sAudioSource& source : mAudioSource) {
        if (source.mSourceType != SOURCE_MUTED_CHANNEL)
            return false;
    }
    return true;
}

bool sDeviceKey::MatchNodeName(const char* name) const
{
    return name != nullptr && std::strcmp(mNodeName, name) == 0;
}

bool sDeviceKey::MatchNodeNameAsQString(const QString& name) const
{
    return name == QLatin1String(mNodeName);
}

bool sDeviceKey::IsThisUnconnectedDevice(DevCategory_t category) const
{
    return !mConnected && mDeviceCategory == category;
}

void sDeviceKey::TransmitString(const char* value, UWORD parameter) const
{
    const char* text = value != nullptr ? value : "";
    Transmit(mHandle, parameter, UWORD(std::strlen(text) + 1),
             [text](cKVNetMessage& message) { message.SetDataBufferString(text, 0); });
}

void sDeviceKey::TransmitUBYTE(UBYTE value, UWORD parameter) const
{
    Transmit(mHandle, parameter, 1, [value](cKVNetMessage& message) { message.SetDataBufferUBYTE(value, 0); });
}

void sDeviceKey::TransmitSBYTE(SBYTE value, UWORD parameter) const
{
    Transmit(mHandle, parameter, 1, [value](cKVNetMessage& message) { message.SetDataBufferSBYTE(value, 0); });
}

void sDeviceKey::TransmitUWORD(UWORD value, UWORD parameter) const
{
    Transmit(mHandle, parameter, 2, [value](cKVNetMessage& message) { message.SetDataBufferUWORD(value, 0); });
}

void sDeviceKey::TransmitSWORD(SWORD value, UWORD parameter) const
{
    Transmit(mHandle, parameter, 2, [value](cKVNetMessage& message) { message.SetDataBufferSWORD(value, 0); });
}

void sDeviceKey::TransmitULONG(ULONG value, UWORD parameter) const
{
    Transmit(mHandle, parameter, 4, [value](cKVNetMessage& message) { message.SetDataBufferULONG(value, 0); });
}

void sDeviceKey::TransmitSLONG(SLONG value, UWORD parameter) const
{
    Transmit(mHandle, parameter, 4, [value](cKVNetMessage& message) { message.SetDataBufferSLONG(value, 0); });
}
