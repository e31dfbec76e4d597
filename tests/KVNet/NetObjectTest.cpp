#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends the inform-list maintenance request that the system builder would send.
void SendInformListRequest(UWORD method, const cNetObject& source, UWORD sourceParameter, UWORD informConnectionId,
                           UWORD informHandle, UWORD destinationMethod, UBYTE sync = 0, UBYTE dataGram = 0)
{
    sInformListEntry entry;
    entry.mConnectionId = informConnectionId;
    entry.mHandle = informHandle;
    entry.mDestinationMethod = destinationMethod;
    entry.mSourceMethod = UWORD(PARAMETER_BASE + sourceParameter);
    entry.mDataGram = dataGram;
    entry.mSync = sync;
    cKVNetMessage request;
    MakeInformListRequest(request, method, LOCAL_CONNECTION_ID, source.GetHandle(), 0, entry);
    SyscallSendMessage(request);
}

void Link(const cNetObject& source, UWORD sourceParameter, const cNetObject& destination, UWORD destinationParameter,
          UBYTE sync = 0)
{
    SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, source, sourceParameter, 0, destination.GetHandle(),
                          UWORD(PARAMETER_BASE + destinationParameter), sync);
}

void Unlink(const cNetObject& source, UWORD sourceParameter, const cNetObject& destination, UWORD destinationParameter)
{
    SendInformListRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, source, sourceParameter, 0, destination.GetHandle(),
                          UWORD(PARAMETER_BASE + destinationParameter));
}

// A parameter change as it would arrive from another object.
void SendParameter(const cNetObject& destination, UWORD parameter, UWORD value, UWORD sourceHandle,
                   UWORD connectionId = 0)
{
    cKVNetMessage message(2);
    message.mConnectionId = connectionId;
    message.mDestination = destination.GetHandle();
    message.mSource = sourceHandle;
    message.mMethod = UWORD(PARAMETER_BASE + parameter);
    message.SetDataBufferUWORD(value, 0);
    // Delivered locally whatever connection it names, as a network connection would post it.
    gRegistryRouter->PostLocalMessage(message);
}

class NetObjectTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(NetObjectTest, LinkingTheSameTargetTwiceKeepsOneEntryAndSyncsOnce)
{
    cRecordingNetObject source("Source", 2);
    cRecordingNetObject destination("Destination", 2);
    source.SetParameter(0, 0x1234);
    Link(source, 0, destination, 1, 1);
    Link(source, 0, destination, 1, 1);
    mSystem.DeliverAll();

    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(destination.GetDeleteListCount(0, source.GetHandle()), 1);
    const auto synced = destination.ReceivedWithMethod(PARAMETER_BASE + 1);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].GetDataBufferUWORD(0), 0x1234);
    EXPECT_EQ(destination.Value(1), 0x1234);
}

TEST_F(NetObjectTest, DeleteListCountsLinksAndForgetsADeletedSource)
{
    cRecordingNetObject source("Source", 2);
    cRecordingNetObject destination("Destination", 2);
    Link(source, 0, destination, 0);
    Link(source, 1, destination, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(destination.GetDeleteListCount(0, source.GetHandle()), 2);

    Unlink(source, 1, destination, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(destination.GetDeleteListCount(0, source.GetHandle()), 1);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE + 1), 0);

    // The destination goes away: the source drops every link to it at once.
    Link(destination, 0, source, 0);
    mSystem.DeliverAll();
    EXPECT_EQ(source.GetDeleteListCount(0, destination.GetHandle()), 1);
    const UWORD destinationHandle = destination.GetHandle();
    destination.Unregister();
    mSystem.DeliverAll();
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(source.GetDeleteListCount(0, destinationHandle), 0);
}

