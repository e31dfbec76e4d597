#include "GraphTestFixture.h"

#include "QRVQtGUIComponents/ProcessingGraphs/PanWidget.h"

#include <QSignalSpy>

#include <cmath>

class PanWidgetTest : public cGraphTest
{
protected:
    PanWidgetTest()
        : mPan(QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_MOUSE_CONTROL))
    {
        mPan.setObjectName(QStringLiteral("SendPan1"));
        mPan.resize(47, 36);
        mPan.setAttribute(Qt::WA_DontShowOnScreen);
        mPan.show();
        mPan.Init();
    }

    // The needle's angle from vertical in degrees, positive to the right.
    double NeedleAngle() const
    {
        const QPainterPath& path = *mPan.SliderPath();
        const QPointF tip = path.elementAt(0);
        const QPointF centre = path.elementAt(1);
        return std::atan2(tip.x() - centre.x(), centre.y() - tip.y()) * 180.0 / M_PI;
    }

    cPanWidget mPan;
};

TEST_F(PanWidgetTest, DragsRightOrUpCoverTheRangeIn270Pixels)
{
    EXPECT_FLOAT_EQ(mPan.CurrentPosition(), 1.0f);
    QSignalSpy moved(&mPan, &cUserControl::PositionChanged);
    QSignalSpy dragging(&mPan, &cUserControl::DraggingChanged);
    struct sCase
    {
        QPoint mMove;
        Qt::KeyboardModifiers mModifiers;
        float mExpected;
    };
    const sCase cases[] = {
        {QPoint(270, 0), Qt::NoModifier, 1.0f},
        {QPoint(0, -270), Qt::NoModifier, 1.0f},
        {QPoint(135, -135), Qt::NoModifier, 1.0f},
        {QPoint(100, -35), Qt::NoModifier, 0.5f},
        {QPoint(270, 0), Qt::ControlModifier, 0.125f},
    };
    for (const sCase& c : cases) {
        mPan.SetCurrentPos(0.0f);
        Drag(mPan, QPoint(10, 20), QPoint(10, 20) + c.mMove, c.mModifiers);
        EXPECT_FLOAT_EQ(mPan.CurrentPosition(), c.mExpected) << c.mMove.x() << "," << c.mMove.y();
    }
    EXPECT_EQ(dragging.count(), 2 * int(std::size(cases)));
    mPan.SetCurrentPos(1.0f);
    moved.clear();
    Drag(mPan, QPoint(10, 20), QPoint(100, 20));
    EXPECT_EQ(moved.count(), 0) << "already full right";
    Mouse(mPan, QEvent::MouseButtonPress, QPoint(10, 20), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(mPan.IsDragging());
}

TEST_F(PanWidgetTest, WithoutMouseMovesOrWhileSuspendedAPressMovesNothing)
{
    QSignalSpy pressed(&mPan, &cPanWidget::Pressed);
    QSignalSpy released(&mPan, &cPanWidget::Released);
    mPan.SetMouseMoveControlEnabled(false);
    mPan.SetCurrentPos(0.25f);
    Mouse(mPan, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_TRUE(mPan.IsDragging());
    Mouse(mPan, QEvent::MouseMove, QPoint(200, 5));
    EXPECT_NE(mPan.cursor().shape(), Qt::BlankCursor);
    Mouse(mPan, QEvent::MouseButtonRelease, QPoint(200, 5));
    EXPECT_FLOAT_EQ(mPan.CurrentPosition(), 0.25f);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);

    mPan.SetMouseMoveControlEnabled(true);
    mPan.SetMouseControlSuspended(true);
    Mouse(mPan, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_FALSE(mPan.IsDragging());
    Mouse(mPan, QEvent::MouseMove, QPoint(200, 5));
    Mouse(mPan, QEvent::MouseButtonRelease, QPoint(200, 5));
    EXPECT_FLOAT_EQ(mPan.CurrentPosition(), 0.25f);
}

TEST_F(PanWidgetTest, TheNeedleTurnsThirtyDegreesEachSide)
{
    for (auto [position, angle] : {std::pair{0.5f, 0.0}, {0.0f, -30.0}, {1.0f, 30.0}}) {
        mPan.UpdateToPos(position);
        EXPECT_NEAR(NeedleAngle(), angle, 1e-6) << position;
    }
    mPan.UpdateToPos(0.3f);
    QImage image(mPan.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    mPan.render(&image);
    SaveGallery(image, QStringLiteral("Pan"));
    EXPECT_FALSE(mPan.SliderClipRegion().isEmpty());
}
