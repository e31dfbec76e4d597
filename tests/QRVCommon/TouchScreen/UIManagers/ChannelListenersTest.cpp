#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>


namespace {

sChannelStripKey SelectKey(eChannelStripType type, int number)
{
    return {type, UBYTE(number)};
}

// The holder with a channel model of inputs 0 to 7 (4 and 5 a stereo pair) and a DCA, and the
// selection listeners made by it, reporting to it.
class ChannelListenersTest : public ::testing::Test
{
protected:
    ChannelListenersTest()
    {
        qRegisterMetaType<cChannel*>();
        qRegisterMetaType<UBYTE>("UBYTE");
        qRegisterMetaType<eBank>("eBank");
        for (int i = 0; i < 8; ++i) {
            const bool stereo = i == 4 || i == 5;
            mChannels.push_back(std::make_unique<cChannel>(SelectKey(CST_INPUT, i), cChannel::CT_INPUT, stereo, i != 5,
                                                           QStringLiteral("Ip %1").arg(i + 1)));
            mManager.AddChannel(mChannels.back().get());
        }
        Input(4)->SetPairedChannel(Input(5));
        Input(5)->SetPairedChannel(Input(4));
        Holder().SetChannelManager(&mManager);
        cUIChannelSelectListener::InstallInUIManagerHolder();
        Holder().InitialEnquiryComplete();
        mSystem.DeliverAll();
    }
    ~ChannelListenersTest() override
    {
        cUIManagerHolder::SetChannelListenersMaker(nullptr);
        cUIManagerHolder::SetLeftHandChannelLookup(nullptr);
        cUIManagerHolder::DeleteInstance();
    }

    static cUIManagerHolder& Holder() { return *cUIManagerHolder::Instance(); }
    cUIChannelSelectListener& Select() { return *Holder().GetChannelSelectListener(); }
    cChannel* Input(int number) { return mChannels[size_t(number)].get(); }

    cKVNetTestSystem mSystem;
    std::vector<std::unique_ptr<cChannel>> mChannels;
    cChannelManager mManager;
};

TEST_F(ChannelListenersTest, TheHolderIsOneNamedObjectStartingOutsideTheBanks)
{
    EXPECT_EQ(Holder().objectName(), "UIManagerHolder");
    EXPECT_EQ(Holder().GetSelectedStripBank(), eBank(3));
    EXPECT_EQ(Holder().GetSelectedStripLayer(), 0);
    ASSERT_NE(Holder().GetChannelMapperListener(), nullptr);

    // Threads racing the creation all get one holder.
    cUIManagerHolder::DeleteInstance();
    std::atomic<cUIManagerHolder*> seen[4] = {};
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = cUIManagerHolder::Instance(); });
    for (std::thread& thread : threads)
        thread.join();
    for (auto& slot : seen)
        EXPECT_EQ(slot.load(), seen[0].load());
}

TEST_F(ChannelListenersTest, TheImageCachesAreMadeInOrderOnceTheHolderCanBeAskedForAndDroppedInTheirOwn)
{
    cUIManagerHolder::DeleteInstance();
    std::vector<std::string> order;
    std::vector<std::string> dropped;
    cUIManagerHolder* seenByMaker = nullptr;
    const auto recorder = [&order](const char* name) {
        return [&order, name] { order.emplace_back(name); };
    };
    // Each cache is empty, but its deleter still tells when the holder lets it go.
    const auto dropper = [&dropped](const char* name) {
        return [&dropped, name](const void*) { dropped.emplace_back(name); };
    };
    // A maker that asks for the holder gets the one being made instead of waiting on its lock.
    cUIManagerHolder::SetFXImagesMaker([&, fx = recorder("fx")] {
        fx();
        seenByMaker = cUIManagerHolder::Instance();
        return std::shared_ptr<cFXImages>(nullptr, dropper("fx"));
    });
    cUIManagerHolder::SetRotaryImagesMaker([&, rotary = recorder("rotary")] {
        rotary();
        return std::shared_ptr<cRotaryImages>(nullptr, dropper("rotary"));
    });
    cUIManagerHolder::SetCompImagesMaker([&, comp = recorder("comp")] {
        comp();
        return std::shared_ptr<cCompImages>(nullptr, dropper("comp"));
    });
    cUIManagerHolder::SetAMMImagesMaker([&, amm = recorder("amm")] {
        amm();
        return std::shared_ptr<cAMMImages>(nullptr, dropper("amm"));
    });
    cUIManagerHolder::SetPreampModelImagesMaker([&, preamp = recorder("preamp model")] {
        preamp();
        return std::shared_ptr<cPreampModelImages>(nullptr, dropper("preamp model"));
    });
    cUIManagerHolder::SetDynamicsImagesMaker([&, dynamics = recorder("dynamics")] {
        dynamics();
        return std::shared_ptr<cDynamicsImages>(nullptr, dropper("dynamics"));
    });
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(seenByMaker, holder);
    EXPECT_EQ(order, (std::vector<std::string>{"fx", "rotary", "comp", "amm", "preamp model", "dynamics"}));
    // A recreation lets the old caches go in the order they are made.
    holder->RecreateImageCaches();
    EXPECT_EQ(dropped, (std::vector<std::string>{"fx", "rotary", "comp", "amm", "preamp model", "dynamics"}));
    dropped.clear();
    for (auto reset : {+[] { cUIManagerHolder::SetFXImagesMaker(nullptr); }, +[] { cUIManagerHolder::SetRotaryImagesMaker(nullptr); },
                       +[] { cUIManagerHolder::SetCompImagesMaker(nullptr); }, +[] { cUIManagerHolder::SetAMMImagesMaker(nullptr); },
                       +[] { cUIManagerHolder::SetPreampModelImagesMaker(nullptr); },
                       +[] { cUIManagerHolder::SetDynamicsImagesMaker(nullptr); }})
        reset();
    EXPECT_NE(holder->GetRoutingManager(), nullptr);

    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(dropped, (std::vector<std::string>{"rotary", "fx", "dynamics", "comp", "amm", "preamp model"}));
}

