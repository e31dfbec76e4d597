#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SwitchObject.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "tests/QRVCommon/TouchScreen/Patching/AudioPointTestParent.h"
#include "tests/QRVCommon/TouchScreen/Patching/SocketTestContext.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using L = cSocket;

ProxySocketKey Proxy(cSocket::eDirection direction, cSocket::eSocketLocation location, int number)
{
    return {direction, location, number};
}

RealSocketKey Real(cSocket::eDirection direction, cSocket::eSocketLocation location, int number)
{
    return {direction, location, number};
}

TEST(SocketProxyMappingTest, KeysMapBetweenTheSurfaceAndTheLinkThatCarriesIt)
{
    const struct
    {
        RealSocketKey mReal;
        eVeloxConnection mTopology;
        ProxySocketKey mProxy;
    } realToProxy[] = {
        {Real(L::Output, L::LOC_KORVO_VLX_MAIN, 14), VELOX_CONNECTION_KORVO_MAIN, Proxy(L::Output, L::LOC_SURFACE_HEADPHONES, 0)},
        {Real(L::Input, L::LOC_KORVO_VLX_MAIN, 300), VELOX_CONNECTION_KORVO_MAIN, Proxy(L::Input, L::LOC_SURFACE_USB, 0)},
        {Real(L::Input, L::LOC_KORVO_VLX_MAIN, 302), VELOX_CONNECTION_KORVO_MAIN, Proxy(L::Input, L::LOC_KORVO_VLX_MAIN, 302)},
        {Real(L::Input, L::LOC_KORVO_VLX_MAIN, 13), VELOX_CONNECTION_KORVO_MAIN, Proxy(L::Input, L::LOC_SURFACE_Q_SNAKE, 1)},
        // A card in an I/O port carries the first three blocks only.
        {Real(L::Input, L::LOC_KORVO_IO_PORT_B, 44), VELOX_CONNECTION_KORVO_IO_PORT_B, Proxy(L::Input, L::LOC_KORVO_IO_PORT_B, 44)},
        {Real(L::Output, L::LOC_KORVO_IO_PORT_A, 47), VELOX_CONNECTION_KORVO_IO_PORT_A, Proxy(L::Output, L::LOC_SURFACE_Q_SNAKE, 31)},
        {Real(L::Output, L::LOC_SURFACE_Q_SNAKE, 2), VELOX_CONNECTION_KORVO_IO_PORT_C, Proxy(L::Output, L::LOC_KORVO_IO_PORT_C, 16)},
        {Real(L::Input, L::LOC_KORVO_LOCAL, 7), VELOX_CONNECTION_KORVO_MAIN, Proxy(L::Input, L::LOC_KORVO_LOCAL, 7)},
        {Real(L::Input, L::LOC_KORVO_VLX_MAIN, 14), VELOX_CONNECTION_NONE, Proxy(L::Input, L::LOC_KORVO_VLX_MAIN, 14)},
    };
    for (const auto& c : realToProxy)
        EXPECT_EQ(cSocketProxy::MapRealToProxy(c.mReal, c.mTopology), c.mProxy) << c.mReal.mNumber;

    EXPECT_EQ(cSocketProxy::MapProxyToReal(Proxy(L::Input, L::LOC_SURFACE_Q_SNAKE, 5), VELOX_CONNECTION_KORVO_IO_PORT_B),
              Real(L::Input, L::LOC_KORVO_IO_PORT_B, 17));
    EXPECT_EQ(cSocketProxy::MapProxyToReal(Proxy(L::Output, L::LOC_SURFACE_USB, 1), VELOX_CONNECTION_KORVO_MAIN),
              Real(L::Output, L::LOC_KORVO_VLX_MAIN, 305));
    EXPECT_EQ(cSocketProxy::MapProxyToReal(Proxy(L::Output, L::LOC_KORVO_AUVO, 3), VELOX_CONNECTION_KORVO_MAIN),
              Real(L::Output, L::LOC_KORVO_AUVO, 3));
    // The link's own proxies stay on the link; only the explicit conversion splits them.
    EXPECT_EQ(cSocketProxy::MapProxyToReal(Proxy(L::Input, L::LOC_KORVO_VLX_MAIN, 5), VELOX_CONNECTION_KORVO_MAIN),
              Real(L::Input, L::LOC_KORVO_VLX_MAIN, 5));
    EXPECT_EQ(cSocketProxy::MapProxyToReal(Proxy(L::Input, L::LOC_KORVO_IO_PORT_A, 5), VELOX_CONNECTION_KORVO_IO_PORT_A),
              Real(L::Input, L::LOC_KORVO_IO_PORT_A, 5));
    EXPECT_EQ(cSocketProxy::IOPortAsLocalSurface(Proxy(L::Input, L::LOC_KORVO_VLX_MAIN, 5), L::LOC_KORVO_VLX_MAIN),
              Real(L::Input, L::LOC_SURFACE_LOCAL, 5));
}

