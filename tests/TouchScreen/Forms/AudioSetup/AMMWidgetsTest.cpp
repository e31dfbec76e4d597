#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/OrbitalValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/UserControlMeter.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QPixmap Filled(int width, int height, QColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// A vertical meter over a 100-pixel "on" pixmap, far margin 10 and near margin 5.
std::unique_ptr<cUserControlMeter> HundredPixelMeter()
{
    auto meter = std::make_unique<cUserControlMeter>(QFlags<cControlData::ControlFlags>());
    meter->resize(8, 100);
    meter->Init(Filled(8, 100, Qt::black), Filled(8, 100, Qt::green), Filled(8, 100, Qt::gray), 10, 5, true);
    return meter;
}

void Drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}

} // namespace

// Positions become levels between the margins, truncated, inverted on request, clamped at the ends.
TEST(UserControlMeterTest, PositionsBecomeLevelsBetweenTheMargins)
{
    auto meter = HundredPixelMeter();
    const struct
    {
        float mPosition;
        bool mInverted;
        int mLevel;
    } cases[] = {
        {0.0f, false, 5}, {1.0f, false, 90}, {0.99f, false, 89}, {0.5f, false, 47}, {0.2f, true, 73},
        {-3.0f, false, 5}, {7.0f, false, 90}, {1.0f, true, 5},
    };
    for (const auto& c : cases) {
        meter->SetInverted(c.mInverted);
        meter->UpdateToPos(c.mPosition);
        EXPECT_EQ(meter->LevelInPixels(), c.mLevel) << c.mPosition << (c.mInverted ? " inverted" : "");
        EXPECT_GE(meter->CurrentPosition(), 0.0f);
        EXPECT_LE(meter->CurrentPosition(), 1.0f);
    }
}

// Only the band between the old and the new level is repainted, and nothing while hidden.
TEST(UserControlMeterTest, RepaintsOnlyTheBandBetweenTheLevels)
{
    auto meter = HundredPixelMeter();
    QSignalSpy dirty(meter.get(), &cUserControlMeter::UpdateThisRect);
    meter->SetLevelInPixels(20);
    EXPECT_EQ(dirty.count(), 0) << "a hidden meter asks for no repaint";
    meter->show();
    meter->SetLevelInPixels(30);
    ASSERT_EQ(dirty.count(), 1);
    const QRect band = dirty.takeFirst().at(0).toRect();
    EXPECT_EQ(band, QRect(QPoint(0, 70), QPoint(7, 80)));
    meter->SetLevelInPixels(30);
    EXPECT_EQ(dirty.count(), 0) << "an unchanged level repaints nothing";
}

// Lit below the level, unlit above it; a bypassed meter shows only its disabled pixmap.
TEST(UserControlMeterTest, PaintsLitBelowTheLevelAndDisabledWhenBypassed)
{
    auto meter = HundredPixelMeter();
    meter->UpdateToPos(0.5f);
    QImage shown = meter->grab().toImage();
    EXPECT_EQ(shown.pixelColor(4, 99), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(4, 100 - 47), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(4, 100 - 48), QColor(Qt::black));
    meter->SetBypassed(true);
    shown = meter->grab().toImage();
    EXPECT_EQ(shown.pixelColor(4, 99), QColor(Qt::gray));
    EXPECT_EQ(shown.pixelColor(4, 0), QColor(Qt::gray));
}

// 270 pixels drag the value over its whole travel: 27 to the right raise it by 0.1; it stops at 1.
TEST(AMMValueWidgetTest, ADragRaisesTheValueByItsDistance)
{
    cAMMValueWidget widget{QFlags<cControlData::ControlFlags>()};
    widget.resize(100, 64);
    widget.UpdateToPos(0.5f);
    QSignalSpy pressed(&widget, &cAMMValueWidget::Pressed);
    QSignalSpy released(&widget, &cAMMValueWidget::Released);
    Drag(&widget, QPoint(10, 30), QPoint(37, 30));
    EXPECT_NEAR(widget.CurrentPosition(), 0.6f, 1e-5f);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(widget.IsDragging());
    Drag(&widget, QPoint(10, 60), QPoint(10, 0)); // 60 up: +0.22
    EXPECT_NEAR(widget.CurrentPosition(), 0.6f + 60.0f / 270.0f, 1e-5f);
    Drag(&widget, QPoint(0, 30), QPoint(99, 30));
    Drag(&widget, QPoint(0, 30), QPoint(99, 30));
    EXPECT_FLOAT_EQ(widget.CurrentPosition(), 1.0f);
}