TEST_F(ChannelListenersTest, OnlyAltFAloneTogglesTheFrameRateOverlay)
{
    int made = 0;
    cUIManagerHolder::SetFPSWidgetMaker([&made](const char*) {
        ++made;
        return new QObject;
    });
    struct cKeyCounter : QObject {
        int mKeys = 0;
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++mKeys;
            return QObject::event(event);
        }
    } target;
    QKeyEvent altShiftF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
    QKeyEvent altF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
    QKeyEvent repeatedAltF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, QString(), true);
    QCoreApplication::sendEvent(&target, &altShiftF);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(target.mKeys, 1);
    QCoreApplication::sendEvent(&target, &altF);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Holder().IsFPSAnalysisOn());
    // Every press toggles, a held key's repeats too, and none reaches the program.
    QCoreApplication::sendEvent(&target, &repeatedAltF);
    EXPECT_FALSE(Holder().IsFPSAnalysisOn());
    EXPECT_EQ(target.mKeys, 1);
    // Without a maker the press is still the overlay's key.
    cUIManagerHolder::SetFPSWidgetMaker(nullptr);
    QCoreApplication::sendEvent(&target, &altF);
    EXPECT_EQ(target.mKeys, 1);
    EXPECT_FALSE(Holder().IsFPSAnalysisOn());
}

TEST_F(ChannelListenersTest, ANewMixerConfigurationRefreshesTheRoutingMainMixMode)
{
    cDiscovery::Instance()->Connect("", nullptr, false);
    sMixerConfigurationSettings mixer{};
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    mixer.mNumberOfPAFLs = 2;
    cKVNetMessage message(12);
    mixer.PackKVNetMessage(message, 0);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    Holder().SetChannelManager(nullptr);
    Holder().NewMixerConfiguration(false);
    EXPECT_EQ(Holder().GetRoutingManager()->GetMainMixMode(), UBYTE(MAIN_MIX_MODE_LR_M));
    Holder().SetChannelManager(&mManager);
    cDiscovery::DeleteInstance();
}

TEST_F(ChannelListenersTest, ARightHandChannelSelectsItsLeftPartnerOnce)
{
    QSignalSpy changed(&Holder(), &cUIManagerHolder::ChannelChanged);
    Holder().SetCurrentlySelectedChannel(Input(5));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<cChannel*>(), Input(4));
    Holder().SetCurrentlySelectedChannel(Input(5));
    Holder().SetCurrentlySelectedChannel(Input(4));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ChannelListenersTest, ANewMixerConfigurationDropsTheChannelBeforeItIsTold)
{
    Holder().SetCurrentlySelectedChannel(Input(2));
    std::vector<std::string> order;
    QObject::connect(&Holder(), &cUIManagerHolder::ChannelManagerAboutToChange, [&] { order.push_back("about"); });
    QObject::connect(&Holder(), &cUIManagerHolder::ChannelChanged, [&](cChannel* channel) {
        order.push_back(channel == nullptr ? "none" : "channel");
    });
    QObject::connect(&Holder(), &cUIManagerHolder::MixerConfigurationChanged,
                     [&](bool restore) { order.push_back(restore ? "mixer restore" : "mixer"); });
    Holder().NewMixerConfiguration(true);
    EXPECT_EQ(order, (std::vector<std::string>{"about", "none", "mixer restore"}));
    EXPECT_EQ(Holder().GetCurrentlySelectedChannel(), nullptr);
}