TEST(SocketProxyMappingTest, LocationsShownFollowTheTopology)
{
    const eVeloxConnection topologies[] = {VELOX_CONNECTION_NONE, VELOX_CONNECTION_KORVO_MAIN,
                                           VELOX_CONNECTION_KORVO_IO_PORT_C};
    const struct
    {
        cSocket::eSocketLocation mLocation;
        bool mValid[3];
    } cases[] = {
        {L::LOC_SURFACE_LOCAL, {false, true, true}},     {L::LOC_SURFACE_HEADPHONES, {false, false, false}},
        {L::LOC_SURFACE_IO_PORT_A, {false, true, false}}, {L::LOC_KORVO_LOCAL, {true, true, true}},
        {L::LOC_SURFACE_USB, {false, true, false}},      {L::LOC_VIRTUAL_SOUND_CHECK, {true, true, true}},
        {L::NUMBER_OF_SOCKET_LOCATIONS, {false, false, false}},
    };
    for (const auto& c : cases) {
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(cSocketProxy::IsSocketLocationValidOnVeloxConnection(c.mLocation, topologies[t]), c.mValid[t])
                << int(c.mLocation) << " at " << int(topologies[t]);
    }
    EXPECT_FALSE(cSocketProxy::IsSocketLocationValidOnVeloxConnection(L::LOC_KORVO_LOCAL, VELOX_CONNECTION_SURFACE_CHAIN_1));
}

TEST(SocketProxyMappingTest, WhatCannotBeMappedIsTracedAndLeftAsItWas)
{
    cRecordingEventLogger logger;
    EXPECT_EQ(cSocketProxy::GetVeloxInputStartOffset(L::LOC_SURFACE_HEADPHONES), 0);
    EXPECT_EQ(cSocketProxy::GetVeloxOutputEndOffset(L::LOC_KORVO_LOCAL), 0);
    EXPECT_EQ(logger.CountErrors("Not a Velox channel"), 2);
    EXPECT_EQ(cSocketProxy::GetVeloxStartOffset(cSocket::eDirection(2), L::LOC_SURFACE_USB), 0);
    EXPECT_TRUE(logger.HasError("Invalid Direction"));

    const ProxySocketKey local = Proxy(L::Input, L::LOC_SURFACE_LOCAL, 3);
    EXPECT_EQ(cSocketProxy::MapProxyToReal(local, VELOX_CONNECTION_SURFACE_CHAIN_2), Real(L::Input, L::LOC_SURFACE_LOCAL, 3));
    EXPECT_EQ(cSocketProxy::MapRealToProxy(Real(L::Input, L::LOC_SURFACE_LOCAL, 3), VELOX_CONNECTION_SURFACE_CHAIN_1), local);
    EXPECT_EQ(logger.CountErrors("Daisy chaining Surfaces not supported"), 2);
    EXPECT_EQ(cSocketProxy::MapProxyToReal(local, eVeloxConnection(9)), Real(L::Input, L::LOC_SURFACE_LOCAL, 3));
    EXPECT_FALSE(cSocketProxy::IsSocketLocationValidOnVeloxConnection(L::LOC_KORVO_LOCAL, eVeloxConnection(7)));
    EXPECT_TRUE(logger.HasError("Invalid Velox Connection or Socket Location"));

    // A link channel past the surface's USB block maps to no surface socket.
    EXPECT_EQ(cSocketProxy::MapVeloxSocketsToSurface(Proxy(L::Input, L::LOC_KORVO_VLX_MAIN, 302)),
              Real(L::Input, L::LOC_KORVO_VLX_MAIN, 302));
    EXPECT_EQ(logger.CountErrors("Failed to map Velox socket to surface"), 1);
    const ProxySocketKey beyond = Proxy(L::Output, L::LOC_KORVO_VLX_MAIN, 306);
    EXPECT_EQ(cSocketProxy::MapVeloxSocketsToSurface(beyond), Real(L::Output, L::LOC_KORVO_VLX_MAIN, 306));
    EXPECT_TRUE(logger.HasError("Failed to map Velox socket to surface"));
}

