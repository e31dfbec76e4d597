#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The card discovery objects and the link topology of the offline rack and surface, as the touch
// screen's models follow them.
class OfflineCardsAndTopologyTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            mRack.System().Tick();
            mRack.DeliverAll();
            QCoreApplication::processEvents();
        }
    }
};

// Both units' card discovery objects report their slots as soon as the manager is linked to them:
// the rack's three ports and the surface's two all get their card objects.
TEST_F(OfflineCardsAndTopologyTest, TheRacksAndTheSurfacesReportsMakeEveryPortsCard)
{
    cUIOptionCardManager manager;
    Settle();
    for (UBYTE port = 0; port < NUMBER_OF_IO_PORTS; ++port)
        EXPECT_NE(manager.GetOptionCard(port), nullptr) << int(port);
}

// The surface publishing another far end moves every proxy of the surface's sockets onto the
// rack socket that now carries it.
TEST_F(OfflineCardsAndTopologyTest, TheSurfacesLinkTopologyRetargetsEveryProxy)
{
    cSocketManager sockets;
    cSocketProxyManager proxies(&sockets, VELOX_CONNECTION_NONE, nullptr);
    Settle();
    EXPECT_EQ(proxies.GetVeloxConnection(), mSurface->GetChannelMapperDiscovery()->GetFarEnd()) << "synchronised";
    ASSERT_NE(proxies.GetVeloxConnection(), VELOX_CONNECTION_KORVO_IO_PORT_A);
    const cSocketProxy* local = proxies.GetInputSockets(cSocket::LOC_SURFACE_LOCAL)->At(3);

    mSurface->GetChannelMapperDiscovery()->FarEndVeloxIdChanged(VELOX_CONNECTION_KORVO_IO_PORT_A);
    Settle();
    EXPECT_EQ(proxies.GetVeloxConnection(), VELOX_CONNECTION_KORVO_IO_PORT_A);
    EXPECT_EQ(local->GetMappedSocket(), sockets.GetSocket({cSocket::Input, cSocket::LOC_KORVO_IO_PORT_A, 3}));
    for (const auto& proxy : *proxies.GetOutputSockets(cSocket::LOC_SURFACE_Q_SNAKE))
        EXPECT_EQ(proxy->GetMappedSocket()->GetLocation(), cSocket::LOC_KORVO_IO_PORT_A);
}

} // namespace
