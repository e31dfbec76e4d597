#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/ChannelToolbars/MixChannelIndicationToolbarWidget.h"
#include "tests/TouchScreen/Forms/Corners/CornerFormsFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTimer>

namespace {

bool Shown(const QWidget* widget)
{
    return widget != nullptr && !widget->isHidden();
}

// What each screen type puts in the corners, and where.
TEST_F(CornerFormsTest, EachScreenTypeShowsItsToolbarsOrItsScenes)
{
    const struct
    {
        int type;
        bool toolbars;
        bool scenes;
        QPoint panelAt;
        bool panelsShown;
    } cases[] = {
        {TOUCH_SCREEN_PROCESSING, true, false, {}, false},
        {TOUCH_SCREEN_SETTINGS, false, true, {0, 0}, true},
        {TOUCH_SCREEN_UNIFIED, true, true, {0, -55}, false},
        {TOUCH_SCREEN_EXTERNAL, false, true, {0, 0}, true},
        {7, false, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Log().Clear();
        Build(eTouchScreenType(c.type));
        ASSERT_EQ(mWest->GetToolbar() != nullptr, c.toolbars);
        ASSERT_EQ(mEast->GetToolbar() != nullptr, c.toolbars);
        if (c.toolbars) {
            EXPECT_EQ(mWest->GetToolbar()->objectName(), QStringLiteral("NWChannelIndicationToolbarWidget"));
            EXPECT_EQ(mEast->GetToolbar()->objectName(), QStringLiteral("MixChannelIndicationToolbarWidget"));
            EXPECT_EQ(mWest->GetToolbar()->geometry(), QRect(0, 0, 112, 55));
            EXPECT_TRUE(Shown(mEast->GetToolbar()));
        }
        const sCornerScenePanel& current = mWest->GetCurrentScenePanel();
        const sCornerScenePanel& last = mWest->GetLastScenePanel();
        const sCornerScenePanel& next = mEast->GetNextScenePanel();
        ASSERT_EQ(current.mPanel != nullptr, c.scenes);
        ASSERT_EQ(last.mPanel != nullptr, c.scenes);
        ASSERT_EQ(next.mPanel != nullptr, c.scenes);
        EXPECT_EQ(Log().HasError("Unhandled TouchScreenAppType: 7"), c.type == 7);
        if (!c.scenes)
            continue;
        EXPECT_EQ(current.mPanel->pos(), c.panelAt);
        EXPECT_EQ(next.mPanel->pos(), c.panelAt);
        // Without the last recalled preference the current scene is the one on show.
        EXPECT_EQ(Shown(current.mPanel), c.panelsShown);
        EXPECT_FALSE(Shown(last.mPanel));
        EXPECT_EQ(Shown(next.mPanel), c.panelsShown);

        EXPECT_EQ(current.mPanel->objectName(), QStringLiteral("CurrentWidget"));
        EXPECT_EQ(current.mTitle->GetText(), QStringLiteral("Selected"));
        EXPECT_EQ(current.mLine2->objectName(), QStringLiteral("CurrentSceneLabelLine2"));
        EXPECT_EQ(last.mPanel->objectName(), QStringLiteral("LastSceneWidget"));
        EXPECT_EQ(last.mTitle->GetText(), QStringLiteral("Last Recalled"));
        EXPECT_EQ(last.mLabel->objectName(), QStringLiteral("LastSceneLabel"));
        EXPECT_EQ(next.mPanel->objectName(), QStringLiteral("NextWidget"));
        EXPECT_EQ(next.mTitle->GetText(), QStringLiteral("Next"));
        EXPECT_EQ(next.mLabel->objectName(), QStringLiteral("NextSceneLabel"));
        EXPECT_EQ(next.mLine2->objectName(), QStringLiteral("CurrentSceneLabelLine2"));
        EXPECT_EQ(current.mLabel->geometry().width(), 110);
        EXPECT_EQ(current.mLine2->geometry(), QRect(0, 32, 110, 20));
        EXPECT_EQ(current.mTitle->FontStyle().mColour->rgb(), QColor(249, 237, 50).rgb());
        EXPECT_EQ(last.mLabel->FontStyle().mColour->rgb(), QColor(75, 75, 230).rgb());
        EXPECT_EQ(next.mLabel->FontStyle().mColour->rgb(), QColor(57, 181, 74).rgb());
    }
}

// The west corner repaints itself every 20 ms unless the touch screen is in a window of its own,
// its timer resting while a child covers it.
TEST_F(CornerFormsTest, TheWestCornerRepaintsItselfOnlyOnAFullScreenTouchScreen)
{
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed);
        Dialog().mWindowed = windowed;
        Build(TOUCH_SCREEN_UNIFIED);
        QTimer* repaint = mWest->GetRepaintTimer();
        EXPECT_EQ(repaint != nullptr, !windowed);
        if (repaint != nullptr) {
            EXPECT_EQ(repaint->parent(), mWest);
            EXPECT_EQ(repaint->interval(), 20);
            EXPECT_NE(repaint->isActive(), mWest->IsCoveredByAChild());
        }
        TakeDown();
    }
    Dialog().mWindowed = false;
}