// Every socket of the system and the proxies over them, on a messaging system of their own; the
// surface's topology arrives at the manager's driver as the surface sends it.
class SocketProxyManagerTest : public ::testing::Test
{
protected:
    SocketProxyManagerTest()
    {
        cUIManagerHolder::Instance()->SetSocketManager(mSockets.get());
        // No unit "Desk" answers here: the sockets' and the topology's links to it would have
        // every delivery try to reach it over the network. The test posts the topology itself.
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    ~SocketProxyManagerTest() override
    {
        mProxies.reset();
        cUIManagerHolder::Instance()->SetSocketManager(nullptr);
        mSockets.reset();
        cUIManagerHolder::DeleteInstance();
    }

    void PublishTopology(UBYTE topology)
    {
        PostToObject(mSystem, *mProxies->GetTopologyDriver().GetAudioObject(), PARAMETER_BASE, {topology});
        QCoreApplication::processEvents();
    }
    cSocketProxy* At(cSocket::eDirection direction, cSocket::eSocketLocation location, int number) const
    {
        return mProxies->GetSockets(direction, location)->At(number);
    }
    cSocket* Socket(cSocket::eDirection direction, cSocket::eSocketLocation location, int number) const
    {
        return mSockets->GetSocket({direction, location, number});
    }

    cKVNetTestSystem mSystem;
    cAudioSendReceivePointManager mPoints;
    // The rack's sockets claim their points from the context's point manager as they are made.
    cSocketTestContext mContext;
    bool mContextReady = (mContext.SetPointManager(&mPoints), true);
    std::unique_ptr<cSocketManager> mSockets = std::make_unique<cSocketManager>();
    std::unique_ptr<cSocketProxyManager> mProxies =
        std::make_unique<cSocketProxyManager>(mSockets.get(), VELOX_CONNECTION_NONE, nullptr);
};

TEST_F(SocketProxyManagerTest, WithoutALinkTheSurfacesProxiesAreDetachedAndTheRacksShowTheirOwn)
{
    for (cSocket::eSocketLocation location : {L::LOC_SURFACE_LOCAL, L::LOC_SURFACE_Q_SNAKE, L::LOC_SURFACE_USB}) {
        for (const auto& proxy : *mProxies->GetInputSockets(location)) {
            EXPECT_EQ(proxy->GetMappedSocket(), nullptr);
            EXPECT_EQ(proxy->GetSendPointDescription(), proxy->GetOwnSocket()->GetName());
        }
    }
    const cSocketProxy* korvo = At(L::Output, L::LOC_KORVO_LOCAL, 5);
    EXPECT_EQ(korvo->GetMappedSocket(), Socket(L::Output, L::LOC_KORVO_LOCAL, 5));
    EXPECT_EQ(mProxies->GetSockets(L::Output, L::LOC_SURFACE_HEADPHONES), nullptr);
    EXPECT_EQ(mProxies->GetInputSockets(L::LOC_KORVO_VLX_MAIN)->size(), 306);
}

TEST_F(SocketProxyManagerTest, ATopologyFromTheSurfaceRetargetsEveryProxy)
{
    QSignalSpy topologies(mProxies.get(), &cSocketProxyManager::TopologyChanged);
    PublishTopology(VELOX_CONNECTION_KORVO_IO_PORT_A);
    EXPECT_EQ(topologies.count(), 1);
    EXPECT_EQ(mProxies->GetVeloxConnection(), VELOX_CONNECTION_KORVO_IO_PORT_A);
    EXPECT_EQ(At(L::Input, L::LOC_SURFACE_LOCAL, 3)->GetMappedSocket(), Socket(L::Input, L::LOC_KORVO_IO_PORT_A, 3));
    EXPECT_EQ(At(L::Input, L::LOC_SURFACE_IO_PORT_A, 0)->GetMappedSocket(), nullptr);
    EXPECT_TRUE(mProxies->IsInvalidIOPort(L::LOC_KORVO_IO_PORT_A));
    EXPECT_FALSE(mProxies->IsInvalidIOPort(L::LOC_KORVO_IO_PORT_B));
    EXPECT_TRUE(mProxies->IsInvalidIOPort(L::LOC_SURFACE_USB));
    EXPECT_EQ(mProxies->GetProxyForSocket(Socket(L::Input, L::LOC_KORVO_IO_PORT_A, 3)), At(L::Input, L::LOC_SURFACE_LOCAL, 3));

    PublishTopology(VELOX_CONNECTION_KORVO_MAIN);
    EXPECT_EQ(At(L::Output, L::LOC_SURFACE_USB, 1)->GetMappedSocket(), Socket(L::Output, L::LOC_KORVO_VLX_MAIN, 305));
    EXPECT_EQ(At(L::Input, L::LOC_SURFACE_LOCAL, 3)->GetMappedSocket(), Socket(L::Input, L::LOC_KORVO_VLX_MAIN, 3));
    for (cSocket::eSocketLocation location : {L::LOC_SURFACE_LOCAL, L::LOC_SURFACE_IO_PORT_B, L::LOC_KORVO_AUVO}) {
        for (const auto& proxy : *mProxies->GetOutputSockets(location))
            EXPECT_TRUE(proxy->GetMappedSocket() != nullptr && proxy->IsConsistent()) << int(location);
    }
    EXPECT_EQ(topologies.count(), 2);
}

// The topology's switch starts at the topology the proxies were made with: a surface that then
// reports no link is a change, and its proxies let their sockets go.
TEST_F(SocketProxyManagerTest, AManagerMadeOnALinkFollowsTheSurfaceBackToNone)
{
    mProxies.reset();
    mProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), VELOX_CONNECTION_KORVO_MAIN, nullptr);
    const cNetObject* driver = gRegistryRouter->FindObjectByName("SocketProxyManager Velox driver");
    ASSERT_EQ(driver, mProxies->GetTopologyDriver().GetAudioObject());
    EXPECT_TRUE(driver->IsTickScanned());
    EXPECT_EQ(At(L::Input, L::LOC_SURFACE_LOCAL, 3)->GetMappedSocket(), Socket(L::Input, L::LOC_KORVO_VLX_MAIN, 3));

    QSignalSpy topologies(mProxies.get(), &cSocketProxyManager::TopologyChanged);
    PublishTopology(VELOX_CONNECTION_NONE);
    EXPECT_EQ(topologies.count(), 1);
    EXPECT_EQ(mProxies->GetVeloxConnection(), VELOX_CONNECTION_NONE);
    EXPECT_EQ(At(L::Input, L::LOC_SURFACE_LOCAL, 3)->GetMappedSocket(), nullptr);
}

