#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/TouchScreen/Forms/Routing/RoutingViewSuite.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kRackList = "Follow Pan Settings";

// The offline rack's mixer configuration has no stereo mix to list, and the rack keeps any list it
// is given: every case starts with it holding the first two auxes, neither following.
const std::vector<UBYTE> kSeedList = {CST_MONO_AUX, 0, 0, 0, CST_MONO_AUX, 1, 0, 0};

// The follow-pan settings of a routing view on the offline rack, shown so that it follows the
// selected channel. Every case gives the rack back the list it found.
class FollowPanSettingsTest : public cRoutingViewSuite
{
protected:
    FollowPanSettingsTest()
    {
        mRackFound = RackParameter(kRackList, cUIFollowPanSettings::kSettingsParameter);
        ToRack(kSeedList);
        mHost = std::make_unique<QWidget>();
        mHost->resize(790, 600);
        mModel = new cRoutingQuickWidget(Screen(), mHost.get());
        mHost->show();
        SettleAll();
        mRackBefore = RackParameter(kRackList, cUIFollowPanSettings::kSettingsParameter);
    }
    ~FollowPanSettingsTest() override
    {
        ToRack(mRackFound);
        mModel->hide();
        Select(Channel(CST_INPUT, 0));
        SettleAll();
        mHost.reset();
        SettleAll();
    }
    // The shown view takes the selection as its current channel.
    static void MakeCurrent(cChannel* channel)
    {
        Select(channel);
        SettleAll();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static void ToRack(const std::vector<UBYTE>& list)
    {
        PostToObject(System().Rack().System(), *RackObject(kRackList), cUIFollowPanSettings::kSettingsParameter, list);
        SettleAll();
    }
    void ToMirror(const std::vector<UBYTE>& bytes)
    {
        PostToObject(System().Rack().System(), *mModel->FollowPanNetObject(), cUIFollowPanSettings::kSettingsParameter,
                     bytes);
        SettleAll();
    }
    cFollowPanSetting* Item(int index) const { return mModel->FollowPanItems()->at(index); }
    int Items() const { return mModel->FollowPanItems()->size(); }

    std::unique_ptr<QWidget> mHost;
    cRoutingQuickWidget* mModel = nullptr;
    std::vector<UBYTE> mRackFound;
    std::vector<UBYTE> mRackBefore;
};

TEST_F(FollowPanSettingsTest, ShowsTheRacksListAndAppliesTheEditsToIt)
{
    ASSERT_EQ(mRackBefore, kSeedList);
    ASSERT_EQ(Items(), int(mRackBefore.size() / 4));
    const cChannel* first = Channel(eChannelStripType(mRackBefore[0]), mRackBefore[1]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Item(0)->channelName(), first->GetName());
    EXPECT_EQ(Item(0)->channelTypeName(), first->GetChannelTypeShortName() + " " + first->GetChannelNumberString());
    EXPECT_EQ(Item(0)->channelColor(), first->GetQColour());
    EXPECT_FALSE(Item(0)->follow());

    Item(0)->setFollow(true);
    Item(1)->setInvert(true);
    EXPECT_EQ(RackParameter(kRackList, 0x1000), mRackBefore) << "edits stay on the screen until applied";
    QSignalSpy updated(mModel, &cRoutingQuickWidget::followPanSettingsUpdated);
    mModel->followPanSettingsApply();
    SettleAll();

    std::vector<UBYTE> expected = mRackBefore;
    expected[2] = 1;
    expected[7] = 1;
    EXPECT_EQ(RackParameter(kRackList, 0x1000), expected);
    EXPECT_FALSE(mModel->followPanSettingsDirty());
    EXPECT_GE(updated.count(), 1);
    EXPECT_TRUE(Item(0)->follow()) << "the rack's answer rebuilds the items with the applied list";
}

TEST_F(FollowPanSettingsTest, DirtyAndDestructiveFollowWhatApplyingWouldChange)
{
    ASSERT_GE(Items(), 2);
    struct sCase
    {
        const char* mWhat;
        bool mBaselineFollow;
        bool mFollow;
        bool mInvert;
        bool mDirty;
        bool mDestructive;
    };
    const sCase cases[] = {
        {"follow turned on", false, true, false, true, true},
        {"invert of a mix that does not follow", false, false, true, true, false},
        {"follow turned off", true, false, false, true, false},
        {"invert of a following mix", true, true, true, true, true},
        {"nothing changed", true, true, false, false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        std::vector<UBYTE> list = mRackBefore;
        list[2] = c.mBaselineFollow ? 1 : 0;
        list[3] = 0;
        ToMirror(list);
        ASSERT_FALSE(mModel->followPanSettingsDirty());
        Item(0)->setFollow(c.mFollow);
        Item(0)->setInvert(c.mInvert);
        EXPECT_EQ(mModel->followPanSettingsDirty(), c.mDirty);
        EXPECT_EQ(mModel->followPanSettingsDestructiveChange(), c.mDestructive);
        mModel->followPanSettingsDiscard();
        EXPECT_FALSE(mModel->followPanSettingsDirty());
        EXPECT_EQ(Item(0)->follow(), c.mBaselineFollow);
        EXPECT_FALSE(Item(0)->invert());
    }

    Item(1)->setInvert(true);
    Item(1)->setInvert(false);
    EXPECT_FALSE(mModel->followPanSettingsDirty()) << "toggling twice is clean again";
}

TEST_F(FollowPanSettingsTest, SetAllOffersOnUntilEveryMixIsOn)
{
    ToMirror(mRackBefore);
    EXPECT_TRUE(mModel->followPanSettingsAllFollowOnState());
    EXPECT_TRUE(mModel->followPanSettingsAllInvertOnState());
    mModel->followPanSettingsToggleAllFollow();
    for (int i = 0; i < Items(); ++i)
        EXPECT_TRUE(Item(i)->follow()) << i;
    EXPECT_FALSE(mModel->followPanSettingsAllFollowOnState());
    EXPECT_TRUE(mModel->followPanSettingsDestructiveChange());
    mModel->followPanSettingsToggleAllFollow();
    EXPECT_FALSE(mModel->followPanSettingsDirty());

    ToMirror({});
    EXPECT_EQ(Items(), 0);
    EXPECT_FALSE(mModel->followPanSettingsAllFollowOnState()) << "an empty list offers Off";
    EXPECT_FALSE(mModel->followPanSettingsAllInvertOnState());
}

TEST_F(FollowPanSettingsTest, ANewListFromTheRackReplacesUnappliedEdits)
{
    Item(0)->setFollow(true);
    ASSERT_TRUE(mModel->followPanSettingsDirty());
    QSignalSpy dirty(mModel, &cRoutingQuickWidget::followPanSettingsDirtyChanged);
    std::vector<UBYTE> list = mRackBefore;
    list[3] = 1;
    ToMirror(list);
    EXPECT_FALSE(mModel->followPanSettingsDirty());
    ASSERT_EQ(dirty.count(), 1);
    EXPECT_FALSE(Item(0)->follow());
    EXPECT_TRUE(Item(0)->invert());
}

TEST_F(FollowPanSettingsTest, RefusesBadListsAndSkipsUnknownStripTypes)
{
    ToMirror(mRackBefore);
    const int before = Items();
    QSignalSpy changed(mModel->FollowPanNetObject(), &cUIFollowPanSettings::SettingsChangedViaKVNetMessage);
    std::vector<UBYTE> ragged = mRackBefore;
    ragged.push_back(CST_STEREO_AUX);
    ToMirror(ragged);
    EXPECT_TRUE(Log().HasError("Unexpected message length"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Items(), before);

    ToMirror({17, 0, 1, 1, 0, 0, 1, 1, CST_STEREO_AUX, 0, 1, 0, 0xFF, 3, 1, 1});
    EXPECT_TRUE(Log().HasError("Invalid channel type"));
    ASSERT_EQ(Items(), 1) << "type 17 and 255 traced, type 0 skipped quietly";
    EXPECT_EQ(Item(0)->GetChannelStripKey().mChannelStripType, CST_STEREO_AUX);
    EXPECT_TRUE(Item(0)->follow());
}

TEST_F(FollowPanSettingsTest, IndicatorsShowTheCurrentMixsEntry)
{
    std::vector<UBYTE> list = mRackBefore;
    list[2] = 1;
    list[3] = 1;
    ToMirror(list);
    cChannel* listed = Channel(eChannelStripType(list[0]), list[1]);
    ASSERT_NE(listed, nullptr);
    MakeCurrent(listed);
    ASSERT_EQ(mModel->currentChannel(), listed);
    EXPECT_TRUE(mModel->currentChannelFollowPan());
    EXPECT_TRUE(mModel->currentChannelInvertPan());
    EXPECT_TRUE(mModel->IsFollowMainPanOn(listed->GetChannelStripKey()));
    EXPECT_FALSE(mModel->isFollowMainPanOn(nullptr)) << "no send row";

    MakeCurrent(Channel(CST_MONO_AUX, 2));
    EXPECT_FALSE(mModel->currentChannelFollowPan()) << "a mix that is not listed";
    EXPECT_FALSE(mModel->currentChannelInvertPan());

    MakeCurrent(listed);
    Item(0)->setFollow(false);
    mModel->followPanSettingsApply();
    EXPECT_FALSE(mModel->currentChannelFollowPan()) << "an apply moves the indicators at once";
    EXPECT_FALSE(mModel->IsFollowMainPanOn(listed->GetChannelStripKey()));
}

TEST_F(FollowPanSettingsTest, ABlockedPanAsksForOnePopup)
{
    QSignalSpy popups(Holder().GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup);
    mModel->showPanChangeNotAllowedNotification();
    ASSERT_EQ(popups.count(), 1);
    EXPECT_EQ(popups.at(0).at(0).toString(), "Pan change not allowed when Follow Main Pan is on");
    EXPECT_EQ(popups.at(0).at(1).toInt(), 2000);
    EXPECT_EQ(popups.at(0).at(2).toInt(), 777);
}

} // namespace
