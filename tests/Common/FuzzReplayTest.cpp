#include "fuzz/Common/MIDIMatchFuzzEntry.h"
#include "fuzz/FuzzInputFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every input kept beside the MIDI pattern matcher fuzzer goes through the fuzzer's own entry, so
// a stream that once broke the matcher is matched again in every build, sanitized or not.

namespace {

// Every replay lists its folders through FuzzInputPathsIn: one that is not there fails the test
// instead of leaving it to pass over nothing, while an existing folder may be empty (a .gitkeep
// holds it) and its dot files are not inputs.
TEST(FuzzInputFolder, AMissingFolderFailsTheReplayAndDotFilesAreNoInputs)
{
    EXPECT_NONFATAL_FAILURE(FuzzInputPathsIn("/nonexistent/fuzz/regressions"), "no fuzz input folder");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray path = folder.path().toUtf8();
    EXPECT_TRUE(FuzzInputPathsIn(path.constData()).empty());
    for (const char* name : {".gitkeep", "crash-b", "crash-a"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    const std::vector<std::string> inputs = FuzzInputPathsIn(path.constData());
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0], path.toStdString() + "/crash-a");
    EXPECT_EQ(ReadFuzzInput(inputs[1]), std::vector<UBYTE>({'c', 'r', 'a', 's', 'h', '-', 'b'}));
}

TEST(MIDIMatchFuzzReplay, EverySeedRegistersItsPatternsAndMatchesThem)
{
    const std::vector<std::string> seeds = FuzzInputPathsIn(COMMON_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& path : seeds) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        ASSERT_FALSE(input.empty());
        const sMIDIMatchFuzzOutcome outcome = RunMIDIMatchFuzzInput(input.data(), input.size());
        EXPECT_EQ(outcome.mPatternsRegistered, input[0]);
        EXPECT_GE(outcome.mMatches, 1u);
        EXPECT_TRUE(outcome.mMatchesFitTheirPatterns);
        EXPECT_TRUE(outcome.mSameWhenSplit);
    }
}

TEST(MIDIMatchFuzzReplay, EveryInputThatOnceFailedMatchesOnlyWhatFitsHoweverItIsCut)
{
    for (const std::string& path : FuzzInputPathsIn(COMMON_FUZZ_REGRESSIONS_DIR)) {
        SCOPED_TRACE(path);
        const std::vector<UBYTE> input = ReadFuzzInput(path);
        const sMIDIMatchFuzzOutcome outcome = RunMIDIMatchFuzzInput(input.data(), input.size());
        EXPECT_TRUE(outcome.mMatchesFitTheirPatterns);
        EXPECT_TRUE(outcome.mSameWhenSplit);
    }
}

} // namespace
