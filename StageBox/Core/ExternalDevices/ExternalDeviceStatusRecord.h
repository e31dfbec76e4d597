#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"

#include <array>
#include <cstddef>

// The registry's status record, stored in shows and scenes:
//   byte 0        version, 1
//   byte 1        integration active, 0 or 1
//   byte 2        N, the device records that follow (at most 50; 0 while inactive)
//   3 + 24k       device record k: node name (9 bytes, NUL-terminated), category, channel count,
//                 Quadversity mode, then per channel 0 to 3 the source type (1 byte) and the
//                 source number (2 bytes, big-endian)
// A record is 3 + 24 * N bytes; anything else is refused whole.
struct sExternalDeviceRecord
{
    char mNodeName[kNodeNameFieldSize] = {};
    UBYTE mCategory = 0;
    UBYTE mChannelCount = 0;
    UBYTE mQuadversityMode = 0;
    std::array<sAudioSource, kExternalDeviceChannels> mSources{};
};

struct sExternalDeviceStatus
{
    static constexpr UBYTE kVersion = 1;
    static constexpr std::size_t kHeaderLength = 3;
    static constexpr std::size_t kDeviceRecordLength = 24;
    static constexpr std::size_t kMaximumLength = kHeaderLength + kDeviceRecordLength * kNumberOfExternalDevices;

    bool mActive = false;
    int mNumberOfDevices = 0;
    std::array<sExternalDeviceRecord, kNumberOfExternalDevices> mDevices{};

    static constexpr std::size_t LengthFor(int numberOfDevices)
    {
        return kHeaderLength + kDeviceRecordLength * std::size_t(numberOfDevices);
    }
};

enum class eStatusRecordResult { Accepted, WrongVersion, Malformed };

// Writes the record into bytes, which hold at least LengthFor(status.mNumberOfDevices) bytes;
// returns the length written.
std::size_t PackExternalDeviceStatus(const sExternalDeviceStatus& status, UBYTE* bytes);
// Reads a record; on anything but Accepted, status is left as it was and the reason traced.
eStatusRecordResult UnpackExternalDeviceStatus(const UBYTE* bytes, std::size_t length, sExternalDeviceStatus& status);
