#include "StageBox/Core/ExternalDevices/ExternalDeviceStatusRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

TEST(ExternalDeviceStatusRecordTest, FullRecordRoundTripsAndLeavesTheTargetAloneWhenRefused)
{
    sExternalDeviceStatus status;
    status.mActive = true;
    status.mNumberOfDevices = kNumberOfExternalDevices;
    for (int k = 0; k < kNumberOfExternalDevices; ++k) {
        sExternalDeviceRecord& device = status.mDevices[std::size_t(k)];
        std::snprintf(device.mNodeName, sizeof(device.mNodeName), "%08X", unsigned(0xFEDC0000u + unsigned(k)));
        device.mCategory = UBYTE(3 + k % 3);
        device.mChannelCount = UBYTE(1 + k % 4);
        device.mQuadversityMode = UBYTE(k % 2);
        for (std::size_t ch = 0; ch < kExternalDeviceChannels; ++ch)
            device.mSources[ch] = sAudioSource{eAudioSourceType(ch * 7), UWORD(0xFF00 + k * 4 + int(ch))};
    }
    std::vector<UBYTE> bytes(sExternalDeviceStatus::kMaximumLength);
    ASSERT_EQ(PackExternalDeviceStatus(status, bytes.data()), bytes.size());

    sExternalDeviceStatus read;
    ASSERT_EQ(UnpackExternalDeviceStatus(bytes.data(), bytes.size(), read), eStatusRecordResult::Accepted);
    EXPECT_TRUE(read.mActive);
    ASSERT_EQ(read.mNumberOfDevices, kNumberOfExternalDevices);
    for (int k = 0; k < kNumberOfExternalDevices; ++k) {
        const sExternalDeviceRecord& a = status.mDevices[std::size_t(k)];
        const sExternalDeviceRecord& b = read.mDevices[std::size_t(k)];
        EXPECT_STREQ(a.mNodeName, b.mNodeName);
        EXPECT_EQ(a.mCategory, b.mCategory);
        EXPECT_EQ(a.mChannelCount, b.mChannelCount);
        EXPECT_EQ(a.mQuadversityMode, b.mQuadversityMode);
        EXPECT_EQ(a.mSources, b.mSources);
    }

    sExternalDeviceStatus untouched;
    EXPECT_EQ(UnpackExternalDeviceStatus(bytes.data(), bytes.size() - 1, untouched), eStatusRecordResult::Malformed);
    bytes[0] = 2;
    EXPECT_EQ(UnpackExternalDeviceStatus(bytes.data(), bytes.size(), untouched), eStatusRecordResult::WrongVersion);
    EXPECT_EQ(untouched.mNumberOfDevices, 0);
}

} // namespace
