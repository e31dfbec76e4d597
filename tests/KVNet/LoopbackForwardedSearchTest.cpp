#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SeekObject.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/RecordingNetObject.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

// A search for another unit's object goes to that unit's registry over the connection to it, and
// the answer comes back from there. The peer here is a raw socket that reads the search and then
// answers it, or not, and ends the connection: every search gets exactly one answer.
namespace {

using namespace LoopbackPeer;

constexpr const char* kRemotePath = "127.0.0.1/Remote Fader";
// The search as it reaches the peer: the object's name alone, from the asker's handle.
constexpr size_t kForwardedSearchBytes = 25;

std::vector<cKVNetMessage> Answers(const cRecordingNetObject& asker)
{
    std::vector<cKVNetMessage> answers;
    for (const cKVNetMessage& message : asker.Received()) {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            answers.push_back(message);
    }
    return answers;
}

enum class eEnd
{
    Bye,
    Abort
};

class LoopbackForwardedSearch : public LoopbackUnitTest
{
protected:
    void SetUp() override
    {
        StartServer();
        ASSERT_NO_FATAL_FAILURE(ConnectClient(mPeer, 1));
    }

    // As a seek object asks: from this unit to its own registry.
    void Search(const cNetObject& asker)
    {
        cKVNetMessage request(UWORD(std::strlen(kRemotePath) + 1));
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mDestination = 0;
        request.mSource = asker.GetHandle();
        request.mMethod = M_REG_FIND_OBJECT;
        request.SetDataBufferString(kRemotePath, 0);
        SyscallSendMessage(request);
        ExpectSearchAtPeer(asker.GetHandle());
    }
    void ExpectSearchAtPeer(UWORD asker)
    {
        EXPECT_EQ(ReadExactly(mPeer, kForwardedSearchBytes),
                  MessageFrame(1, 0, asker, M_REG_FIND_OBJECT, Text("Remote Fader")));
    }

    void End(QTcpSocket& peer, eEnd end)
    {
        if (end == eEnd::Bye)
            Write(peer, ByeFrame());
        else
            peer.abort();
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
    }

    // Queues a link of the first parameters as another thread does; givenUp, when given, counts
    // the command's give-ups through its callback.
    static void QueueLink(const char* source, const char* destination, int* givenUp = nullptr)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(source);
        command.SetDestinationPath(destination);
        command.mSourceParam = PARAMETER_BASE;
        command.mDestParam = PARAMETER_BASE;
        if (givenUp != nullptr) {
            command.mCallBackObject = givenUp;
            command.mCallBackFunction = &CountGivenUp;
        }
        cMessagesPollLocker lock;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    static void CountGivenUp(sParameterLinkingCommand* command) { ++*static_cast<int*>(command->mCallBackObject); }

    // Lets whatever the end set going arrive.
    static void Settle() { WaitWithEvents([] { return false; }, 300); }

    // The peer answers the asker's search: that answer, over its connection, is the only one.
    void AnswerAndExpectTheAnswerAlone(const cRecordingNetObject& asker)
    {
        Write(mPeer, MessageFrame(7, asker.GetHandle(), 0, M_REPLY_OK, Word(0x0123)));
        ASSERT_TRUE(WaitWithEvents([&] { return !Answers(asker).empty(); }));
        Settle();
        const auto answers = Answers(asker);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].mConnectionId, 1);
        EXPECT_EQ(answers[0].GetDataBufferUWORD(0), 0x0123);
    }

    QTcpSocket mPeer;
};

