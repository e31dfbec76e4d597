#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "TouchScreen/Forms/Corners/NorthEastCornerForm.h"
#include "TouchScreen/Forms/NorthWestCornerForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// While it lives, animations move only when a case moves them. On a loaded machine one settle of
// the shell can outlast a whole slide, which then starts and ends between two looks at it.
class cHeldAnimations : public QAnimationDriver
{
public:
    cHeldAnimations() { install(); }
    ~cHeldAnimations() override { uninstall(); }
    void advance() override {}
};

// The corners and the indicator of the running editor's unified window.
class CornersInWindowTest : public cOfflineShellSuiteTest
{
protected:
    template <class tForm>
    static tForm* Corner(const char* holderName)
    {
        auto* holder = Window().findChild<cFormHolder*>(QLatin1String(holderName));
        return holder != nullptr ? qobject_cast<tForm*>(holder->GetForm()) : nullptr;
    }
    static cSceneManagerIntermediateClient& Scenes() { return *Holder().GetSceneManagerIntermediateClient(); }
    // Both sides settled until the corner's slide has started, then run to its end.
    enum eSlide { ANY_SLIDE, SLIDE_DOWN, SLIDE_UP };
    // The slide of that way to its end, under held animations; on a loaded machine the slide a
    // scene change asks for may start after the last one has ended, so a finished slide of the
    // other way is waited past.
    static void SlideToEnd(cNorthWestCornerForm& west, cNorthEastCornerForm& east, eSlide way = ANY_SLIDE)
    {
        const auto started = [&] {
            QPropertyAnimation* slide = west.GetRunningSlide();
            if (slide == nullptr)
                return false;
            const bool down = slide->endValue().toPoint() == QPoint(0, 0);
            return way == ANY_SLIDE || down == (way == SLIDE_DOWN);
        };
        QElapsedTimer waited;
        waited.start();
        // Generous: under the thread sanitiser on a loaded machine a slide starts seconds late.
        while (!started() && waited.elapsed() < 20000)
            SettleShell();
        ASSERT_NE(west.GetRunningSlide(), nullptr);
        // What the change still delivers comes in while the slide is held where it started.
        SettleShell();
        ASSERT_NE(west.GetRunningSlide(), nullptr);
        if (QPropertyAnimation* slide = east.GetRunningSlide())
            slide->setCurrentTime(slide->duration());
        west.GetRunningSlide()->setCurrentTime(west.GetRunningSlide()->duration());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The scenes back up over the toolbars, whatever was under way.
    static void BringUp(cNorthWestCornerForm& west, cNorthEastCornerForm& east)
    {
        SettleShell();
        if (west.GetRunningSlide() != nullptr)
            SlideToEnd(west, east);
        west.GetHideTimer().stop();
        west.HideSceneIndication();
        SlideToEnd(west, east);
    }
};

// Scene 5 stored and recalled with a Go: the selected and next scenes come down over the channel
// toolbars, the Go flashes them red, and they go back up when the indication ends.
TEST_F(CornersInWindowTest, StoringAndRecallingAScenesSlidesBothCornersAndFlashesTheGo)
{
    const cHeldAnimations held;
    auto* west = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    auto* east = Corner<cNorthEastCornerForm>("NorthEastCornerFormHolder");
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(Holder().GetNorthWestCornerForm(), west);

    Scenes().SceneStoreAll(4);
    SettleShell();
    Scenes().SetSceneName(5, QStringLiteral("Chorus Out"));
    Scenes().SetGoSceneIndex(4);
    BringUp(*west, *east);
    ASSERT_EQ(west->GetCurrentScenePanel().mPanel->pos(), QPoint(0, -55));

    Scenes().PerformGo();
    SlideToEnd(*west, *east, SLIDE_DOWN);
    SettleShell();
    const sCornerScenePanel& current = west->GetCurrentScenePanel();
    const sCornerScenePanel& next = east->GetNextScenePanel();
    EXPECT_EQ(west->GetCurrentSceneNumber(), 4);
    EXPECT_EQ(current.mPanel->objectName(), QStringLiteral("CurrentWidget"));
    EXPECT_EQ(current.mPanel->pos(), QPoint(0, 0));
    EXPECT_EQ(next.mPanel->objectName(), QStringLiteral("NextWidget"));
    EXPECT_EQ(next.mPanel->pos(), QPoint(0, 0));
    EXPECT_TRUE(current.mPanel->isVisible());
    EXPECT_EQ(current.mTitle->GetText(), QStringLiteral("Selected"));
    EXPECT_EQ(next.mTitle->GetText(), QStringLiteral("Next"));
    ASSERT_TRUE(west->GetGoTimer().isActive()) << "the Go flashes once the scenes are down";
    EXPECT_EQ(current.mLabel->FontStyle(), CornerLooks::GoName());
    EXPECT_EQ(next.mLabel->FontStyle(), CornerLooks::GoName());
    SavePicture(&Window(), "corners-go-flash");

    west->GetGoTimer().start(0);
    QElapsedTimer waited;
    waited.start();
    while (west->GetGoTimer().isActive() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(next.mLabel->FontStyle(), CornerLooks::NextName());
    SavePicture(&Window(), "corners-scenes-down");

    west->GetHideTimer().start(0);
    SlideToEnd(*west, *east, SLIDE_UP);
    EXPECT_EQ(current.mPanel->pos(), QPoint(0, -55));
    EXPECT_EQ(next.mPanel->pos(), QPoint(0, -55));
    SavePicture(&Window(), "corners-toolbars");

    Scenes().DeleteScene(4);
    Scenes().SetCurrentAndGoSceneIndex(0, 0);
    BringUp(*west, *east);
    EXPECT_EQ(current.mPanel->pos(), QPoint(0, -55));
}

// A show recall rebuilds the corners in the middle of a slide and a Go flash: the old ones go
// with everything they had running, and the holder knows the new north-west corner.
TEST_F(CornersInWindowTest, AShowRecallMidSlideAndMidFlashLeavesNothingBehind)
{
    auto* west = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    auto* east = Corner<cNorthEastCornerForm>("NorthEastCornerFormHolder");
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    west->SceneIndexesChanged(0, 30, 0, 31);
    west->ShowSceneIndication();
    QPointer<QPropertyAnimation> westSlide = west->GetRunningSlide();
    QPointer<QPropertyAnimation> eastSlide = east->GetRunningSlide();
    ASSERT_FALSE(westSlide.isNull());
    ASSERT_FALSE(eastSlide.isNull());
    westSlide->setCurrentTime(200);
    west->SceneGoButtonPressed();
    ASSERT_TRUE(west->IsGoPending());
    QPointer<cNorthWestCornerForm> oldWest(west);

    Window().RecallShowStarted();
    SettleShell();
    Window().RecallShowComplete();
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldWest.isNull());
    EXPECT_TRUE(westSlide.isNull());
    EXPECT_TRUE(eastSlide.isNull());
    auto* rebuilt = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(Holder().GetNorthWestCornerForm(), rebuilt);
    EXPECT_EQ(Window().findChildren<cColouredWidget*>(QStringLiteral("NotificationBaseWidget")).size(), 1)
        << "one indicator, the rebuilt one";

    rebuilt->SceneGoButtonPressed();
    ASSERT_TRUE(rebuilt->GetGoTimer().isActive());
    Window().RecallShowStarted();
    SettleShell();
    Window().RecallShowComplete();
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder"), nullptr);
}

// A peer's action-queue count straight to the front end's rack scene data would stand for the
// rack's busy count, and no scene key would pass until the rack's own count next changed: it is
// refused, and the surface's Next key still moves the next scene on.
TEST_F(CornersInWindowTest, APeersBusyCountLeavesTheSceneKeysWorking)
{
    auto* west = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    auto* east = Corner<cNorthEastCornerForm>("NorthEastCornerFormHolder");
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    const auto find = [](const char* name) {
        cMessagesPollLocker lock;
        return gRegistryRouter->FindObjectByName(name);
    };
    const cNetObject* rackData = find("StageBox Scene Manager Intermediate Data");
    const cNetObject* rackManager = find("StageBox Scene Manager");
    const cNetObject* nextKey = find("Control Surface Next Switch");
    ASSERT_NE(rackData, nullptr);
    ASSERT_NE(rackManager, nullptr);
    ASSERT_NE(nextKey, nullptr);
    Scenes().SceneStoreAll(4);
    SettleShell();
    Scenes().SceneStoreAll(5);
    SettleShell();
    Scenes().SetGoSceneIndex(4);
    SettleShell();
    ASSERT_EQ(east->GetGoSceneNumber(), 4);
    const QString shown = east->GetNextScenePanel().mLabel->GetText();

    for (const sForeignSender& sender : ForeignSendersOf(rackManager->GetHandle(), nextKey->GetHandle()))
        PostAs(*rackData, cSceneManagerIntermediateData::kAddingObjectsParameter, {0, 0, 0, 1}, sender.mConnectionId,
               sender.mSource);
    SettleShell();
    for (const UBYTE state : {1, 0}) {
        PostAs(*nextKey, PARAMETER_BASE, {state}, LOCAL_CONNECTION_ID, INVALID_HANDLE);
        SettleShell();
    }
    EXPECT_EQ(east->GetGoSceneNumber(), 5);
    EXPECT_NE(east->GetNextScenePanel().mLabel->GetText(), shown);

    Scenes().DeleteScene(4);
    SettleShell();
    Scenes().DeleteScene(5);
    Scenes().SetCurrentAndGoSceneIndex(0, 0);
    BringUp(*west, *east);
}

// A user without the names and colours permission who touches the channel toolbar is told why
// nothing opens.
TEST_F(CornersInWindowTest, ABlockedTouchOnTheToolbarSaysWhy)
{
    auto* west = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    ASSERT_NE(west, nullptr);
    Select(Channel(CST_INPUT, 0));
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(9), false);
    SettleShell();
    ASSERT_TRUE(TouchAt(&Window(), QPoint(56, 27)));
    SettleShell();
    cPopupMessage* message = west->GetPermissionPopup();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->IsDisplaying());
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(west->GetToolbar()->GetNameAndColourPopup()->IsShown());
    SavePicture(&Window(), "corner-permission-message");
    message->ReportPositiveAction();
    EXPECT_FALSE(message->IsDisplaying());
    Select(nullptr);
}