// Every length is scaled and truncated on its own, the labels' width as one length.
TEST_F(CornerFormsTest, TheCornersScaleEachLengthOnItsOwn)
{
    cScreenScaling::SetScalingFactor(1.5);
    Build(TOUCH_SCREEN_UNIFIED);
    const sCornerScenePanel& current = mWest->GetCurrentScenePanel();
    EXPECT_EQ(current.mPanel->geometry(), QRect(0, -82, 168, 82));
    EXPECT_EQ(mWest->GetToolbar()->geometry(), QRect(0, 0, 168, 82));
    EXPECT_EQ(current.mLine2->geometry(), QRect(0, 48, 165, 30));
    EXPECT_EQ(current.mLabel->width(), 165);
    mEast->SetSceneName(QStringLiteral("Intro"));
    const sCornerScenePanel& next = mEast->GetNextScenePanel();
    EXPECT_EQ(next.mTitle->geometry(), QRect(0, 13, 168, 21));
    EXPECT_EQ(next.mLabel->y(), 42);
    TakeDown();
    cScreenScaling::SetScalingFactor(1.0);
}

// The preference moves the settings screen's corner between the two scenes at once.
TEST_F(CornerFormsTest, TheLastRecalledPreferenceSwapsASettingsScreensScene)
{
    Build(TOUCH_SCREEN_SETTINGS);
    Scenes().SetSceneName(3, QStringLiteral("Opening Number"));
    Scenes().SetSceneName(4, QStringLiteral("Walk In Music And Announcements"));
    Report(3, 4);
    SavePicture(&Dialog(), "corners-settings-selected");
    Scenes().SetSceneName(7, QStringLiteral("Encore"));
    Scenes().SetLastSceneRecalled(7);
    Q_EMIT Scenes().SceneRecalledSignal(QStringLiteral("Encore"), 7);
    Preferences().SetSceneDisplayLastRecalled(1);
    Deliver();
    EXPECT_TRUE(mWest->IsDisplayingLastRecalled());
    EXPECT_TRUE(Shown(mWest->GetLastScenePanel().mPanel));
    EXPECT_FALSE(Shown(mWest->GetCurrentScenePanel().mPanel));
    EXPECT_EQ(mWest->GetLastScenePanel().mLabel->GetText(), QStringLiteral("Encore"));
    EXPECT_EQ(mWest->GetLastScenePanel().mPanel->pos(), QPoint(0, 0)) << "a settings screen's scenes never move";
    SavePicture(&Dialog(), "corners-settings-last-recalled");
    Preferences().SetSceneDisplayLastRecalled(0);
    Deliver();
    EXPECT_TRUE(Shown(mWest->GetCurrentScenePanel().mPanel));
    EXPECT_FALSE(Shown(mWest->GetLastScenePanel().mPanel));
    Scenes().SetLastSceneRecalled(0xFFFF);
}