// The topology switch rests: the surface's value reaches the proxies from its message alone, and
// the switch still answers a new link with the value it holds.
TEST_F(SocketProxyManagerTest, TheTopologySwitchRestsAndStillFollowsTheSurface)
{
    const cNetObject& topology = *mProxies->GetTopologyDriver().GetAudioObject();
    mSystem.Tick(2);
    EXPECT_TRUE(topology.IsRestingFromTicks());
    PublishTopology(VELOX_CONNECTION_KORVO_IO_PORT_A);
    EXPECT_EQ(mProxies->GetVeloxConnection(), VELOX_CONNECTION_KORVO_IO_PORT_A);
    mSystem.Tick();
    EXPECT_TRUE(topology.IsRestingFromTicks());
    cRecordingNetObject reader("Topology Reader", 1);
    AddListener(mSystem, topology, PARAMETER_BASE, reader, PARAMETER_BASE, true);
    ASSERT_EQ(reader.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(reader.ReceivedWithMethod(PARAMETER_BASE)[0]),
              std::vector<UBYTE>{UBYTE(VELOX_CONNECTION_KORVO_IO_PORT_A)});
}

TEST_F(SocketProxyManagerTest, ChainedSurfacesAndUnknownTopologiesAreTraced)
{
    PublishTopology(VELOX_CONNECTION_KORVO_MAIN);
    cRecordingEventLogger logger;
    PublishTopology(9);
    EXPECT_TRUE(logger.HasError("Invalid Velox Connection or Socket Location"));
    EXPECT_EQ(mProxies->GetVeloxConnection(), eVeloxConnection(9)) << "applied as published";
    EXPECT_EQ(At(L::Input, L::LOC_SURFACE_LOCAL, 0)->GetMappedSocket(), nullptr);
    EXPECT_EQ(At(L::Input, L::LOC_KORVO_LOCAL, 0)->GetMappedSocket(), nullptr);

    PublishTopology(VELOX_CONNECTION_KORVO_MAIN);
    EXPECT_NE(At(L::Input, L::LOC_SURFACE_LOCAL, 0)->GetMappedSocket(), nullptr) << "and left again";

    PublishTopology(VELOX_CONNECTION_SURFACE_CHAIN_1);
    EXPECT_TRUE(logger.HasError("Daisy chaining Surfaces not supported"));
    EXPECT_EQ(At(L::Input, L::LOC_SURFACE_LOCAL, 0)->GetMappedSocket(), nullptr);
}

