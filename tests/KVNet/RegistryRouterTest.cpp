#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObjectHashMap.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class RegistryRouterTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};

    void SendFind(const cNetObject& requester, const char* path)
    {
        cKVNetMessage request(UWORD(std::strlen(path) + 1));
        request.mConnectionId = 0;
        request.mDestination = 0;
        request.mSource = requester.GetHandle();
        request.mMethod = M_REG_FIND_OBJECT;
        request.SetDataBufferString(path, 0);
        SyscallSendMessage(request);
        mSystem.DeliverAll();
    }
};

TEST_F(RegistryRouterTest, HandlesAreTakenInOrderAndReusedFirstInFirstOut)
{
    auto first = std::make_unique<cRecordingNetObject>("First");
    auto second = std::make_unique<cRecordingNetObject>("Second");
    cRecordingNetObject third("Third");
    EXPECT_EQ(first->GetHandle(), 1);
    EXPECT_EQ(second->GetHandle(), 2);
    EXPECT_EQ(third.GetHandle(), 3);
    second.reset();
    cRecordingNetObject fourth("Fourth");
    EXPECT_EQ(fourth.GetHandle(), 4) << "a released handle waits behind every free one";
    EXPECT_STREQ(gRegistryRouter->GetObjectName(2), "Second") << "the last name stays in a free slot";
    EXPECT_EQ(gRegistryRouter->GetObjectName(0), nullptr);
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid Handle 0"), 1);
}

TEST_F(RegistryRouterTest, TheRegistryNeverGivesOutItsLastFreeHandle)
{
    std::vector<std::unique_ptr<cNetObject>> objects;
    objects.reserve(59999);
    char name[32];
    for (int i = 0; i < 59999; ++i) {
        std::snprintf(name, sizeof(name), "Object %d", i);
        objects.push_back(std::make_unique<cRecordingNetObject>(name, 0));
    }
    EXPECT_EQ(objects.back()->GetHandle(), 59999);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Object 31415"), objects[31415].get());

    cRecordingNetObject oneTooMany("One Too Many", 0);
    EXPECT_FALSE(oneTooMany.HasValidHandle());
    EXPECT_EQ(mSystem.Log().CountErrors("Not enough handles available!"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Registry is full"), 1);
    objects.clear();
}

TEST_F(RegistryRouterTest, NamesOfUpTo63CharactersAreAccepted)
{
    const std::string longest(63, 'n');
    const std::string tooLong(64, 'n');
    cRecordingNetObject accepted(longest.c_str());
    cRecordingNetObject refused(tooLong.c_str());
    EXPECT_TRUE(accepted.HasValidHandle());
    EXPECT_STREQ(accepted.GetName(), longest.c_str());
    EXPECT_FALSE(refused.HasValidHandle());
    EXPECT_STREQ(refused.GetName(), "");
    EXPECT_EQ(mSystem.Log().CountErrors("ObjectName length too long: 64"), 1);
}

TEST_F(RegistryRouterTest, ADuplicateNameIsRefusedAndItsHandleGoesToTheBackOfTheRing)
{
    cRecordingNetObject original("Input Mixer");
    cRecordingNetObject duplicate("Input Mixer");
    cRecordingNetObject next("Next");
    EXPECT_EQ(original.GetHandle(), 1);
    EXPECT_FALSE(duplicate.HasValidHandle());
    EXPECT_EQ(next.GetHandle(), 3);
    EXPECT_EQ(mSystem.Log().CountErrors("Net object name is not unique, Input Mixer"), 1);

    cRecordingNetObject requester("Requester");
    SendFind(requester, "Input Mixer");
    const auto replies = requester.ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetLength(), 2);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(0), original.GetHandle());
}

TEST_F(RegistryRouterTest, FindAnswersUnknownNamesAndUnreachableHostsWithFailure)
{
    cRecordingNetObject requester("Requester");
    SendFind(requester, "Nobody");
    SendFind(requester, "Far Away Rack/Input Mixer");
    const auto failures = requester.ReceivedWithMethod(M_REPLY_FAIL);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1].GetLength(), 0);
    EXPECT_EQ(failures[1].mSource, 0);
}

