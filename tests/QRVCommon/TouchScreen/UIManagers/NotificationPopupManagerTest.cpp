#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/NotificationPopupWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <QPropertyAnimation>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using ePriority = cNotificationPopupProxy::ePopupPriority;

class NotificationPopupManagerTest : public cWidgetTest
{
protected:
    void SetUp() override
    {
        cWidgetTest::SetUp();
        cUIListenManager::InstallInUIManagerHolder();
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        mManager = std::make_unique<cNotificationPopupManager>(TOUCH_SCREEN_UNIFIED, nullptr);
        // The persistent popups' machines start in the event loop.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        mManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_LISTEN, nullptr);
        cWidgetTest::TearDown();
    }
    cNotificationPopupProxy* Proxy() const { return cUIManagerHolder::Instance()->GetNotificationPopupProxy(); }
    static QString TextOf(const cNotificationPopupWidget* popup) { return popup->TextDisplay()->GetText(); }
    static bool Slides(const cNotificationPopupWidget* popup)
    {
        return popup->SlideAnimation()->state() == QAbstractAnimation::Running;
    }
    static bool WaitUntilStill(const cNotificationPopupWidget* popup)
    {
        return QTest::qWaitFor([popup] { return !Slides(popup); }, 2000);
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cNotificationPopupManager> mManager;
};

TEST_F(NotificationPopupManagerTest, ATimedPopupWithAnIdIsShownOnceAtATime)
{
    // The manager's one mapper hands each finished timed popup to its clean-up.
    const QList<QSignalMapper*> mappers = mManager->findChildren<QSignalMapper*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(mappers.size(), 1);
    std::vector<QWidget*> finished;
    QObject::connect(mappers.front(), &QSignalMapper::mappedWidget, [&](QWidget* popup) { finished.push_back(popup); });
    Q_EMIT Proxy()->NewTimedPopup("Scene 4 stored", 300, 5);
    Q_EMIT Proxy()->NewTimedPopup("Scene 5 stored", 300, 5);
    ASSERT_EQ(mManager->GetTimedPopups().size(), 1);
    cNotificationPopupWidget* first = mManager->GetTimedPopups().front();
    EXPECT_EQ(TextOf(first), "Scene 4 stored") << "the shown popup keeps its text";

    QSignalSpy leaving(first, &cNotificationPopupWidget::TransitioningToHidden);
    ASSERT_TRUE(leaving.wait(2000));
    Q_EMIT Proxy()->NewTimedPopup("Scene 6 stored", 300, 5);
    EXPECT_EQ(mManager->GetTimedPopups().size(), 2) << "a new one while the old one slides out";

    Q_EMIT Proxy()->NewTimedPopup("Control Disabled", 300, 0);
    Q_EMIT Proxy()->NewTimedPopup("Control Disabled", 300, 0);
    EXPECT_EQ(mManager->GetTimedPopups().size(), 4) << "id 0 always makes a popup";
    const QList<cNotificationPopupWidget*> popups = mManager->GetTimedPopups();
    std::vector<QWidget*> made(popups.begin(), popups.end());
    EXPECT_TRUE(QTest::qWaitFor([this] { return mManager->GetTimedPopups().isEmpty(); }, 5000));
    std::sort(made.begin(), made.end());
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(finished, made) << "each popup once, as it reached Hidden";
    EXPECT_TRUE(mManager->GetShownSingleInstanceIds().isEmpty());
}

TEST_F(NotificationPopupManagerTest, TheCachedPopupChangesTextInPlaceAndClearsItsLookWhenHidden)
{
    cNotificationPopupWidget* cached = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
    sNotificationLookAndFeel preview;
    preview.TaskType = NOTIFICATION_TASK_SCENE_PREVIEW;
    preview.IconName = "PREVIEW";
    Q_EMIT Proxy()->ShowMessageSignal("Preview Mode", cNotificationPopupProxy::POPUP_PRIORITY_CACHED, preview);
    EXPECT_TRUE(Slides(cached));
    ASSERT_TRUE(WaitUntilStill(cached));
    EXPECT_EQ(cached->pos(), cached->ShownPosition());

    Q_EMIT Proxy()->ShowMessageSignal("Tracking Changes", cNotificationPopupProxy::POPUP_PRIORITY_CACHED, preview);
    EXPECT_EQ(TextOf(cached), "Tracking Changes");
    EXPECT_FALSE(Slides(cached)) << "a popup already up changes its text without a slide";

    Q_EMIT Proxy()->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_CACHED, false);
    EXPECT_FALSE(Slides(cached));
    EXPECT_EQ(cached->LookAndFeel().TaskType, NOTIFICATION_TASK_SCENE_PREVIEW);

