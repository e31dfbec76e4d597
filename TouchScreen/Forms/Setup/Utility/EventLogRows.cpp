#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int kMargin = 2;
constexpr int kDayWidth = 70;
constexpr int kClockWidth = 80;
constexpr int kIconSide = 28;

int IconSide()
{
    return cQRVScreenScaling::Scaled(kIconSide);
}

const cEventLogListItem* Row(cAbstractListItem* item)
{
    return static_cast<const cEventLogListItem*>(item);
}

} // namespace

cEventLogListItem::cEventLogListItem(const sTraceEvent& event, const QString& prefix)
    : mTime(event.mDateTime)
    , mSortKey(event.mDateTime.isValid() ? event.mDateTime.toMSecsSinceEpoch() : 0)
    , mValidTime(event.mDateTime.isValid())
    , mLevel(event.mLevel)
{
    // The text is kept NUL-terminated, but a record from a unit is read no further than its size.
    const int length = int(strnlen(event.mText, sizeof(event.mText)));
    mDescription = prefix + QStringLiteral(" - ") + QString::fromUtf8(event.mText, length);
    const QDate date = mTime.date();
    // The locale's long day name, which QDate::longDayName gave before Qt deprecated it.
    mDay = date.isValid() ? QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) : QString();
    mClock = mTime.time().toString(QStringLiteral("HH:mm:ss"));
    if (const char* icon = IconName(mLevel)) {
        const int side = IconSide();
        if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
            mIcon = factory->GetIcon(QSize(side, side), QString::fromLatin1(icon));
    }
}

const char* cEventLogListItem::IconName(int level)
{
    switch (level) {
    case EventLogger::EVENT_LOG_NOTIFICATION: return "INFORMATION";
    case EventLogger::EVENT_LOG_ERROR:
    case EventLogger::EVENT_LOG_EXPLICIT_ERROR: return "CROSS";
    default: return nullptr;
    }
}

cEventLogListItem::sColumns cEventLogListItem::Columns(const QRect& row)
{
    const int margin = cQRVScreenScaling::Truncated(kMargin);
    const QRect inner = row.adjusted(margin, margin, -margin, -margin);
    sColumns columns;
    columns.mDay = QRect(inner.left(), inner.top(), cQRVScreenScaling::Truncated(kDayWidth), inner.height());
    // The two text columns share a pixel.
    columns.mClock =
        QRect(columns.mDay.right(), inner.top(), cQRVScreenScaling::Truncated(kClockWidth), inner.height());
    const int side = IconSide();
    columns.mIcon = QRect(columns.mClock.right(), inner.top(), side, side);
    const int textLeft = columns.mIcon.right() + margin - 1;
    columns.mText = QRect(textLeft, inner.top(), row.right() - margin - textLeft, inner.height());
    return columns;
}

QFont cEventLogListItem::FittedFont(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    const int wanted = QFontMetrics(font).horizontalAdvance(text);
    if (wanted <= width || wanted <= 0)
        return fitted;
    // The column keeps its size; the text gives way.
    const double factor = double(width) / double(wanted);
    if (font.pixelSize() > 0)
        fitted.setPixelSize(std::max(1, int(font.pixelSize() * factor)));
    else
        fitted.setPointSizeF(std::max(1.0, font.pointSizeF() * factor));
    // Rounding can leave it a pixel wide.
    for (int step = 0; step < 8 && QFontMetrics(fitted).horizontalAdvance(text) > width; ++step) {
        if (fitted.pixelSize() > 1)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        else if (fitted.pointSizeF() > 1.0)
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    }
    return fitted;
}

