#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cNetObject;

// The payloads of the store requests an object with one whole scene record reads. Each reader
// refuses a message without payload with an error trace naming the object, and then leaves its
// output alone.

// The switch of M_CURRENT_STORE_TRACKING_CHANGES: any byte other than 0 is on.
bool ReadTrackingSwitch(const cNetObject& object, const cKVNetMessage& message, bool& on);
// The version byte a scene record starts with.
bool ReadRecordVersion(const cNetObject& object, const cKVNetMessage& message, UBYTE& version);
