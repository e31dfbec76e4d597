#include "StageBox/Core/ExternalDevices/ExternalDeviceStatusRecord.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstring>

namespace {

constexpr std::size_t kSourcesOffset = 12;
constexpr std::size_t kSourceLength = 3;

} // namespace

std::size_t PackExternalDeviceStatus(const sExternalDeviceStatus& status, UBYTE* bytes)
{
    int devices = status.mNumberOfDevices;
    if (devices < 0 || devices > kNumberOfExternalDevices) {
        DebugErrTrace(TRACE_HERE, "Status record of %d devices not written", devices);
        devices = 0;
    }
    bytes[0] = sExternalDeviceStatus::kVersion;
    bytes[1] = status.mActive ? 1 : 0;
    bytes[2] = UBYTE(devices);
    for (int k = 0; k < devices; ++k) {
        const sExternalDeviceRecord& device = status.mDevices[std::size_t(k)];
        UBYTE* record = bytes + sExternalDeviceStatus::LengthFor(k);
        std::memset(record, 0, kNodeNameFieldSize);
        CopyBoundedText(reinterpret_cast<char*>(record), device.mNodeName, kNodeNameLength);
        record[9] = device.mCategory;
        record[10] = device.mChannelCount;
        record[11] = device.mQuadversityMode;
        for (std::size_t ch = 0; ch < kExternalDeviceChannels; ++ch) {
            UBYTE* source = record + kSourcesOffset + kSourceLength * ch;
            source[0] = UBYTE(device.mSources[ch].mSourceType);
            source[1] = UBYTE(device.mSources[ch].mSourceNumber >> 8);
            source[2] = UBYTE(device.mSources[ch].mSourceNumber);
        }
    }
    return sExternalDeviceStatus::LengthFor(devices);
}

eStatusRecordResult UnpackExternalDeviceStatus(const UBYTE* bytes, std::size_t length, sExternalDeviceStatus& status)
{
    if (bytes == nullptr || length < 1 || bytes[0] != sExternalDeviceStatus::kVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return eStatusRecordResult::WrongVersion;
    }
    if (length < sExternalDeviceStatus::kHeaderLength || bytes[2] > kNumberOfExternalDevices ||
        length != sExternalDeviceStatus::LengthFor(bytes[2])) {
        DebugErrTrace(TRACE_HERE, "External device status record refused: %d bytes for %d devices", int(length),
                      length >= sExternalDeviceStatus::kHeaderLength ? int(bytes[2]) : -1);
        return eStatusRecordResult::Malformed;
    }
    const int devices = bytes[2];
    for (int k = 0; k < devices; ++k) {
        const UBYTE* record = bytes + sExternalDeviceStatus::LengthFor(k);
        if (std::memchr(record, '\0', kNodeNameFieldSize) == nullptr) {
            DebugErrTrace(TRACE_HERE, "External device status record refused: name of device %d is not terminated", k);
            return eStatusRecordResult::Malformed;
        }
    }
    status.mActive = bytes[1] != 0;
    status.mNumberOfDevices = devices;
    for (int k = 0; k < devices; ++k) {
        const UBYTE* record = bytes + sExternalDeviceStatus::LengthFor(k);
        sExternalDeviceRecord& device = status.mDevices[std::size_t(k)];
        CopyBoundedText(device.mNodeName, reinterpret_cast<const char*>(record), kNodeNameLength);
        device.mCategory = record[9];
        device.mChannelCount = record[10];
        device.mQuadversityMode = record[11];
        for (std::size_t ch = 0; ch < kExternalDeviceChannels; ++ch) {
            const UBYTE* source = record + kSourcesOffset + kSourceLength * ch;
            device.mSources[ch].mSourceType = eAudioSourceType(source[0]);
            device.mSources[ch].mSourceNumber = UWORD((source[1] << 8) | source[2]);
        }
    }
    return eStatusRecordResult::Accepted;
}
