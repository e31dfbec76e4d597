#include "QtGUIComponents/Widgets/CalendarWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {
const char* const kWeekdayNames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const int kButtonWidth = 100;
const int kButtonHeight = 40;

struct sCellLook
{
    QColor mPen;
    QColor mFill;
};
// Per cell style, the looks of states 1 (out of range), 2 (selectable) and 3 (selected).
const sCellLook kCellLooks[2][3] = {
    {{Qt::white, QColor(0, 0, 0, 0)}, {Qt::white, Qt::black}, {Qt::white, QColor(255, 0, 0)}},
    {{QColor(188, 190, 192), QColor(0, 0, 0, 0)},
     {QColor(188, 190, 192), QColor(82, 84, 83)},
     {QColor(185, 223, 249), QColor(0, 174, 239)}},
};

int ScaledSide(int design)
{
    return static_cast<int>(std::lround(design * cScreenScaling::GetScalingFactor()));
}
} // namespace

cCalendarCellWidget::cCalendarCellWidget(const sFontStyle& dayFont, QWidget* parent, eCellStyle style)
    : QWidget(parent)
    , mNumberLabel(new cTextDisplay(QString(""), dayFont, this))
    , mCellStyle(style == CELL_STYLE_1 ? CELL_STYLE_1 : CELL_STYLE_0)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mNumberLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mNumberLabel->setGeometry(rect());
    mNumberLabel->hide();
}

QSize cCalendarCellWidget::sizeHint() const
{
    const int side = ScaledSide(100);
    return QSize(side, side);
}

void cCalendarCellWidget::SetNumber(int number)
{
    mNumber = number;
    mNumberLabel->SetText(QString::number(number));
}

void cCalendarCellWidget::SetState(eCalendarCellState state)
{
    mState = state;
    if (state > CALENDAR_CELL_SELECTED)
        return;
    mNumberLabel->setVisible(state != CALENDAR_CELL_BLANK);
    cDrawingUtility::Update(this);
}

bool cCalendarCellWidget::PixmapsAreValid() const
{
    for (const QPixmap& pixmap : mPixmaps) {
        if (pixmap.isNull())
            return false;
    }
    return true;
}

void cCalendarCellWidget::CreatePixmaps()
{
    if (width() <= 0 || height() <= 0)
        return;
    mPixmaps[CALENDAR_CELL_BLANK] = QPixmap(size());
    mPixmaps[CALENDAR_CELL_BLANK].fill(QColor(0, 0, 0, 0));
    for (int state = CALENDAR_CELL_OUT_OF_RANGE; state <= CALENDAR_CELL_SELECTED; ++state) {
        const sCellLook& look = kCellLooks[mCellStyle][state - 1];
        QPixmap pixmap(size());
        pixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(QBrush(look.mPen), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(look.mFill);
        painter.drawRect(rect());
        painter.end();
        mPixmaps[state] = pixmap;
    }
}

void cCalendarCellWidget::mousePressEvent(QMouseEvent*)
{
    if (mState == CALENDAR_CELL_SELECTABLE || mState == CALENDAR_CELL_SELECTED)
        Q_EMIT CellSelected(mNumber);
}

void cCalendarCellWidget::paintEvent(QPaintEvent*)
{
    if (!PixmapsAreValid() || mState > CALENDAR_CELL_SELECTED)
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mPixmaps[mState]);
}

void cCalendarCellWidget::resizeEvent(QResizeEvent*)
{
    mNumberLabel->setGeometry(rect());
    CreatePixmaps();
}

cCalendarWidget::cCalendarWidget(QWidget* parent)
    : cSquishableWidget(true, true, false, parent)
    , mMinimumDate(-4713, 1, 2)
    , mMaximumDate(7999, 12, 31)
    , mSelectedDate(QDate::currentDate())
{
    setObjectName("CalendarWidget");
}

QSize cCalendarWidget::sizeHint() const
{
    const int side = ScaledSide(150);
    return QSize(side, side);
}

void cCalendarWidget::Init(const sFontStyle& headerFont, const sFontStyle& weekdayFont, const sFontStyle& dayFont,
                           QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& pressedButtonFont,
                           eCellStyle cellStyle)
{
    if (mMainLayout != nullptr) {
        DebugErrTrace(TRACE_HERE, "Calendar %s is already built", objectName().toLocal8Bit().constData());
        return;
    }
    CreateUI(headerFont, weekdayFont, dayFont, buttonStyle, buttonFont, pressedButtonFont, cellStyle);
    UpdateDayLabels();
    UpdateGrid();
}

