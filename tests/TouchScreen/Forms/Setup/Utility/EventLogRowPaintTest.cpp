#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTime>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Where a row's painting left ink within some columns of the image.
struct sInk
{
    int mLeft = -1;
    int mRight = -1;
    int mTop = -1;
    int mBottom = -1;
};

sInk InkIn(const QImage& image, int fromX, int toX)
{
    sInk ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x <= toX && x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 160)
                continue;
            ink.mLeft = ink.mLeft < 0 ? x : std::min(ink.mLeft, x);
            ink.mRight = std::max(ink.mRight, x);
            ink.mTop = ink.mTop < 0 ? y : ink.mTop;
            ink.mBottom = y;
        }
    }
    return ink;
}

// A row's text that fits is drawn on one line in the row's own font; a reason too long for its
// column is drawn on more than one line, none of them past the column's edge or out of the row.
TEST(EventLogRowPaintTest, ALongReasonIsDrawnOnLinesWithinItsColumn)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    const QRect row(0, 0, 700, 36);
    const cEventLogListItem::sColumns columns = cEventLogListItem::Columns(row);
    const struct
    {
        const char* mText;
        bool mFits;
    } cases[] = {
        {"Login from user 3", true},
        {"Scene 3 was not stored: its scene file could not be written to /home/engineer/Library/Application "
         "Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Scenes/StageBox/Scene 3.dat",
         false},
        // No blank to break at.
        {"/home/engineer/Library/ApplicationSupport/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Scenes/StageBox/"
         "Scene3.dat/and/somewhat/further/down/than/that",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mText);
        sTraceEvent event;
        event.mLevel = EventLogger::EVENT_LOG_EVENT;
        event.mDateTime = QDateTime(QDate(2026, 12, 28), QTime(9, 30));
        event.SetText(c.mText);
        cEventLogListItem item(event, QStringLiteral("Vantor"));
        EXPECT_EQ(QFontMetrics(font).horizontalAdvance(item.GetDescription()) <= columns.mText.width(), c.mFits);

        QImage image(row.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        QRect rect = row;
        item.CustomPaint(painter, rect);
        painter.end();

        const sInk text = InkIn(image, columns.mText.left(), row.right());
        ASSERT_GE(text.mRight, 0) << "the text is drawn";
        EXPECT_LE(text.mRight, columns.mText.right()) << "nothing past the column";
        EXPECT_GE(text.mTop, row.top());
        EXPECT_LE(text.mBottom, row.bottom()) << "within the row";
        if (c.mFits) {
            EXPECT_LT(text.mBottom - text.mTop, QFontMetrics(font).height()) << "one line";
            EXPECT_LT(text.mRight, columns.mText.right() - 100);
        } else {
            EXPECT_GT(text.mBottom - text.mTop, QFontMetrics(font).height() / 2 + 2) << "more than one line";
        }
    }
}

} // namespace
