#include "Common/Qt/NonVolatileStorageManager.h"

#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr SLONG kStorageTestDefaultLevel = -2560;

// A stored object as the units build them: start sentinel, data, end sentinel, allocated in
// that order, defaults loaded when the sentinels do not match. With alignment the block takes
// offsets 0 (start), 8 (level), 16 (muted) and 24 (end), 32 bytes in all.
struct sStorageTestChannel
{
    sStorageTestChannel(cNonVolatileStorageManager& storage, UWORD startValue, UWORD endValue)
    {
        mStart = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        mLevel = reinterpret_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
        mMuted = storage.AllocateBBSRAM(sizeof(UBYTE));
        mEnd = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        mLoadedDefaults = !storage.AreSentinelsCorrect(mStart, startValue, mEnd, endValue, "Stored Channel");
        if (mLoadedDefaults) {
            *mStart = startValue;
            *mEnd = endValue;
            *mLevel = kStorageTestDefaultLevel;
            *mMuted = 1;
        }
    }

    UWORD* mStart;
    SLONG* mLevel;
    UBYTE* mMuted;
    UWORD* mEnd;
    bool mLoadedDefaults;
};

template <typename T>
T StorageTestValueAt(const QByteArray& bytes, int offset)
{
    T value{};
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

QByteArray StorageTestPattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(0x40 + i);
    return bytes;
}

class NonVolatileStorage : public ::testing::Test
{
protected:
    std::unique_ptr<cNonVolatileStorageManager> Open(qint64 size, bool reset = false, bool align = true)
    {
        return std::make_unique<cNonVolatileStorageManager>(mFile.Path(), size, reset, align);
    }

    cRecordingEventLogger mLog;
    cTemporaryStorageFile mFile;
};