TEST_F(ChannelListenersTest, TheSurfacesSelectionReachesTheHolder)
{
    QSignalSpy strip(&Holder(), &cUIManagerHolder::StripSelected);
    QSignalSpy spill(&Holder(), &cUIManagerHolder::SpillChannelChanged);
    // The surface's selection, which the listener follows.
    cRecordingNetObject surface("Surface Selection", 1);
    LinkAsSource(Select(), surface, cUIChannelSelectListener::P_SELECTED_CHANNEL);
    LinkAsSource(Select(), surface, cUIChannelSelectListener::P_MIX_CHANNEL);
    LinkAsSource(Select(), surface, cUIChannelSelectListener::P_SELECTED_STRIP);
    LinkAsSource(Select(), surface, cUIChannelSelectListener::P_SPILL_CHANNEL);
    SendParameterBytes(mSystem, Select(), cUIChannelSelectListener::P_SELECTED_CHANNEL, {CST_INPUT, 4}, surface);
    EXPECT_EQ(Holder().GetCurrentlySelectedChannel(), Input(4));
    SendParameterBytes(mSystem, Select(), cUIChannelSelectListener::P_MIX_CHANNEL, {CST_INPUT, 7}, surface);
    EXPECT_EQ(Holder().GetCurrentMixChannel(), Input(7));
    SendParameterBytes(mSystem, Select(), cUIChannelSelectListener::P_SELECTED_STRIP, {3, BANK_RIGHT, 2}, surface);
    ASSERT_EQ(strip.count(), 1);
    EXPECT_EQ(Holder().GetSelectedStripNumber(), 3);
    EXPECT_EQ(Holder().GetSelectedStripBank(), BANK_RIGHT);
    EXPECT_EQ(Holder().GetSelectedStripLayer(), 2);

    SendParameterBytes(mSystem, Select(), cUIChannelSelectListener::P_SPILL_CHANNEL, {CST_INPUT, 1}, surface);
    EXPECT_EQ(Holder().GetCurrentSpillChannel(), Input(1));
    SendParameterBytes(mSystem, Select(), cUIChannelSelectListener::P_SPILL_CHANNEL, {CST_UNUSED, 1}, surface);
    EXPECT_EQ(Holder().GetCurrentSpillChannel(), nullptr) << "type 9: nothing spilt";
    EXPECT_EQ(spill.count(), 2);

    // A strip the model does not have selects nothing.
    SendParameterBytes(mSystem, Select(), cUIChannelSelectListener::P_SELECTED_CHANNEL, {CST_MONO_AUX, 40}, surface);
    EXPECT_EQ(Holder().GetCurrentlySelectedChannel(), nullptr);
}

TEST_F(ChannelListenersTest, ASelectionInTheUIGoesToTheSurfaceAndIsMadeAtOnce)
{
    cRecordingNetObject surface("Surface Selection", 1);
    AddListener(mSystem, Select(), cUIChannelSelectListener::P_SELECTED_CHANNEL, surface, PARAMETER_BASE, false);
    surface.ClearReceived();
    Select().SelectChannel(SelectKey(CST_INPUT, 4));
    mSystem.DeliverAll();
    const std::vector<cKVNetMessage> sent = surface.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{CST_INPUT, 4, 0}));
    EXPECT_EQ(Holder().GetCurrentlySelectedChannel(), Input(4));
}

TEST_F(ChannelListenersTest, ATalkbackMessageSetsTheHoldersTalkbackState)
{
    QSignalSpy talkback(&Holder(), &cUIManagerHolder::TalkbackStateChanged);
    cUIChannelMapperListener& mapper = *Holder().GetChannelMapperListener();
    SendParameterBytes(mSystem, mapper, cUIChannelMapperListener::P_TALKBACK, {2});
    SendParameterBytes(mSystem, mapper, cUIChannelMapperListener::P_TALKBACK, {0});
    ASSERT_EQ(talkback.count(), 2);
    EXPECT_TRUE(talkback.at(0).at(0).toBool());
    EXPECT_FALSE(talkback.at(1).at(0).toBool());
}

