#include "QtGUIComponents/Widgets/CalendarWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

class CalendarWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mSwitchImageFactory = &mFactory;
        mLooks = std::make_unique<cUILooks>(looks);
        cFontManager* fonts = cFontManager::Instance();
        mCalendar = new cCalendarWidget;
        mCalendar->Init(fonts->mWhite14, fonts->mSilver10, fonts->mWhite12, "MOMENTARY_DEFAULT", fonts->mWhite10,
                        fonts->mBlack10, CELL_STYLE_1);
        mCalendar->resize(700, 600);
        mCalendar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mCalendar));
        QObject::connect(mCalendar, &cCalendarWidget::CurrentPageChanged, mCalendar,
                         [this](int year, int month) { mOrder << QString("page %1-%2").arg(year).arg(month); });
        QObject::connect(mCalendar, &cCalendarWidget::SelectedDateChanged, mCalendar, [this] { mOrder << "date"; });
    }
    void TearDown() override
    {
        delete mCalendar;
        mLooks.reset();
    }

    cCalendarCellWidget* CellOfDay(int day) const
    {
        return mCalendar->GetCellAtIndex(mCalendar->FirstDayOffset() + day - 1);
    }
    QStringList Take()
    {
        QStringList taken = mOrder;
        mOrder.clear();
        return taken;
    }

    cCountingSwitchImageFactory mFactory;
    cCalendarWidget* mCalendar;
    QStringList mOrder;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(CalendarWidgetTest, TheFirstDayOfTheWeekSetsTheOffsetAndTheNames)
{
    mCalendar->SetSelectedDate(QDate(2025, 6, 15)); // 1 June 2025 is a Sunday
    EXPECT_EQ(mCalendar->FirstDayOffset(), 6);
    EXPECT_EQ(mCalendar->LastDayIndex(), 35);
    EXPECT_EQ(mCalendar->WeekdayLabel(0)->GetText(), "Mon");
    EXPECT_EQ(mCalendar->GetCellAtIndex(5)->State(), CALENDAR_CELL_BLANK);
    EXPECT_EQ(mCalendar->GetCellAtIndex(6)->Number(), 1);
    EXPECT_EQ(CellOfDay(15)->State(), CALENDAR_CELL_SELECTED);
    mCalendar->SetFirstDayOfWeek(Qt::Sunday);
    EXPECT_EQ(mCalendar->FirstDayOffset(), 0);
    EXPECT_EQ(mCalendar->WeekdayLabel(0)->GetText(), "Sun");
    EXPECT_EQ(mCalendar->WeekdayLabel(6)->GetText(), "Sat");
    EXPECT_EQ(mCalendar->GetCellAtIndex(42), nullptr);
}

TEST_F(CalendarWidgetTest, PagingKeepsTheDayWithinTheMonth)
{
    struct sCase
    {
        QDate mFrom;
        bool mNext;
        QDate mTo;
    };
    const sCase cases[] = {
        {QDate(2027, 1, 31), true, QDate(2027, 2, 28)},
        {QDate(2028, 1, 31), true, QDate(2028, 2, 29)},
        {QDate(2027, 1, 15), false, QDate(2026, 12, 15)},
        {QDate(2026, 12, 31), true, QDate(2027, 1, 31)},
    };
    for (const sCase& c : cases) {
        mCalendar->SetSelectedDate(c.mFrom);
        Take();
        if (c.mNext)
            mCalendar->ShowNextMonth();
        else
            mCalendar->ShowPreviousMonth();
        EXPECT_EQ(mCalendar->SelectedDate(), c.mTo);
        EXPECT_EQ(Take(), QStringList({QString("page %1-%2").arg(c.mTo.year()).arg(c.mTo.month()), "date"}));
    }
    mCalendar->SetCurrentPage(2027, 13);
    EXPECT_EQ(mCalendar->SelectedDate(), QDate(2027, 1, 31));
}

TEST_F(CalendarWidgetTest, TheNextSwitchPagesForward)
{
    mCalendar->SetSelectedDate(QDate(2027, 3, 3));
    cSwitchWidget* next = mCalendar->NextMonthSwitch();
    EXPECT_EQ(next->objectName(), "NextSwitch");
    EXPECT_EQ(next->size(), QSize(100, 40));
    SendMouse(next, QEvent::MouseButtonPress, QPoint(5, 5));
    SendMouse(next, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(mCalendar->SelectedDate(), QDate(2027, 4, 3));
}

TEST_F(CalendarWidgetTest, DaysBeforeTheMinimumCannotBeSelected)
{
    mCalendar->SetSelectedDate(QDate(2027, 4, 20));
    mCalendar->SetMinimumDate(QDate(2027, 5, 10)); // shown from the next page on
    mCalendar->SetSelectedDate(QDate(2027, 5, 20));
    for (int day = 1; day <= 9; ++day)
        EXPECT_EQ(CellOfDay(day)->State(), CALENDAR_CELL_OUT_OF_RANGE) << day;
    EXPECT_EQ(CellOfDay(10)->State(), CALENDAR_CELL_SELECTABLE);
    Take();
    QTest::mouseClick(CellOfDay(5), Qt::LeftButton);
    EXPECT_TRUE(Take().isEmpty());
    QTest::mouseClick(CellOfDay(12), Qt::LeftButton);
    EXPECT_EQ(mCalendar->SelectedDate(), QDate(2027, 5, 12));
    EXPECT_EQ(Take(), QStringList({"date"}));
    EXPECT_EQ(CellOfDay(20)->State(), CALENDAR_CELL_SELECTABLE);
    EXPECT_EQ(CellOfDay(12)->State(), CALENDAR_CELL_SELECTED);
    mCalendar->SetSelectedDate(QDate(2027, 5, 5));
    EXPECT_EQ(mCalendar->SelectedDate(), QDate(2027, 5, 10));

    cRecordingEventLogger logger;
    mCalendar->SetSelectedDate(QDate());
    mCalendar->SetSelectedCell(40);
    EXPECT_EQ(logger.ErrorCount(), 2);
    EXPECT_EQ(mCalendar->SelectedDate(), QDate(2027, 5, 10));

    mCalendar->SetDateEditEnabled(false);
    QTest::mouseClick(CellOfDay(20), Qt::LeftButton);
    EXPECT_EQ(mCalendar->SelectedDate(), QDate(2027, 5, 10));

    mCalendar->SetMaximumDate(QDate(2030, 1, 1));
    mCalendar->SetMinimumDate(QDate(2031, 1, 1));
    EXPECT_EQ(mCalendar->MaximumDate(), QDate(2031, 1, 1));
}

} // namespace
