#include "StageBox/Core/MixEngine/MixerMessageReading.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/PanLookupTable.h"

namespace {

constexpr UWORD kMixerMessageGainLength = 2;
constexpr UWORD kMixerMessageGainAndTimeLength = 4;
constexpr UWORD kMixerMessagePanLength = 2;
constexpr UWORD kMixerMessagePanRampLength = 6;

bool MixerMessageIsIndexValid(const cNetObject& object, const cKVNetMessage& message, UWORD index)
{
    if (index <= cPanLookup::kMaximumIndex)
        return true;
    DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: pan index %d beyond %d", unsigned(message.mMethod),
                  object.GetName(), int(index), int(cPanLookup::kMaximumIndex));
    return false;
}

bool MixerMessageRefuseLength(const cNetObject& object, const cKVNetMessage& message, int expected)
{
    DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: payload length %d, expected %d", unsigned(message.mMethod),
                  object.GetName(), int(message.GetLength()), expected);
    return false;
}

} // namespace

bool ReadMixerGainMessage(const cNetObject& object, const cKVNetMessage& message, sMixerGainMessage& gain)
{
    if (!CheckParameterPayloadLength(object, message, kMixerMessageGainLength))
        return false;
    const UWORD length = message.GetLength();
    if (length > kMixerMessageGainLength && length < kMixerMessageGainAndTimeLength)
        return MixerMessageRefuseLength(object, message, kMixerMessageGainAndTimeLength);
    gain.mValue = message.GetDataBufferUWORD(0);
    gain.mGain = UWORDToGain(gain.mValue);
    gain.mFrames = length >= kMixerMessageGainAndTimeLength ? message.GetDataBufferUWORD(2) : 0;
    return true;
}

bool ReadMixerPanMessage(const cNetObject& object, const cKVNetMessage& message, sMixerPanMessage& pan)
{
    if (!CheckParameterPayloadLength(object, message, kMixerMessagePanLength))
        return false;
    const UWORD length = message.GetLength();
    if (length > kMixerMessagePanLength && length < kMixerMessagePanRampLength)
        return MixerMessageRefuseLength(object, message, kMixerMessagePanRampLength);
    const bool ramp = length >= kMixerMessagePanRampLength;
    const UWORD index = message.GetDataBufferUWORD(ramp ? 2 : 0);
    if (!MixerMessageIsIndexValid(object, message, index))
        return false;
    pan.mIndex = index;
    pan.mPosition = UWORD(index << 8);
    pan.mFrames = ramp ? message.GetDataBufferUWORD(4) : 0;
    return true;
}

bool ReadMixerPanIndexMessage(const cNetObject& object, const cKVNetMessage& message, sMixerPanMessage& pan)
{
    if (!CheckParameterPayloadLength(object, message, kMixerMessagePanLength))
        return false;
    const UWORD index = message.GetDataBufferUWORD(0);
    if (!MixerMessageIsIndexValid(object, message, index))
        return false;
    pan.mIndex = index;
    pan.mPosition = UWORD(index << 8);
    pan.mFrames = 0;
    return true;
}

bool ReadMixerSwitchMessage(const cNetObject& object, const cKVNetMessage& message, bool& on)
{
    if (!CheckParameterPayloadLength(object, message, 1))
        return false;
    on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    return true;
}

bool ReadMixerByteMessage(const cNetObject& object, const cKVNetMessage& message, UBYTE& value)
{
    if (!CheckParameterPayloadLength(object, message, 1))
        return false;
    value = message.GetDataBufferUBYTE(0);
    return true;
}
