#pragma once

#include "QRVCommon/EventLog/TraceEvent.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QDateTime>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>

// One logged event as a row of the event log list: day, time of day, the level's icon and the
// source's tag with the text. Fixed once made; the event log form owns it, list boxes only point
// at it.
class cEventLogListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cEventLogListItem(const sTraceEvent& event, const QString& prefix);

    QString GetDescription() override { return mDescription; }
    // Paints in the font and pen the list box has set for the row's state.
    void CustomPaint(QPainter& painter, QRect& rect) override;
    // Taller than the usual row by the lines its text, wrapped in the list's font, takes beyond
    // the first.
    int RowHeight(const QFont& font, const QRect& usualRow) override;

    const QDateTime& GetTime() const { return mTime; }
    bool HasValidTime() const { return mValidTime; }
    // The time as milliseconds since 1970 (UTC), which compares far faster than the QDateTime.
    qint64 GetSortKey() const { return mSortKey; }
    int GetLevel() const { return mLevel; }
    const QString& GetDay() const { return mDay; }
    const QString& GetClock() const { return mClock; }
    const QPixmap& GetIcon() const { return mIcon; }

    // The icon's look for a level, null for levels that have none.
    static const char* IconName(int level);

    // The columns of a row at the current screen scale, in device pixels.
    struct sColumns
    {
        QRect mDay;
        QRect mClock;
        QRect mIcon;
        QRect mText;
    };
    static sColumns Columns(const QRect& row);
    // The font a column's text is drawn in: the painter's own, made smaller when the text would
    // not fit the column's width ("Wednesday" in the day column).
    static QFont FittedFont(const QFont& font, const QString& text, int width);
    // A text too long for one line of its column, broken into lines (at blanks where it can be,
    // else anywhere, as in a path): in the largest font, from the given one down to the smallest,
    // that lets every line into the column's height, or where even the smallest does not, in the
    // given font on as many lines as it takes, taller than the column. A text that fits one line
    // stays whole in it.
    struct sWrappedText
    {
        QFont mFont;
        QStringList mLines;
        // What the lines take of the column's height.
        int mHeight = 0;
    };
    static sWrappedText WrapToColumn(const QFont& font, const QString& text, const QSize& column,
                                     const QFont& smallest);
    // The smallest font of the screen's running text, below which a row's text does not shrink.
    static QFont SmallestBodyFont();

private:
    QDateTime mTime;
    qint64 mSortKey;
    bool mValidTime;
    QString mDescription;
    QString mDay;
    QString mClock;
    QPixmap mIcon;
    int mLevel;
    // The last height asked for, and what it was asked for with.
    QFont mHeightFont;
    QSize mHeightRow;
    int mHeight = -1;
};

// Newest first; rows without a valid time after all others.
bool CompareMoreThan(cAbstractListItem* a, cAbstractListItem* b);

// The event log's list box: keeps its rows newest first. Every row it holds must be a
// cEventLogListItem.
class cSortedListboxWidget : public cQRVListboxWidget
{
    Q_OBJECT

public:
    cSortedListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent);

    // No selection, scrolled to the top, repainted.
    void DeSelect();

public Q_SLOTS:
    // A stable sort by CompareMoreThan; the caller repaints when its changes are done. Rows added
    // behind a sorted list are sorted alone and merged in, so that one new row costs one pass.
    void SortList();
};