TEST_F(RegistryRouterTest, MessagesForHandlesWithoutObjectsAreDropped)
{
    cKVNetMessage message(1);
    message.mConnectionId = 0;
    message.mMethod = PARAMETER_BASE;
    for (UWORD destination : {UWORD(0xFFFF), UWORD(60001), UWORD(4711)}) {
        message.mDestination = destination;
        SyscallSendMessage(message);
    }
    EXPECT_EQ(mSystem.DeliverAll(), 3u);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// Posts a message to a neighbour from its tick; the neighbour notes whether the tock came first.
class cTickPoster : public cRecordingNetObject
{
public:
    cTickPoster(cRecordingNetObject& neighbour)
        : cRecordingNetObject("Tick Poster", 1, true, true)
        , mNeighbour(neighbour)
    {
    }
    void ActionTick() override
    {
        cRecordingNetObject::ActionTick();
        mMessage.mConnectionId = 0;
        mMessage.mDestination = mNeighbour.GetHandle();
        mMessage.mMethod = PARAMETER_BASE;
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(UWORD(TickCount()), 0);
        SyscallSendMessage(mMessage);
    }
    void ActionTock() override
    {
        cRecordingNetObject::ActionTock();
        mNeighbourMessagesAtTock = mNeighbour.Received().size();
    }
    size_t mNeighbourMessagesAtTock = 0;

private:
    cRecordingNetObject& mNeighbour;
};

TEST_F(RegistryRouterTest, TheTockRunsAfterEverythingTheTicksPosted)
{
    cRecordingNetObject neighbour("Neighbour");
    cTickPoster poster(neighbour);
    mSystem.Tick();
    EXPECT_EQ(poster.TickCount(), 1);
    EXPECT_EQ(poster.TockCount(), 1);
    EXPECT_EQ(poster.mNeighbourMessagesAtTock, 1u);
}

// Refuses every value it is sent, as an object refuses one out of its range.
class cValueRefuser : public cNetObject
{
public:
    cValueRefuser()
        : cNetObject("Value Refuser", 1, false, false)
    {
    }
    ~cValueRefuser() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else
            DebugErrTrace(TRACE_HERE, "Value %d refused", int(message.GetDataBufferUWORD(0)));
    }
};

// A value a peer sets is passed on by the objects linked to it as local messages of theirs; what
// it makes an object two links on refuse is the peer's doing still, and logged as a refusal. The
// same value set by our own parts is refused as an error, the queue's messages keeping no mark
// of the peer's.
TEST_F(RegistryRouterTest, WhatAPeersValueMakesAnObjectLinksAwayRefuseIsARefusal)
{
    cRecordingNetObject first("First In Chain", 1);
    cRecordingNetObject second("Second In Chain", 1);
    cValueRefuser refuser;
    const auto link = [&](cNetObject& from, const cNetObject& to) {
        cKVNetMessage request(10);
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mDestination = from.GetHandle();
        request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        request.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
        request.SetDataBufferUWORD(to.GetHandle(), 2);
        request.SetDataBufferUWORD(PARAMETER_BASE, 4);
        request.SetDataBufferUWORD(PARAMETER_BASE, 6);
        request.SetDataBufferUBYTE(0, 8);
        request.SetDataBufferUBYTE(0, 9);
        SyscallSendMessage(request);
    };
    link(first, second);
    link(second, refuser);
    mSystem.DeliverAll();

    struct sCase
    {
        UWORD mConnectionId;
        UWORD mValue;
        bool mRefusal;
    };
    const sCase cases[] = {{5, 11, true}, {LOCAL_CONNECTION_ID, 12, false}, {7, 13, true}, {LOCAL_CONNECTION_ID, 14, false}};
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mValue);
        const size_t from = mSystem.Log().EntryCount();
        cKVNetMessage value(2);
        value.mConnectionId = test.mConnectionId;
        value.mDestination = first.GetHandle();
        value.mSource = 0x0044;
        value.mMethod = PARAMETER_BASE;
        value.SetDataBufferUWORD(test.mValue, 0);
        // Posted as a connection posts what it receives, or as our own parts post.
        gRegistryRouter->PostLocalMessage(value);
        mSystem.DeliverAll();
        ASSERT_EQ(second.Value(0), test.mValue);
        const std::string refused = "Value " + std::to_string(test.mValue) + " refused";
        EXPECT_EQ(mSystem.Log().CountRefusalsSince(from, refused), test.mRefusal ? 1 : 0);
        EXPECT_EQ(mSystem.Log().CountErrorsSince(from, refused), test.mRefusal ? 0 : 1);
    }
}

// Unregisters another scanned object (and itself) in the middle of a walk of the scan list.
class cScanListSaboteur : public cRecordingNetObject
{
public:
    explicit cScanListSaboteur(std::unique_ptr<cRecordingNetObject>& victim)
        : cRecordingNetObject("Saboteur", 0, true, false)
        , mVictim(victim)
    {
    }
    void ActionTick() override
    {
        cRecordingNetObject::ActionTick();
        mVictim.reset();
        Unregister();
    }

private:
    std::unique_ptr<cRecordingNetObject>& mVictim;
};