void cCalendarWidget::CreateUI(const sFontStyle& headerFont, const sFontStyle& weekdayFont,
                               const sFontStyle& dayFont, const QString& buttonStyle, const sFontStyle& buttonFont,
                               const sFontStyle& pressedButtonFont, eCellStyle cellStyle)
{
    mMainLayout = new QVBoxLayout(this);
    mMainLayout->setSpacing(4);
    QHBoxLayout* headerRow = new QHBoxLayout;
    mHeaderLabel = new cTextDisplay(QString(), headerFont, this);
    mHeaderLabel->SetAlignment(Qt::AlignCenter);
    headerRow->addWidget(mHeaderLabel);
    mMainLayout->addLayout(headerRow);
    UpdateHeader();
    mMainLayout->addSpacerItem(new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));

    QGridLayout* grid = new QGridLayout;
    for (int column = 0; column < 7; ++column) {
        mWeekdayLabels[column] = new cTextDisplay(QString(""), weekdayFont, this);
        grid->addWidget(mWeekdayLabels[column], 0, column);
    }
    for (int index = 0; index < kCells; ++index) {
        cCalendarCellWidget* cell = new cCalendarCellWidget(dayFont, this, cellStyle);
        cell->SetState(CALENDAR_CELL_BLANK);
        connect(cell, SIGNAL(CellSelected(int)), this, SLOT(SetSelectedCell(int)));
        grid->addWidget(cell, 1 + index / 7, index % 7);
        mCells[index] = cell;
    }
    mMainLayout->addLayout(grid);
    mMainLayout->addSpacerItem(new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));

    QHBoxLayout* buttons = new QHBoxLayout;
    auto makeSwitch = [&](const char* label, const char* name, const char* slot) {
        cSwitchWidget* button = new cSwitchWidget(this);
        button->setFixedSize(kButtonWidth, kButtonHeight);
        button->SetStyle(buttonStyle, false);
        button->SetFonts(buttonFont, pressedButtonFont, buttonFont);
        button->SetLabelText(label);
        button->setObjectName(name);
        connect(button, SIGNAL(Pressed()), this, slot);
        return button;
    };
    mPreviousSwitch = makeSwitch("<<", "PrevSwitch", SLOT(ShowPreviousMonth()));
    mNextSwitch = makeSwitch(">>", "NextSwitch", SLOT(ShowNextMonth()));
    buttons->addWidget(mPreviousSwitch);
    buttons->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    buttons->addWidget(mNextSwitch);
    mMainLayout->addLayout(buttons);
}

cTextDisplay* cCalendarWidget::WeekdayLabel(int index) const
{
    return index >= 0 && index < 7 ? mWeekdayLabels[index] : nullptr;
}

cCalendarCellWidget* cCalendarWidget::GetCellAtIndex(int index) const
{
    return index >= 0 && index < kCells ? mCells[index] : nullptr;
}

void cCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid()) {
        DebugErrTrace(TRACE_HERE, "Invalid minimum date for %s", objectName().toLocal8Bit().constData());
        return;
    }
    mMinimumDate = date;
    if (mMaximumDate < date)
        mMaximumDate = date;
}

void cCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid()) {
        DebugErrTrace(TRACE_HERE, "Invalid maximum date for %s", objectName().toLocal8Bit().constData());
        return;
    }
    mMaximumDate = date;
    if (mMinimumDate > date)
        mMinimumDate = date;
}

void cCalendarWidget::SetDateRange(QDate Minimum, QDate Maximum)
{
    SetMinimumDate(Minimum);
    SetMaximumDate(Maximum);
}

void cCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day < Qt::Monday || day > Qt::Sunday) {
        DebugErrTrace(TRACE_HERE, "%d is no day of the week", static_cast<int>(day));
        return;
    }
    if (day == mFirstDayOfWeek)
        return;
    mFirstDayOfWeek = day;
    UpdateDayLabels();
    UpdateGrid();
}

QDate cCalendarWidget::Clamped(const QDate& date) const
{
    if (date < mMinimumDate)
        return mMinimumDate;
    if (date > mMaximumDate)
        return mMaximumDate;
    return date;
}

void cCalendarWidget::UpdateHeader()
{
    if (mHeaderLabel != nullptr)
        mHeaderLabel->SetText(QLocale::system().toString(mSelectedDate, QLocale::LongFormat));
}