TEST_F(NetObjectTest, ADeletedObjectTakesOnlyItsOwnLinksWithIt)
{
    cRecordingNetObject hub("Hub", 3);
    cRecordingNetObject going("Going", 3);
    cRecordingNetObject staying("Staying", 3);
    for (UWORD parameter = 0; parameter < 3; ++parameter)
        Link(hub, parameter, going, parameter);
    Link(hub, 0, going, 2);
    Link(hub, 0, staying, 0);
    Link(hub, 2, staying, 2);
    // The same handle behind connection 5 is another object, which stays linked.
    SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, hub, 2, 5, going.GetHandle(), PARAMETER_BASE);
    // A link the going object holds is dropped first, from the middle of what it holds.
    Unlink(hub, 1, going, 1);
    Link(going, 0, hub, 0);
    mSystem.DeliverAll();
    ASSERT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE), 3);
    ASSERT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE + 1), 0);
    ASSERT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE + 2), 3);
    ASSERT_EQ(hub.GetDeleteListCount(0, going.GetHandle()), 1);

    const UWORD goingHandle = going.GetHandle();
    going.Unregister();
    mSystem.DeliverAll();
    EXPECT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE + 2), 2);
    EXPECT_EQ(hub.GetDeleteListCount(0, goingHandle), 0);

    // What stays is still informed, and a new link of the same pair starts afresh.
    hub.SetParameter(0, 11);
    hub.SetParameter(2, 22);
    mSystem.DeliverAll();
    EXPECT_EQ(staying.Value(0), 11);
    EXPECT_EQ(staying.Value(2), 22);
    Link(hub, 1, staying, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);
    EXPECT_EQ(staying.GetDeleteListCount(0, hub.GetHandle()), 3);
    staying.Unregister();
    mSystem.DeliverAll();
    EXPECT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE + 1), 0);
    EXPECT_EQ(hub.GetNumberOfInformListItems(PARAMETER_BASE + 2), 1);
}

TEST_F(NetObjectTest, ChangesReachEveryLinkButTheSenderMostRecentFirst)
{
    cRecordingNetObject hub("Hub", 1);
    cRecordingNetObject first("First", 1);
    cRecordingNetObject second("Second", 1);
    cRecordingNetObject third("Third", 1);
    Link(hub, 0, first, 0);
    Link(hub, 0, second, 0);
    Link(hub, 0, third, 0);
    // The same handle as "First" but reached through connection 5 is another object.
    SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, hub, 0, 5, first.GetHandle(), PARAMETER_BASE);
    mSystem.DeliverAll();

    SendParameter(hub, 0, 77, first.GetHandle());
    mSystem.DeliverAll();
    EXPECT_TRUE(first.ReceivedWithMethod(PARAMETER_BASE).empty()) << "never echoed to its sender";
    ASSERT_EQ(second.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    ASSERT_EQ(third.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(second.Value(0), 77);
    EXPECT_EQ(second.ReceivedWithMethod(PARAMETER_BASE)[0].mSource, hub.GetHandle());

}

// Records, across objects, the order in which parameter messages arrive.
class cArrivalOrderObject : public cRecordingNetObject
{
public:
    cArrivalOrderObject(const char* name, std::vector<UWORD>& arrivals)
        : cRecordingNetObject(name, 1)
        , mArrivals(arrivals)
    {
    }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
            mArrivals.push_back(GetHandle());
        cRecordingNetObject::EntrypointMessage(message);
    }

private:
    std::vector<UWORD>& mArrivals;
};

TEST_F(NetObjectTest, TheMostRecentlyAddedLinkIsInformedFirst)
{
    std::vector<UWORD> arrivals;
    cRecordingNetObject hub("Hub", 1);
    cArrivalOrderObject first("First", arrivals);
    cArrivalOrderObject second("Second", arrivals);
    cArrivalOrderObject third("Third", arrivals);
    Link(hub, 0, first, 0);
    Link(hub, 0, second, 0);
    Link(hub, 0, third, 0);
    mSystem.DeliverAll();
    hub.SetParameter(0, 5);
    mSystem.DeliverAll();
    EXPECT_EQ(arrivals, (std::vector<UWORD>{third.GetHandle(), second.GetHandle(), first.GetHandle()}));
}

TEST_F(NetObjectTest, InformWithANonParameterMethodDoesNothing)
{
    cRecordingNetObject source("Source", 1);
    cRecordingNetObject destination("Destination", 1);
    Link(source, 0, destination, 0);
    mSystem.DeliverAll();
    cKVNetMessage command(2);
    command.mMethod = 0x100;
    command.mSource = source.GetHandle();
    source.InformOtherObjects(command);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);
}

