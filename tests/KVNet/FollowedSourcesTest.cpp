#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "KVNet/QT/NetworkConnection.h"
#include "tests/KVNet/LoopbackPeer.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// A parameter that mirrors another object's state takes its changes only from the objects the
// system builder linked to it; its other parameters take anyone's.
namespace {

using namespace LoopbackPeer;

constexpr UWORD kOneWay = PARAMETER_BASE;
constexpr UWORD kBothWays = PARAMETER_BASE + 1;
constexpr UWORD kAnyones = PARAMETER_BASE + 2;

class cFollower : public cRecordingNetObject
{
public:
    cFollower()
        : cRecordingNetObject("Follower", 3)
    {
        FollowLinkedSources(kOneWay, 2);
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsFromFollowedSource(message))
            cRecordingNetObject::EntrypointMessage(message);
    }
    // As a client does when its own lookup finds its manager.
    void Found(const cNetObject& manager) { FollowFoundObject(LOCAL_CONNECTION_ID, manager.GetHandle()); }
};

void Link(const char* source, UWORD sourceParameter, UWORD followerParameter, bool bothWays, bool remove = false)
{
    CreateAssignmentsUtility(source, sourceParameter, "Follower", followerParameter, bothWays, remove ? 1 : 0, 0);
}

// A change of the follower's parameter as if from (connectionId, source), through the queue as a
// connection or a local object posts it.
void SendAs(const cNetObject& follower, UWORD connectionId, UWORD source, UWORD method, UWORD value)
{
    PostAs(follower, method, WordBytes(value), connectionId, source);
}

std::string RefusalOf(UWORD method, UWORD connectionId, UWORD source)
{
    char text[96];
    std::snprintf(text, sizeof(text), "\"Follower\" refused 0x%X from connection %u, handle %u", unsigned(method),
                  unsigned(connectionId), unsigned(source));
    return text;
}

class FollowedSources : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cFollower mFollower;
    cRecordingNetObject mManager{"Manager", 2};
    cRecordingNetObject mStranger{"Stranger", 2};
};

TEST_F(FollowedSources, AFollowingParameterTakesOnlyItsLinkedSourceOneWayOrBoth)
{
    Link("Manager", PARAMETER_BASE, kOneWay, false);
    Link("Manager", PARAMETER_BASE + 1, kBothWays, true);
    mSystem.DeliverAll();

    using eLevel = cRecordingEventLogger::eLevel;
    struct
    {
        const char* what;
        UWORD connectionId;
        UWORD source;
        bool taken;
        // A peer's message is a plain event; one of this unit's own objects is the program's fault.
        eLevel refusal;
    } const senders[] = {
        {"the linked manager", LOCAL_CONNECTION_ID, mManager.GetHandle(), true, eLevel::Event},
        {"another local object", LOCAL_CONNECTION_ID, mStranger.GetHandle(), false, eLevel::Error},
        {"no sender", LOCAL_CONNECTION_ID, INVALID_HANDLE, false, eLevel::Error},
        {"the manager's handle on a connection", 3, mManager.GetHandle(), false, eLevel::Event},
    };
    UWORD value = 100;
    for (const auto& sender : senders) {
        for (const UWORD method : {kOneWay, kBothWays}) {
            SCOPED_TRACE(std::string(sender.what) + (method == kOneWay ? ", one way" : ", both ways"));
            const UWORD before = mFollower.Value(method - PARAMETER_BASE);
            SendAs(mFollower, sender.connectionId, sender.source, method, ++value);
            mSystem.DeliverAll();
            EXPECT_EQ(mFollower.Value(method - PARAMETER_BASE), sender.taken ? value : before);
            EXPECT_EQ(mSystem.Log().CountEntries(sender.refusal, RefusalOf(method, sender.connectionId, sender.source)),
                      sender.taken ? 0 : 1);
        }
    }

    // The manager's own informs arrive as ever, and a parameter that follows nothing takes anyone's.
    mManager.SetParameter(0, 7);
    mManager.SetParameter(1, 8);
    SendAs(mFollower, 3, mStranger.GetHandle(), kAnyones, 9);
    mSystem.DeliverAll();
    EXPECT_EQ(mFollower.Value(0), 7);
    EXPECT_EQ(mFollower.Value(1), 8);
    EXPECT_EQ(mFollower.Value(2), 9);
}

