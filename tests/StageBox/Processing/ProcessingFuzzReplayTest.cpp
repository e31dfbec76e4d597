#include "fuzz/FuzzInputFolder.h"
#include "fuzz/StageBox/Processing/ProcessingFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tFuzzBytes = std::vector<UBYTE>;

// Every input kept beside the processing fuzzer goes through the fuzzer's own entry, sanitized
// builds included.
class ProcessingFuzzReplay : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
};

TEST_F(ProcessingFuzzReplay, EverySeedIsTakenAndEveryCurrentRecordReadsBack)
{
    cProcessingFuzzRack rack(mFile.Path());
    const std::vector<std::string> seeds = FuzzInputPathsIn(PROCESSING_FUZZ_CORPUS_DIR);
    ASSERT_GE(seeds.size(), 14u);
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const tFuzzBytes input = ReadFuzzInput(path);
        const int errorsBefore = mSystem.Log().ErrorCount();
        const sProcessingFuzzOutcome outcome = RunProcessingFuzzInput(rack, input.data(), input.size());
        const QString name = QFileInfo(QString::fromStdString(path)).fileName();
        EXPECT_EQ(outcome.mRecordApplied, name.startsWith(QStringLiteral("record-")));
        EXPECT_EQ(mSystem.Log().ErrorCount(), errorsBefore) << "a seed is valid input";
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

TEST_F(ProcessingFuzzReplay, EveryRegressionRunsCleanly)
{
    cProcessingFuzzRack rack(mFile.Path());
    for (const std::string& path : FuzzInputPathsIn(PROCESSING_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const tFuzzBytes input = ReadFuzzInput(path);
        RunProcessingFuzzInput(rack, input.data(), input.size());
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

} // namespace