TEST_F(LoopbackForwardedSearch, ASearchWhoseConnectionEndsUnansweredIsAnsweredAsFailedOnce)
{
    for (eEnd end : {eEnd::Bye, eEnd::Abort}) {
        SCOPED_TRACE(end == eEnd::Bye ? "the peer says BYE" : "the peer's socket is aborted");
        if (mTable->GetNumberOfConnections() == 0) {
            mPeer.abort();
            ASSERT_NO_FATAL_FAILURE(ConnectClient(mPeer, 1));
        }
        cRecordingNetObject asker("Asker");
        cRecordingNetObject bystander("Bystander");
        ASSERT_NO_FATAL_FAILURE(Search(asker));
        ASSERT_NO_FATAL_FAILURE(End(mPeer, end));
        ASSERT_TRUE(WaitWithEvents([&] { return !Answers(asker).empty(); }));
        Settle();

        const auto answers = Answers(asker);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].mMethod, M_REPLY_FAIL);
        EXPECT_EQ(answers[0].mSource, 0);
        EXPECT_EQ(answers[0].mConnectionId, 1) << "from the connection the search went out on";
        EXPECT_TRUE(Answers(bystander).empty());
    }
}

// A peer that answers nothing holds at most 1,024 searches open: the oldest one past that is
// answered as failed there and then, and the answer the peer sends for it later is not a second
// one. The searches still open take the peer's answers as before.
TEST_F(LoopbackForwardedSearch, ASearchPastTheBoundOfOpenSearchesIsAnsweredAsFailedOnce)
{
    constexpr int kOpenSearches = 1024;
    cRecordingNetObject oldest("Oldest Asker");
    cRecordingNetObject later("Later Asker");
    ASSERT_NO_FATAL_FAILURE(Search(oldest));
    for (int i = 1; i < kOpenSearches; ++i)
        SendSearch(later.GetHandle(), kRemotePath);
    const tBytes laterSearch = MessageFrame(1, 0, later.GetHandle(), M_REG_FIND_OBJECT, Text("Remote Fader"));
    ASSERT_EQ(ReadExactly(mPeer, laterSearch.size() * (kOpenSearches - 1)).size(), laterSearch.size() * (kOpenSearches - 1));
    Settle();
    EXPECT_TRUE(Answers(oldest).empty()) << "within the bound every search waits for the peer";

    SendSearch(later.GetHandle(), kRemotePath);
    ASSERT_TRUE(WaitWithEvents([&] { return !Answers(oldest).empty(); }));
    const auto failed = Answers(oldest);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(failed[0].mSource, 0);
    EXPECT_EQ(ReadExactly(mPeer, laterSearch.size()), laterSearch) << "the newest search still goes out";

    Write(mPeer, Concatenate({MessageFrame(7, oldest.GetHandle(), 0, M_REPLY_OK, Word(0x0123)),
                              MessageFrame(7, later.GetHandle(), 0, M_REPLY_OK, Word(0x0456))}));
    ASSERT_TRUE(WaitWithEvents([&] { return !Answers(later).empty(); }));
    Settle();
    EXPECT_EQ(Answers(oldest).size(), 1u) << "the peer's late answer is not delivered";
    const auto answered = Answers(later);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(answered[0].GetDataBufferUWORD(0), 0x0456);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// A second peer answers the search that went to the first, from handle 0 as a registry does:
// taken, the asker's lookup of the first unit's object would end with a handle of its choice.
TEST_F(LoopbackForwardedSearch, OnlyTheConnectionASearchWentToAnswersIt)
{
    QTcpSocket otherPeer;
    ASSERT_NO_FATAL_FAILURE(ConnectClient(otherPeer, 2, "127.0.0.2"));
    cRecordingNetObject asker("Asker");
    ASSERT_NO_FATAL_FAILURE(Search(asker));
    Write(otherPeer, MessageFrame(7, asker.GetHandle(), 0, M_REPLY_OK, Word(0x0999)));
    Settle();
    EXPECT_TRUE(Answers(asker).empty());
    ASSERT_NO_FATAL_FAILURE(AnswerAndExpectTheAnswerAlone(asker));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event,
                                         "from connection 2 to handle " + std::to_string(asker.GetHandle())
                                             + " dropped"),
              1);
}