TEST_F(RegistryRouterTest, ObjectsLeavingTheScanListDuringATickAreSkippedSafely)
{
    std::unique_ptr<cRecordingNetObject> victim;
    cRecordingNetObject before("Before", 0, true, false);
    cScanListSaboteur saboteur(victim);
    victim = std::make_unique<cRecordingNetObject>("Victim", 0, true, false);
    cRecordingNetObject after("After", 0, true, false);
    // The walk runs before, saboteur, victim (deleted by then), after.
    mSystem.Tick();
    EXPECT_EQ(before.TickCount(), 1);
    EXPECT_EQ(saboteur.TickCount(), 1);
    EXPECT_EQ(after.TickCount(), 1);
    mSystem.Tick();
    EXPECT_EQ(saboteur.TickCount(), 1);
    EXPECT_EQ(after.TickCount(), 2);
}

// Notes each of its ticks in a shared list; on its tick it wakes the objects it is told to.
class cRestingTicker : public cNetObject
{
public:
    cRestingTicker(const char* name, std::vector<std::string>& ticks)
        : cNetObject(name, 0, true, false)
        , mTicks(ticks)
    {
    }
    ~cRestingTicker() override { Unregister(); }
    void ActionTick() override
    {
        mTicks.push_back(GetName());
        for (cRestingTicker* other : mWakeOnTick)
            other->Wake();
    }
    void Rest() { RestFromTicks(); }
    void Wake() { WakeForTicks(); }
    using cNetObject::WakeForTicksFromAnyThread;
    std::vector<cRestingTicker*> mWakeOnTick;

private:
    std::vector<std::string>& mTicks;
};

TEST_F(RegistryRouterTest, RestingObjectsAreLeftOutOfTheTickAndWakeInTheirPlace)
{
    std::vector<std::string> ticks;
    auto first = std::make_unique<cRestingTicker>("First", ticks);
    cRestingTicker second("Second", ticks);
    cRestingTicker third("Third", ticks);
    second.Rest();
    EXPECT_TRUE(second.IsRestingFromTicks());
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"First", "Third"}));

    // Objects before it leave the walk while it rests; it still wakes in its own place.
    first.reset();
    ticks.clear();
    second.Wake();
    EXPECT_FALSE(second.IsRestingFromTicks());
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"Second", "Third"}));
}

// A wake from another thread is taken by the next tick, once however often it was asked, and
// one asked by an object that went before that tick is dropped with it.
TEST_F(RegistryRouterTest, WakesFromAnyThreadAreTakenByTheNextTickInPlace)
{
    std::vector<std::string> ticks;
    cRestingTicker first("First", ticks);
    auto gone = std::make_unique<cRestingTicker>("Gone", ticks);
    cRestingTicker last("Last", ticks);
    for (cRestingTicker* ticker : {&first, gone.get(), &last})
        ticker->Rest();
    std::thread waker([&] {
        for (int i = 0; i < 1000; ++i) {
            last.WakeForTicksFromAnyThread();
            first.WakeForTicksFromAnyThread();
        }
        gone->WakeForTicksFromAnyThread();
    });
    waker.join();
    gone.reset();
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"First", "Last"}));

    // Asleep again, and asked again: the request was not left spent by the first round.
    first.Rest();
    ticks.clear();
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"Last"}));
    std::thread([&] { first.WakeForTicksFromAnyThread(); }).join();
    ticks.clear();
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"First", "Last"}));
}

// A wake asked for after the object unregistered, as a driver's callback or a base's teardown
// may on the object's way out, lists nothing: the next tick must not reach the freed object, and
// an editor at rest is left without tick work.
TEST_F(RegistryRouterTest, AWakeAskedOnTheWayOutIsDropped)
{
    class cWakingOnItsWayOut : public cRestingTicker
    {
    public:
        using cRestingTicker::cRestingTicker;
        ~cWakingOnItsWayOut() override
        {
            Unregister();
            WakeForTicksFromAnyThread();
        }
    };
    std::vector<std::string> ticks;
    cRestingTicker stays("Stays", ticks);
    stays.Rest();
    for (bool wokenBefore : {false, true}) {
        auto going = std::make_unique<cWakingOnItsWayOut>("Going", ticks);
        going->Rest();
        if (wokenBefore)
            going->WakeForTicksFromAnyThread();
        going.reset();
        if (!wokenBefore)
            EXPECT_FALSE(gRegistryRouter.Load()->HasTickWork(0));
        mSystem.Tick();
        EXPECT_TRUE(ticks.empty()) << wokenBefore;
    }
}