TEST_F(NonVolatileStorage, NewFileIsCreatedZeroedAndItsOwnersLoadDefaults)
{
    ASSERT_TRUE(mFile.IsValid());
    ASSERT_FALSE(mFile.Exists());
    auto storage = Open(64);
    EXPECT_EQ(mFile.Contents(), QByteArray(64, '\0'));

    sStorageTestChannel channel(*storage, 0x1234, 0x5678);
    EXPECT_TRUE(channel.mLoadedDefaults);
    EXPECT_EQ(*channel.mLevel, kStorageTestDefaultLevel);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(NonVolatileStorage, ValuesWrittenThroughBlocksSurviveReopening)
{
    {
        auto storage = Open(64);
        sStorageTestChannel first(*storage, 0x1234, 0x5678);
        sStorageTestChannel second(*storage, 0xA1A2, 0xB1B2);
        *first.mLevel = -1234;
        *second.mLevel = 77;
        *second.mMuted = 0;
    }
    const QByteArray image = mFile.Contents();
    ASSERT_EQ(image.size(), 64);
    EXPECT_EQ(StorageTestValueAt<UWORD>(image, 0), 0x1234);
    EXPECT_EQ(StorageTestValueAt<SLONG>(image, 8), -1234);
    EXPECT_EQ(StorageTestValueAt<UBYTE>(image, 16), 1);
    EXPECT_EQ(StorageTestValueAt<UWORD>(image, 24), 0x5678);
    EXPECT_EQ(StorageTestValueAt<UWORD>(image, 32), 0xA1A2);
    EXPECT_EQ(StorageTestValueAt<SLONG>(image, 40), 77);
    EXPECT_EQ(StorageTestValueAt<UWORD>(image, 56), 0xB1B2);

    auto storage = Open(64);
    sStorageTestChannel first(*storage, 0x1234, 0x5678);
    sStorageTestChannel second(*storage, 0xA1A2, 0xB1B2);
    EXPECT_FALSE(first.mLoadedDefaults);
    EXPECT_FALSE(second.mLoadedDefaults);
    EXPECT_EQ(*first.mLevel, -1234);
    EXPECT_EQ(*second.mLevel, 77);
    EXPECT_EQ(*second.mMuted, 0);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(NonVolatileStorage, BlockOfAnotherOwnerIsClearedAndTakesDefaultsWhileOthersKeepTheirValues)
{
    {
        auto storage = Open(64);
        sStorageTestChannel first(*storage, 0x1234, 0x5678);
        sStorageTestChannel second(*storage, 0xA1A2, 0xB1B2);
        *first.mLevel = -1234;
        *second.mLevel = 77;
        *second.mMuted = 0;
    }
    auto storage = Open(64);
    sStorageTestChannel first(*storage, 0x1234, 0x5678);
    sStorageTestChannel other(*storage, 0xC1C2, 0xD1D2);
    EXPECT_FALSE(first.mLoadedDefaults);
    EXPECT_EQ(*first.mLevel, -1234);
    EXPECT_TRUE(other.mLoadedDefaults);
    EXPECT_EQ(*other.mLevel, kStorageTestDefaultLevel);
    EXPECT_EQ(*other.mMuted, 1);
}

TEST_F(NonVolatileStorage, ResetClearsTheWholeStorage)
{
    {
        auto storage = Open(64);
        sStorageTestChannel channel(*storage, 0x1234, 0x5678);
        *channel.mLevel = 5;
    }
    {
        auto storage = Open(64, true);
        EXPECT_EQ(mFile.Contents(), QByteArray(64, '\0'));
        sStorageTestChannel channel(*storage, 0x1234, 0x5678);
        EXPECT_TRUE(channel.mLoadedDefaults);
        EXPECT_NE(mFile.Contents(), QByteArray(64, '\0'));

        storage->Reset();
        EXPECT_EQ(mFile.Contents(), QByteArray(64, '\0'));
    }
    EXPECT_EQ(mFile.Contents(), QByteArray(64, '\0'));
}

TEST_F(NonVolatileStorage, ShorterFileIsExtendedAndClearedEntirely)
{
    ASSERT_TRUE(mFile.WriteContents(QByteArray(16, '\xAA')));
    auto storage = Open(64);
    EXPECT_EQ(mFile.Contents(), QByteArray(64, '\0'));
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(NonVolatileStorage, LongerFileKeepsTheBytesBeyondTheStorage)
{
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "no reset");
        ASSERT_TRUE(mFile.WriteContents(StorageTestPattern(96)));
        {
            auto storage = Open(64, reset);
            const QByteArray expectedStart = reset ? QByteArray(64, '\0') : StorageTestPattern(64);
            EXPECT_EQ(mFile.Contents(), expectedStart + StorageTestPattern(96).mid(64));
        }
        EXPECT_EQ(mFile.Contents().size(), 96);
    }
}

TEST_F(NonVolatileStorage, BlocksFollowEachOtherOnEightByteBoundariesWhenAligned)
{
    struct sCase
    {
        bool mAlign;
        std::vector<ptrdiff_t> mOffsets;
    };
    for (const sCase& testCase : {sCase{true, {0, 8, 16}}, sCase{false, {0, 2, 3}}}) {
        SCOPED_TRACE(testCase.mAlign ? "aligned" : "unaligned");
        auto storage = Open(64, false, testCase.mAlign);
        UBYTE* first = storage->AllocateBBSRAM(2);
        UBYTE* second = storage->AllocateBBSRAM(1);
        UBYTE* third = storage->AllocateBBSRAM(4);
        EXPECT_EQ(std::vector<ptrdiff_t>({first - first, second - first, third - first}), testCase.mOffsets);
    }
}

TEST_F(NonVolatileStorage, WrongSentinelClearsUpToButNotIncludingTheEndWord)
{
    struct sCase
    {
        const char* mName;
        UWORD mStartValue;
        UWORD mEndValue;
        bool mCorrect;
    };
    // Layout without alignment: start word at 0, six data bytes, end word at 8, a neighbour at 10.
    const QByteArray image = QByteArray::fromHex("3412" "010203040506" "7856" "99");
    for (const sCase& testCase : {sCase{"both right", 0x1234, 0x5678, true},
                                  sCase{"wrong end", 0x1234, 0x5679, false},
                                  sCase{"wrong start", 0x1235, 0x5678, false}}) {
        SCOPED_TRACE(testCase.mName);
        ASSERT_TRUE(mFile.WriteContents(image));
        auto storage = Open(image.size(), false, false);
        auto* start = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(2));
        storage->AllocateBBSRAM(6);
        auto* end = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(2));

        EXPECT_EQ(storage->AreSentinelsCorrect(start, testCase.mStartValue, end, testCase.mEndValue, "Test"),
                  testCase.mCorrect);
        const QByteArray expected = testCase.mCorrect ? image : QByteArray(8, '\0') + image.mid(8);
        EXPECT_EQ(mFile.Contents().toHex(), expected.toHex());
    }
}

