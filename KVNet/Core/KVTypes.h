#pragma once

#include <cstdint>

// The fixed-width integer names used throughout the system.
typedef uint8_t UBYTE;
typedef int8_t SBYTE;
typedef uint16_t UWORD;
typedef int16_t SWORD;
typedef uint32_t ULONG;
typedef int32_t SLONG;

// A 16-bit gain in 1/256 dB; GAIN_OFF (-32767) means off.
typedef SWORD GAIN;
constexpr GAIN GAIN_OFF = -32767;

constexpr UWORD INVALID_HANDLE = 0xFFFF;
constexpr UWORD INVALID_CONNECTION_ID = 0xFFFF;
constexpr UWORD LOCAL_CONNECTION_ID = 0;
