#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVQtGUIComponents/UIPointTextSource.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The program's start: the holder makes the name and colour client, then the point manager,
// whose points read their words, names and topology through the installed source.
class UIPointTextSourceTest : public ::testing::Test
{
protected:
    UIPointTextSourceTest()
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        cProjectUIUtility::Init();
        cUINameColourManager::InstallInUIManagerHolder();
        cUIPointTextSource::Install();
        Holder().InitialEnquiryComplete();
        mSystem.DeliverAll();
    }
    ~UIPointTextSourceTest() override
    {
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetNameColourManagerMaker(nullptr);
        cPointTextSource::Install(nullptr);
        cProjectUIUtility::CleanUp();
        cDiscovery::DeleteInstance();
    }

    static cUIManagerHolder& Holder() { return *cUIManagerHolder::Instance(); }
    static cAudioSendReceivePointManager& Points() { return *Holder().GetAudioSendReceivePointManager(); }

    cKVNetTestSystem mSystem;
};

TEST_F(UIPointTextSourceTest, PointsFollowTheClientsNames)
{
    ASSERT_NE(Holder().GetNameColourManager(), nullptr);
    cAudioReceivePoint* input1 = Points().GetReceivePoint(INPUT_CHANNEL_TARGET, 0);
    Holder().GetNameColourManager()->SetName({CST_INPUT, 0}, QStringLiteral("Kick"));
    EXPECT_EQ(input1->GetDescription(), QStringLiteral("Input Channel Source, Kick "));
    EXPECT_EQ(Points().GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 0)->GetParentBasedName(), QStringLiteral("Direct Out - Kick"));

    // Before the surface publishes a topology, every one counts as met.
    EXPECT_EQ(Points().GetReceivePoint(IO_PORT_1_OUTPUT_TARGET, 0)->GetDescription(),
              QStringLiteral("Surface Output, 1"));
}

TEST_F(UIPointTextSourceTest, TheSurfacesTopologyRenamesTheLinkPointsAndSocketsNameTheirPoints)
{
    // The holder's own sockets and proxies, made at its start.
    cSocketManager* sockets = Holder().GetSocketManager();
    cSocketProxyManager* proxies = Holder().GetSocketProxyManager();
    ASSERT_NE(sockets, nullptr);
    ASSERT_NE(proxies, nullptr);
    const auto publish = [&](eVeloxConnection topology) {
        PostToObject(mSystem, *proxies->GetTopologyDriver().GetAudioObject(), PARAMETER_BASE, {UBYTE(topology)});
        QCoreApplication::processEvents();
    };
    const cAudioReceivePoint* headphone = Points().GetReceivePoint(VELOX_OUTPUT_TARGET, 14);
    const cAudioReceivePoint* port1Output1 = Points().GetReceivePoint(IO_PORT_1_OUTPUT_TARGET, 0);
    const cAudioSendPoint* veloxInput1 = Points().GetSendPoint(SOURCE_VELOX_INPUT, 0);

    publish(VELOX_CONNECTION_KORVO_MAIN);
    EXPECT_EQ(headphone->GetDescription(), QStringLiteral("Surface Headphone Output 1"));
    EXPECT_EQ(headphone->GetShortDescription(), QStringLiteral("Headphone 1"));
    EXPECT_EQ(veloxInput1->GetDescription(), QStringLiteral("Surface Input 1"));
    EXPECT_EQ(port1Output1->GetDescription(), QStringLiteral("Korvo I/O Port 1, Output 1"));

    publish(VELOX_CONNECTION_KORVO_IO_PORT_A);
    EXPECT_EQ(port1Output1->GetDescription(), QStringLiteral("Surface Output, 1"));
    EXPECT_EQ(headphone->GetDescription(), QStringLiteral("Main Velox 15"));
    EXPECT_EQ(headphone->GetShortDescription(), QStringLiteral("Main Velox 15"));
    EXPECT_EQ(veloxInput1->GetDescription(), QStringLiteral("Main Velox, 1"));

    // A socket's points are named after it by their owner.
    const cSocket* korvoOutput3 = sockets->GetSocket({cSocket::Output, cSocket::LOC_KORVO_LOCAL, 2});
    ASSERT_NE(korvoOutput3, nullptr);
    EXPECT_EQ(Points().GetReceivePoint(KORVO_OUTPUT_TARGET, 2)->GetParentBasedName(), korvoOutput3->GetName());

}

} // namespace
