#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// Status records and replies for the surface's own audio and board services, built offline once
// per process on a storage file of their own: the output polarity, the LED brightness, the AES
// sample rate, the role manager and the USB audio manager take messages (a target byte, a method
// byte: below 0x20 that library method, else the parameter 0x1000 + it - 0x20; a length byte
// and the payload), and the USB audio driver takes device replies (target 5; the method byte
// chooses a status, record-name or play-name reply). Each piece is cut short where the input
// ends. Gives the number of pieces handed on. Needs the registry on the delivering thread.
int RunSurfaceRecordsFuzzInput(const UBYTE* data, size_t size);