// Channels find their sockets' proxies through the context for as long as the manager lives:
// a rack's local input shows its own preamp, an output none.
TEST_F(SocketProxyManagerTest, TheContextAnswersChannelsWithTheProxiesWhileTheManagerLives)
{
    cSocketProxyLookup* lookup = mContext.GetProxyLookup();
    ASSERT_EQ(lookup, mProxies.get());
    QObject* input = lookup->ProxyForSocket(Socket(L::Input, L::LOC_KORVO_LOCAL, 3));
    ASSERT_EQ(input, At(L::Input, L::LOC_KORVO_LOCAL, 3));
    EXPECT_TRUE(lookup->ProxyHasPreamp(input));
    EXPECT_STREQ(lookup->ProxyPreampName(input), "Rack/StageBox Analogue Input, Number 04");
    QObject* output = lookup->ProxyForSocket(Socket(L::Output, L::LOC_KORVO_LOCAL, 3));
    EXPECT_FALSE(lookup->ProxyHasPreamp(output));
    EXPECT_EQ(lookup->ProxyPreampName(output), nullptr);
    EXPECT_EQ(lookup->ProxyForSocket(nullptr), nullptr);

    mProxies.reset();
    EXPECT_EQ(mContext.GetProxyLookup(), nullptr);
}

// A manager over no sockets, as readers get before the UI has made its own, shows none and follows
// no topology; the channels keep finding their proxies through the real manager meanwhile and
// after it goes.
TEST_F(SocketProxyManagerTest, AManagerOverNoSocketsShowsNoneAndLeavesTheLookupAlone)
{
    auto none = std::make_unique<cSocketProxyManager>(cSocketProxyManager::sNoSockets{});
    EXPECT_FALSE(none->HasSockets());
    EXPECT_TRUE(mProxies->HasSockets());
    EXPECT_EQ(mContext.GetProxyLookup(), mProxies.get());
    EXPECT_EQ(none->GetVeloxConnection(), VELOX_CONNECTION_NONE);
    for (cSocket::eSocketLocation location : {L::LOC_SURFACE_LOCAL, L::LOC_KORVO_Q_SNAKE_12, L::LOC_KORVO_VLX_MAIN}) {
        EXPECT_EQ(none->GetInputSockets(location), nullptr) << int(location);
        EXPECT_EQ(none->GetOutputSockets(location), nullptr) << int(location);
    }
    EXPECT_EQ(none->GetProxyForSocket(Socket(L::Input, L::LOC_KORVO_LOCAL, 3)), nullptr);
    QSignalSpy topologies(none.get(), &cSocketProxyManager::TopologyChanged);
    none->NewTopology();
    EXPECT_EQ(topologies.count(), 0);

    none.reset();
    EXPECT_EQ(mContext.GetProxyLookup(), mProxies.get());
    EXPECT_EQ(mContext.GetProxyLookup()->ProxyForSocket(Socket(L::Input, L::LOC_KORVO_LOCAL, 3)),
              At(L::Input, L::LOC_KORVO_LOCAL, 3));
}

