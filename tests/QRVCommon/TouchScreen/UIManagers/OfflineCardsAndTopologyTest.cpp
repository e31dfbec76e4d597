#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <functional>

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

// The offline rack and surface of a set-up of the case's own.
class cOfflineCardsSystem : public cOfflineRackAndSurface
{
public:
    explicit cOfflineCardsSystem(const std::function<void(QSettings&)>& settings)
        : cOfflineRackAndSurface(settings)
    {
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            mRack.System().Tick();
            mRack.DeliverAll();
            QCoreApplication::processEvents();
        }
    }
    cRecordingEventLogger& Log() { return mRack.System().Log(); }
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

// The cards the offline set-up names are fitted on their unit as a live one has them: each card's
// object under its port's name, and the card ids reported per port, so the touch screen's models
// know each port's card. A port without a card stays empty.
TEST(OfflineCardsTest, TheSetUpsCardsAreFittedOnTheRackAndTheSurface)
{
    const char* const objects[] = {"MADI Set-up Option Card, 01", "Port B Plus AES Option Card, 02",
                                   "Vela Option Card Status. Option Card, 03", "Port B Plus Linx Link Option Card, 04",
                                   "Port B MADI Mk2 Status - Port 5"};
    const struct
    {
        const char* mLabel;
        QStringList mRackCards;
        QStringList mSurfaceCards;
        bool mFitted[NUMBER_OF_IO_PORTS];
        eOptionCardType mTypes[NUMBER_OF_IO_PORTS];
    } cases[] = {
        {"every port",
         {"4", "1e", "3"},
         {"1b", "1a"},
         {true, true, true, true, true},
         {OPTION_CARD_MADI, OPTION_CARD_AES_2_IN_3_OUT, OPTION_CARD_VELA, OPTION_CARD_LINX_LINK, OPTION_CARD_MADI_HX}},
        {"no card chosen", {}, {}, {}, {}},
        {"empty slots between",
         {"3f", "1e", "3f"},
         {"3f", "1a"},
         {false, true, false, false, true},
         {OPTION_CARD_NONE, OPTION_CARD_AES_2_IN_3_OUT, OPTION_CARD_NONE, OPTION_CARD_NONE, OPTION_CARD_MADI_HX}},
    };
    for (const auto& c : cases) {
        cOfflineCardsSystem system([&c](QSettings& settings) {
            settings.setValue("Setup/KorvoOptionCards", c.mRackCards);
            settings.setValue("Setup/SurfaceOptionCards", c.mSurfaceCards);
        });
        cUIOptionCardManager manager;
        system.Settle();
        for (UBYTE port = 0; port < NUMBER_OF_IO_PORTS; ++port) {
            EXPECT_EQ(gRegistryRouter->FindObjectByName(objects[port]) != nullptr, c.mFitted[port])
                << c.mLabel << ": " << objects[port];
            EXPECT_EQ(manager.GetOptionCardType(port), c.mTypes[port]) << c.mLabel << ": port " << int(port) + 1;
        }
        EXPECT_EQ(system.Log().CountErrors("scanned with no ActionTick"), 0) << c.mLabel;
    }
}

} // namespace