void cCalendarWidget::UpdateDayLabels()
{
    for (int i = 0; i < 7; ++i) {
        if (mWeekdayLabels[i] != nullptr)
            mWeekdayLabels[i]->SetText(kWeekdayNames[(i + mFirstDayOfWeek - 1) % 7]);
    }
}

void cCalendarWidget::UpdateGrid()
{
    const QDate first(mSelectedDate.year(), mSelectedDate.month(), 1);
    const int days = mSelectedDate.daysInMonth();
    mFirstDayOffset = (first.dayOfWeek() - mFirstDayOfWeek + 7) % 7;
    mLastDayIndex = mFirstDayOffset + days - 1;
    if (mCells[0] == nullptr)
        return;
    for (int index = 0; index < kCells; ++index) {
        cCalendarCellWidget* cell = mCells[index];
        if (index < mFirstDayOffset || index > mLastDayIndex) {
            cell->SetState(CALENDAR_CELL_BLANK);
            cell->SetNumber(0);
            cell->CreatePixmaps();
            continue;
        }
        const int day = index - mFirstDayOffset + 1;
        const QDate date(mSelectedDate.year(), mSelectedDate.month(), day);
        cell->SetNumber(day);
        cell->CreatePixmaps();
        cell->SetState(date < mMinimumDate || date > mMaximumDate ? CALENDAR_CELL_OUT_OF_RANGE
                                                                  : CALENDAR_CELL_SELECTABLE);
    }
    mCells[mFirstDayOffset + mSelectedDate.day() - 1]->SetState(CALENDAR_CELL_SELECTED);
}

void cCalendarWidget::SetSelectedDate(QDate Date)
{
    if (!Date.isValid()) {
        DebugErrTrace(TRACE_HERE, "Invalid date selected in %s", objectName().toLocal8Bit().constData());
        return;
    }
    const QDate previous = mSelectedDate;
    mSelectedDate = Clamped(Date);
    UpdateHeader();
    if (previous.year() == mSelectedDate.year() && previous.month() == mSelectedDate.month()) {
        if (mCells[0] != nullptr) {
            mCells[mFirstDayOffset + previous.day() - 1]->SetState(CALENDAR_CELL_SELECTABLE);
            mCells[mFirstDayOffset + mSelectedDate.day() - 1]->SetState(CALENDAR_CELL_SELECTED);
        }
        Q_EMIT SelectedDateChanged();
        return;
    }
    UpdateGrid();
    Q_EMIT CurrentPageChanged(mSelectedDate.year(), mSelectedDate.month());
    Q_EMIT SelectedDateChanged();
}

void cCalendarWidget::SetCurrentPage(int Year, int Month)
{
    if (Month < 1 || Month > 12)
        return;
    const QDate first(Year, Month, 1);
    if (!first.isValid()) {
        DebugErrTrace(TRACE_HERE, "No month %d of year %d", Month, Year);
        return;
    }
    const int day = std::min(mSelectedDate.day(), first.daysInMonth());
    SetSelectedDate(Clamped(QDate(Year, Month, day)));
}

void cCalendarWidget::ShowNextMonth()
{
    const QDate next = QDate(mSelectedDate.year(), mSelectedDate.month(), 1).addMonths(1);
    SetCurrentPage(next.year(), next.month());
}

void cCalendarWidget::ShowPreviousMonth()
{
    const QDate previous = QDate(mSelectedDate.year(), mSelectedDate.month(), 1).addMonths(-1);
    SetCurrentPage(previous.year(), previous.month());
}

void cCalendarWidget::ShowNextYear()
{
    const QDate next = QDate(mSelectedDate.year(), mSelectedDate.month(), 1).addYears(1);
    SetCurrentPage(next.year(), next.month());
}

void cCalendarWidget::ShowPreviousYear()
{
    const QDate previous = QDate(mSelectedDate.year(), mSelectedDate.month(), 1).addYears(-1);
    SetCurrentPage(previous.year(), previous.month());
}

void cCalendarWidget::ShowToday()
{
    SetSelectedDate(QDate::currentDate());
}

void cCalendarWidget::SetSelectedCell(int CellNumber)
{
    if (!mDateEditEnabled)
        return;
    const QDate date(mSelectedDate.year(), mSelectedDate.month(), CellNumber);
    if (!date.isValid()) {
        DebugErrTrace(TRACE_HERE, "No day %d in the month shown by %s", CellNumber,
                      objectName().toLocal8Bit().constData());
        return;
    }
    SetSelectedDate(date);
}

#include "moc_CalendarWidget.cpp"