// A proxy moving to the socket it has re-emits nothing but makes its texts again; one losing its
// socket goes quiet and reads neutral values.
TEST_F(SocketProxyManagerTest, TheSameTopologyRefreshesTextsAndADetachedProxyIsSilent)
{
    PublishTopology(VELOX_CONNECTION_KORVO_MAIN);
    cSocketProxy* proxy = At(L::Output, L::LOC_SURFACE_Q_SNAKE, 4);
    QSignalSpy exists(proxy, &cSocketProxy::ExistsChanged);
    QSignalSpy texts(proxy, &cSocketProxy::AssignmentsDescriptionChanged);
    proxy->TopologyChanged(VELOX_CONNECTION_KORVO_MAIN);
    EXPECT_EQ(exists.count(), 0);
    EXPECT_EQ(texts.count(), 1);

    QSignalSpy slot(proxy, &cSocketProxy::SlotTypeChanged);
    PublishTopology(VELOX_CONNECTION_NONE);
    EXPECT_EQ(proxy->GetMappedSocket(), nullptr);
    EXPECT_EQ(exists.count() + slot.count(), 0);
    EXPECT_EQ(proxy->SlotType(), cSocket::QSnakeEmptySlot);
    EXPECT_FALSE(proxy->Assigned());
    proxy->setSlotType(cSocket::QSnakeInputSlot);
    EXPECT_EQ(slot.count(), 0) << "a setter of the mapped socket does nothing while detached";
}

// A surface input carried by the main link lists every target its link channel feeds, the
// unowned one marked, and a surface output is patched through the link socket carrying it.
TEST_F(SocketProxyManagerTest, AProxyShowsAndPatchesTheSocketCarryingIt)
{
    PublishTopology(VELOX_CONNECTION_KORVO_MAIN);
    cSocketProxy* input = At(L::Input, L::LOC_SURFACE_LOCAL, 2);
    const cAudioSendPoint* source = input->GetMappedSocket()->GetSendPoint();
    std::vector<std::string> log;
    cTestAudioPointParent channel(AUDIO_POINT_PARENT_CHANNEL, log);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 0, &mPoints, false);
    const auto feed = [&](eAudioTargetType type, UWORD number) {
        return mPoints.CreateTaskSetTargetToHaveSource(type, number, source->GetSourceType(), source->GetSourceNumber());
    };
    mPoints.PerformTasks({feed(INPUT_CHANNEL_TARGET, 0), feed(INPUT_CHANNEL_TARGET, 1),
                          feed(INPUT_CHANNEL_VIRTUAL_TARGET, 0)});
    QCoreApplication::processEvents();
    EXPECT_EQ(input->AssignmentsDescription(), mPoints.GetReceivePoint(INPUT_CHANNEL_TARGET, 0)->GetDescription() + "\n"
                                                   + mPoints.GetReceivePoint(INPUT_CHANNEL_TARGET, 1)->GetDescription()
                                                   + " (Unavailable)\n");

    cSocketProxy* output = At(L::Output, L::LOC_SURFACE_LOCAL, 1);
    QList<sASRPMTask> tasks;
    output->AddSetOutputSourceTask(mPoints.GetSendPoint(source->GetSourceType(), source->GetSourceNumber()), tasks);
    ASSERT_EQ(tasks.size(), 1);
    mPoints.PerformTasks(tasks);
    QCoreApplication::processEvents();
    EXPECT_TRUE(output->Assigned());
    EXPECT_TRUE(Socket(L::Output, L::LOC_KORVO_VLX_MAIN, 1)->Assigned());

    PublishTopology(VELOX_CONNECTION_NONE);
    tasks.clear();
    output->AddSetOutputSourceTask(mPoints.GetDefaultSendPoint(), tasks);
    EXPECT_TRUE(tasks.isEmpty()) << "nothing to patch while detached";
}

} // namespace
