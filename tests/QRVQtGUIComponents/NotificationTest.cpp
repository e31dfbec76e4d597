#include "FormFrameworkTestDoubles.h"
#include "QRVQtGUIComponents/NotificationPopupWidget.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class NotificationTest : public cWidgetTest
{
protected:
    void TearDown() override
    {
        cWidgetTest::TearDown();
        cScreenScaling::SetScalingFactor(1.0);
    }
    static void Release(QWidget* widget, QPoint point)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
};

TEST_F(NotificationTest, APopupSlidesFromBelowTheScreenAndTurnsBackWhenHiddenMidway)
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::POSITION_RIGHT, 7);
    EXPECT_EQ(popup.geometry(), QRect(622, 768, 220, 66));
    EXPECT_EQ(popup.ShownPosition(), QPoint(622, 702));
    QPropertyAnimation* slide = popup.SlideAnimation();
    EXPECT_EQ(slide->duration(), 250);
    EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::OutCubic);

    QSignalSpy hiding(&popup, &cNotificationPopupWidget::TransitioningToHidden);
    QSignalSpy complete(&popup, &cNotificationPopupWidget::TransitionComplete);
    popup.StartTransitionToVisible();
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(622, 702));
    slide->setCurrentTime(125);
    const QPoint midway = popup.pos();
    EXPECT_LT(midway.y(), 768);
    EXPECT_GT(midway.y(), 702);
    popup.StartTransitionToHidden();
    ASSERT_EQ(hiding.count(), 1);
    EXPECT_EQ(hiding[0][0].toInt(), 7);
    EXPECT_EQ(slide->startValue().toPoint(), midway);
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(622, 768));
    ASSERT_TRUE(complete.wait(2000));
    EXPECT_EQ(popup.pos(), QPoint(622, 768));

    cScreenScaling::SetScalingFactor(1.25);
    cNotificationPopupWidget scaled(cNotificationPopupWidget::POSITION_LEFT, 0);
    EXPECT_EQ(scaled.geometry(), QRect(227, 960, 275, 82));
}

// The text takes the icon row's place when it is set under a look with the icon row, as the
// manager sets look and then text.
TEST_F(NotificationTest, TheIconRowMovesTheTextAndAReleaseNearATouchablePopupReports)
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::POSITION_CENTRE, 0);
    popup.SetText("Scene 4 recalled");
    const int plainTop = popup.TextDisplay()->y();
    sNotificationLookAndFeel look;
    look.TaskType = NOTIFICATION_TASK_ICON_ROW;
    look.BorderColour = QColor(0, 174, 239);
    look.IconName = "INFORMATION";
    popup.SetLookAndFeel(look);
    EXPECT_EQ(popup.TextDisplay()->y(), plainTop);
    popup.SetText("Scene 4 recalled");
    EXPECT_EQ(popup.TextDisplay()->y(), plainTop + 18);
    cImageWidget* indicator = popup.findChild<cImageWidget*>("NotificationIndicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->geometry(), QRect(65, 5, 90, 15));

    QSignalSpy released(&popup, &cNotificationPopupWidget::MouseReleased);
    Release(&popup, QPoint(240, 33));
    EXPECT_EQ(released.count(), 0);

    look.Clickable = true;
    popup.SetLookAndFeel(look);
    const struct
    {
        QPoint point;
        bool reports;
    } releases[] = {{{239, 33}, true}, {{240, 33}, false}, {{-20, 33}, true}, {{-21, 33}, false}};
    for (const auto& r : releases) {
        released.clear();
        Release(&popup, r.point);
        EXPECT_EQ(released.count(), r.reports ? 1 : 0) << r.point.x();
        EXPECT_EQ(popup.FaceColour(), QColor(82, 87, 92));
    }

    cRecordingEventLogger logger;
    cNotificationPopupWidget odd(static_cast<cNotificationPopupWidget::eNotificationPosition>(3), 0);
    EXPECT_TRUE(logger.HasError("Unahndled Position: 3"));
    EXPECT_EQ(odd.x(), 0);
}

// The banner on a screen's layout, linked to a stand-in of the offline rack's channel mapper.
class VirtualSoundCheckTest : public NotificationTest
{
protected:
    void SetUp() override
    {
        NotificationTest::SetUp();
        mSystem = std::make_unique<cKVNetTestSystem>();
        mMapper = std::make_unique<cRecordingNetObject>("Channel Mapper", 0x87);
        mScreen.resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mScreen);
        mRecord = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr);
        mDialog = std::make_unique<cTestDialog>(TOUCH_SCREEN_UNIFIED, mRecord);
        mBanner = std::make_unique<cVirtualSoundCheckNotification>(cControlData(mRecord), mLayout, &mScreen);
        mSystem->DeliverAll();
    }
    void TearDown() override
    {
        mBanner.reset();
        mDialog.reset();
        cControlData(mRecord).DestroyControlData();
        mMapper.reset();
        mSystem.reset();
        NotificationTest::TearDown();
    }
    // The rack's mode, as its channel mapper sends it: one byte, first in the payload.
    void SetRackMode(UBYTE mode)
    {
        mMapper->SetParameter(0x86, UWORD(mode << 8));
        mSystem->DeliverAll();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cKVNetTestSystem> mSystem;
    std::unique_ptr<cRecordingNetObject> mMapper;
    QWidget mScreen;
    cLayeredWidgetLayout* mLayout;
    cControlData::cControlDataInternal* mRecord;
    std::unique_ptr<cTestDialog> mDialog;
    std::unique_ptr<cVirtualSoundCheckNotification> mBanner;
};

TEST_F(VirtualSoundCheckTest, TheBannerFollowsTheRacksModeAndStaysDownWhileSuspended)
{
    EXPECT_FALSE(mBanner->IsUp());
    SetRackMode(2);
    ASSERT_TRUE(mBanner->IsUp());
    EXPECT_EQ(mBanner->geometry(), QRect(362, 605, 300, 35));
    mBanner->SetFullScreenPosition(true);
    EXPECT_EQ(mBanner->geometry(), QRect(565, 2, 300, 35));

    mBanner->Suspend();
    EXPECT_FALSE(mBanner->IsUp());
    SetRackMode(0);
    SetRackMode(2);
    EXPECT_FALSE(mBanner->IsUp());
    mBanner->Resume();
    EXPECT_TRUE(mBanner->IsUp());
    SetRackMode(1);
    EXPECT_FALSE(mBanner->IsUp());

    // Not active: the placement is only kept for next time.
    mBanner->SetFullScreenPosition(false);
    EXPECT_FALSE(mBanner->IsUp());
    SetRackMode(2);
    EXPECT_EQ(mBanner->geometry(), QRect(362, 605, 300, 35));
}

TEST_F(VirtualSoundCheckTest, APressAsksForTheOutputsMenuAndTheSoundcheckPage)
{
    mDialog->SetTFTState(static_cast<eTFTSwitchStates>(1));
    mBanner->PressedSlot(QPoint());
    EXPECT_EQ(mDialog->GetTFTState(), TFT_STATE_OUTPUTS);
    EXPECT_EQ(mDialog->ScreenStates(), QList<eScreenState>({SCREEN_STATE_VIRTUAL_SOUNDCHECK}));
    EXPECT_EQ(mDialog->TFTStateChanges(), 2);
    mBanner->PressedSlot(QPoint());
    EXPECT_EQ(mDialog->TFTStateChanges(), 2);
    EXPECT_EQ(mDialog->ScreenStates().size(), 2);
}

} // namespace