TEST_F(NonVolatileStorage, BlockThatDoesNotFitIsRefusedAndLivesInMemory)
{
    auto storage = Open(32);
    UBYTE* first = storage->AllocateBBSRAM(24);
    UBYTE* exactFit = storage->AllocateBBSRAM(8);
    EXPECT_EQ(exactFit - first, 24);
    EXPECT_EQ(mLog.ErrorCount(), 0);
    std::memset(first, 0x11, 32);

    UBYTE* refused = storage->AllocateBBSRAM(16);
    char addresses[128];
    std::snprintf(addresses, sizeof(addresses), "mNextFreeAddress = %X, mStartAddress = %X, mSizeOfSRAM = %X",
                  static_cast<unsigned>(reinterpret_cast<quintptr>(first) + 48),
                  static_cast<unsigned>(reinterpret_cast<quintptr>(first)), 0x20u);
    EXPECT_EQ(mLog.CountErrors("Alloccation out of range. Size = 16\t"), 1);
    EXPECT_EQ(mLog.CountErrors(addresses), 1);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused + 16 <= first || refused >= first + 32);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(refused), 16), QByteArray(16, '\0'));
    std::memset(refused, 0xEE, 16);

    // The storage is full: later blocks, however small, are refused as well.
    UBYTE* later = storage->AllocateBBSRAM(1);
    EXPECT_EQ(mLog.CountErrors("Alloccation out of range. Size = 1\t"), 1);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(*later, 0);
    *later = 0xEE;

    EXPECT_EQ(mFile.Contents(), QByteArray(32, '\x11'));
}

TEST_F(NonVolatileStorage, OwnerRunningPastTheEndClearsOnlyItsStoredPart)
{
    ASSERT_TRUE(mFile.WriteContents(QByteArray(16, '\xAA')));
    auto storage = Open(16);
    sStorageTestChannel channel(*storage, 0x1234, 0x5678);

    EXPECT_TRUE(channel.mLoadedDefaults);
    EXPECT_EQ(mLog.CountErrors("Alloccation out of range."), 2);
    EXPECT_EQ(*channel.mMuted, 1);
    EXPECT_EQ(*channel.mEnd, 0x5678);
    QByteArray expected(16, '\0');
    const UWORD start = 0x1234;
    const SLONG level = kStorageTestDefaultLevel;
    std::memcpy(expected.data(), &start, sizeof(start));
    std::memcpy(expected.data() + 8, &level, sizeof(level));
    EXPECT_EQ(mFile.Contents().toHex(), expected.toHex());
}

TEST_F(NonVolatileStorage, RewoundAllocationPointHandsOutTheSameBlocksToObjectsBuiltAgain)
{
    auto storage = Open(256);
    sStorageTestChannel before(*storage, 0x1111, 0x2222);
    UBYTE* mark = storage->GetNextFreeAddress();
    auto first = std::make_unique<sStorageTestChannel>(*storage, 0x1234, 0x5678);
    *first->mLevel = 77;
    UBYTE* end = storage->GetNextFreeAddress();
    sStorageTestChannel after(*storage, 0xA1A2, 0xB1B2);
    UBYTE* next = storage->GetNextFreeAddress();

    first.reset();
    ASSERT_TRUE(storage->SetNextFreeAddress(mark));
    sStorageTestChannel again(*storage, 0x1234, 0x5678);
    EXPECT_FALSE(again.mLoadedDefaults);
    EXPECT_EQ(*again.mLevel, 77);
    EXPECT_EQ(storage->GetNextFreeAddress(), end);
    ASSERT_TRUE(storage->SetNextFreeAddress(next));

    // Outside the storage nothing moves; its very end is still a place to stand.
    UBYTE* start = reinterpret_cast<UBYTE*>(before.mStart);
    EXPECT_FALSE(storage->SetNextFreeAddress(start - 1));
    EXPECT_FALSE(storage->SetNextFreeAddress(start + 257));
    EXPECT_FALSE(storage->SetNextFreeAddress(nullptr));
    EXPECT_EQ(mLog.ErrorCount(), 3);
    EXPECT_EQ(storage->GetNextFreeAddress(), next);
    EXPECT_TRUE(storage->SetNextFreeAddress(start + 256));
    EXPECT_EQ(mLog.ErrorCount(), 3);
}