// A touch screen shown full screen (the shell's default, not "Windowed Touchscreen") has its
// north-west corner repaint itself every 20 ms, resting while a shown child covers all of it.
TEST_F(CornersInWindowTest, TheWestCornerOfAFullScreenWindowRepaintsItselfWhereUncovered)
{
    auto* west = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    ASSERT_NE(west, nullptr);
    QTimer* repaint = west->GetRepaintTimer();
    ASSERT_NE(repaint, nullptr);
    EXPECT_EQ(repaint->parent(), west);
    EXPECT_EQ(repaint->interval(), 20);
    EXPECT_FALSE(repaint->isSingleShot());
    ASSERT_NE(west->GetToolbar(), nullptr);
    ASSERT_TRUE(west->IsCoveredByAChild()) << "the toolbar covers the corner at rest";
    EXPECT_FALSE(repaint->isActive());

    west->GetToolbar()->hide();
    EXPECT_TRUE(repaint->isActive()) << "a hidden toolbar uncovers the corner";
    west->GetToolbar()->show();
    EXPECT_FALSE(repaint->isActive());
    const QRect whole = west->GetToolbar()->geometry();
    west->GetToolbar()->move(whole.topLeft() + QPoint(10, 0));
    EXPECT_TRUE(repaint->isActive()) << "a moved toolbar uncovers a strip of it";
    west->GetToolbar()->setGeometry(whole);
    EXPECT_FALSE(repaint->isActive());
}