// A wake asked on a driver's thread while the object unregisters on another is either listed
// before it goes, and dropped with it, or dropped as asked on its way out: never left listed
// for a tick that would wake the object after it is freed. Left listed, the tick spends the
// object's request, and its next wake is listed again.
TEST_F(RegistryRouterTest, AWakeRacingTheUnregisterIsNeverLeftForTheTick)
{
    std::vector<std::string> ticks;
    for (int round = 0; round < 3000; ++round) {
        cRestingTicker going("Going", ticks);
        going.Rest();
        std::atomic<bool> start{false};
        std::thread waker([&] {
            while (!start.load(std::memory_order_acquire)) {
            }
            going.WakeForTicksFromAnyThread();
        });
        start.store(true, std::memory_order_release);
        going.Unregister();
        waker.join();
        mSystem.Tick();
        going.WakeForTicksFromAnyThread();
        ASSERT_FALSE(gRegistryRouter.Load()->HasTickWork(0)) << "round " << round;
    }
    EXPECT_TRUE(ticks.empty());
}

// Objects leaving outside a walk leave places that are closed up later; the others keep their
// order and their rests.
TEST_F(RegistryRouterTest, ManyObjectsLeavingKeepTheOthersInOrderAndAtRest)
{
    std::vector<std::string> ticks;
    std::vector<std::unique_ptr<cRestingTicker>> tickers;
    std::vector<std::string> names;
    // Enough of them that the walk's places span several words of its awake bits.
    constexpr int kTickers = 150;
    constexpr size_t kLast = kTickers - 1;
    for (int i = 0; i < kTickers; ++i)
        names.push_back("Ticker " + std::to_string(i));
    for (const std::string& name : names)
        tickers.push_back(std::make_unique<cRestingTicker>(name.c_str(), ticks));
    tickers[kLast]->Rest();
    std::vector<std::string> expected;
    for (int i = 0; i < int(kLast); ++i) {
        if (i % 4 == 3)
            expected.push_back(names[size_t(i)]);
        else
            tickers[size_t(i)].reset();
    }
    mSystem.Tick();
    EXPECT_EQ(ticks, expected);
    EXPECT_TRUE(tickers[kLast]->IsRestingFromTicks());
    tickers[kLast]->Wake();
    ticks.clear();
    mSystem.Tick();
    expected.push_back(names[kLast]);
    EXPECT_EQ(ticks, expected);
}

TEST_F(RegistryRouterTest, AnObjectWokenDuringATickIsCalledByItWhenItsPlaceLiesAhead)
{
    std::vector<std::string> ticks;
    cRestingTicker behind("Behind", ticks);
    cRestingTicker waker("Waker", ticks);
    cRestingTicker ahead("Ahead", ticks);
    behind.Rest();
    ahead.Rest();
    waker.mWakeOnTick = {&behind, &ahead};
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"Waker", "Ahead"}));
    ticks.clear();
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"Behind", "Waker", "Ahead"}));
}

// A list of thousands, all at rest but a few far apart: the walk still calls each awake one in
// its place, one woken ahead of it in the same walk, and one woken behind it in the next.
TEST_F(RegistryRouterTest, AWalkAcrossThousandsAtRestCallsTheFewAwakeInTheirPlaces)
{
    constexpr size_t kTickers = 9000;
    constexpr size_t kBehind = 3;
    constexpr size_t kWaker = 10;
    constexpr size_t kAhead = 5000;
    constexpr size_t kAwake = 8500;
    std::vector<std::string> ticks;
    std::vector<std::unique_ptr<cRestingTicker>> tickers;
    for (size_t i = 0; i < kTickers; ++i) {
        tickers.push_back(std::make_unique<cRestingTicker>(("Ticker " + std::to_string(i)).c_str(), ticks));
        if (i != kWaker && i != kAwake)
            tickers.back()->Rest();
    }
    tickers[kWaker]->mWakeOnTick = {tickers[kBehind].get(), tickers[kAhead].get()};
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"Ticker 10", "Ticker 5000", "Ticker 8500"}));
    ticks.clear();
    tickers[kWaker]->mWakeOnTick.clear();
    tickers[kAwake]->Rest();
    mSystem.Tick();
    EXPECT_EQ(ticks, (std::vector<std::string>{"Ticker 3", "Ticker 10", "Ticker 5000"}));
    for (size_t i : {kBehind, kWaker, kAhead})
        tickers[i]->Rest();
    ticks.clear();
    mSystem.Tick();
    EXPECT_TRUE(ticks.empty());
}

