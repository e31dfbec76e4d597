#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "fuzz/FuzzInputFolder.h"
#include "fuzz/StageBox/Processing/GraphicEQFuzzCases.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// The fuzz handlers of the graphic EQ, inserts, preamp options, virtual soundcheck and side-chain
// selects: their seeds are taken whole, and every method with payloads cut short, of their
// lengths or wild leaves each object answering a record of its own length.

namespace {

// Each object answers a record of its own length, whatever it was sent before.
void ExpectWellFormedRecords(cProcessingTestRack& rack, cGraphicEQFuzzCases& cases)
{
    const cNetObject* eq = &cases.Target(cGraphicEQFuzzCases::GFT_GRAPHIC_EQ);
    EXPECT_EQ(rack.Request(*eq, M_ALL_GET_CURRENT_STORE).second.size(), cGraphicEQUnit::kStatusRecordLength);
    const cNetObject* insert = &cases.Target(cGraphicEQFuzzCases::GFT_INSERT);
    EXPECT_EQ(rack.Request(*insert, M_ALL_GET_CURRENT_STORE).second.size(), 3u);
}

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
    ExpectWellFormedRecords(rack, cases);
}

// The fuzzer's seed folder holds the entry's own seeds (it writes them with -write_seeds), and
// they and every input that once failed it go through the entry on one set of objects, as in a
// fuzzing run.
TEST(GraphicEQFuzzCases, SeedFilesAreTheEntrysSeedsAndRegressionsLeaveWellFormedRecords)
{
    cProcessingTestRack rack;
    cGraphicEQFuzzCases cases(rack.Storage());

    const std::vector<std::string> seedFiles = FuzzInputPathsIn(GRAPHIC_EQ_FUZZ_CORPUS_DIR);
    const std::vector<std::vector<UBYTE>> seeds = GraphicEQFuzzSeeds();
    ASSERT_EQ(seedFiles.size(), seeds.size());
    for (size_t i = 0; i < seeds.size(); ++i)
        EXPECT_EQ(ReadFuzzInput(seedFiles[i]), seeds[i]) << seedFiles[i] << " is stale: write the seeds again";

    std::vector<std::string> inputs = seedFiles;
    for (const std::string& path : FuzzInputPathsIn(GRAPHIC_EQ_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        RunGraphicEQFuzzCase(cases, input.data(), input.size());
        ExpectWellFormedRecords(rack, cases);
    }
}

} // namespace