namespace {

QStringList LinesAt(const QFont& font, const QString& text, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

cEventLogListItem::sWrappedText Wrapped(const QFont& font, const QString& text, int width)
{
    const QStringList lines = LinesAt(font, text, width);
    return {font, lines, int(lines.size()) * QFontMetrics(font).lineSpacing()};
}

} // namespace

cEventLogListItem::sWrappedText cEventLogListItem::WrapToColumn(const QFont& font, const QString& text,
                                                                const QSize& column, const QFont& smallest)
{
    const QFontMetrics metrics(font);
    if (column.width() <= 0 || metrics.horizontalAdvance(text) <= column.width())
        return {font, {text}, metrics.height()};
    // A smaller font lets the lines into the column (a row painted in a wider font than it was
    // measured in) as long as the text is still read at a glance: a long path once shrank to
    // letters about 7 pixels high, too small to read.
    const int smallestHeight = QFontMetrics(smallest).height();
    const bool pixels = font.pixelSize() > 0;
    const double size = pixels ? font.pixelSize() : font.pointSizeF();
    for (double scale = 1.0; scale > 0.0; scale -= 0.05) {
        QFont smaller = font;
        if (pixels)
            smaller.setPixelSize(std::max(1, int(size * scale)));
        else
            smaller.setPointSizeF(std::max(1.0, size * scale));
        if (scale < 1.0 && QFontMetrics(smaller).height() < smallestHeight)
            break;
        const sWrappedText wrapped = Wrapped(smaller, text, column.width());
        if (wrapped.mHeight <= column.height())
            return wrapped;
    }
    return Wrapped(font, text, column.width());
}

QFont cEventLogListItem::SmallestBodyFont()
{
    const sFontStyle& body = cFontManager::StyleOrNone(&cFontManager::mWhite6);
    return body.mFont != nullptr ? body.mFont->mFont : QFont();
}

int cEventLogListItem::RowHeight(const QFont& font, const QRect& usualRow)
{
    if (mHeight >= 0 && mHeightRow == usualRow.size() && mHeightFont == font)
        return mHeight;
    // As many lines as the text takes in the list's font, every row's text the same size.
    const QRect text = Columns(usualRow).mText;
    const sWrappedText wrapped = WrapToColumn(font, mDescription, QSize(text.width(), std::numeric_limits<int>::max()),
                                              SmallestBodyFont());
    mHeightFont = font;
    mHeightRow = usualRow.size();
    // Each line beyond the first adds its spacing, so the lines keep a one-line row's room around them.
    mHeight = usualRow.height() + std::max(0, wrapped.mHeight - QFontMetrics(font).height());
    return mHeight;
}

void cEventLogListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const sColumns columns = Columns(rect);
    painter.save();
    painter.setFont(FittedFont(painter.font(), mDay, columns.mDay.width()));
    painter.drawText(columns.mDay, Qt::AlignHCenter | Qt::AlignVCenter, mDay);
    painter.restore();
    painter.drawText(columns.mClock, Qt::AlignHCenter | Qt::AlignVCenter, mClock);
    if (!mIcon.isNull())
        painter.drawPixmap(columns.mIcon, mIcon);
    painter.save();
    painter.setClipRect(columns.mText, Qt::IntersectClip);
    // Wrapped whole, not clipped at the row's edge, as issue 167 asked: a reason with a file's path
    // was cut or shrunk past reading.
    const sWrappedText wrapped =
        WrapToColumn(painter.font(), mDescription, columns.mText.size(), SmallestBodyFont());
    painter.setFont(wrapped.mFont);
    const int spacing = QFontMetrics(wrapped.mFont).lineSpacing();
    QRect line(columns.mText.left(), columns.mText.center().y() - wrapped.mLines.size() * spacing / 2,
               columns.mText.width(), spacing);
    if (wrapped.mLines.size() == 1)
        line = columns.mText;
    for (const QString& text : wrapped.mLines) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        line.translate(0, spacing);
    }
    painter.restore();
}

bool CompareMoreThan(cAbstractListItem* a, cAbstractListItem* b)
{
    const cEventLogListItem* first = Row(a);
    const cEventLogListItem* second = Row(b);
    if (!first->HasValidTime())
        return false;
    if (!second->HasValidTime())
        return true;
    return second->GetSortKey() < first->GetSortKey();
}

cSortedListboxWidget::cSortedListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cQRVListboxWidget(flags, parent)
{
    // A reason too long for a usual row (a file's path) is read whole in a taller one.
    SetRowsTakeTheirHeight(true);
}

void cSortedListboxWidget::SortList()
{
    const auto sortedEnd = std::is_sorted_until(mItems.begin(), mItems.end(), CompareMoreThan);
    if (sortedEnd == mItems.end())
        return;
    // Both steps are stable, and the merge keeps rows of the sorted part before equal new ones.
    std::stable_sort(sortedEnd, mItems.end(), CompareMoreThan);
    std::inplace_merge(mItems.begin(), sortedEnd, mItems.end(), CompareMoreThan);
    RowsReordered();
}

void cSortedListboxWidget::DeSelect()
{
    SetNoSelectedItem();
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    EnsureIndexIsVisible(0);
    UpdateList();
}

#include "moc_EventLogRows.cpp"