TEST_F(NetObjectTest, OutOfRangeAndShortLinkRequestsAreRefusedWithTraces)
{
    cRecordingNetObject noParameters("No Parameters", 0);
    cRecordingNetObject destination("Destination", 1);
    Link(noParameters, 0, destination, 0);
    Unlink(noParameters, 3, destination, 0);
    mSystem.DeliverAll();
    EXPECT_EQ(mSystem.Log().CountErrors("Add Parameter out of range Object Name: \"No Parameters\" Parameter: 0, mNumberOfParameters: 0"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Remove Parameter out of range Object Name: \"No Parameters\" Parameter: 4099 Adjusted: 3"), 1);
    // Each refusal is followed by a line naming the link that was asked for.
    const std::string handle = std::to_string(destination.GetHandle());
    EXPECT_EQ(mSystem.Log().CountErrorsExactly("ConnectionId: 0, Handle: " + handle +
                                               ", DestinationMethod: 4096, SourceMethod: 4096"), 1);
    EXPECT_EQ(mSystem.Log().CountErrorsExactly("ConnectionId: 0, Handle: " + handle + ", Method: 4096"), 1);
    EXPECT_EQ(destination.GetDeleteListCount(0, noParameters.GetHandle()), 0);

    // A request cut short (from another unit, say) is not read past its end.
    cKVNetMessage shortRequest(6);
    shortRequest.mConnectionId = 0;
    shortRequest.mDestination = destination.GetHandle();
    shortRequest.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    shortRequest.SetDataBufferUWORD(0, 0);
    shortRequest.SetDataBufferUWORD(noParameters.GetHandle(), 2);
    shortRequest.SetDataBufferUWORD(PARAMETER_BASE, 4);
    SyscallSendMessage(shortRequest);
    shortRequest.mMethod = M_OBJECT_REMOVE_FROM_INFORM_LIST;
    SyscallSendMessage(shortRequest);
    mSystem.DeliverAll();
    EXPECT_EQ(destination.GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Add to inform list of \"Destination\" refused: payload length 6"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Remove from inform list of \"Destination\" refused: payload length 6"), 1);
    EXPECT_EQ(noParameters.GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_TRUE(mSystem.Log().HasError("Parameter out of range Object Name: \"No Parameters\" Parameter: 0"));
}

TEST_F(NetObjectTest, UpdateMethodsOfAPlainObjectAreAnsweredWithFailure)
{
    cRecordingNetObject requester("Requester", 0);
    cNetObject plain("Plain", 0, false, false);
    struct sCase
    {
        UWORD method;
        const char* report;
    };
    const sCase cases[] = {{M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, "NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for Plain on 15"},
                           {M_ALL_RELATIVE_UPDATE_CURRENT_STORE, "NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for Plain on 19"}};
    for (const sCase& c : cases) {
        requester.ClearReceived();
        cKVNetMessage request;
        request.mConnectionId = 0;
        request.mDestination = plain.GetHandle();
        request.mSource = requester.GetHandle();
        request.mMethod = c.method;
        SyscallSendMessage(request);
        mSystem.DeliverAll();
        const auto replies = requester.ReceivedWithMethod(M_REPLY_FAIL);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetLength(), 0);
        EXPECT_EQ(replies[0].mSource, plain.GetHandle());
        EXPECT_EQ(mSystem.Log().CountErrors(c.report), 1);
    }
    // Any other unhandled method is reported, not answered.
    cKVNetMessage request;
    request.mConnectionId = 0;
    request.mDestination = plain.GetHandle();
    request.mSource = requester.GetHandle();
    request.mMethod = M_ALL_GET_CURRENT_STORE;
    requester.ClearReceived();
    SyscallSendMessage(request);
    mSystem.DeliverAll();
    EXPECT_TRUE(requester.Received().empty());
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown Method: 11"), 1);
    plain.Unregister();
}

TEST_F(NetObjectTest, ConnectionTerminatedDropsOnlyThatConnectionsEntries)
{
    cRecordingNetObject source("Source", 1);
    SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, source, 0, 3, 40, PARAMETER_BASE);
    SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, source, 0, 4, 40, PARAMETER_BASE);
    mSystem.DeliverAll();
    ASSERT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), 2);
    gRegistryRouter->ConnectionTerminated(3, true);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    const auto terminations = source.Terminations();
    ASSERT_EQ(terminations.size(), 1u);
    EXPECT_EQ(terminations[0], std::make_pair(UWORD(3), true));
}

