#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// A reason too long for its row is read whole: broken into lines that together are the text,
// every line within the column; it keeps the row's height in a smaller font while that font is
// no smaller than the smallest running text, and otherwise keeps the row's own font on as many
// lines as it takes, taller than the row. A reason that fits stays one line in the row's font.
TEST(EventLogRowWrapTest, ALongReasonIsWrappedWholeNoSmallerThanTheSmallestRunningText)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    QFont smallest(QStringLiteral("Arial"));
    smallest.setPixelSize(12);
    const QSize column(700, 33);
    enum eFit { kOneLine, kShrunkIntoTheRow, kTallerRow };
    const struct
    {
        const char* mText;
        eFit mFit;
    } cases[] = {
        {"Vantor - Login from user 3", kOneLine},
        {"Vantor - Scene 3 was not stored: its scene file could not be written to /home/engineer/Library/"
         "Application Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Scenes/StageBox/Scene 3.dat",
         kShrunkIntoTheRow},
        // No blank to break at: a path is broken anywhere.
        {"Vantor - /home/engineer/Library/ApplicationSupport/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Scenes/"
         "StageBox/Scene3.dat/and/somewhat/further/down/than/that",
         kShrunkIntoTheRow},
        {"Vantor - The state could not be stored: /home/engineer/Library/Application Support/Kelvane/Kelvane/"
         "QRVV1.71/QRVData/Vantor/State/StageBox/Stored State.dat could not be written, and neither could "
         "/home/engineer/Library/Application Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/State/Backup.dat",
         kTallerRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mText);
        const QString text = QString::fromUtf8(c.mText);
        const cEventLogListItem::sWrappedText wrapped =
            cEventLogListItem::WrapToColumn(font, text, column, smallest);
        EXPECT_EQ(wrapped.mLines.join(QString()), text) << "nothing left out";
        const QFontMetrics metrics(wrapped.mFont);
        for (const QString& line : wrapped.mLines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), column.width()) << qPrintable(line);
        EXPECT_GE(metrics.height(), QFontMetrics(smallest).height()) << "still read at a glance";
        EXPECT_EQ(wrapped.mHeight > column.height(), c.mFit == kTallerRow) << wrapped.mHeight;
        switch (c.mFit) {
        case kOneLine:
            EXPECT_EQ(wrapped.mLines.size(), 1);
            EXPECT_EQ(wrapped.mFont.pixelSize(), 16);
            break;
        case kShrunkIntoTheRow:
            EXPECT_EQ(wrapped.mLines.size(), 2);
            EXPECT_LT(wrapped.mFont.pixelSize(), 16);
            break;
        case kTallerRow:
            EXPECT_GT(wrapped.mLines.size(), 2);
            EXPECT_EQ(wrapped.mFont.pixelSize(), 16) << "the row's own font";
            EXPECT_EQ(wrapped.mHeight, wrapped.mLines.size() * metrics.lineSpacing());
            break;
        }
    }
}

} // namespace
