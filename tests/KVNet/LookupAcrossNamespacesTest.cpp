#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/NetworkNamespaces.h"
#include "tests/support/PrivateLoopback.h"
#include "tests/support/RecordingNetObject.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// A unit (this test process, in a namespace of its own) joined by a veth pair to another
// namespace, and a lookup of an address on that link that nobody holds: the unit's connection
// attempt gets no answer at all, its SYN is never even sent, until the HELLO deadline ends it.
// Another unit, a plain socket on loopback, asks for the same host meanwhile.
namespace {

using namespace LoopbackPeer;

// Short, so that the one wait for it keeps the test short.
constexpr int kHelloDeadlineMs = 1500;
constexpr const char* kSilentPath = "10.82.0.3/Show File Manager";
constexpr UWORD kPeerAsker = 0x0033;
constexpr int kPeerSearches = 5;

std::vector<cKVNetMessage> Answers(const cRecordingNetObject& asker)
{
    std::vector<cKVNetMessage> answers;
    for (const cKVNetMessage& message : asker.Received()) {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            answers.push_back(message);
    }
    return answers;
}

sMessagingRunTimeSettings UnitSettings()
{
    sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings();
    settings.mHeartbeat = true;
    settings.mHelloDeadlineMs = kHelloDeadlineMs;
    return settings;
}

class LookupAcrossNamespaces : public ::testing::Test
{
protected:
    // The unit's threads start in the private namespace, where its veth end will be.
    LookupAcrossNamespaces()
        : mPrivateLoopback(EnterPrivateLoopback())
        , mSystem(UnitSettings())
    {
        mSystem.StartSyscallThread();
        mTable = mSystem.RunTime().ConnectionTable();
    }

    void SetUp() override
    {
        SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
        ASSERT_TRUE(mPrivateLoopback.empty()) << mPrivateLoopback;
        const QString farNamespace = mNamespaces.AddNamespace();
        ASSERT_FALSE(farNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
        ASSERT_TRUE(mNamespaces.JoinCallingThread(farNamespace, "10.82.0.2", "10.82.0.1").IsValid())
            << mNamespaces.LastError().toStdString();
        ASSERT_TRUE(mSystem.RunTime().StartListening());
        mPeer.connectToHost(QHostAddress::LocalHost, kKVNetPort);
        ASSERT_TRUE(mPeer.waitForConnected(5000));
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetHostNameFromConnectionID(1) == "127.0.0.1"; }));
    }

    const std::string mPrivateLoopback;
    cNetworkNamespaces mNamespaces;
    cKVNetTestSystem mSystem;
    cNetworkConnection* mTable = nullptr;
    QTcpSocket mPeer;
};

TEST_F(LookupAcrossNamespaces, ALookupOfAUnitThatNeverAnswersHoldsNoDeliveryUp)
{
    cRecordingNetObject own("Own Asker");
    cRecordingNetObject local("Local Asker");
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    tBytes peerSearches;
    for (int i = 0; i < kPeerSearches; ++i)
        peerSearches = Concatenate({peerSearches, MessageFrame(0, 0, kPeerAsker, M_REG_FIND_OBJECT, Text(kSilentPath))});
    Write(mPeer, peerSearches);
    SendSearch(own.GetHandle(), kSilentPath);
    SendSearch(local.GetHandle(), "Own Asker");

    // Until every search is answered the messages-poll lock is taken again and again: a search
    // held it for a whole attempt once, and every delivery waited. The bound is loose for a
    // loaded machine; such a hold lasted the whole deadline.
    const tBytes failed = MessageFrame(1, kPeerAsker, 0, M_REPLY_FAIL, {});
    tBytes allFailed;
    for (int i = 0; i < kPeerSearches; ++i)
        allFailed = Concatenate({allFailed, failed});
    qint64 longestWaitMs = 0;
    qint64 localAnsweredMs = -1;
    ASSERT_TRUE(WaitWithEvents(
        [&] {
            QElapsedTimer waiting;
            waiting.start();
            {
                cMessagesPollLocker lock;
            }
            longestWaitMs = std::max(longestWaitMs, waiting.elapsed());
            if (localAnsweredMs < 0 && !Answers(local).empty())
                localAnsweredMs = sinceFirst.elapsed();
            if (mPeer.bytesAvailable() < qint64(allFailed.size()))
                mPeer.waitForReadyRead(1);
            return mPeer.bytesAvailable() >= qint64(allFailed.size()) && !Answers(own).empty();
        },
        kPeerSearches * kHelloDeadlineMs + 5000));
    std::printf("longest wait for the messages-poll lock: %lld ms; local search answered after %lld ms\n",
                static_cast<long long>(longestWaitMs), static_cast<long long>(localAnsweredMs));
    EXPECT_LT(longestWaitMs, kHelloDeadlineMs / 3);
    EXPECT_LT(localAnsweredMs, kHelloDeadlineMs / 3);
    // Another unit's searches are answered at once, and dial nothing; this unit's own once its
    // attempt is over.
    EXPECT_EQ(ReadExactly(mPeer, allFailed.size()), allFailed);
    EXPECT_GE(sinceFirst.elapsed(), kHelloDeadlineMs - 100) << "answered before the attempt ended";

    const auto localAnswers = Answers(local);
    ASSERT_EQ(localAnswers.size(), 1u);
    EXPECT_EQ(localAnswers[0].mMethod, M_REPLY_OK);
    const auto ownAnswers = Answers(own);
    ASSERT_EQ(ownAnswers.size(), 1u);
    EXPECT_EQ(ownAnswers[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(ownAnswers[0].mSource, 0);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Outgoing Remote Connection: "), 1);
    EXPECT_EQ(mTable->GetConnectionIDFromHostName("10.82.0.3"), INVALID_CONNECTION_ID);
}

} // namespace