// Another unit decides how many links it asks for: what one connection may hold on a
// parameter is bounded, while the unit's own links are not.
TEST_F(NetObjectTest, AConnectionHoldsABoundedNumberOfLinksOnAParameter)
{
    cRecordingNetObject source("Source", 2);
    const int limit = cNetObject::kMaximumInformEntriesPerConnection;
    const std::string refusal = "Link refused: ConnectionId 5 holds " + std::to_string(limit) + " links on Parameter: 0";
    auto add = [&](UWORD parameter, UWORD connectionId, UWORD handle) {
        SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, source, parameter, connectionId, handle, PARAMETER_BASE);
    };
    for (UWORD handle = 1; handle <= UWORD(limit + 8); ++handle) {
        add(0, 5, handle);
        add(0, LOCAL_CONNECTION_ID, handle);
    }
    add(0, 6, 1);
    add(1, 5, 1);
    mSystem.DeliverAll();
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), limit + (limit + 8) + 1);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);
    EXPECT_EQ(mSystem.Log().CountErrors(refusal), 1) << "reported once, not once per refusal";

    // A removed link makes room for one more.
    SendInformListRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, source, 0, 5, 1, PARAMETER_BASE);
    add(0, 5, 1000);
    add(0, 5, 1001);
    mSystem.DeliverAll();
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), limit + (limit + 8) + 1);
    EXPECT_EQ(mSystem.Log().CountErrors(refusal), 1);

    // A connection that ends takes its links along; the next one on that id starts afresh.
    gRegistryRouter->ConnectionTerminated(5, false);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), limit + 8 + 1);
    for (UWORD handle = 1; handle <= UWORD(limit + 1); ++handle)
        add(0, 5, handle);
    mSystem.DeliverAll();
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), limit + (limit + 8) + 1);
    EXPECT_EQ(mSystem.Log().CountErrors(refusal), 2);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 2);
}

// A peer that floods one object with links floods many: its report says that the connection's
// further refusals are not reported, and none is, on any object, until the connection ends.
TEST_F(NetObjectTest, ALinkRefusalIsReportedOncePerConnectionOnWhicheverObject)
{
    cRecordingNetObject first("First", 1);
    cRecordingNetObject second("Second", 1);
    const int limit = cNetObject::kMaximumInformEntriesPerConnection;
    auto flood = [&](const cNetObject& object, UWORD connectionId) {
        for (UWORD handle = 1; handle <= UWORD(limit + 3); ++handle)
            SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, object, 0, connectionId, handle, PARAMETER_BASE);
        mSystem.DeliverAll();
    };
    flood(first, 5);
    flood(second, 5);
    flood(second, 6);
    EXPECT_EQ(mSystem.Log().CountErrors("Link refused: ConnectionId 5 holds 32 links on Parameter: 0 of Object Name: "
                                        "\"First\"; further refusals for this connection are not reported"),
              1);
    EXPECT_EQ(mSystem.Log().CountErrors("Link refused: ConnectionId 6 holds 32 links on Parameter: 0 of Object Name: "
                                        "\"Second\""),
              1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 2);
    EXPECT_EQ(second.GetNumberOfInformListItems(PARAMETER_BASE), 2 * limit);
}

// The unit's own links are not bounded, and their count no longer wraps at 65536.
TEST_F(NetObjectTest, AParameterCountsMoreThanAWordOfLocalLinks)
{
    cRecordingNetObject source("Source", 1);
    constexpr int kLinks = 70000;
    for (int i = 0; i < kLinks; ++i) {
        // Handles repeat; the destination methods tell the links apart.
        SendInformListRequest(M_OBJECT_ADD_TO_INFORM_LIST, source, 0, LOCAL_CONNECTION_ID, UWORD(1 + i % 2),
                              UWORD(PARAMETER_BASE + i / 2));
        if (i % 20000 == 0)
            mSystem.DeliverAll();
    }
    mSystem.DeliverAll();
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), kLinks);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(NetObjectTest, AnObjectDestroyedWhileRegisteredIsReportedAndTakenOut)
{
    cRecordingNetObject destination("Destination", 1);
    UWORD handle;
    {
        cNetObject forgetful("Forgetful", 1, true, false);
        handle = forgetful.GetHandle();
        Link(destination, 0, forgetful, 0);
        mSystem.DeliverAll();
        ASSERT_EQ(destination.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    }
    mSystem.DeliverAll();
    EXPECT_EQ(mSystem.Log().CountErrors("This object (Forgetful) should have been unregistered by now"), 1);
    EXPECT_EQ(gRegistryRouter->GetObject(handle), nullptr);
    EXPECT_EQ(destination.GetNumberOfInformListItems(PARAMETER_BASE), 0) << "its informers were told it is gone";
    mSystem.Tick();
    EXPECT_FALSE(mSystem.Log().HasError("scanned with no ActionTick"));
}

} // namespace
