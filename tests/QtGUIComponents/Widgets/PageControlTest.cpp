#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PageControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
    }
    void TearDown() override { mLooks.reset(); }
    static QPixmap Filled(QColor colour)
    {
        QPixmap pixmap(11, 11);
        pixmap.fill(colour);
        return pixmap;
    }

    cRecordingGraphicsFactory mFactory;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(PageControlTest, PipsAreCentredInTheControl)
{
    struct sCase
    {
        QSize mControl;
        int mPages;
        QList<int> mLefts;
        int mTop;
    };
    const sCase cases[] = {
        {QSize(100, 20), 3, {28, 44, 60}, 4},
        // Wider than 255 pixels: the placement is not cut to 8 bits.
        {QSize(600, 300), 3, {278, 294, 310}, 144},
        {QSize(100, 20), 1, {44}, 4},
    };
    for (const sCase& c : cases) {
        cPageControl control;
        control.resize(c.mControl);
        control.Init(static_cast<unsigned char>(c.mPages), 0, false);
        control.SetPipSize(QSize(11, 11));
        control.SetPipSpace(5);
        for (int page = 0; page < c.mPages; ++page)
            EXPECT_EQ(control.GetPipRect(page), QRect(c.mLefts[page], c.mTop, 11, 11)) << c.mControl.width();
    }
}

TEST_F(PageControlTest, NextAndPreviousWrapOnlyWhenAsked)
{
    struct sCase
    {
        int mPages;
        int mActive;
        bool mWrap;
        int mAfterNext;
        int mAfterPrevious;
    };
    const sCase cases[] = {
        {3, 2, false, 2, 1}, {3, 2, true, 0, 1}, {3, 0, false, 1, 0},
        {3, 0, true, 1, 2},  {1, 0, true, 0, 0}, {0, 0, true, 0, 0},
    };
    for (const sCase& c : cases) {
        cPageControl control;
        control.Init(static_cast<unsigned char>(c.mPages), static_cast<unsigned char>(c.mActive), c.mWrap);
        control.NextPage();
        EXPECT_EQ(control.GetActivePage(), c.mAfterNext) << c.mPages << c.mActive << c.mWrap;
        control.SetActivePage(static_cast<unsigned char>(c.mActive));
        control.PreviousPage();
        EXPECT_EQ(control.GetActivePage(), c.mAfterPrevious) << c.mPages << c.mActive << c.mWrap;
    }
}

TEST_F(PageControlTest, CallersPipsReplaceTheFactorysOnlyWhenBothAreGiven)
{
    cPageControl control;
    control.resize(100, 20);
    control.Init(3, 1, false);
    control.SetPipImages(QImage(), Filled(Qt::green).toImage(), QSize(11, 11));
    // Still the factory's pips: a new size fetches them again.
    control.SetPipSize(QSize(11, 11));
    EXPECT_TRUE(mFactory.Calls().contains("GetPageControlPip 11x11 PAGE_CONTROL_PIP_ON"));

    control.SetPixmap(Filled(Qt::red), Filled(Qt::green), QSize(11, 11));
    const int calls = mFactory.CallCount();
    control.SetPipSize(QSize(9, 9));
    control.SetPipSize(QSize(11, 11));
    EXPECT_EQ(mFactory.CallCount(), calls);

    control.SetPipSpace(5);
    QImage image = control.grab().toImage();
    EXPECT_TRUE(mFactory.Calls().contains("GetPageControlBackground 100x20 PAGE_CONTROL"));
    EXPECT_EQ(image.pixelColor(control.GetPipRect(0).center()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(control.GetPipRect(1).center()), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(control.GetPipRect(2).center()), QColor(Qt::red));

    // An active page beyond the last lights no pip.
    control.SetActivePage(7);
    image = control.grab().toImage();
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(image.pixelColor(control.GetPipRect(page).center()), QColor(Qt::red));
}

TEST_F(PageControlTest, PressReportsThePositionAndTurnsNothing)
{
    cPageControl control;
    control.resize(100, 20);
    control.Init(3, 0, false);
    QSignalSpy pressed(&control, &cPageControl::Pressed);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(45, 9));
    QTest::mouseClick(&control, Qt::RightButton, {}, QPoint(45, 9));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(45, 9));
    EXPECT_EQ(control.GetActivePage(), 0);
}

} // namespace