TEST_F(RegistryRouterTest, TheQueueDumpNamesEveryMessagesEnds)
{
    QTemporaryDir directory;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory.path()));

    cRecordingNetObject mixer("Input Mixer");
    cKVNetMessage message(2);
    message.mConnectionId = 7;
    message.mSource = 12;
    message.mDestination = mixer.GetHandle();
    message.mMethod = PARAMETER_BASE + 3;
    gRegistryRouter->PostLocalMessage(message);
    message.mConnectionId = 0;
    message.mSource = 0;
    message.mDestination = 999;
    message.mMethod = M_REG_FIND_OBJECT;
    gRegistryRouter->PostLocalMessage(message);
    gRegistryRouter->PrintMesspools();

    QFile dump(QStringLiteral("Messpools.txt"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(dump.readAll()).split('\n', Qt::SkipEmptyParts);
    QDir::setCurrent(previous);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("-------------------Messpools Printout: "));
    EXPECT_EQ(lines[1].toStdString(),
              "Message - Connection ID: 7   RawMethod: 4099  Adjusted: 3  PARAMETER_BASE method   Length: 2   "
              "Source: \"Remote Object - Handle 12\"   Destination: \"Input Mixer\"");
    EXPECT_EQ(lines[2].toStdString(),
              "Message - Connection ID: 0   RawMethod: 4  Adjusted: 4  Is: M_REG_FIND_OBJECT   Length: 2   "
              "Source: \"Registry\"   Destination: \"NULL Object - Handle 999\"");
    EXPECT_TRUE(lines[3].startsWith("----------------------------------End: "));
    mSystem.DeliverAll();
}

// Records the sequence numbers of each poster and can switch delivery off from inside a handler.
class cSequenceRecorder : public cNetObject
{
public:
    explicit cSequenceRecorder(const char* name)
        : cNetObject(name, 0, false, false)
    {
    }
    ~cSequenceRecorder() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        mSequences[message.mSource].push_back(message.GetDataBufferULONG(0));
        ++mDelivered;
        if (mDelivered == mStopAfter)
            gRegistryRouter->SetSyscallPollCanRun(false);
    }
    std::map<UWORD, std::vector<ULONG>> mSequences;
    std::atomic<ULONG> mDelivered{0};
    ULONG mStopAfter = 0;
};

void PostSequence(UWORD destination, UWORD poster, ULONG from, ULONG count)
{
    cKVNetMessage message(4);
    message.mConnectionId = 0;
    message.mDestination = destination;
    message.mSource = poster;
    message.mMethod = PARAMETER_BASE;
    for (ULONG i = from; i < from + count; ++i) {
        message.SetDataBufferULONG(i, 0);
        SyscallSendMessage(message);
    }
}

TEST(RegistryDelivery, EveryPostersMessagesArriveInOrderWhileOthersPost)
{
    constexpr ULONG kPerPoster = 20000;
    constexpr UWORD kPosters = 3;
    cKVNetTestSystem system(false);
    cSequenceRecorder recorder("Recorder");
    system.StartSyscallThread();
    std::vector<std::thread> posters;
    for (UWORD poster = 1; poster <= kPosters; ++poster)
        posters.emplace_back([&, poster] { PostSequence(recorder.GetHandle(), poster, 0, kPerPoster); });
    for (std::thread& poster : posters)
        poster.join();
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return recorder.mDelivered.load() == kPosters * kPerPoster; }, 20000));
    ASSERT_TRUE(system.WaitUntilIdle());
    system.StopThreads();
    for (UWORD poster = 1; poster <= kPosters; ++poster) {
        const std::vector<ULONG>& sequence = recorder.mSequences[poster];
        ASSERT_EQ(sequence.size(), kPerPoster);
        for (ULONG i = 0; i < kPerPoster; ++i)
            ASSERT_EQ(sequence[i], i) << "poster " << poster;
    }
}

// Records each message's sequence number and length; lengthens every seventh as a handler may,
// past what a queued message carries without growing.
class cLengthRecorder : public cNetObject
{
public:
    explicit cLengthRecorder(const char* name)
        : cNetObject(name, 0, false, false)
    {
    }
    ~cLengthRecorder() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        const ULONG sequence = message.GetDataBufferULONG(0);
        mSequences[message.mSource].push_back(sequence);
        mLengths.push_back(message.GetLength());
        if (sequence % 7 == 0)
            message.SetLength(3000);
        mDelivered.fetch_add(1, std::memory_order_release);
    }
    std::map<UWORD, std::vector<ULONG>> mSequences;
    std::vector<UWORD> mLengths;
    std::atomic<ULONG> mDelivered{0};
};