// Each link counts: one removed leaves the other source's other link, and a source that goes away
// is forgotten with its links, so that nothing sent in its name later is taken.
TEST_F(FollowedSources, ASourceIsForgottenWithItsLastLinkOrWhenItGoes)
{
    Link("Manager", PARAMETER_BASE, kOneWay, false);
    Link("Manager", PARAMETER_BASE + 1, kOneWay, false);
    Link("Stranger", PARAMETER_BASE, kBothWays, true);
    mSystem.DeliverAll();

    Link("Manager", PARAMETER_BASE, kOneWay, false, true);
    mSystem.DeliverAll();
    mManager.SetParameter(1, 5);
    mSystem.DeliverAll();
    EXPECT_EQ(mFollower.Value(0), 5) << "the second link still stands";

    Link("Manager", PARAMETER_BASE + 1, kOneWay, false, true);
    mSystem.DeliverAll();
    SendAs(mFollower, LOCAL_CONNECTION_ID, mManager.GetHandle(), kOneWay, 6);
    mSystem.DeliverAll();
    EXPECT_EQ(mFollower.Value(0), 5);

    const UWORD gone = mStranger.GetHandle();
    mStranger.Unregister();
    mSystem.DeliverAll();
    SendAs(mFollower, LOCAL_CONNECTION_ID, gone, kBothWays, 7);
    mSystem.DeliverAll();
    EXPECT_EQ(mFollower.Value(1), 0);
    EXPECT_EQ(mSystem.Log().CountErrors(RefusalOf(kBothWays, LOCAL_CONNECTION_ID, gone)), 1);
}

// The manager a client found itself answers its requests on what the client follows before any
// link is made; a manager found later takes its place.
TEST_F(FollowedSources, TheObjectAFollowerFoundCountsUntilAnotherIsFound)
{
    mFollower.Found(mManager);
    SendAs(mFollower, LOCAL_CONNECTION_ID, mManager.GetHandle(), kOneWay, 1);
    SendAs(mFollower, LOCAL_CONNECTION_ID, mManager.GetHandle(), kBothWays, 2);
    mSystem.DeliverAll();
    EXPECT_EQ(mFollower.Value(0), 1);
    EXPECT_EQ(mFollower.Value(1), 2);

    mFollower.Found(mStranger);
    SendAs(mFollower, LOCAL_CONNECTION_ID, mManager.GetHandle(), kOneWay, 3);
    SendAs(mFollower, LOCAL_CONNECTION_ID, mStranger.GetHandle(), kBothWays, 4);
    mSystem.DeliverAll();
    EXPECT_EQ(mFollower.Value(0), 1);
    EXPECT_EQ(mFollower.Value(1), 4);
}

// Over a connection: the editor follows a live rack's manager. The manager's changes come in on
// that connection and count; the same handle on another connection, another handle on the rack's,
// and anything in the manager's name once the connection has ended, even on a new connection that
// takes the old one's id, do not.
class LoopbackFollowedSources : public LoopbackUnitTest
{
protected:
    void SetUp() override
    {
        StartServer();
        ASSERT_NO_FATAL_FAILURE(ConnectClient(mRack, 1));
    }

    void Send(QTcpSocket& peer, UWORD source, UWORD value)
    {
        Write(peer, MessageFrame(0, mFollower.GetHandle(), source, kOneWay, Word(value)));
    }
    // Waits for a change sent after the test's ones, from a peer that may always send.
    void Settle(QTcpSocket& peer, UWORD marker)
    {
        Write(peer, MessageFrame(0, mFollower.GetHandle(), kRackManager, kAnyones, Word(marker)));
        ASSERT_TRUE(WaitWithEvents([&] { return mFollower.Value(2) == marker; }));
    }

    static constexpr UWORD kRackManager = 0x0123;
    QTcpSocket mRack;
    cFollower mFollower;
};

TEST_F(LoopbackFollowedSources, AManagerOnAnotherUnitIsFollowedOverItsConnectionOnly)
{
    {
        cMessagesPollLocker lock;
        Link("127.0.0.1/Rack Manager", PARAMETER_BASE, kOneWay, false);
    }
    const UWORD builder = gSystemBuilder->GetHandle();
    ASSERT_TRUE(ReadUntilEndsWith(mRack, MessageFrame(1, 0, builder, M_REG_FIND_OBJECT, Text("Rack Manager"))));
    Write(mRack, MessageFrame(0, builder, 0, M_REPLY_OK, Word(kRackManager)));
    ASSERT_TRUE(WaitWithEvents([] { return !gSystemBuilder->IsBusy(); }));

    QTcpSocket other;
    ASSERT_NO_FATAL_FAILURE(ConnectClient(other, 2, "127.0.0.2"));
    Send(mRack, kRackManager, 11);
    Send(other, kRackManager, 12);
    Send(mRack, UWORD(kRackManager + 1), 13);
    ASSERT_NO_FATAL_FAILURE(Settle(mRack, 1));
    ASSERT_NO_FATAL_FAILURE(Settle(other, 2));
    EXPECT_EQ(mFollower.Value(0), 11);

    Write(mRack, ByeFrame());
    ASSERT_TRUE(WaitWithEvents([&] { return mTable->GetNumberOfConnections() == 1; }));
    QTcpSocket again;
    ASSERT_NO_FATAL_FAILURE(ConnectClient(again, 1, "127.0.0.3"));
    Send(again, kRackManager, 14);
    ASSERT_NO_FATAL_FAILURE(Settle(again, 3));
    EXPECT_EQ(mFollower.Value(0), 11);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, RefusalOf(kOneWay, 1, kRackManager)), 1);
}

} // namespace
