#include "StageBox/Core/ChannelMapper/ChannelSelector.h"
#include "fuzz/StageBox/ChannelSelectorFuzzCases.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

// The selector's fuzz cases on inputs that reach its refusals and range checks.

namespace {

TEST(ChannelSelectorFuzzCasesTest, HostileMessagesLeaveTheSelectionValid)
{
    const std::vector<std::vector<UBYTE>> inputs = {
        {0, 1, 0, 4, 0, 12, 200, 255, 0, 3, 1, 200},     // selections, in and out of range
        {0, 1, 0},                                        // a select cut short
        {1, 4, 21, 27, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, // graph band 27
        {1, 4, 21, 200, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, // band 200
        {1, 255, 5, 0, 1, 2, 3, 4},                       // graph data beyond the blocks, short
        {2, 255, 2, 4},                                   // redraws
        {3, 0x91, 1, 200, 3, 0x92, 1, 1, 3, 0x91, 0},     // PAFL number out of range, clear, none
        {0, 1, 0, 2, 3, 0x08, 2, 0x80, 0x00, 3, 0x0E, 1, 1, 3, 0x0A, 0}, // preamp switches, one empty
        {0, 15, 0, 4, 3, 0x6E, 2, 1, 2, 3, 0x8C, 21},     // a mix's band fader, a read-only graph
        {4, 0x51, 0xF0, 0, 4, 0x00, 0x00, 1, 9, 4, 0x22, 0x00, 4, 1, 2, 3, 4}, // PAFL output, per-channel
    };
    cKVNetTestSystem system;
    cChannelSelectorFuzzCases cases(system);
    for (const std::vector<UBYTE>& input : inputs) {
        const sChannelSelectorFuzzOutcome outcome = RunChannelSelectorFuzzInput(cases, input.data(), input.size());
        EXPECT_TRUE(outcome.mQueueDrained);
        EXPECT_TRUE(outcome.mSelectionValid);
        EXPECT_GT(outcome.mMessagesPosted, 0u);
    }
    // The graph record of band 27 of mix 4 was taken; band 200 was not.
    EXPECT_EQ(cases.Selector().GetGraphRecord(4, 27)[0], 0x01020304);
}

} // namespace
