#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cNetObject;

// True when a parameter message for the object carries at least requiredLength payload bytes.
// Otherwise the message is refused with an error trace naming the object, the method and the
// length; the caller then leaves its state alone and informs nobody.
bool CheckParameterPayloadLength(const cNetObject& object, const cKVNetMessage& message, UWORD requiredLength);