// A file that cannot be written: the program runs on what was stored, in a private copy that
// changes never reach, and says so once; a file too short for the layout gives defaults.
TEST_F(NonVolatileStorage, AFileThatCannotBeWrittenIsReadAndNeverChanged)
{
    {
        auto storage = Open(64);
        sStorageTestChannel channel(*storage, 0x1234, 0x5678);
        *channel.mLevel = -1234;
    }
    const QByteArray stored = mFile.Contents();
    mLog.Clear();
    {
        cNonVolatileStorageManager storage(mFile.Path(), 64, false, true, cNonVolatileStorageManager::ACCESS_READ_ONLY);
        EXPECT_TRUE(storage.IsReadOnly());
        sStorageTestChannel channel(storage, 0x1234, 0x5678);
        EXPECT_FALSE(channel.mLoadedDefaults) << "what was stored";
        EXPECT_EQ(*channel.mLevel, -1234);
        *channel.mLevel = 99;
        EXPECT_EQ(*channel.mLevel, 99) << "changes work in memory";
        storage.Reset();
        EXPECT_EQ(*channel.mLevel, 0);
    }
    EXPECT_EQ(mFile.Contents(), stored) << "the file is never written";
    EXPECT_EQ(mLog.ErrorCount(), 0);
    EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Notification, "changes will not be kept"), 1);

    ASSERT_TRUE(mFile.WriteContents(stored.left(10)));
    mLog.Clear();
    {
        cNonVolatileStorageManager storage(mFile.Path(), 64, false, true, cNonVolatileStorageManager::ACCESS_READ_ONLY);
        sStorageTestChannel channel(storage, 0x1234, 0x5678);
        EXPECT_TRUE(channel.mLoadedDefaults);
    }
    EXPECT_EQ(mFile.Contents(), stored.left(10));
    EXPECT_EQ(mLog.ErrorCount(), 0);
    EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Notification, "changes will not be kept"), 1);
}

// The same where the file system refuses the write (a read-only data folder). A process that may
// write anything (root) cannot see that refusal.
TEST_F(NonVolatileStorage, AFileTheSystemWillNotLetBeWrittenIsOpenedReadOnly)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    {
        auto storage = Open(64);
        sStorageTestChannel channel(*storage, 0x1234, 0x5678);
        *channel.mLevel = -1234;
    }
    const QByteArray stored = mFile.Contents();
    QFile::setPermissions(mFile.Path(), QFileDevice::ReadOwner);
    {
        auto storage = Open(64);
        EXPECT_TRUE(storage->IsReadOnly());
        sStorageTestChannel channel(*storage, 0x1234, 0x5678);
        EXPECT_EQ(*channel.mLevel, -1234);
        *channel.mLevel = 5;
    }
    QFile::setPermissions(mFile.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(mFile.Contents(), stored);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

struct sUnusableStorageCase
{
    const char* mName;
    bool mPathUnderRegularFile;
    qint64 mSize;
    const char* mExpectedError;
};

class UnusableNonVolatileStorage : public NonVolatileStorage,
                                   public ::testing::WithParamInterface<sUnusableStorageCase>
{
};

TEST_P(UnusableNonVolatileStorage, HandsOutZeroedMemoryBlocksThatStillWork)
{
    const sUnusableStorageCase& testCase = GetParam();
    QString path = mFile.Path();
    if (testCase.mPathUnderRegularFile) {
        ASSERT_TRUE(mFile.WriteContents(QByteArray("not a folder")));
        path += QStringLiteral("/storage.img");
    }
    {
        cNonVolatileStorageManager storage(path, testCase.mSize, false, true);
        EXPECT_EQ(mLog.CountErrors(testCase.mExpectedError), 1);
        if (testCase.mPathUnderRegularFile) {
            EXPECT_EQ(mLog.CountErrors(path.toStdString()), 1);
        }

        sStorageTestChannel first(storage, 0x1234, 0x5678);
        sStorageTestChannel second(storage, 0xA1A2, 0xB1B2);
        EXPECT_TRUE(first.mLoadedDefaults);
        EXPECT_TRUE(second.mLoadedDefaults);
        *first.mLevel = 100;
        EXPECT_EQ(*second.mLevel, kStorageTestDefaultLevel);
        EXPECT_EQ(*first.mEnd, 0x5678);
        EXPECT_TRUE(storage.AreSentinelsCorrect(first.mStart, 0x1234, first.mEnd, 0x5678, "Stored Channel"));

        storage.Reset();
        EXPECT_EQ(*first.mLevel, 0);
        EXPECT_FALSE(storage.AreSentinelsCorrect(second.mStart, 0xA1A2, second.mEnd, 0xB1B2, "Stored Channel"));
    }
    EXPECT_EQ(mLog.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    NonVolatileStorage, UnusableNonVolatileStorage,
    ::testing::Values(sUnusableStorageCase{"PathUnderRegularFile", true, 64, "Could not create SRAM File: "},
                      sUnusableStorageCase{"EmptyStorage", false, 0, "SRAM Mapping Failed"}),
    [](const ::testing::TestParamInfo<sUnusableStorageCase>& info) { return std::string(info.param.mName); });

} // namespace
