#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class RotaryWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mFonts.clear();
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(400, 300);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        qDeleteAll(mWindow.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        mLooks.reset();
    }

    template <typename tRotary = cRotaryWidget>
    tRotary* Make(QFlags<cControlData::ControlFlags> flags = {})
    {
        tRotary* rotary = new tRotary(flags, &mWindow);
        rotary->setGeometry(100, 100, 80, 80);
        rotary->show();
        return rotary;
    }

    static void Drag(QWidget* widget, const std::vector<QPoint>& steps, Qt::KeyboardModifiers modifiers)
    {
        QPoint at(40, 40);
        SendMouse(widget, QEvent::MouseButtonPress, at, modifiers);
        for (QPoint step : steps) {
            at += step;
            SendDrag(widget, at, modifiers);
        }
        SendMouse(widget, QEvent::MouseButtonRelease, at);
    }

    QWidget mWindow;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(RotaryWidgetTest, DragsTurnOneDegreePerPixelAndEightTimesFinerWithControl)
{
    cRotaryWidget* rotary = Make();
    struct sCase
    {
        std::vector<QPoint> mSteps;
        Qt::KeyboardModifiers mModifiers;
        float mFrom;
        float mTo;
    };
    const sCase cases[] = {
        {{QPoint(270, 0)}, Qt::NoModifier, 0.0f, 1.0f},
        {{QPoint(0, -1080), QPoint(1080, 0)}, Qt::ControlModifier, 0.0f, 1.0f},
        {{QPoint(0, -1079), QPoint(1080, 0)}, Qt::ControlModifier, 0.0f, 2159.0f / 2160},
        {{QPoint(-40, -40)}, Qt::NoModifier, 0.5f, 0.5f},
        {{QPoint(27, 0)}, Qt::NoModifier, 0.5f, 0.6f},
    };
    for (const sCase& c : cases) {
        rotary->UpdateToPos(c.mFrom);
        Drag(rotary, c.mSteps, c.mModifiers);
        EXPECT_NEAR(rotary->CurrentPosition(), c.mTo, 1e-5) << c.mFrom;
    }
}

TEST_F(RotaryWidgetTest, ThePointerMovesInWholeStepsAndTheArcFollows)
{
    cRotaryWidget* rotary = Make();
    QSignalSpy moved(rotary, SIGNAL(PositionChanged(float)));
    rotary->UpdateToPos(0.504f);
    EXPECT_EQ(rotary->CurrentAngle(), 181);
    rotary->UpdateToPos(1.7f);
    EXPECT_FLOAT_EQ(rotary->CurrentPosition(), 1.0f);
    EXPECT_EQ(rotary->CurrentAngle(), 315);
    EXPECT_EQ(moved.count(), 0);

    rotary->SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_ARC_FROM_CENTRE);
    for (auto [position, span] : {std::pair{0.0f, 135}, {1.0f, -135}, {0.5f, 1}}) {
        rotary->UpdateToPos(position);
        EXPECT_EQ(rotary->ArcSpan(), span) << position;
    }
    EXPECT_EQ(rotary->ArcStart(), 90);
    rotary->SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_ARC_FROM_START);
    rotary->UpdateToPos(1.0f);
    EXPECT_EQ(rotary->ArcStart(), 225);
    EXPECT_EQ(rotary->ArcSpan(), -270);

    cRecordingEventLogger logger;
    rotary->UpdateToPos(std::nanf(""));
    rotary->SetCurrentPos(std::nanf(""));
    EXPECT_FLOAT_EQ(rotary->CurrentPosition(), 1.0f);
    EXPECT_EQ(logger.CountErrors("is not a number"), 2);
}

TEST_F(RotaryWidgetTest, EveryPressAsksToToggleAndTheCursorComesBackWhereThePressWas)
{
    cRotaryWidget* rotary = Make(QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL));
    QSignalSpy toggles(rotary, SIGNAL(ToggleConnection()));
    QSignalSpy dragging(rotary, SIGNAL(DraggingChanged(bool)));
    QCursor::setPos(300, 250);
    SendMouse(rotary, QEvent::MouseButtonPress, QPoint(40, 40));
    EXPECT_EQ(rotary->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(rotary->IsDragging());
    QCursor::setPos(600, 20);
    SendMouse(rotary, QEvent::MouseButtonRelease, QPoint(40, 40));
    EXPECT_EQ(QCursor::pos(), QPoint(300, 250));
    EXPECT_FALSE(rotary->testAttribute(Qt::WA_SetCursor));
    rotary->SetMouseControlSuspended(true);
    SendMouse(rotary, QEvent::MouseButtonPress, QPoint(40, 40));
    SendMouse(rotary, QEvent::MouseButtonRelease, QPoint(40, 40));
    EXPECT_EQ(toggles.count(), 2);
    EXPECT_EQ(dragging.count(), 2);

    cRotaryWidget* unconnectable = Make();
    QSignalSpy none(unconnectable, SIGNAL(ToggleConnection()));
    SendMouse(unconnectable, QEvent::MouseButtonPress, QPoint(40, 40));
    SendMouse(unconnectable, QEvent::MouseButtonRelease, QPoint(40, 40));
    EXPECT_EQ(none.count(), 0);
}

