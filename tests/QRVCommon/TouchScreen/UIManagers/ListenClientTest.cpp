#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "StageBox/Core/MixEngine/MonitorManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/SurfaceClientsFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tListen = cUIListenManager;

sInputConfigurationSettings StereoPairTwo()
{
    sInputConfigurationSettings inputs;
    inputs.mIsStereo[2] = 1;
    return inputs;
}

// The listen client linked to the offline rack's monitor manager; the holder's channel model has
// inputs 5 and 6 as a stereo pair.
class ListenClientTest : public ::testing::Test, protected cSurfaceClientsFixture
{
protected:
    ListenClientTest()
    {
        Holder().GetChannelManager()->NewInputConfiguration(StereoPairTwo());
        {
            cMessagesPollLocker lock;
            mListen = std::make_unique<tListen>("Test Listen Manager");
        }
        Settle();
        mMonitor = Find<cMonitorManager>("Monitor Manager");
        // A screen with something to listen to: its frame shows as the switch comes on.
        mFrameShown = QObject::connect(mListen.get(), &tListen::ListenSwitchStatusChanged, mListen.get(), [this](bool on) {
            if (on)
                mListen->HighlightWidgetIsVisible();
        });
    }
    ~ListenClientTest() override
    {
        cMessagesPollLocker lock;
        mListen.reset();
    }
    // As the object the client follows there sends it: the rack's monitor manager, the surface's
    // bank switcher or channel selector. The listen switch is the surface's key.
    void Post(UWORD method, std::initializer_list<UBYTE> bytes)
    {
        const char* source = method == tListen::P_PAFL_NUMBER     ? "Bank Switcher Manager"
                             : method == tListen::P_LISTEN_CANCEL ? "Control Surface Channel Selector Lite"
                                                                  : "Monitor Manager";
        SendParameterBytes(mRack.System(), *mListen, method, bytes, *Find<cNetObject>(source));
        Deliver();
    }
    void Switch(bool on) { Post(tListen::P_LISTEN_SWITCH, {UBYTE(on ? 1 : 0)}); }
    cMonitorManager::sListenPoint Listened() const { return mMonitor->GetListenPoint(0); }
    // How many popups with that text were shown.
    int ShownCount(const char* text) const
    {
        int count = 0;
        for (const sPopup& popup : mShown)
            count += popup.mText == QLatin1String(text) ? 1 : 0;
        return count;
    }

    std::unique_ptr<tListen> mListen;
    cMonitorManager* mMonitor = nullptr;
    QMetaObject::Connection mFrameShown;
};