// Every lengthOf(i)-byte message, numbered from 0, one post at a time or as one run.
std::vector<cKVNetMessage> NumberedMessages(UWORD destination, UWORD poster, ULONG count, UWORD (*lengthOf)(ULONG))
{
    std::vector<cKVNetMessage> messages;
    for (ULONG i = 0; i < count; ++i) {
        cKVNetMessage message(lengthOf(i));
        message.mConnectionId = 0;
        message.mDestination = destination;
        message.mSource = poster;
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferULONG(i, 0);
        messages.push_back(message);
    }
    return messages;
}

// A message too long for the queue's front (the pool's heap messages) and a run longer than the
// front has room for both go behind what was queued before; nothing overtakes them, and the
// messages handlers lengthened do not change what later ones carry.
TEST(RegistryDelivery, LongMessagesAndLongRunsKeepThePostersOrder)
{
    struct sCase
    {
        const char* mName;
        UWORD (*mLengthOf)(ULONG);
        bool mAsOneRun;
    };
    const sCase cases[] = {
        {"short, one by one", [](ULONG) -> UWORD { return 4; }, false},
        {"short, as one run", [](ULONG) -> UWORD { return 4; }, true},
        {"every 50th long, one by one", [](ULONG i) -> UWORD { return i % 50 == 3 ? 2000 : 4; }, false},
        {"every 50th long, as one run", [](ULONG i) -> UWORD { return i % 50 == 3 ? 2000 : 4; }, true},
    };
    constexpr ULONG kCount = 1200;
    for (const sCase& test : cases) {
        cKVNetTestSystem system(false);
        cLengthRecorder recorder("Recorder");
        const std::vector<cKVNetMessage> messages = NumberedMessages(recorder.GetHandle(), 1, kCount, test.mLengthOf);
        // Twice, with a delivery between, so that the second round follows an overflow.
        for (int round = 0; round < 2; ++round) {
            if (test.mAsOneRun) {
                gRegistryRouter->PostLocalMessages(messages.data(), messages.size());
            } else {
                for (const cKVNetMessage& message : messages)
                    gRegistryRouter->PostLocalMessage(message);
            }
            EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), kCount) << test.mName;
            EXPECT_EQ(system.DeliverAll(), kCount) << test.mName;
        }
        const std::vector<ULONG>& sequence = recorder.mSequences[1];
        ASSERT_EQ(sequence.size(), 2 * kCount) << test.mName;
        for (ULONG i = 0; i < 2 * kCount; ++i) {
            ASSERT_EQ(sequence[i], i % kCount) << test.mName << ", message " << i;
            ASSERT_EQ(recorder.mLengths[i], test.mLengthOf(i % kCount)) << test.mName << ", message " << i;
        }
    }
}

// Posters whose runs hold long messages, while the syscall thread delivers: the queue's front
// overflows and takes posts again many times over, and each poster's order holds throughout.
TEST(RegistryDelivery, PostersWithLongMessagesKeepTheirOrderWhileTheQueueOverflows)
{
    constexpr ULONG kPerPoster = 6000;
    constexpr UWORD kPosters = 3;
    cKVNetTestSystem system(false);
    cLengthRecorder recorder("Recorder");
    system.StartSyscallThread();
    std::vector<std::thread> posters;
    for (UWORD poster = 1; poster <= kPosters; ++poster) {
        posters.emplace_back([&, poster] {
            const std::vector<cKVNetMessage> messages = NumberedMessages(
                recorder.GetHandle(), poster, kPerPoster, [](ULONG i) -> UWORD { return i % 97 == 5 ? 1500 : 4; });
            for (ULONG i = 0; i < kPerPoster; i += 40) {
                if (i % 80 == 0)
                    gRegistryRouter->PostLocalMessages(&messages[i], 40);
                else
                    for (ULONG j = i; j < i + 40; ++j)
                        gRegistryRouter->PostLocalMessage(messages[j]);
            }
        });
    }
    for (std::thread& poster : posters)
        poster.join();
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return recorder.mDelivered.load() == kPosters * kPerPoster; }, 20000));
    ASSERT_TRUE(system.WaitUntilIdle());
    system.StopThreads();
    for (UWORD poster = 1; poster <= kPosters; ++poster) {
        const std::vector<ULONG>& sequence = recorder.mSequences[poster];
        ASSERT_EQ(sequence.size(), kPerPoster);
        for (ULONG i = 0; i < kPerPoster; ++i)
            ASSERT_EQ(sequence[i], i) << "poster " << poster;
    }
}