    Q_EMIT Proxy()->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_CACHED, true);
    EXPECT_TRUE(Slides(cached));
    EXPECT_EQ(cached->LookAndFeel().TaskType, NOTIFICATION_TASK_NONE);
    EXPECT_TRUE(cached->LookAndFeel().IconName.isEmpty());
    EXPECT_TRUE(mManager->GetCachedText().isEmpty());
    ASSERT_TRUE(WaitUntilStill(cached));
    EXPECT_EQ(cached->pos(), cached->HiddenPosition());

    cRecordingEventLogger logger;
    mManager->ShowMessage("x", ePriority(4));
    mManager->ClearNotificationPopupCache(cNotificationPopupProxy::POPUP_PRIORITY_LOW);
    EXPECT_TRUE(logger.HasError("Unhandled Priority: 4"));
    EXPECT_TRUE(logger.HasError("No Cache for this Priority: 0"));
}

TEST_F(NotificationPopupManagerTest, SurfaceHintsComeByTextCode)
{
    cNotificationPopupWidget* momentary = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
    // The surface's bank switcher, whose texts these are.
    cRecordingNetObject bankSwitcher("Bank Switcher Stand-In");
    LinkAsSource(*mManager, bankSwitcher, cNotificationPopupManager::kShowSurfaceText);
    LinkAsSource(*mManager, bankSwitcher, cNotificationPopupManager::kHideSurfaceText);
    PostToObject(mSystem, *mManager, cNotificationPopupManager::kShowSurfaceText, {0, 3}, bankSwitcher.GetHandle());
    ASSERT_EQ(mManager->GetTimedPopups().size(), 1);
    EXPECT_EQ(mManager->GetTimedPopups().front()->PopupId(), 777);
    EXPECT_EQ(TextOf(mManager->GetTimedPopups().front()), "Pan change not allowed when Follow Main Pan is on");
    EXPECT_FALSE(Slides(momentary));

    PostToObject(mSystem, *mManager, cNotificationPopupManager::kShowSurfaceText, {0, 0}, bankSwitcher.GetHandle());
    EXPECT_EQ(TextOf(momentary), "Reset freeze in layers");
    EXPECT_TRUE(Slides(momentary));
    ASSERT_TRUE(WaitUntilStill(momentary));
    EXPECT_EQ(momentary->pos(), momentary->ShownPosition()) << "stays until the surface hides it";
    PostToObject(mSystem, *mManager, cNotificationPopupManager::kHideSurfaceText, {}, bankSwitcher.GetHandle());
    ASSERT_TRUE(WaitUntilStill(momentary));
    EXPECT_EQ(momentary->pos(), momentary->HiddenPosition());

    const struct
    {
        UBYTE mCode;
        const char* mTrace;
    } unknown[] = {{4, "No string for notification text code"}, {5, "TextCode too large"}};
    for (const auto& c : unknown) {
        cRecordingEventLogger logger;
        PostToObject(mSystem, *mManager, cNotificationPopupManager::kShowSurfaceText, {0, c.mCode},
                     bankSwitcher.GetHandle());
        EXPECT_TRUE(logger.HasError(c.mTrace)) << int(c.mCode);
        EXPECT_TRUE(TextOf(momentary).isEmpty()) << int(c.mCode);
    }
    // The 4 s popup of code 3 may have gone by now on a slow machine: a refused code makes no
    // new popup, whatever is left of the earlier ones.
    const auto before = mManager->GetTimedPopups();
    cRecordingEventLogger logger;
    PostToObject(mSystem, *mManager, cNotificationPopupManager::kShowSurfaceText, {3}, bankSwitcher.GetHandle());
    EXPECT_EQ(logger.ErrorCount(), 1) << "a short code is refused";
    for (cNotificationPopupWidget* popup : mManager->GetTimedPopups())
        EXPECT_TRUE(before.contains(popup)) << "no popup for a short code";
}