// With mouse control suspended a press toggles the connection to the rotary and the drag changes nothing.
TEST(AMMValueWidgetTest, WithMouseControlSuspendedAPressTogglesTheConnection)
{
    cAMMValueWidget widget{cControlData::CONTROL_FLAG_EXTERNAL_CONTROL};
    widget.resize(100, 64);
    widget.UpdateToPos(0.25f);
    widget.SetMouseControlSuspended(true);
    QSignalSpy toggles(&widget, &cUserControl::ToggleConnection);
    Drag(&widget, QPoint(10, 30), QPoint(90, 30));
    EXPECT_FLOAT_EQ(widget.CurrentPosition(), 0.25f);
    EXPECT_EQ(toggles.count(), 1);
}

// The skin is read once per entry and handed out again; the unlit and the disabled overview meter
// share a file but not an entry. The pictures drawn at build time have the layout's sizes.
TEST(AMMImagesTest, LoadsEachEntryOnceAtTheLayoutsSizes)
{
    cAMMImages images;
    cSwitchImages* on = images.GetOnSwitch();
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(images.GetOnSwitch(), on);
    EXPECT_EQ(on->NumberOfStates(), 2);
    EXPECT_EQ(images.GetAssignSwitch()->NumberOfStates(), 1);
    const int loads = images.GetLoadCount();
    images.GetTopPanel();
    images.GetTopPanel();
    EXPECT_EQ(images.GetLoadCount(), loads + 1);
    images.GetSmallMeterOff();
    images.GetSmallMeterDisabled();
    EXPECT_EQ(images.GetLoadCount(), loads + 3);

    const struct
    {
        QImage mImage;
        QSize mSize;
    } sizes[] = {
        {images.GetTopPanel(), {768, 50}},
        {images.GetOverviewPanelVintra4AMMs(), {768, 149}},
        {images.GetSetupPanel(), {769, 298}},
        {images.GetChannelControlBackgroundActive(), {94, 298}},
        {images.GetBigMeterBackgroundAMM4(), {22, 158}},
        {images.GetSmallMeterDisabled(), {4, 80}},
        {images.GetOrbitalValueWidgetMaskingLayer(), {108, 108}},
        {on->GetDownPixmap(1).toImage(), {42, 28}},
        {images.GetChairSwitch()->GetDisabledPixmap(0).toImage(), {60, 25}},
        {images.GetClearSwitch()->GetUpPixmap(0).toImage(), {60, 25}},
    };
    for (const auto& entry : sizes)
        EXPECT_EQ(entry.mImage.size(), entry.mSize);

    sAffinePotImages* nine = images.GetOrbitalValueWidgetAffineImages9Steps();
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(images.GetOrbitalValueWidgetAffineImages9Steps(), nine);
    EXPECT_EQ(nine->mNumberOfSteps, 9);
    EXPECT_EQ(nine->mDegreesPerStep, 29);
    EXPECT_EQ(images.GetOrbitalValueWidgetAffineImages()->mNumberOfSteps, 130);
}

// The holder makes the cache with the touch screen and makes it anew, reading everything again.
TEST(AMMImagesTest, TheHolderMakesTheCacheAnewWithEveryTouchScreen)
{
    cAMMImages::InstallInUIManagerHolder();
    cUIManagerHolder::Instance()->RecreateImageCaches();
    cAMMImages* first = cAMMImages::Instance();
    ASSERT_NE(first, nullptr);
    first->GetTopPanel();
    cUIManagerHolder::Instance()->RecreateImageCaches();
    ASSERT_NE(cAMMImages::Instance(), nullptr);
    EXPECT_EQ(cAMMImages::Instance()->GetLoadCount(), 0);
    cUIManagerHolder::SetAMMImagesMaker(nullptr);
    cUIManagerHolder::Instance()->RecreateImageCaches();
    EXPECT_EQ(cAMMImages::Instance(), nullptr);
}

// The rotary's lower 7/54 are cut off.
TEST(OrbitalValueWidgetTest, IsCutToFortySevenFiftyFourthsOfTheRotary)
{
    cFontManager::Init(1.0f);
    cAMMImages images;
    cOrbitalValueWidget widget{QFlags<cControlData::ControlFlags>()};
    widget.Init(images.GetOrbitalValueWidgetAffineImages(), sFontStyle(), sFontStyle(), sFontStyle());
    ASSERT_EQ(widget.Rotary()->height(), 108);
    EXPECT_EQ(widget.height(), 94);
    EXPECT_EQ(widget.width(), 108);
}
