#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"

#include <array>
#include <string>

// Everything the rack knows of one followed receiver, as its session reported it. Copyable: the
// receiver side hands it whole to the registry.
struct sDeviceDataModel
{
    static constexpr int kAntennas = 4;

    std::array<UBYTE, 16> mCid{};
    std::array<UBYTE, 16> mDcid{};
    DevCategory_t mCategory = DevCategoryNone;
    std::string mModelName;
    std::string mDeviceName;
    UBYTE mChannelCount = 0;
    UBYTE mQuadversityMode = 0;
    std::array<std::string, kExternalDeviceChannels> mChannelName;
    std::array<SBYTE, kExternalDeviceChannels> mGain{};
    std::array<UBYTE, kExternalDeviceChannels> mMute{};
    std::array<ULONG, kExternalDeviceChannels> mFrequency{};
    std::array<std::array<SWORD, kAntennas>, kExternalDeviceChannels> mRFLevel{};
    std::array<SLONG, kExternalDeviceChannels> mRMSAudioLevel{};
    std::array<SLONG, kExternalDeviceChannels> mPeakAudioLevel{};
    std::array<UBYTE, kExternalDeviceChannels> mBatteryBars{};
    std::array<UBYTE, kExternalDeviceChannels> mBatteryType{};
    std::array<UWORD, kExternalDeviceChannels> mBatteryMins{};
    std::array<UBYTE, kExternalDeviceChannels> mPowerSource{};
    // Bit k set: antenna k of the channel is active.
    std::array<UBYTE, kExternalDeviceChannels> mMarcad{};

    sDeviceDataModel() { ResetAssociatedData(); }
    void Initialise(const std::array<UBYTE, 16>& cid, const std::array<UBYTE, 16>& dcid, DevCategory_t category);
    // What a lost connection makes unknown: meters, battery, mute, RF and the antenna mask.
    void ResetTransientData();
    // What belongs to the device itself as well: names, counts, gain, frequency, power source.
    void ResetAssociatedData();
};

// AXT and AD receivers report RF levels in tenths; every level is kept in the unit of the others.
SWORD StandardiseRFLevel(SWORD level, DevCategory_t category);
