#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SeekObject.h"
#include "KVNet/Core/StringUtilities.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

struct sFoundAnswer
{
    std::string mPath;
    UWORD mConnectionId;
    UWORD mHandle;
};

class cTestSeeker : public cSeekObject
{
public:
    cTestSeeker(UWORD cacheSize)
        : cSeekObject("Seeker", 0, false, cacheSize)
    {
    }
    ~cTestSeeker() override { Unregister(); }
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override
    {
        mAnswers.push_back({path, connectionId, handle});
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
            mReplyLengths.push_back(message.GetLength());
        cSeekObject::EntrypointMessage(message);
    }
    std::vector<sFoundAnswer> mAnswers;
    std::vector<UWORD> mReplyLengths;
};

class SeekObjectTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(SeekObjectTest, ALookupWhilePendingIsRefusedAndSendsNothing)
{
    cRecordingNetObject target("Target");
    cTestSeeker seeker(0);
    EXPECT_FALSE(seeker.SeekObject("Target"));
    EXPECT_TRUE(seeker.SeekObject("Other"));
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1);
    mSystem.DeliverAll();
    ASSERT_EQ(seeker.mAnswers.size(), 1u);
    EXPECT_EQ(seeker.mAnswers[0].mPath, "Target");
    EXPECT_EQ(seeker.mAnswers[0].mConnectionId, 0);
    EXPECT_EQ(seeker.mAnswers[0].mHandle, target.GetHandle());

    EXPECT_FALSE(seeker.SeekObject("Missing"));
    mSystem.DeliverAll();
    ASSERT_EQ(seeker.mAnswers.size(), 2u);
    EXPECT_EQ(seeker.mAnswers[1].mConnectionId, 0xFFFF);
    EXPECT_EQ(seeker.mAnswers[1].mHandle, 0xFFFF);
}

TEST_F(SeekObjectTest, RepeatedLookupsAreAnsweredFromTheCacheWithoutRecachingThem)
{
    cRecordingNetObject target("Target");
    cTestSeeker seeker(4);
    seeker.SeekObject("Target");
    mSystem.DeliverAll();
    seeker.SeekObject("Target");
    mSystem.DeliverAll();
    seeker.SeekObject("Target");
    mSystem.DeliverAll();
    EXPECT_EQ(seeker.mReplyLengths, (std::vector<UWORD>{2, 3, 3}));
    ASSERT_EQ(seeker.mAnswers.size(), 3u);
    EXPECT_EQ(seeker.mAnswers[2].mHandle, target.GetHandle());
}

TEST_F(SeekObjectTest, TheOldestCacheEntryIsOverwrittenFirstAndATerminatedConnectionClearsIt)
{
    cRecordingNetObject first("First");
    cRecordingNetObject second("Second");
    cRecordingNetObject third("Third");
    cTestSeeker seeker(2);
    EXPECT_EQ(seeker.GetCacheSize(), 2);
    for (const char* path : {"First", "Second", "Third", "First", "Third"}) {
        seeker.SeekObject(path);
        mSystem.DeliverAll();
    }
    // "First" was overwritten by "Third", so the second lookup of it went to the registry.
    EXPECT_EQ(seeker.mReplyLengths, (std::vector<UWORD>{2, 2, 2, 2, 3}));

    gRegistryRouter->ConnectionTerminated(1, false);
    seeker.SeekObject("Third");
    mSystem.DeliverAll();
    EXPECT_EQ(seeker.mReplyLengths.back(), 2);
}

TEST_F(SeekObjectTest, FindObjectLeavesThePendingMarkAlone)
{
    cRecordingNetObject target("Target");
    cTestSeeker seeker(2);
    seeker.FindObject("Target");
    mSystem.DeliverAll();
    EXPECT_TRUE(seeker.mAnswers.empty()) << "an answer without a pending lookup is ignored";
    EXPECT_FALSE(seeker.IsSeekPending());
}

// A seeker that leaves unregistering to its bases, as a careless client might.
class cCarelessSeeker : public cSeekObject
{
public:
    cCarelessSeeker()
        : cSeekObject("Careless Seeker", 0, false, 4)
    {
    }
    void FoundObject(const char*, UWORD, UWORD) override {}
};

// The seek object leaves the registry before it frees its cache, so an answer still queued for
// it (or one the syscall thread is about to deliver) can never be written into a freed cache;
// the forgotten unregistration is reported.
TEST_F(SeekObjectTest, ASeekerThatForgetsToUnregisterLeavesTheRegistryBeforeItsCacheGoes)
{
    cRecordingNetObject target("Target", 1);
    auto seeker = std::make_unique<cCarelessSeeker>();
    const UWORD handle = seeker->GetHandle();
    seeker->SeekObject("Target");
    mSystem.DeliverAll(1); // the find; its answer stays queued
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1);
    seeker.reset();
    EXPECT_EQ(gRegistryRouter->GetObject(handle), nullptr);
    EXPECT_EQ(mSystem.DeliverAll(), 1u) << "the answer is dropped";
    EXPECT_EQ(mSystem.Log().CountErrors("This object (Careless Seeker) should have been unregistered by now"), 1);
}

// Seekers come and go on one thread while the syscall thread answers them (the sanitizer
// builds check that no answer reaches a seeker that is gone).
TEST(SeekObjectThreads, SeekersDeletedWhileTheirAnswersAreDeliveredAreLeftAlone)
{
    cKVNetTestSystem system(false);
    cRecordingNetObject target("Target", 1);
    system.StartSyscallThread();
    for (int i = 0; i < 300; ++i) {
        auto seeker = std::make_unique<cTestSeeker>(4);
        {
            cMessagesPollLocker lock;
            seeker->SeekObject("Target");
        }
        if (i % 3 == 0)
            QThread::usleep(20);
        seeker.reset();
    }
    ASSERT_TRUE(system.WaitUntilIdle());
}

TEST(StringUtilities, BoundedCopyAndAppendReportTheLengthTheyTriedToCreate)
{
    char buffer[4];
    EXPECT_EQ(strlcpy(buffer, "abcdef", sizeof(buffer)), 6u);
    EXPECT_STREQ(buffer, "abc");
    strlcpy(buffer, "ab", sizeof(buffer));
    EXPECT_EQ(strlcat(buffer, "xyz", sizeof(buffer)), 5u);
    EXPECT_STREQ(buffer, "abx");
    char untouched[2] = {'q', 'r'};
    EXPECT_EQ(strlcpy(untouched, "abc", 0), 3u);
    EXPECT_EQ(untouched[0], 'q');
}

} // namespace