TEST_F(RotaryWidgetTest, GeometrySizesAndZeroLine)
{
    cRotaryWidget* rotary = Make();
    rotary->resize(100, 60);
    QApplication::processEvents();
    EXPECT_EQ(rotary->Radius(), 24);
    EXPECT_EQ(rotary->Diameter(), 48);
    EXPECT_EQ(rotary->HorizontalOffset(), 26);
    EXPECT_EQ(rotary->VerticalOffset(), 6);

    rotary->SetZeroPoint(0.5f);
    EXPECT_EQ(rotary->ZeroAngle(), 269);
    rotary->SetZeroPoint(0.0f);
    EXPECT_EQ(rotary->ZeroAngle(), 135); // lower left
    const QLineF zero = rotary->ZeroLine();
    EXPECT_LT(zero.x2(), zero.x1());
    EXPECT_GT(zero.y2(), zero.y1());

    rotary->SetStandardSize(cRotaryWidget::ROTARY_SIZE_SMALL);
    EXPECT_EQ(rotary->size(), QSize(35, 35));
    cRecordingEventLogger logger;
    rotary->SetStandardSize(cRotaryWidget::ROTARY_SIZE_SMALL_INSET);
    EXPECT_EQ(logger.CountErrors("SetStandardSize unhandled Size: 4"), 1);
    EXPECT_EQ(rotary->size(), QSize(35, 35));
}

sAffinePotImages MakeImages(UWORD steps, UWORD degreesPerStep)
{
    sAffinePotImages images;
    images.mBaseImage = QImage(60, 60, QImage::Format_ARGB32);
    images.mBaseImage.fill(QColor(0, 0, 255));
    images.mConnectedImage = QImage(60, 60, QImage::Format_ARGB32);
    images.mConnectedImage.fill(QColor(255, 128, 0));
    images.mDisabledOverlayImage = QImage(60, 60, QImage::Format_ARGB32);
    images.mDisabledOverlayImage.fill(QColor(90, 90, 90));
    images.mPointerImage = QImage(40, 40, QImage::Format_ARGB32);
    images.mPointerImage.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        images.mPointerImage.setPixelColor(20, y, Qt::white);
    images.mNumberOfSteps = steps;
    images.mDegreesPerStep = degreesPerStep;
    images.mPointerStartAngle = 225;
    images.mXOffset = 5;
    images.mYOffset = 5;
    return images;
}

TEST_F(RotaryWidgetTest, AnImageSetSetsTheStepsTheTravelAndTheSize)
{
    const sAffinePotImages images = MakeImages(5, 30);
    cRotaryWidget* rotary = Make();
    rotary->SetAffinePotImages(&images, true);
    EXPECT_EQ(rotary->Sweep(), 150);
    EXPECT_EQ(rotary->size(), QSize(70, 70));
    Drag(rotary, {QPoint(150, 0)}, Qt::NoModifier);
    EXPECT_FLOAT_EQ(rotary->CurrentPosition(), 1.0f);
    for (auto [position, angle] : {std::pair{0.19f, 0}, {0.2f, 30}, {0.39f, 30}, {0.41f, 60}, {1.0f, 150}}) {
        rotary->UpdateToPos(position);
        EXPECT_EQ(rotary->CurrentAngle(), angle) << position;
    }

    QImage picture(rotary->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    rotary->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(picture.pixelColor(6, 6), QColor(0, 0, 255));
    rotary->ConnectedToExternalControl();
    rotary->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(picture.pixelColor(6, 6), QColor(255, 128, 0));
    rotary->setEnabled(false);
    rotary->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(picture.pixelColor(6, 6), QColor(90, 90, 90));

    cRecordingEventLogger logger;
    const sAffinePotImages still = MakeImages(0, 2);
    cRotaryWidget* other = Make();
    other->SetAffinePotImages(&still, false);
    EXPECT_EQ(other->Sweep(), 270);
    EXPECT_EQ(logger.CountErrors("have no travel"), 1);
}

TEST_F(RotaryWidgetTest, TheMaskTurnsWithThePointer)
{
    const sAffinePotImages images = MakeImages(135, 2);
    cRotaryWidgetWithMask* rotary = Make<cRotaryWidgetWithMask>();
    rotary->SetAffinePotImages(&images, true);
    QPixmap layer(40, 40);
    layer.fill(QColor(255, 0, 0, 128));
    rotary->SetMaskingLayerPixmap(layer);
    QImage picture(rotary->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    rotary->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor shaded = picture.pixelColor(12, 20);
    EXPECT_GT(shaded.red(), 100);
    EXPECT_LT(shaded.blue(), 255);
}

TEST_F(RotaryWidgetTest, DrawnKnobPaintsTheConnectedRingAndNoSheenWhenDisabled)
{
    cRotaryWidget* rotary = Make();
    rotary->SetColour(QColor(0, 200, 0));
    auto picture = [&] {
        QImage image(rotary->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        rotary->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage plain = picture();
    rotary->ConnectedToExternalControl();
    const QImage connected = picture();
    EXPECT_NE(plain.pixelColor(40, 10), connected.pixelColor(40, 10)); // the orange ring
    rotary->DisconnectedFromExternalControl();
    rotary->setEnabled(false);
    EXPECT_NE(picture().pixelColor(30, 30), plain.pixelColor(30, 30)); // no sheen
}

} // namespace
