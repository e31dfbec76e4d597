#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QDate>
#include <QPixmap>

#include <array>

class QGridLayout;
class QSpacerItem;
class QVBoxLayout;
class cSwitchWidget;
class cTextDisplay;

enum eCalendarCellState
{
    // No day of this month: number hidden, not touchable.
    CALENDAR_CELL_BLANK = 0,
    CALENDAR_CELL_OUT_OF_RANGE = 1,
    CALENDAR_CELL_SELECTABLE = 2,
    CALENDAR_CELL_SELECTED = 3,
};

enum eCellStyle
{
    CELL_STYLE_0 = 0,
    CELL_STYLE_1 = 1,
};

// One day of the month calendar.
class cCalendarCellWidget : public QWidget
{
    Q_OBJECT

public:
    cCalendarCellWidget(const sFontStyle& dayFont, QWidget* parent, eCellStyle style);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    void SetNumber(int number);
    int Number() const { return mNumber; }
    void SetState(eCalendarCellState state);
    eCalendarCellState State() const { return mState; }
    bool PixmapsAreValid() const;
    void CreatePixmaps();
    cTextDisplay* NumberLabel() const { return mNumberLabel; }

Q_SIGNALS:
    void CellSelected(int CellNumber);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cTextDisplay* mNumberLabel;
    int mNumber = 0;
    eCalendarCellState mState = CALENDAR_CELL_BLANK;
    std::array<QPixmap, 4> mPixmaps;
    eCellStyle mCellStyle;
};

// The month calendar of the touch screen: the selected date as a header, the weekday names, 6 x 7
// day cells and buttons to the previous and next month. A touch on a day selects it, within the
// minimum and maximum dates.
class cCalendarWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static const int kCells = 42;

    explicit cCalendarWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    void Init(const sFontStyle& headerFont, const sFontStyle& weekdayFont, const sFontStyle& dayFont,
              QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& pressedButtonFont,
              eCellStyle cellStyle);

    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    QDate MinimumDate() const { return mMinimumDate; }
    QDate MaximumDate() const { return mMaximumDate; }
    QDate SelectedDate() const { return mSelectedDate; }
    Qt::DayOfWeek FirstDayOfWeek() const { return mFirstDayOfWeek; }
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    bool IsDateEditEnabled() const { return mDateEditEnabled; }
    void SetDateEditEnabled(bool enabled) { mDateEditEnabled = enabled; }
    cCalendarCellWidget* GetCellAtIndex(int index) const;
    int FirstDayOffset() const { return mFirstDayOffset; }
    int LastDayIndex() const { return mLastDayIndex; }
    cTextDisplay* HeaderLabel() const { return mHeaderLabel; }
    cTextDisplay* WeekdayLabel(int index) const;
    cSwitchWidget* NextMonthSwitch() const { return mNextSwitch; }
    cSwitchWidget* PreviousMonthSwitch() const { return mPreviousSwitch; }

Q_SIGNALS:
    void CurrentPageChanged(int Year, int Month);
    void SelectedDateChanged();

public Q_SLOTS:
    void SetSelectedDate(QDate Date);
    void SetCurrentPage(int Year, int Month);
    void SetDateRange(QDate Minimum, QDate Maximum);
    void ShowNextMonth();
    void ShowNextYear();
    void ShowPreviousMonth();
    void ShowPreviousYear();
    void ShowToday();
    void SetSelectedCell(int CellNumber);

private:
    void CreateUI(const sFontStyle& headerFont, const sFontStyle& weekdayFont, const sFontStyle& dayFont,
                  const QString& buttonStyle, const sFontStyle& buttonFont, const sFontStyle& pressedButtonFont,
                  eCellStyle cellStyle);
    void UpdateDayLabels();
    void UpdateGrid();
    void UpdateHeader();
    QDate Clamped(const QDate& date) const;

    QVBoxLayout* mMainLayout = nullptr;
    cTextDisplay* mHeaderLabel = nullptr;
    std::array<cTextDisplay*, 7> mWeekdayLabels{};
    std::array<cCalendarCellWidget*, kCells> mCells{};
    cSwitchWidget* mNextSwitch = nullptr;
    cSwitchWidget* mPreviousSwitch = nullptr;
    bool mDateEditEnabled = true;
    QDate mMinimumDate;
    QDate mMaximumDate;
    QDate mSelectedDate;
    Qt::DayOfWeek mFirstDayOfWeek = Qt::Monday;
    int mFirstDayOffset = 0;
    int mLastDayIndex = 0;
};
