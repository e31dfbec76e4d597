#include "fuzz/FuzzInputFolder.h"
#include "fuzz/KVNet/UnitDiscovery/UnitDiscoveryFuzzEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the unit discovery fuzzer goes through the fuzzer's own entry, so a
// datagram that once broke a finder is taken again in every build, sanitized or not.

namespace {

TEST(UnitDiscoveryFuzzReplay, EverySeedFindsItsUnitsOrIsRecognisedAsARequest)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(KVNET_DISCOVERY_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sUnitDiscoveryFuzzOutcome outcome = RunUnitDiscoveryFuzzInput(input.data(), input.size());
        EXPECT_GE(outcome.mReplies, 1u);
        EXPECT_TRUE(outcome.mUnitsAsReplied);
        if (path.find("request") != std::string::npos)
            EXPECT_EQ(outcome.mRequestsRecognised, 1u);
        else if (path.find("aged-out") == std::string::npos)
            EXPECT_GE(outcome.mUnitsFound, 1);
        else
            EXPECT_EQ(outcome.mUnitsFound, 0) << "lost at the fifth silent tick";
    }
}

TEST(UnitDiscoveryFuzzReplay, EveryInputThatOnceFailedHoldsUnitsOnlyAsTheyReplied)
{
    for (const std::string& path : FuzzInputPathsIn(KVNET_DISCOVERY_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        EXPECT_TRUE(RunUnitDiscoveryFuzzInput(input.data(), input.size()).mUnitsAsReplied);
    }
}

} // namespace
