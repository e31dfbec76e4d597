#include "fuzz/TouchScreen/DeviceListings/DeviceListingsFuzzEntry.h"

#include "fuzz/FuzzInputFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DeviceListingsFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedNamesOnlyPlainDevices)
{
    ASSERT_FALSE(FuzzInputPathsIn(DEVICE_LISTINGS_FUZZ_CORPUS_DIR).empty());
    int tokens = 0;
    for (const char* folder : {DEVICE_LISTINGS_FUZZ_CORPUS_DIR, DEVICE_LISTINGS_FUZZ_REGRESSIONS_DIR})
        for (const std::string& path : FuzzInputPathsIn(folder)) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            const sDeviceListingsFuzzOutcome outcome = RunDeviceListingsFuzzInput(input.data(), input.size());
            EXPECT_TRUE(outcome.mSafe);
            tokens += outcome.mTokens;
        }
    EXPECT_EQ(tokens, 1) << "the one touch screen's node; the name carrying a command is refused";
}

} // namespace