// The registry's notes to itself answer searches; a peer that sends their numbers to the registry,
// shaped as the registry's own, is refused as with any method it does not know, and the search
// it holds open is answered by its own answer alone.
TEST_F(LoopbackForwardedSearch, APeerCannotSendTheRegistrysOwnNotes)
{
    cRecordingNetObject asker("Asker");
    ASSERT_NO_FATAL_FAILURE(Search(asker));
    Write(mPeer, Concatenate({MessageFrame(0, 0, 0, M_REG_CONNECTION_ATTEMPT_FINISHED,
                                           Concatenate({Word(1), Text("127.0.0.1")})),
                              MessageFrame(0, 0, 0, M_REG_FORWARDED_SEARCHES_ENDED, {})}));
    for (const char* method : {"0x14", "0x15"}) {
        SCOPED_TRACE(method);
        const std::string refusal = std::string("Reg EntrypointMessage unknown method ") + method
            + ", Message->mSource = 0x0, Message->mConnectionId = 0x1";
        EXPECT_TRUE(WaitWithEvents([&] { return mSystem.Log().CountRefusalsSince(0, refusal) == 1; }));
    }
    Settle();
    EXPECT_TRUE(Answers(asker).empty());
    ASSERT_NO_FATAL_FAILURE(AnswerAndExpectTheAnswerAlone(asker));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// The peer's answer and its end arrive together, over and over on connections that take the same
// id: the search gets one answer, the peer's when it was delivered before the end, else the
// failure, and no later search of the same asker takes the failure meant for an earlier one.
TEST_F(LoopbackForwardedSearch, AnAnswerThatArrivesWithTheEndIsTheOnlyAnswer)
{
    cRecordingNetObject asker("Asker");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 0) {
            ASSERT_NO_FATAL_FAILURE(ConnectClient(mPeer, 1));
        }
        asker.ClearReceived();
        ASSERT_NO_FATAL_FAILURE(Search(asker));
        Write(mPeer, Concatenate({MessageFrame(7, asker.GetHandle(), 0, M_REPLY_OK, Word(0x0123)), ByeFrame()}));
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
        Settle();
        mPeer.abort();

        const auto answers = Answers(asker);
        ASSERT_EQ(answers.size(), 1u);
        if (answers[0].mMethod == M_REPLY_OK)
            EXPECT_EQ(answers[0].GetDataBufferUWORD(0), 0x0123);
        else
            EXPECT_EQ(answers[0].mMethod, M_REPLY_FAIL);
    }
}

// Another unit's search for an object on any unit but this one is answered as failed at once. A
// host that is not connected is never dialled for it (that would hold every delivery up until the
// third unit answered or the attempt failed); one that is connected is not asked either: its
// registry would answer over its own connection, to this unit's object of the asker's handle.
TEST_F(LoopbackForwardedSearch, AnotherUnitsSearchOfAnObjectOnAnyOtherUnitIsRefused)
{
    constexpr UWORD kPeerAsker = 0x0033;
    // A third unit, connected from an address of its own.
    QTcpSocket third;
    ASSERT_NO_FATAL_FAILURE(ConnectClient(third, 2, "127.0.0.2"));
    const tBytes refused = MessageFrame(1, kPeerAsker, 0, M_REPLY_FAIL, {});
    const struct
    {
        const char* mPath;
        const char* mHost;
    } cases[] = {
        // Connected: the third unit, and the peer itself.
        {"127.0.0.2/Remote Fader", "127.0.0.2"},
        {"127.0.0.1/Remote Fader", "127.0.0.1"},
        // An address this unit could dial, and a unit name discovery does not know.
        {"10.0.0.7/Show File Manager", "10.0.0.7"},
        {"Stage Rack/Show File Manager", "Stage Rack"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mPath);
        Write(mPeer, MessageFrame(0, 0, kPeerAsker, M_REG_FIND_OBJECT, Text(test.mPath)));
        EXPECT_EQ(ReadExactly(mPeer, refused.size()), refused);
        EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event,
                                             "from connection 1 refused: it names another unit, \""
                                                 + std::string(test.mHost) + "\""),
                  1);
    }
    EXPECT_TRUE(ReadRest(third, 300).empty()) << "nothing went on to the third unit";
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Outgoing Remote Connection"), 0);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 2);
}