TEST_F(NotificationPopupManagerTest, ATouchOnTheListenPopupStopsListening)
{
    // The holder's own listen client, made at the initial enquiry.
    ASSERT_NE(cUIManagerHolder::Instance()->GetListenManager(), nullptr);
    cUIListenManager& listen = *cUIManagerHolder::Instance()->GetListenManager();
    listen.SetCurrentSource(cUIListenManager::MONITOR_PEQ, sChannelStripKey(), 0);
    cNotificationPopupWidget* cached = mManager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_CACHED);

    const auto release = [cached] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cached, &press);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cached, &up);
    };
    sNotificationLookAndFeel look;
    look.TaskType = NOTIFICATION_TASK_LISTEN;
    look.IconName = "LISTEN_INDICATOR_ICON";
    Q_EMIT Proxy()->ShowMessageSignal("PEQ", cNotificationPopupProxy::POPUP_PRIORITY_CACHED, look);
    release();
    EXPECT_EQ(listen.CurrentPoint(), cUIListenManager::MONITOR_PEQ) << "not touchable";

    look.AnimateIcon = true;
    look.Clickable = true;
    Q_EMIT Proxy()->ShowMessageSignal("PEQ", cNotificationPopupProxy::POPUP_PRIORITY_CACHED, look);
    release();
    mSystem.DeliverAll(); // the listen client's own message ends the source
    EXPECT_EQ(listen.CurrentPoint(), cUIListenManager::MONITOR_OFF);
}

TEST_F(NotificationPopupManagerTest, EveryScreenShowsTheSamePopups)
{
    cNotificationPopupManager settings(TOUCH_SCREEN_SETTINGS, nullptr);
    QCoreApplication::processEvents();
    EXPECT_STRNE(settings.GetName(), mManager->GetName());
    Q_EMIT Proxy()->ShowMessageSignal("Tracking Changes", cNotificationPopupProxy::POPUP_PRIORITY_HIGH);
    for (const cNotificationPopupManager* manager : {mManager.get(), &settings}) {
        cNotificationPopupWidget* high = manager->GetPopup(cNotificationPopupProxy::POPUP_PRIORITY_HIGH);
        EXPECT_EQ(TextOf(high), "Tracking Changes");
        EXPECT_TRUE(Slides(high));
    }
}

TEST_F(NotificationPopupManagerTest, TheIndicatorFlagsWaitUntilTheUserLooks)
{
    cNotificationWidgetState* state = cUIManagerHolder::Instance()->GetNotificationWidgetState();
    QSignalSpy updated(state, &cNotificationWidgetState::NotificationsUpdated);
    QWidget home;
    cUIManagerHolder::Instance()->SetHomeScreenForm(&home);
    home.show();
    state->NotificationReported();
    state->ErrorReported();
    EXPECT_FALSE(state->IsNotificationReported());
    EXPECT_FALSE(state->IsErrorReported());
    EXPECT_EQ(updated.count(), 0) << "the home screen is on show";

    home.hide();
    state->ErrorReported();
    state->ErrorReported();
    EXPECT_TRUE(state->IsErrorReported());
    EXPECT_FALSE(state->IsNotificationReported());
    EXPECT_EQ(updated.count(), 2);
    state->NotificationsChecked();
    EXPECT_FALSE(state->IsErrorReported());
    EXPECT_EQ(updated.count(), 3);
}

} // namespace