TEST_F(ListenClientTest, ATouchOnAStereoInputListensToBothLegsAndShowsTheSource)
{
    ASSERT_NE(mMonitor, nullptr);
    QSignalSpy source(mListen.get(), &tListen::CurrentPAFLSourceAndChannel);
    const sChannelStripKey stereo{CST_INPUT, 4};
    const cChannel* channel = Holder().GetChannelManager()->GetChannel(stereo);
    ASSERT_NE(channel, nullptr);
    ASSERT_TRUE(channel->IsStereo());

    // Switch off: a touch sends nothing.
    mListen->ChannelMonitorSourcePointClicked(tListen::MONITOR_GATE, stereo);
    Deliver();
    EXPECT_EQ(Listened().mPoint, eMonitorSourcePoint(0));

    Switch(true);
    EXPECT_TRUE(mListen->IsListenSwitchOn());
    mListen->ChannelMonitorSourcePointClicked(tListen::MONITOR_GATE, stereo);
    Deliver();
    EXPECT_EQ(int(Listened().mPoint), int(tListen::MONITOR_GATE)) << "the rack listens";
    EXPECT_EQ(Listened().mChannelA, 4);
    EXPECT_EQ(Listened().mChannelB, 5);
    EXPECT_EQ(mListen->CurrentPoint(), tListen::MONITOR_GATE);
    EXPECT_EQ(mListen->CurrentChannel(), stereo);
    ASSERT_FALSE(source.isEmpty());
    ASSERT_FALSE(mShown.empty());
    EXPECT_TRUE(mShown.back().mText.contains("5/6 - Gate\n(Touch here to cancel)"))
        << mShown.back().mText.toStdString();
    EXPECT_EQ(mShown.back().mPriority, cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    EXPECT_EQ(mShown.back().mLook.TaskType, NOTIFICATION_TASK_LISTEN);

    // A touch on the popup ends it: the source goes and its popup is hidden with its cache.
    ClearPopups();
    mListen->Reset();
    Deliver();
    EXPECT_EQ(Listened().mPoint, eMonitorSourcePoint(0));
    EXPECT_EQ(mListen->CurrentPoint(), tListen::MONITOR_OFF);
    ASSERT_FALSE(mHidden.empty());
    EXPECT_EQ(mHidden.back().mPriority, cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    EXPECT_TRUE(mHidden.back().mClearCache);
}

TEST_F(ListenClientTest, FXPointsDynamicsBandsTheCancelAndTheOtherBus)
{
    Switch(true);
    mListen->ChannelMonitorSourcePointClicked(tListen::MONITOR_FX_POINT_1, {CST_INPUT, 0});
    Deliver();
    EXPECT_EQ(mRack.System().Log().CountErrors("Currently unable to handle MONITOR_FX_POINT"), 1);
    EXPECT_EQ(Listened().mPoint, eMonitorSourcePoint(0));

    mListen->DynamicsMonitorSourcePressed(tListen::MONITOR_MBC_BAND_2, 3, true);
    Deliver();
    EXPECT_EQ(mListen->CurrentPoint(), tListen::MONITOR_MBC_BAND_2);
    EXPECT_EQ(mListen->CurrentDynamicsUnit(), 3);
    EXPECT_EQ(mShown.back().mText, QString("Tessa 4/5: MBC Band 2\n(Touch here to cancel)"));

    // The rack listens inside an effect: the popup names the unit's type, a new program of that
    // unit redraws it, and one of another unit, or after the source moved on, does not.
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(2);
    cFXUnit* other = Holder().GetFXRack()->GetFXUnit(3);
    unit->UpdateProgramType(IFX_PROG_CHORUS);
    const QString chorus = unit->GetSFXUnitType().mName;
    ASSERT_FALSE(chorus.isEmpty());
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {tListen::MONITOR_FX_POINT_1, 2});
    EXPECT_EQ(mShown.back().mText, "FX 3: " + chorus + " - Pt 1\n(Touch here to cancel)");
    unit->UpdateProgramType(IFX_PROG_FLANGER);
    Deliver();
    const QString flanger = unit->GetSFXUnitType().mName;
    ASSERT_NE(flanger, chorus);
    EXPECT_EQ(mShown.back().mText, "FX 3: " + flanger + " - Pt 1\n(Touch here to cancel)");
    size_t shown = mShown.size();
    other->UpdateProgramType(IFX_PROG_CHORUS);
    Deliver();
    EXPECT_EQ(mShown.size(), shown);
    // Each redraw watches the unit once, so one program change redraws once.
    unit->UpdateProgramType(IFX_PROG_CHORUS);
    Deliver();
    EXPECT_EQ(mShown.size(), shown + 1);
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {tListen::MONITOR_MBC_BAND_1, 0, 0});
    shown = mShown.size();
    unit->UpdateProgramType(IFX_PROG_FLANGER);
    Deliver();
    EXPECT_EQ(mShown.size(), shown);

    // The surface's channel selector cancels the listen: the rack's bus goes back to its feed.
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {tListen::MONITOR_MBC_BAND_2, 3, 4});
    Post(tListen::P_LISTEN_CANCEL, {0});
    EXPECT_EQ(mListen->CurrentPoint(), tListen::MONITOR_MBC_BAND_2);
    Post(tListen::P_LISTEN_CANCEL, {1});
    EXPECT_EQ(mListen->CurrentPoint(), tListen::MONITOR_OFF);
    EXPECT_EQ(Listened().mPoint, eMonitorSourcePoint(0));

    // A source on the bus not in use changes nothing visible.
    QSignalSpy source(mListen.get(), &tListen::CurrentPAFLSourceAndChannel);
    Post(tListen::P_MONITOR_SOURCE_BUS_1, {tListen::MONITOR_PEQ, 0, 7, 7});
    EXPECT_EQ(source.count(), 0);
    EXPECT_EQ(mListen->CurrentPoint(), tListen::MONITOR_OFF);
}

TEST_F(ListenClientTest, WithoutAPAFLBusASwitchOnIsIgnoredAndTheSourceHidden)
{
    QSignalSpy source(mListen.get(), &tListen::CurrentPAFLSourceAndChannel);
    QSignalSpy switched(mListen.get(), &tListen::ListenSwitchStatusChanged);
    Post(tListen::P_PAFL_NUMBER, {2});
    ASSERT_EQ(source.count(), 1);
    EXPECT_EQ(source.at(0).at(0).value<tListen::eMonitorSourcePoint>(), tListen::MONITOR_OFF);
    EXPECT_TRUE(mHidden.back().mClearCache);
    Switch(true);
    EXPECT_FALSE(mListen->IsListenSwitchOn());
    EXPECT_EQ(switched.count(), 0);
    mListen->DynamicsMonitorSourcePressed(tListen::MONITOR_MBC_BAND_1, 0, false);
    Deliver();
    EXPECT_EQ(Listened().mPoint, eMonitorSourcePoint(0));
}

