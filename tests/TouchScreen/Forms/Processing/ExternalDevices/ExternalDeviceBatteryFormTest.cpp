#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBatteryForm.h"

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class BatteryIndicatorTest : public ::testing::Test
{
protected:
    BatteryIndicatorTest()
    {
        mParent.resize(100, 100);
        mBattery = new cExternalDeviceBatteryForm(&mParent);
        mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);
        mParent.show();
    }

    cUILooks mLooks{TouchScreenLooks()};
    QWidget mParent;
    cExternalDeviceBatteryForm* mBattery = nullptr;
};

TEST_F(BatteryIndicatorTest, EachReportShowsItsPictureAndRunTime)
{
    const struct
    {
        UBYTE mPower, mType, mBars;
        UWORD mMinutes;
        const char* mPicture;  // null: the indicator is hidden
        const char* mRunTime;  // null: no run time shown
    } cases[] = {
        {2, 4, 3, 59, ":/Batteries/BatteryHoriz_ext_large.png", nullptr},
        {7, 1, 2, 0, ":/Batteries/BatteryHoriz_ext_large.png", nullptr},
        {255, 3, 4, 0, ":/Batteries/BatteryHoriz_4_large.png", ""},
        {1, 1, 0, 0, ":/Batteries/BatteryHoriz_0_large.png", ""},
        {1, 4, 0, 0xFFFE, ":/Batteries/BatteryHoriz_calc_large.png", nullptr},
        {1, 4, 0, 59, ":/Batteries/BatteryHoriz_blank_large.png", "00:59"},
        {1, 4, 0, 125, ":/Batteries/BatteryHoriz_blank_large.png", "02:05"},
        {1, 4, 0, 6000, ":/Batteries/BatteryHoriz_blank_large.png", "100:00"},
        // Bar counts beyond the picture table hide the indicator rather than read past it.
        {1, 3, 6, 0, nullptr, nullptr},
        {255, 0, 255, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mPower) << "/" << int(c.mType) << "/" << int(c.mBars) << "/"
                                        << c.mMinutes);
        mBattery->Update(true, true, c.mPower, c.mType, c.mBars, c.mMinutes);
        ASSERT_EQ(mBattery->isVisible(), c.mPicture != nullptr);
        if (c.mPicture == nullptr)
            continue;
        EXPECT_EQ(mBattery->ShownPath(), QLatin1String(c.mPicture));
        EXPECT_FALSE(mBattery->Picture()->Pixmap().isNull()) << "the picture is not bundled";
        EXPECT_EQ(mBattery->Picture()->size(), QSize(40, 20));
        EXPECT_EQ(mBattery->RunTime()->isVisible(), c.mRunTime != nullptr);
        if (c.mRunTime != nullptr)
            EXPECT_EQ(mBattery->RunTime()->GetText(), QLatin1String(c.mRunTime));
    }
}

TEST_F(BatteryIndicatorTest, AnUnreportedRunTimeKeepsTheLastOneAndADisabledIndicatorHidesForBars)
{
    mBattery->Update(true, true, 1, 4, 0, 90);
    mBattery->Update(true, true, 1, 4, 0, 0xFFFF);
    EXPECT_EQ(mBattery->ShownPath(), QStringLiteral(":/Batteries/BatteryHoriz_blank_large.png"));
    EXPECT_EQ(mBattery->RunTime()->GetText(), QStringLiteral("01:30"));

    // The run time stays where it was put at construction, whatever size the user gives.
    mBattery->setGeometry(0, 0, 60, 60);
    EXPECT_EQ(mBattery->RunTime()->geometry(), QRect(2, -7, 34, 34));
    // In the label colour, aligned left, a run time of hours and minutes is not cut.
    EXPECT_EQ(mBattery->RunTime()->FontStyle().mColour->rgb(), QColor(209, 211, 212).rgb());
    EXPECT_EQ(mBattery->RunTime()->Alignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_LE(QFontMetrics(mBattery->RunTime()->FontStyle().mFont->mFont).horizontalAdvance(QStringLiteral("00:00")), 34);

    mParent.setEnabled(false);
    mBattery->Update(true, true, 1, 1, 3, 0);
    EXPECT_FALSE(mBattery->isVisible());
}

TEST_F(BatteryIndicatorTest, VerticalBarsStandUpright)
{
    cExternalDeviceBatteryForm battery(&mParent);
    battery.SetBarsOnly(2);  // no orientation yet: vertical
    EXPECT_EQ(battery.Orientation(), cExternalDeviceBatteryForm::ORIENTATION_VERTICAL);
    EXPECT_EQ(battery.ShownPath(), QStringLiteral(":/Batteries/BatteryVert_2_large.png"));
    EXPECT_EQ(battery.Picture()->size(), QSize(20, 40));
    EXPECT_TRUE(battery.GetTexturePath(6).isEmpty());
}

// Every state side by side, for the eye.
TEST_F(BatteryIndicatorTest, WritesAPictureOfEveryState)
{
    const struct
    {
        UBYTE mPower, mType, mBars;
        UWORD mMinutes;
    } states[] = {{1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {1, 1, 3, 0}, {1, 1, 4, 0},
                  {1, 1, 5, 0}, {2, 1, 0, 0}, {1, 4, 0, 0xFFFE}, {1, 4, 0, 83}};
    mBattery->resize(44, 34);  // as its users size it: room for the whole battery
    QImage sheet(10 + 50 * int(std::size(states)), 60, QImage::Format_ARGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    int x = 10;
    for (const auto& s : states) {
        mBattery->Update(true, true, s.mPower, s.mType, s.mBars, s.mMinutes);
        mBattery->render(&painter, QPoint(x, 15), QRegion(), QWidget::DrawChildren);
        x += 50;
    }
    painter.end();
    // The five-bar picture lights its last cell; the empty one does not.
    EXPECT_NE(sheet.pixelColor(10 + 5 * 50 + 30, 15 + 9), sheet.pixelColor(10 + 30, 15 + 9));
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(PICTURES_DIR "/BatteryStates.png")));
}

} // namespace
