#include "fuzz/TouchScreen/EventLogBatches/EventLogBatchFuzzEntry.h"

#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "fuzz/FuzzInputFolder.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <string>
#include <vector>

namespace {

class EventLogBatchFuzzReplayTest : public cOfflineFormSuiteTest
{
};

TEST_F(EventLogBatchFuzzReplayTest, EverySeedAndEveryInputThatOnceFailedKeepsTheViewWithinItsLists)
{
    auto* form = new cEventLogForm(*mForm, mForm);
    const std::vector<std::string> seeds = FuzzInputPathsIn(EVENT_LOG_BATCH_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const char* folder : {EVENT_LOG_BATCH_FUZZ_CORPUS_DIR, EVENT_LOG_BATCH_FUZZ_REGRESSIONS_DIR})
        for (const std::string& path : FuzzInputPathsIn(folder)) {
            SCOPED_TRACE(path);
            const std::vector<UBYTE> input = ReadFuzzInput(path);
            EXPECT_TRUE(RunEventLogBatchFuzzInput(*form, input.data(), input.size()));
        }
    delete form;
}

} // namespace