// The names follow the client: the current scene's on a change of position or of its own header,
// the next scene's on every report.
TEST_F(CornerFormsTest, TheNamesFollowTheCurrentAndTheNextScene)
{
    Build(TOUCH_SCREEN_SETTINGS);
    Scenes().SetSceneName(3, QStringLiteral("Verse"));
    Scenes().SetSceneName(4, QStringLiteral("Chorus"));
    Report(3, 4);
    EXPECT_EQ(mWest->GetCurrentScenePanel().mLabel->GetText(), QStringLiteral("Verse"));
    EXPECT_EQ(mEast->GetNextScenePanel().mLabel->GetText(), QStringLiteral("Chorus"));
    Scenes().SetSceneName(3, QStringLiteral("Verse 2"));
    Scenes().SetSceneName(4, QStringLiteral("Bridge"));
    Deliver();
    EXPECT_EQ(mWest->GetCurrentScenePanel().mLabel->GetText(), QStringLiteral("Verse 2"));
    EXPECT_EQ(mEast->GetNextScenePanel().mLabel->GetText(), QStringLiteral("Bridge"));
    Report(0xFFFF, 0xFFFF);
    EXPECT_EQ(mWest->GetCurrentScenePanel().mLabel->GetText(), QString()) << "no scene, no name";
    EXPECT_EQ(mEast->GetNextScenePanel().mLabel->GetText(), QString());
}

// A unified screen: a change slides both scenes down together, the same report again does not,
// but keeps them down another 2500 ms; the end of the indication slides them up.
TEST_F(CornerFormsTest, AUnifiedScreenSlidesTheScenesDownOnAChangeAndUpAfterTheIndication)
{
    Build(TOUCH_SCREEN_UNIFIED);
    QSignalSpy requests(mWest, &cNorthWestCornerForm::StartAnimateSceneIndication);
    Report(5, 6);
    QPropertyAnimation* down = mWest->GetRunningSlide();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->duration(), 400);
    EXPECT_EQ(down->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_EQ(down->targetObject(), mWest->GetCurrentScenePanel().mPanel);
    EXPECT_EQ(down->endValue().toPoint(), QPoint(0, 0));
    ASSERT_NE(mEast->GetRunningSlide(), nullptr);
    EXPECT_TRUE(Shown(mWest->GetCurrentScenePanel().mPanel));
    EXPECT_TRUE(Shown(mEast->GetNextScenePanel().mPanel));
    EXPECT_EQ(mWest->GetHideTimer().interval(), 2500);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_TRUE(requests[0][0].toBool());

    Finish(mEast->GetRunningSlide());
    Finish(down);
    EXPECT_EQ(mWest->GetRunningSlide(), nullptr);
    EXPECT_EQ(mWest->GetCurrentScenePanel().mPanel->pos(), QPoint(0, 0));
    EXPECT_EQ(mEast->GetNextScenePanel().mPanel->pos(), QPoint(0, 0));

    mWest->GetHideTimer().stop();
    Report(5, 6);
    EXPECT_EQ(mWest->GetRunningSlide(), nullptr) << "nothing changed";
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(mWest->GetHideTimer().isActive()) << "still, the indication lasts another 2500 ms";

    Expire(mWest->GetHideTimer());
    QPropertyAnimation* up = mWest->GetRunningSlide();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->endValue().toPoint(), QPoint(0, -55));
    ASSERT_EQ(requests.count(), 2);
    EXPECT_FALSE(requests[1][0].toBool());
    Finish(mEast->GetRunningSlide());
    Finish(up);
    EXPECT_EQ(mWest->GetCurrentScenePanel().mPanel->pos(), QPoint(0, -55));
    EXPECT_EQ(mEast->GetNextScenePanel().mPanel->pos(), QPoint(0, -55));
    EXPECT_FALSE(mWest->GetHideTimer().isActive());
}

// A request while a slide runs leaves it to end where it goes: the hide that comes during the
// downward slide ends with the scenes down.
TEST_F(CornerFormsTest, AHideDuringTheDownwardSlideLeavesTheScenesDown)
{
    Build(TOUCH_SCREEN_UNIFIED);
    Report(8, 9);
    QPropertyAnimation* down = mWest->GetRunningSlide();
    ASSERT_NE(down, nullptr);
    down->setCurrentTime(200);
    mWest->HideSceneIndication();
    EXPECT_EQ(mWest->GetRunningSlide(), down);
    EXPECT_FALSE(mWest->GetHideTimer().isActive());
    Finish(mEast->GetRunningSlide());
    Finish(down);
    EXPECT_EQ(mWest->GetCurrentScenePanel().mPanel->pos(), QPoint(0, 0));
    EXPECT_EQ(mEast->GetNextScenePanel().mPanel->pos(), QPoint(0, 0));
}

