#include "fuzz/StageBox/Processing/ProcessingFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    static std::vector<QString> InputsIn(const char* folder)
    {
        std::vector<QString> paths;
        const QDir directory(QString::fromUtf8(folder));
        for (const QString& name : directory.entryList(QDir::Files, QDir::Name)) {
            if (!name.startsWith(QLatin1Char('.')))
                paths.push_back(directory.filePath(name));
        }
        return paths;
    }
    static tFuzzBytes ReadInput(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return tFuzzBytes(bytes.begin(), bytes.end());
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
};

TEST_F(ProcessingFuzzReplay, EverySeedIsTakenAndEveryCurrentRecordReadsBack)
{
    cProcessingFuzzRack rack(mFile.Path());
    const std::vector<QString> seeds = InputsIn(PROCESSING_FUZZ_CORPUS_DIR);
    ASSERT_GE(seeds.size(), 14u);
    for (const QString& path : seeds) {
        SCOPED_TRACE(path.toStdString());
        const tFuzzBytes input = ReadInput(path);
        const int errorsBefore = mSystem.Log().ErrorCount();
        const sProcessingFuzzOutcome outcome = RunProcessingFuzzInput(rack, input.data(), input.size());
        EXPECT_EQ(outcome.mRecordApplied, QFileInfo(path).fileName().startsWith(QStringLiteral("record-")));
        EXPECT_EQ(mSystem.Log().ErrorCount(), errorsBefore) << "a seed is valid input";
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

TEST_F(ProcessingFuzzReplay, EveryRegressionRunsCleanly)
{
    cProcessingFuzzRack rack(mFile.Path());
    for (const QString& path : InputsIn(PROCESSING_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path.toStdString());
        const tFuzzBytes input = ReadInput(path);
        RunProcessingFuzzInput(rack, input.data(), input.size());
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
    }
}

} // namespace
