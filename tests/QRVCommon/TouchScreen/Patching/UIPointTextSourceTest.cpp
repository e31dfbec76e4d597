#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVQtGUIComponents/UIPointTextSource.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/support/KVNetTestSystem.h"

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

TEST_F(UIPointTextSourceTest, PointsFollowTheClientsNamesAndTheProxyManagersTopology)
{
    ASSERT_NE(Holder().GetNameColourManager(), nullptr);
    cAudioReceivePoint* input1 = Points().GetReceivePoint(INPUT_CHANNEL_TARGET, 0);
    Holder().GetNameColourManager()->SetName({CST_INPUT, 0}, QStringLiteral("Kick"));
    EXPECT_EQ(input1->GetDescription(), QStringLiteral("Input Channel Source, Kick "));
    EXPECT_EQ(Points().GetSendPoint(SOURCE_DIRECT_OUT, 0)->GetParentBasedName(), QStringLiteral("Direct Out - Kick"));

    // Without a proxy manager every topology counts as met; with one its topology holds.
    cAudioReceivePoint* port1Output1 = Points().GetReceivePoint(IO_PORT_1_OUTPUT_TARGET, 0);
    EXPECT_EQ(port1Output1->GetDescription(), QStringLiteral("Surface Output, 1"));
    cSocketProxyManager proxies;
    Holder().SetSocketProxyManager(&proxies);
    port1Output1->UpdateDescription();
    EXPECT_EQ(port1Output1->GetDescription(), QStringLiteral("Korvo I/O Port 1, Output 1"));
    Holder().SetSocketProxyManager(nullptr);
}

} // namespace
