#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cNetObject;

// The payload forms the channel mixers read from their parameter messages. Each reader refuses a
// message whose payload does not hold the form, with an error trace naming the object and the
// method, and then leaves its outputs alone.

// A gain, optionally followed by a crossfade time: 2 bytes set at once, 4 or more carry the time
// in frames. A 3-byte message holds half a time and is refused.
struct sMixerGainMessage
{
    UWORD mValue;
    GAIN mGain;
    UWORD mFrames;
};
bool ReadMixerGainMessage(const cNetObject& object, const cKVNetMessage& message, sMixerGainMessage& gain);

// A pan: 2 bytes carry the pan index alone (no crossfade); 6 or more carry the start index (not
// used), the target index and a crossfade time in frames. 3 to 5 bytes are refused, and so is an
// index beyond the pan law's 74.
struct sMixerPanMessage
{
    UWORD mIndex;
    // The index in the high byte, as the mixers keep positions.
    UWORD mPosition;
    UWORD mFrames;
};
bool ReadMixerPanMessage(const cNetObject& object, const cKVNetMessage& message, sMixerPanMessage& pan);
// A pan index alone (2 bytes), as the divergence travels.
bool ReadMixerPanIndexMessage(const cNetObject& object, const cKVNetMessage& message, sMixerPanMessage& pan);

// A switch byte through UBYTEToBool (any byte other than 0 and 1 is on, with a trace).
bool ReadMixerSwitchMessage(const cNetObject& object, const cKVNetMessage& message, bool& on);
// A byte as it is.
bool ReadMixerByteMessage(const cNetObject& object, const cKVNetMessage& message, UBYTE& value);