// A Go flashes both names red for 500 ms: at once while the scenes are down, after the slide
// when it comes during one. The hide timer starts again from the Go.
TEST_F(CornerFormsTest, AGoFlashesBothNamesRedOnceTheScenesAreDown)
{
    Build(TOUCH_SCREEN_UNIFIED);
    const sCornerScenePanel& current = mWest->GetCurrentScenePanel();
    const sCornerScenePanel& next = mEast->GetNextScenePanel();
    QSignalSpy started(mWest, &cNorthWestCornerForm::GoTimerStarted);
    QSignalSpy complete(mWest, &cNorthWestCornerForm::GoTimerComplete);
    Report(10, 11);
    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    EXPECT_TRUE(mWest->IsGoPending());
    EXPECT_EQ(started.count(), 0) << "not while the scenes slide";
    Finish(mEast->GetRunningSlide());
    Finish(mWest->GetRunningSlide());
    EXPECT_FALSE(mWest->IsGoPending());
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(mWest->GetGoTimer().interval(), 500);
    EXPECT_EQ(current.mLabel->FontStyle(), CornerLooks::GoName());
    EXPECT_EQ(current.mLine2->FontStyle(), CornerLooks::GoName());
    EXPECT_EQ(next.mLabel->FontStyle(), CornerLooks::GoName());
    EXPECT_EQ(next.mLine2->FontStyle(), CornerLooks::GoName());

    mWest->GetHideTimer().start(100);
    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    EXPECT_EQ(started.count(), 2) << "down: at once";
    EXPECT_GT(mWest->GetHideTimer().remainingTime(), 2000);

    Expire(mWest->GetGoTimer());
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(current.mLabel->FontStyle(), CornerLooks::SelectedName());
    EXPECT_EQ(next.mLabel->FontStyle(), CornerLooks::NextName());
    EXPECT_EQ(next.mLine2->FontStyle(), CornerLooks::NextName());
}

// A Go while the scenes are up and nothing changed waits for the next change: it brings the
// scenes down no further than the requests allow and does not keep sliding them.
TEST_F(CornerFormsTest, AGoWhileTheScenesAreUpWaitsForTheNextChange)
{
    Build(TOUCH_SCREEN_UNIFIED);
    QSignalSpy started(mWest, &cNorthWestCornerForm::GoTimerStarted);
    Report(12, 13);
    Finish(mEast->GetRunningSlide());
    Finish(mWest->GetRunningSlide());
    Expire(mWest->GetHideTimer());
    Finish(mEast->GetRunningSlide());
    Finish(mWest->GetRunningSlide());
    ASSERT_EQ(mWest->GetCurrentScenePanel().mPanel->pos(), QPoint(0, -55));

    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    EXPECT_TRUE(mWest->IsGoPending());
    EXPECT_EQ(mWest->GetRunningSlide(), nullptr) << "no change to indicate";
    Expire(mWest->GetHideTimer());
    Finish(mEast->GetRunningSlide());
    Finish(mWest->GetRunningSlide());
    EXPECT_FALSE(mWest->GetHideTimer().isActive()) << "no endless round of empty slides";
    EXPECT_EQ(mWest->GetRunningSlide(), nullptr);

    Report(14, 15);
    Finish(mEast->GetRunningSlide());
    Finish(mWest->GetRunningSlide());
    EXPECT_EQ(started.count(), 1) << "the waiting Go flashes once the change is down";
    EXPECT_FALSE(mWest->IsGoPending());
}