// This unit's own search for an object on a unit it has no connection to starts one without
// waiting for it: what is delivered meanwhile is delivered, and the search goes out once the
// connection is up, or is answered as failed when it cannot be made. The peer here is a plain
// server socket on the KVNet port, so the unit's own server does not run.
class LoopbackOwnSearch : public LoopbackUnitTest
{
protected:
    static void Search(const cNetObject& asker, const char* path) { SendSearch(asker.GetHandle(), path); }

    int Attempts()
    {
        return mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Outgoing Remote Connection: ");
    }
};

TEST_F(LoopbackOwnSearch, ASearchWaitsForTheConnectionItStartsAndHoldsNothingUp)
{
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, kKVNetPort));
    cRecordingNetObject first("First Asker");
    cRecordingNetObject second("Second Asker");
    cRecordingNetObject local("Local Asker");
    Search(first, kRemotePath);
    Search(second, kRemotePath);
    Search(local, "First Asker");
    ASSERT_TRUE(WaitWithEvents([&] { return !local.Received().empty(); }));
    EXPECT_EQ(local.ReceivedWithMethod(M_REPLY_OK).size(), 1u);

    ASSERT_TRUE(WaitWithEvents([&] { return peer.hasPendingConnections(); }));
    QTcpSocket* socket = peer.nextPendingConnection();
    // Both searches went out on the one connection, in their order, once it was up.
    ASSERT_TRUE(ReadUntilEndsWith(*socket, Concatenate({MessageFrame(1, 0, first.GetHandle(), M_REG_FIND_OBJECT, Text("Remote Fader")),
                                                        MessageFrame(1, 0, second.GetHandle(), M_REG_FIND_OBJECT, Text("Remote Fader"))})));
    EXPECT_TRUE(Answers(first).empty());
    EXPECT_EQ(Attempts(), 1);

    Write(*socket, Concatenate({MessageFrame(7, first.GetHandle(), 0, M_REPLY_OK, Word(0x0123)),
                                MessageFrame(7, second.GetHandle(), 0, M_REPLY_OK, Word(0x0456))}));
    ASSERT_TRUE(WaitWithEvents([&] { return !Answers(second).empty(); }));
    for (const auto& [asker, handle] : {std::pair<cRecordingNetObject*, UWORD>{&first, 0x0123}, {&second, 0x0456}}) {
        const auto answers = Answers(*asker);
        ASSERT_EQ(answers.size(), 1u) << asker->GetName();
        EXPECT_EQ(answers[0].mMethod, M_REPLY_OK);
        EXPECT_EQ(answers[0].mConnectionId, 1);
        EXPECT_EQ(answers[0].GetDataBufferUWORD(0), handle);
    }
}

TEST_F(LoopbackOwnSearch, ASearchWhoseConnectionCannotBeMadeIsAnsweredAsFailedOnce)
{
    cRecordingNetObject asker("Asker");
    Search(asker, kRemotePath);
    ASSERT_TRUE(WaitWithEvents([&] { return !Answers(asker).empty(); }));
    WaitWithEvents([] { return false; }, 100);
    const auto answers = Answers(asker);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(answers[0].mSource, 0);
    EXPECT_EQ(mTable->GetNumberOfConnections(), 0);
    EXPECT_EQ(Attempts(), 1);
}