namespace {

// Counts the paint events its widget receives.
class cPaintCounter : public QObject
{
public:
    explicit cPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int mPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
};

void FlushPaints()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// The 20 ms repaint asks for nothing the corner's children show: they repaint themselves when
// they change, which the count sees.
TEST_F(CornersInWindowTest, TheRepaintTickLeavesTheUnchangedChildrenAlone)
{
    auto* west = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    ASSERT_NE(west, nullptr);
    ASSERT_NE(west->GetToolbar(), nullptr);
    ASSERT_NE(west->GetRepaintTimer(), nullptr);
    FlushPaints();
    cPaintCounter toolbar(west->GetToolbar());
    for (int tick = 0; tick < 5; ++tick) {
        QMetaObject::invokeMethod(west->GetRepaintTimer(), "timeout");
        FlushPaints();
    }
    EXPECT_EQ(toolbar.mPaints, 0);
    west->GetToolbar()->update();
    FlushPaints();
    EXPECT_GT(toolbar.mPaints, 0);
}

// The scenes screen tells the corner while it is on show.
TEST_F(CornersInWindowTest, TheScenesScreenStopsTheSlidesWhileItIsShown)
{
    auto* west = Corner<cNorthWestCornerForm>("NorthWestCornerFormHolder");
    ASSERT_NE(west, nullptr);
    PressScreenKey(TFT_STATE_SCENES);
    EXPECT_TRUE(west->mScenesScreenShown);
    PressScreenKey(OpeningState());
    EXPECT_FALSE(west->mScenesScreenShown);
}

// The indicator left of the north-east corner shows what is unread; a press leads home, whose
// screen reads the notifications and so hides it.
TEST_F(CornersInWindowTest, TheIndicatorShowsWhatIsUnreadAndLeadsHome)
{
    auto* base = Window().findChild<cColouredWidget*>(QStringLiteral("NotificationBaseWidget"));
    ASSERT_NE(base, nullptr);
    auto* information = base->findChild<cImageWidget*>(QStringLiteral("NotificationImage"));
    auto* warning = base->findChild<cImageWidget*>(QStringLiteral("WarningImage"));
    ASSERT_NE(information, nullptr);
    ASSERT_NE(warning, nullptr);
    cNotificationWidgetState& state = *Holder().GetNotificationWidgetState();
    // Nothing is flagged while the home screen, which lists it all, is on show.
    Select(Channel(CST_INPUT, 0));
    PressScreenKey(TFT_STATE_METERING);
    state.NotificationsChecked();
    EXPECT_TRUE(base->isHidden());

    state.ErrorReported();
    EXPECT_FALSE(base->isHidden());
    EXPECT_EQ(base->geometry(), QRect(994, 0, 30, 30));
    EXPECT_FALSE(warning->isHidden());
    EXPECT_EQ(warning->size(), QSize(30, 30));
    SavePicture(&Window(), "notification-indicator-error");

    ASSERT_TRUE(TouchAt(&Window(), QPoint(1009, 15)));
    SettleShell();
    EXPECT_EQ(Window().GetCurrentTFTState(), TFT_STATE_HOME);
    EXPECT_EQ(Holder().GetCurrentlySelectedChannel(), nullptr) << "home deselects the channel";
    // The home screen, now on show, is what reads them.
    EXPECT_FALSE(state.IsErrorReported());
    EXPECT_TRUE(base->isHidden());
}

} // namespace