TEST_F(ListenClientTest, ThePromptShowsOnceEachTimeTheSwitchIsOn)
{
    const auto prompts = [this] { return ShownCount("Touch highlighted area to listen..."); };
    mListen->HighlightWidgetIsVisible();
    EXPECT_EQ(prompts(), 0) << "not while the switch is off";
    Switch(true);
    mListen->HighlightWidgetIsVisible();
    mListen->HighlightWidgetIsVisible();
    EXPECT_EQ(prompts(), 1);
    Switch(false);
    EXPECT_EQ(mHidden.back().mPriority, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    Switch(true);
    mListen->HighlightWidgetIsVisible();
    EXPECT_EQ(prompts(), 2);
}

// The listen switch is the surface's: a switch-on over a screen that frames nothing, as Home,
// is followed like any other and left on, with no word of its own.
TEST_F(ListenClientTest, ASwitchOnWithNoFrameShownIsFollowedAndLeftOn)
{
    QObject::disconnect(mFrameShown);
    ClearPopups();
    QSignalSpy status(mListen.get(), &tListen::ListenSwitchStatusChanged);
    Switch(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mListen->IsListenSwitchOn());
    ASSERT_EQ(status.count(), 1);
    EXPECT_TRUE(status.last().at(0).toBool());
    EXPECT_TRUE(mShown.empty()) << "no prompt without a frame, and nothing else";
    Switch(false);
    EXPECT_FALSE(mListen->IsListenSwitchOn());
    EXPECT_EQ(status.count(), 2);
}

TEST_F(ListenClientTest, ShortOrUnknownMonitorSourcesAreRefused)
{
    Switch(true);
    QSignalSpy source(mListen.get(), &tListen::CurrentPAFLSourceAndChannel);
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {tListen::MONITOR_PEQ, 0, 7});
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {tListen::MONITOR_MBC_BAND_1, 2});
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {tListen::MONITOR_PEQ, 9, 7, 7});
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {});
    EXPECT_EQ(source.count(), 0);
    EXPECT_GE(mRack.System().Log().CountErrors("Active monitor source"), 4);
    EXPECT_EQ(mRack.System().Log().CountErrors("Listen point"), 0) << "refused here, not passed on to the rack";

    // A mix source is keyed through the rack's mixer configuration; a wedge keys no strip.
    Post(tListen::P_MONITOR_SOURCE_BUS_0, {tListen::MONITOR_COMP, tListen::AUDIO_CHANNEL_WEDGE_OR_IEM, 1, 1});
    ASSERT_EQ(source.count(), 1);
    EXPECT_EQ(mListen->CurrentChannel(), sChannelStripKey());
}

TEST(ListenClientNamesTest, PointNamesAndChannelTypes)
{
    EXPECT_EQ(tListen::GetMonitorSourcePointName(tListen::MONITOR_INSERT_RETURN), QString("Insert Ret"));
    EXPECT_EQ(tListen::GetMonitorSourcePointName(tListen::MONITOR_FX_POINT_3), QString("Pt 3"));
    EXPECT_EQ(tListen::GetMonitorSourcePointName(tListen::MONITOR_DYNEQ_BAND_4), QString("DynEQ Band 4"));
    EXPECT_TRUE(tListen::GetMonitorSourcePointName(tListen::eMonitorSourcePoint(24)).isEmpty());
    const struct
    {
        eChannelStripType mType;
        tListen::eAudioChannelType mExpected;
    } cases[] = {{CST_INPUT, tListen::AUDIO_CHANNEL_INPUT},        {CST_STEREO_AUX, tListen::AUDIO_CHANNEL_MIX},
                 {CST_MAIN, tListen::AUDIO_CHANNEL_MIX},           {CST_STEREO_MATRIX, tListen::AUDIO_CHANNEL_MIX},
                 {CST_FX_RETURN, tListen::AUDIO_CHANNEL_FX_RETURN}, {CST_STEREO_IEM, tListen::AUDIO_CHANNEL_WEDGE_OR_IEM},
                 {CST_MONO_FX_SEND, tListen::AUDIO_CHANNEL_NONE},  {CST_DCA, tListen::AUDIO_CHANNEL_NONE},
                 {CST_MIDI_STRIP, tListen::AUDIO_CHANNEL_NONE}};
    for (const auto& c : cases)
        EXPECT_EQ(tListen::GetAudioChannelType({c.mType, 0}), c.mExpected) << int(c.mType);
}

} // namespace