// A Go that waited during an upward slide brings the scenes straight back down when a change is
// due; the slide that ended going away later must not make the corner forget the new one.
TEST_F(CornerFormsTest, TheSlideAfterAWaitingGoOutlivesTheOneBeforeIt)
{
    Build(TOUCH_SCREEN_UNIFIED);
    Report(23, 24);
    Finish(mEast->GetRunningSlide());
    Finish(mWest->GetRunningSlide());
    mWest->HideSceneIndication();
    QPropertyAnimation* up = mWest->GetRunningSlide();
    ASSERT_NE(up, nullptr);
    mWest->mScenesScreenShown = true;
    Report(25, 26);
    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    mWest->mScenesScreenShown = false;
    ASSERT_TRUE(mWest->IsGoPending());

    Finish(mEast->GetRunningSlide());
    up->setCurrentTime(up->duration());
    QPropertyAnimation* down = mWest->GetRunningSlide();
    ASSERT_NE(down, nullptr);
    EXPECT_NE(down, up);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mWest->GetRunningSlide(), down) << "the ended slide's deletion leaves the running one";
    Finish(mEast->GetRunningSlide());
    Finish(down);
    EXPECT_FALSE(mWest->IsGoPending()) << "flashed once down";
    EXPECT_EQ(mWest->GetCurrentScenePanel().mPanel->pos(), QPoint(0, 0));
}

// With the last recalled scene chosen, a recall slides that panel instead and no Go flashes.
TEST_F(CornerFormsTest, WithTheLastRecalledSceneARecallSlidesItAndNoGoFlashes)
{
    Build(TOUCH_SCREEN_UNIFIED);
    Preferences().SetSceneDisplayLastRecalled(1);
    Deliver();
    QSignalSpy started(mWest, &cNorthWestCornerForm::GoTimerStarted);
    Scenes().SetLastSceneRecalled(16);
    Q_EMIT Scenes().SceneRecalledSignal(QString(), 16);
    Deliver();
    QPropertyAnimation* down = mWest->GetRunningSlide();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->targetObject(), mWest->GetLastScenePanel().mPanel);
    Finish(mEast->GetRunningSlide());
    Finish(down);
    EXPECT_EQ(mWest->GetLastScenePanel().mPanel->pos(), QPoint(0, 0));
    EXPECT_EQ(mWest->GetCurrentScenePanel().mPanel->pos(), QPoint(0, -55));
    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    EXPECT_EQ(started.count(), 0);
    Scenes().SetLastSceneRecalled(0xFFFF);
}

// While the scenes form is on show nothing slides down.
TEST_F(CornerFormsTest, NothingSlidesWhileTheScenesFormIsShown)
{
    Build(TOUCH_SCREEN_UNIFIED);
    mWest->mScenesScreenShown = true;
    Report(17, 18);
    EXPECT_EQ(mWest->GetRunningSlide(), nullptr);
    EXPECT_EQ(mEast->GetRunningSlide(), nullptr);
    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    EXPECT_EQ(mWest->GetRunningSlide(), nullptr);
    EXPECT_FALSE(Shown(mWest->GetCurrentScenePanel().mPanel));
}

// The corners may go in the middle of a slide, a Go flash or an open permission message.
TEST_F(CornerFormsTest, TheCornersGoMidSlideMidFlashAndWithTheirMessageOpen)
{
    Build(TOUCH_SCREEN_UNIFIED);
    Report(19, 20);
    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    QPointer<QPropertyAnimation> west = mWest->GetRunningSlide();
    QPointer<QPropertyAnimation> east = mEast->GetRunningSlide();
    ASSERT_FALSE(west.isNull());
    west->setCurrentTime(100);
    mWest->PermissionBlocked();
    QPointer<cPopupMessage> popup = mWest->GetPermissionPopup();
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(popup->Title(), QStringLiteral("User Permissions"));
    EXPECT_EQ(popup->Text(), QStringLiteral("Current user does not have permission to modify these settings"));
    EXPECT_TRUE(popup->IsDisplaying());
    TakeDown();
    EXPECT_TRUE(west.isNull());
    EXPECT_TRUE(east.isNull());
    EXPECT_TRUE(popup.isNull());
    Deliver();

    Build(TOUCH_SCREEN_UNIFIED);
    Report(21, 22);
    Finish(mEast->GetRunningSlide());
    Finish(mWest->GetRunningSlide());
    Q_EMIT Scenes().GoPerformedSignal();
    Deliver();
    ASSERT_TRUE(mWest->GetGoTimer().isActive());
    TakeDown();
    Deliver();
}

} // namespace