// A show recall reaches the holder as a slot, so a signal of another object can start it, and
// the holder passes it on; the shared meeting points are there for the widgets to connect to.
TEST_F(ChannelListenersTest, AShowRecallIsPassedOnAndTheMeetingPointsExist)
{
    QSignalSpy recalling(&Holder(), &cUIManagerHolder::RecallingShow);
    QObject sender;
    QObject::connect(&sender, &QObject::objectNameChanged, &Holder(), &cUIManagerHolder::NotifyRecallingShow);
    sender.setObjectName(QStringLiteral("Show Recall"));
    EXPECT_EQ(recalling.count(), 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(&Holder(), "NotifyRecallingShow", Qt::QueuedConnection));
    QCoreApplication::processEvents();
    EXPECT_EQ(recalling.count(), 2);

    const QMetaObject& meta = cUIManagerHolder::staticMetaObject;
    for (const char* slot : {"InitialEnquiryComplete()", "NotifyRecallingShow()"})
        EXPECT_GE(meta.indexOfSlot(slot), 0) << slot;
    for (const char* signal : {"UserInterfaceDialogCreated()", "IncreaseFontSizeAdjuster()", "DecreaseFontSizeAdjuster()"})
        EXPECT_GE(meta.indexOfSignal(signal), 0) << signal;
}

TEST_F(ChannelListenersTest, AnF12ReleaseNeverReachesTheProgram)
{
    // Counts the key events that reach it.
    struct cKeyTarget : QObject
    {
        int mKeys = 0;
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
                ++mKeys;
            return QObject::event(event);
        }
    } target;
    QKeyEvent f12Release(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    QKeyEvent f12Press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QKeyEvent f11Release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &f12Release);
    EXPECT_EQ(target.mKeys, 0);
    QCoreApplication::sendEvent(&target, &f12Press);
    QCoreApplication::sendEvent(&target, &f11Release);
    EXPECT_EQ(target.mKeys, 2);
}

TEST_F(ChannelListenersTest, ScenePreviewAndTrackingShowAsLastingPopups)
{
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    cSceneManagerIntermediateClient scenes;
    Holder().SetSceneManagerIntermediateClient(&scenes);
    cNotificationPopupProxy& popups = *Holder().GetNotificationPopupProxy();
    QSignalSpy shown(&popups, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy hidden(&popups, &cNotificationPopupProxy::HideMessageSignal);
    cUIManagerHolder::SetSafesModelManagerMaker([](cUIManagerHolder*) { return std::make_shared<QObject>(); });
    Holder().InitialEnquiryComplete();
    cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
    EXPECT_EQ(hidden.count(), 2) << "both states told once as they are";

    scenes.SetPreviewMode(true);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "Preview Mode");
    EXPECT_EQ(shown.at(0).at(1).value<cNotificationPopupProxy::ePopupPriority>(),
              cNotificationPopupProxy::POPUP_PRIORITY_HIGH);
    const sNotificationLookAndFeel look = shown.at(0).at(2).value<sNotificationLookAndFeel>();
    EXPECT_EQ(look.TaskType, NOTIFICATION_TASK_SCENE_PREVIEW);
    EXPECT_EQ(look.BorderColour, QColor(250, 60, 60));
    EXPECT_EQ(look.IconName, "PREVIEW");
    EXPECT_TRUE(look.Clickable) << "the safes model manager was made";
    scenes.SetPreviewMode(false);
    ASSERT_EQ(hidden.count(), 3);
    EXPECT_EQ(hidden.at(2).at(0).value<cNotificationPopupProxy::ePopupPriority>(),
              cNotificationPopupProxy::POPUP_PRIORITY_HIGH);
    Holder().SetSceneManagerIntermediateClient(nullptr);
}

TEST_F(ChannelListenersTest, DisconnectingTheRackTwiceDeletesOnceAndTellsBothTimes)
{
    cDateTimeNTPClient clock("Test Date Time NTP Client", "", false);
    Holder().SetDateTimeClient(&clock);
    Holder().SetKorvoNetworkConnectionCounter(new QObject);
    Holder().SetKorvoNetworkSettingsManager(new QObject);
    const QPointer<QObject> counter = Holder().GetKorvoNetworkConnectionCounter();
    const QPointer<QObject> settings = Holder().GetKorvoNetworkSettingsManager();
    QSignalSpy counters(&Holder(), &cUIManagerHolder::KorvoNetworkConnectionCounterChanged);
    QSignalSpy managers(&Holder(), &cUIManagerHolder::KorvoNetworkSettingsManagerChanged);

    for (int pass = 1; pass <= 2; ++pass) {
        clock.SetHostAddress(QHostAddress(QStringLiteral("192.168.1.20")));
        Holder().EditorRemoteKorvoDisconnected();
        EXPECT_TRUE(counter.isNull()) << pass;
        EXPECT_TRUE(settings.isNull()) << pass;
        EXPECT_EQ(counters.count(), pass);
        EXPECT_EQ(managers.count(), pass);
        EXPECT_TRUE(clock.GetHostAddress().isNull()) << "the rack's address is cleared again";
    }
    Holder().SetDateTimeClient(nullptr);
}

} // namespace