TEST(RegistryDelivery, StoppingInsideABatchLeavesTheRestQueuedInOrder)
{
    cKVNetTestSystem system(false);
    cSequenceRecorder recorder("Recorder");
    recorder.mStopAfter = 100;
    PostSequence(recorder.GetHandle(), 1, 0, 300);
    EXPECT_EQ(system.DeliverAll(), 100u) << "delivery stops after the message that switched it off";
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 200);
    gRegistryRouter->SetSyscallPollCanRun(true);
    EXPECT_EQ(system.DeliverAll(50), 50u);
    EXPECT_EQ(system.DeliverAll(), 150u);
    const std::vector<ULONG>& sequence = recorder.mSequences[1];
    ASSERT_EQ(sequence.size(), 300u);
    for (ULONG i = 0; i < 300; ++i)
        ASSERT_EQ(sequence[i], i);
}

// A handler that ends its batch lets a thread waiting for the messages-poll lock in before the
// next message; without it, the waiter waits behind the whole batch.
class cBatchEnder : public cSequenceRecorder
{
public:
    using cSequenceRecorder::cSequenceRecorder;
    void EntrypointMessage(cKVNetMessage& message) override
    {
        cSequenceRecorder::EntrypointMessage(message);
        const ULONG delivered = mDelivered;
        if (delivered == 1) {
            // A thread that wants the lock while this message holds it.
            mWaiter = std::thread([this] {
                cMessagesPollLocker locker;
                mWaiterInAfter = mDelivered.load();
            });
            // Time enough for it to be waiting on the lock this delivery holds.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (mEndBatch)
                SyscallEndDeliveryBatch();
        }
    }
    bool mEndBatch = false;
    std::thread mWaiter;
    std::atomic<ULONG> mWaiterInAfter{0};
};

TEST(RegistryDelivery, AHandlerThatEndsItsBatchLetsAWaitingThreadIn)
{
    for (const bool endBatch : {false, true}) {
        cKVNetTestSystem system(false);
        cBatchEnder ender("Ender");
        ender.mEndBatch = endBatch;
        PostSequence(ender.GetHandle(), 1, 0, 50);
        EXPECT_EQ(system.DeliverAll(), 50u);
        ender.mWaiter.join();
        if (endBatch)
            EXPECT_LT(ender.mWaiterInAfter, 50u) << "the waiter was let in before the rest";
        else
            EXPECT_EQ(ender.mWaiterInAfter, 50u) << "one batch: the waiter comes after it";
    }
}

// A handler that polls the queue itself (as a bounded wait might) gets nothing delivered inside its
// own delivery: every message still arrives once, in order, and the pool gets each back once.
class cPollingRecorder : public cSequenceRecorder
{
public:
    using cSequenceRecorder::cSequenceRecorder;
    void EntrypointMessage(cKVNetMessage& message) override
    {
        cSequenceRecorder::EntrypointMessage(message);
        mNestedDeliveries += gRegistryRouter->DeliverQueuedMessages(0);
    }
    ULONG mNestedDeliveries = 0;
};

TEST(RegistryDelivery, AHandlersOwnPollDeliversNothingTwice)
{
    cKVNetTestSystem system(false);
    cPollingRecorder recorder("Recorder");
    PostSequence(recorder.GetHandle(), 1, 0, 600);
    EXPECT_EQ(system.DeliverAll(), 600u);
    EXPECT_EQ(recorder.mNestedDeliveries, 0u);
    const std::vector<ULONG>& sequence = recorder.mSequences[1];
    ASSERT_EQ(sequence.size(), 600u);
    for (ULONG i = 0; i < 600; ++i)
        ASSERT_EQ(sequence[i], i);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
}

// Messages a connection brought in are dropped when it ends, wherever they wait in a long queue,
// once some of it has been delivered; the unit's own messages around them still arrive in order.
TEST(RegistryDelivery, AnEndedConnectionsQueuedMessagesAreDroppedAllAlongTheQueue)
{
    constexpr ULONG kPosted = 1500;
    cKVNetTestSystem system(false);
    cSequenceRecorder recorder("Recorder");
    cKVNetMessage message(4);
    message.mDestination = recorder.GetHandle();
    message.mMethod = PARAMETER_BASE;
    for (ULONG i = 0; i < kPosted; ++i) {
        message.mConnectionId = i % 2 == 0 ? 0 : 5;
        message.mSource = message.mConnectionId + 1;
        message.SetDataBufferULONG(i, 0);
        gRegistryRouter->PostLocalMessage(message);
    }
    EXPECT_EQ(system.DeliverAll(301), 301u);
    gRegistryRouter->ConnectionTerminated(5, false);
    EXPECT_EQ(system.DeliverAll(), kPosted - 301) << "the dropped ones leave the queue undelivered";
    const std::vector<ULONG>& local = recorder.mSequences[1];
    const std::vector<ULONG>& remote = recorder.mSequences[6];
    ASSERT_EQ(local.size(), kPosted / 2);
    for (ULONG i = 0; i < local.size(); ++i)
        ASSERT_EQ(local[i], 2 * i);
    ASSERT_EQ(remote.size(), 150u) << "only what was delivered before the end";
    EXPECT_EQ(remote.back(), 299u);
}