// What the peer sent just before its end is queued when the end is told: every object has
// forgotten the connection by then, so it is not delivered to them afterwards.
TEST_F(LoopbackForwardedSearch, WhatAConnectionSentIsNotDeliveredAfterItsEnd)
{
    cRecordingNetObject fader("Local Fader", 1);
    {
        // Nothing is delivered while the test holds the lock; the close takes it on this thread.
        cMessagesPollLocker lock;
        const ULONG queuedBefore = gRegistryRouter->QueuedMessageCount();
        Write(mPeer, Concatenate({MessageFrame(7, fader.GetHandle(), 0x0033, PARAMETER_BASE, Word(0xBEEF)), ByeFrame()}));
        QElapsedTimer waited;
        waited.start();
        while (gRegistryRouter->QueuedMessageCount() == queuedBefore && waited.elapsed() < 5000)
            QThread::msleep(1);
        ASSERT_GT(gRegistryRouter->QueuedMessageCount(), queuedBefore);
        ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 0; }));
    }
    Settle();
    EXPECT_EQ(fader.Terminations(), (std::vector<std::pair<UWORD, bool>>{{1, false}}));
    EXPECT_TRUE(fader.ReceivedWithMethod(PARAMETER_BASE).empty());
}

// A seek object answers a search it has seen before from its cache, naming the connection of the
// object it found: that is no answer from the peer, and the search still out is still answered.
TEST_F(LoopbackForwardedSearch, AnAnswerFromASeekersCacheLeavesTheSearchOutOpen)
{
    cRecordingNetObject asker("Asker");
    ASSERT_NO_FATAL_FAILURE(Search(asker));
    cKVNetMessage cached(cSeekObject::kCachedReplyLength);
    cached.mConnectionId = 1;
    cached.mDestination = asker.GetHandle();
    cached.mSource = 0;
    cached.mMethod = M_REPLY_OK;
    cached.SetDataBufferUWORD(0x0123, 0);
    gRegistryRouter->PostLocalMessage(cached);
    ASSERT_TRUE(WaitWithEvents([&] { return !Answers(asker).empty(); }));
    ASSERT_NO_FATAL_FAILURE(End(mPeer, eEnd::Abort));
    ASSERT_TRUE(WaitWithEvents([&] { return Answers(asker).size() >= 2; }));

    const auto answers = Answers(asker);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(answers[1].mMethod, M_REPLY_FAIL);
}

// The system builder's lookup of the peer's object is out when the command is given up, before
// the end (its destination is about to go) or by the end itself. The failure that answers the
// lookup once the connection has ended belongs to that lookup, whether it arrives before the next
// command's lookup is asked or after: the next command, of this unit's own objects, is linked and
// not given up for it, and the builder is idle again.
class LoopbackForwardedSearchOfTheBuilder : public LoopbackForwardedSearch,
                                            public ::testing::WithParamInterface<std::tuple<bool, bool>>
{
};

TEST_P(LoopbackForwardedSearchOfTheBuilder, TheAnswerToAGivenUpLookupIsNotTakenForTheNextOne)
{
    const bool forgottenBeforeTheEnd = std::get<0>(GetParam());
    const bool answeredAfterTheNextLookup = std::get<1>(GetParam());
    cRecordingNetObject localFader("Local Fader", 1);
    cRecordingNetObject fader("Fader", 1);
    cRecordingNetObject mixer("Mixer", 1);
    QueueLink(kRemotePath, "Local Fader");
    ExpectSearchAtPeer(gSystemBuilder->GetHandle());
    if (forgottenBeforeTheEnd)
        gSystemBuilder->ForgetLinksTo("Local Fader");

    int givenUp = 0;
    {
        // Nothing is delivered while the test holds the lock (the close takes it on this
        // thread): the failure the end queues reaches the builder after the next lookup is asked.
        std::optional<cMessagesPollLocker> lock;
        if (answeredAfterTheNextLookup)
            lock.emplace();
        ASSERT_NO_FATAL_FAILURE(End(mPeer, eEnd::Abort));
        if (!answeredAfterTheNextLookup)
            Settle();
        QueueLink("Fader", "Mixer", &givenUp);
    }
    EXPECT_TRUE(WaitWithEvents([&] { return !gSystemBuilder->IsBusy(); })) << "the builder waits for an answer";
    Settle();
    EXPECT_EQ(givenUp, 0);
    {
        cMessagesPollLocker lock;
        EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    }
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u);
}

INSTANTIATE_TEST_SUITE_P(LoopbackGivenUpLookups, LoopbackForwardedSearchOfTheBuilder,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

} // namespace
