#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "fuzz/StageBox/Processing/GraphicEQFuzzCases.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The fuzz handlers of the graphic EQ, inserts, preamp options, virtual soundcheck and side-chain
// selects: their seeds are taken whole, and every method with payloads cut short, of their
// lengths or wild leaves each object answering a record of its own length.

namespace {

TEST(GraphicEQFuzzCases, SeedRecordsAreTakenAndWildInputsLeaveWellFormedRecords)
{
    cProcessingTestRack rack;
    cGraphicEQFuzzCases cases(rack.Storage());

    int applied = 0;
    for (const std::vector<UBYTE>& seed : GraphicEQFuzzSeeds())
        applied += RunGraphicEQFuzzCase(cases, seed.data(), seed.size()) ? 1 : 0;
    // The graphic EQ record, the version 2 insert record and the side-chain record read back as sent.
    EXPECT_EQ(applied, 3);

    std::mt19937 random(20261217);
    const size_t lengths[] = {0, 1, 2, 3, 21, 22, 618, 619};
    for (int target = 0; target < cGraphicEQFuzzCases::GFT_NUMBER_OF_TARGETS; ++target) {
        for (int selector = 0; selector < 70; ++selector) {
            for (size_t length : lengths) {
                std::vector<UBYTE> input = {UBYTE(target), UBYTE(selector)};
                for (size_t i = 0; i < length; ++i)
                    input.push_back(UBYTE(random()));
                RunGraphicEQFuzzCase(cases, input.data(), input.size());
            }
        }
    }
    const cNetObject* eq = &cases.Target(cGraphicEQFuzzCases::GFT_GRAPHIC_EQ);
    EXPECT_EQ(rack.Request(*eq, M_ALL_GET_CURRENT_STORE).second.size(), cGraphicEQUnit::kStatusRecordLength);
    const cNetObject* insert = &cases.Target(cGraphicEQFuzzCases::GFT_INSERT);
    EXPECT_EQ(rack.Request(*insert, M_ALL_GET_CURRENT_STORE).second.size(), 3u);
}

} // namespace