// A pool with a cap: every message it cannot take is traced, the first with the builder's state,
// read under the builder's lock while another thread queues links.
TEST(RegistryDelivery, FullPoolsTraceEveryDroppedMessageAndTheBuildersStateOnce)
{
    cKVNetTestSystem system(true);
    cRecordingNetObject source("Pool Source", 1);
    cRegistryRouter capped(10, 20);
    std::thread linker([] {
        for (int i = 0; i < 50; ++i) {
            sParameterLinkingCommand command;
            command.SetSourcePath("Pool Source");
            command.SetDestinationPath("Nowhere");
            gSystemBuilder->AddLinkCommandToList(command, false);
        }
    });
    cKVNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = 0x7777;
    message.mSource = source.GetHandle();
    message.mMethod = PARAMETER_BASE;
    for (int i = 0; i < 25; ++i)
        capped.PostLocalMessage(message);
    linker.join();
    EXPECT_EQ(capped.GetNumberOfMessagesInBuffer(), 20u);
    EXPECT_EQ(system.Log().CountErrors("Mess Pools Full"), 5);
    const std::string header = "Message Pools Full, Length: 2,  CID:0, S:" + std::to_string(source.GetHandle())
        + ", D:30583, M:4096";
    EXPECT_EQ(system.Log().CountErrors(header), 5);
    EXPECT_EQ(system.Log().CountErrors("SysBuild LinkPerformance:-  Requested: "), 1);
    // Full pools are the program's own fault, whoever's message found them full.
    {
        const cOutsideInputTraceScope fromAPeer;
        capped.PostLocalMessage(message);
    }
    EXPECT_EQ(system.Log().CountErrors("Mess Pools Full"), 6);

    // Under the trace limits a flood of drops logs a few lines and counts the rest.
    constexpr int kFlood = 200;
    ErrorTraceRateLimiter().Reset();
    ErrorTraceRateLimiter().SetLinesPerSecond(cTraceRateLimiter::kDefaultLinesPerSecond);
    const size_t floodStart = system.Log().EntryCount();
    for (int i = 0; i < kFlood; ++i)
        capped.PostLocalMessage(message);
    ReportAllSuppressedTraces(system.Log());
    ErrorTraceRateLimiter().SetLinesPerSecond(0);
    const std::vector<cRecordingEventLogger::sEntry> entries = system.Log().Entries();
    int logged = 0;
    unsigned long counted = 0;
    for (size_t i = floodStart; i < entries.size(); ++i) {
        const std::string& text = entries[i].mText;
        logged += text.find("Message Pools Full, Length: 2,") != std::string::npos ? 1 : 0;
        if (text.find("similar traces suppressed") != std::string::npos && text.find("RegistryRouter.cpp") != std::string::npos)
            counted += std::stoul(text.substr(std::strlen("ERROR: ")));
    }
    EXPECT_LE(logged, cTraceRateLimiter::kDefaultLinesPerSecond);
    EXPECT_EQ(logged + counted, static_cast<unsigned long>(kFlood)) << "every dropped message is logged or counted";
    EXPECT_EQ(capped.DiscardQueuedMessages(), 20u);
}

TEST(NetObjectHashMap, GrowsAndStillFindsEveryName)
{
    cNetObjectHashMap map;
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i)
        names.push_back("Parametric EQ, Input Channel " + std::to_string(i));
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(map.Insert(names[i].c_str(), reinterpret_cast<cNetObject*>(i + 1)));
    EXPECT_EQ(map.GetBucketCount(), 3203u) << "800 buckets, grown to 1601, then 3203";
    EXPECT_FALSE(map.Insert(names[5].c_str(), nullptr));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(map.Find(names[i].c_str()), reinterpret_cast<cNetObject*>(i + 1));
    map.Remove(names[7].c_str());
    EXPECT_EQ(map.Find(names[7].c_str()), nullptr);
    EXPECT_EQ(map.GetEntryCount(), 1999u);
    EXPECT_EQ(cNetObjectHashMap::Hash("ab"), 97u * 31 + 98);
}

} // namespace
