#include "fuzz/FuzzInputFolder.h"
#include "fuzz/QRVCommon/SurfaceUI/IPControllerUIFeed.h"
#include "QRVEditor/FileLocations.h"
#include "tests/support/KVNetTestSystem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the IP controller UI fuzzer goes through the fuzzer's feeds in every
// build. The feeds keep their objects for the process, so the one system lives as long.

namespace {

TEST(IPControllerUIFuzzReplayTest, EveryKeptInputIsRefusedOrTakenWithoutHarm)
{
    // Removed at exit; the objects the feeds keep are never destroyed, so none writes there later.
    static QTemporaryDir folder;
    cFileLocations::SetRootDirectory(folder.path());
    static cKVNetTestSystem* system = new cKVNetTestSystem;
    std::vector<std::string> inputs = FuzzInputPathsIn(IPCONTROLLER_UI_FUZZ_CORPUS_DIR);
    ASSERT_GE(inputs.size(), 6u);
    for (const std::string& path : FuzzInputPathsIn(IPCONTROLLER_UI_FUZZ_REGRESSIONS_DIR))
        inputs.push_back(path);
    for (const std::string& path : inputs) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const uint8_t* data = input.data() + 1;
        const size_t size = input.size() - 1;
        switch (input[0] % 3) {
        case 0:
            FeedIPControllerUI(data, size);
            break;
        case 1:
            FeedCustomMeteringUI(data, size);
            break;
        default:
            FeedHistogramUI(data, size);
            break;
        }
        system->DeliverAll();
    }
    EXPECT_GT(system->Log().ErrorCount(), 0);
}

} // namespace
