#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"

#include <QSignalSpy>

#include <vector>

#include <gtest/gtest.h>

namespace {

class cChannelProxyTest : public cChannelModelTest
{
protected:
    static std::vector<cChannelProxy*> Proxies(const cChannelProxyList& list)
    {
        return std::vector<cChannelProxy*>(list.constBegin(), list.constEnd());
    }
    // The rack's configuration changes; the channels take it first, then the proxies, as the
    // holder orders it.
    void Reconfigure(cChannelManager& channels, cChannelProxyManager& proxies, const sMixerConfigurationSettings& mixer)
    {
        StoreRackConfiguration(mixer, {});
        channels.NewMixerConfiguration(mixer, {}, false);
        proxies.NewMixerConfiguration(mixer);
    }
};

TEST_F(cChannelProxyTest, ListsFollowTheConfigurationKeepingTheirProxies)
{
    cChannelManager& channels = Manager(TestMixer(4, 2, 4, 2), {});
    cChannelProxyManager proxies(&channels, TestMixer(4, 2, 4, 2));
    const std::vector<cChannelProxy*> four = Proxies(proxies.GetProxies(CST_MONO_GROUP));
    ASSERT_EQ(four.size(), 4u);
    QSignalSpy deleted(four[3], &QObject::destroyed);

    Reconfigure(channels, proxies, TestMixer(6, 2, 4, 2));
    const std::vector<cChannelProxy*> six = Proxies(proxies.GetProxies(CST_MONO_GROUP));
    ASSERT_EQ(six.size(), 6u);
    EXPECT_TRUE(std::equal(four.begin(), four.end(), six.begin()));
    EXPECT_EQ(six[5]->GetChannel(), channels.GetChannel(CST_MONO_GROUP, 5));

    Reconfigure(channels, proxies, TestMixer(2, 2, 4, 2));
    EXPECT_EQ(Proxies(proxies.GetProxies(CST_MONO_GROUP)), std::vector<cChannelProxy*>(four.begin(), four.begin() + 2));
    EXPECT_EQ(deleted.count(), 1);
}

TEST_F(cChannelProxyTest, ProxiesPointAtTheChannelOfTheirKey)
{
    cChannelManager& channels = Manager(TestMixer(4, 2, 4, 2), {});
    cChannelProxyManager proxies(&channels, TestMixer(4, 2, 4, 2));

    const std::vector<cChannelProxy*> returns = Proxies(proxies.GetProxies(CST_FX_RETURN));
    ASSERT_EQ(returns.size(), 16u);
    for (size_t i = 0; i < returns.size(); ++i)
        EXPECT_EQ(returns[i]->GetChannel(), channels.GetAllFXReturnChannels()[int(2 * i)]);
    EXPECT_EQ(Proxies(proxies.GetProxies(CST_INPUT)).size(), 128u);
    EXPECT_EQ(Proxies(proxies.GetProxies(CST_MONO_WEDGE)).size(), 0u);
    EXPECT_EQ(Proxies(proxies.GetProxies(CST_UNUSED)).size(), 0u);

    cChannelProxy* input = proxies.GetProxies(CST_INPUT).At(0);
    cChannelProxy* group = proxies.GetProxies(CST_MONO_GROUP).At(2);
    const QString inputName = input->GetConsistentUniqueName();
    const QString groupName = group->GetConsistentUniqueName();
    EXPECT_EQ(inputName, "Input 0");
    EXPECT_EQ(groupName, "Mono Group 2");

    // Two more stereo groups move mono group 3 to another bus; the proxy follows and tells.
    cChannel* before = group->GetChannel();
    QSignalSpy names(group, &cChannelProxy::nameChanged);
    QSignalSpy points(group, &cChannelProxy::ReceivePointUpdated);
    Reconfigure(channels, proxies, TestMixer(4, 4, 4, 2));
    EXPECT_EQ(group->GetChannel(), before) << "mono groups come first: same bus";
    EXPECT_EQ(names.count(), 0) << "re-targeting to the same channel tells nothing";
    Reconfigure(channels, proxies, TestMixer(6, 2, 4, 2));
    EXPECT_EQ(group->GetChannel(), before);

    cChannelProxy* stereo = proxies.GetProxies(CST_STEREO_GROUP).At(1);
    cChannel* stereoBefore = stereo->GetChannel();
    QSignalSpy stereoNames(stereo, &cChannelProxy::nameChanged);
    Reconfigure(channels, proxies, TestMixer(8, 2, 4, 2));
    EXPECT_NE(stereo->GetChannel(), stereoBefore);
    EXPECT_EQ(stereo->GetChannel()->GetChannelStripKey(), (sChannelStripKey{CST_STEREO_GROUP, 1}));
    ASSERT_GE(stereoNames.count(), 1);
    EXPECT_EQ(stereoNames.back()[0].toString(), stereo->name());
    EXPECT_TRUE(stereo->IsConsistent());
    EXPECT_EQ(input->GetConsistentUniqueName(), inputName);
    EXPECT_EQ(group->GetConsistentUniqueName(), groupName);

    // A patch change on either leg of a stereo mix reaches its proxy.
    QSignalSpy stereoPoints(stereo, &cChannelProxy::ReceivePointUpdated);
    Q_EMIT stereo->GetChannel()->GetPairedChannel()->ReceivePointUpdated(stereo->GetChannel()->GetPairedChannel());
    EXPECT_EQ(stereoPoints.count(), 1);
    Q_EMIT stereoBefore->ReceivePointUpdated(stereoBefore);
    EXPECT_EQ(stereoPoints.count(), 1) << "the old channel no longer reaches it";
}

TEST_F(cChannelProxyTest, MainProxyWithoutItsStripHasNoChannel)
{
    cChannelManager& channels = Manager(TestMixer(4, 2, 4, 2), {});
    cChannelProxyManager proxies(&channels, TestMixer(4, 2, 4, 2));
    const cChannelProxyList& mains = proxies.GetProxies(CST_MAIN);
    ASSERT_GE(mains.Count(), 2);
    // The stereo main's right leg is main 1's bus, but that channel carries main 0.
    EXPECT_TRUE(mains.At(0)->IsValid());
    EXPECT_FALSE(mains.At(1)->IsValid());
    EXPECT_EQ(mains.At(1)->name(), QString());
}

// Views that list strips fall back to numbered rows on a manager that can never reach a channel.
TEST_F(cChannelProxyTest, OnlyAManagerOverAChannelModelSaysItHasOne)
{
    cChannelManager& channels = Manager(TestMixer(4, 2, 4, 2), {});
    const cChannelProxyManager proxies(&channels, TestMixer(4, 2, 4, 2));
    const cChannelProxyManager noChannelModel(nullptr, TestMixer(4, 2, 4, 2));
    EXPECT_TRUE(proxies.HasChannelModel());
    EXPECT_FALSE(noChannelModel.HasChannelModel());
    EXPECT_EQ(noChannelModel.GetProxies(CST_INPUT).At(0)->GetChannel(), nullptr);
}

TEST_F(cChannelProxyTest, ConfigurationAskingBeyondCapacityIsClamped)
{
    cChannelManager& channels = Manager(TestMixer(4, 2, 4, 2), {});
    sMixerConfigurationSettings tooMany = TestMixer(4, 2, 40, 2);
    cChannelProxyManager proxies(&channels, tooMany);
    EXPECT_EQ(proxies.GetProxies(CST_MONO_FX_SEND).Count(), 16);
    EXPECT_TRUE(mLog.HasError("40 proxies of channel type 6 asked, 16 kept"));
}

} // namespace
