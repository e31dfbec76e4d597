#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// A reason too long for its row is read whole there: broken into lines that together are the
// text, every line within the column, all of them within the row's height, in a font that is
// still read at a glance; a reason that fits stays one line in the row's own font.
TEST(EventLogRowWrapTest, ALongReasonIsWrappedWholeIntoItsRow)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    const QSize column(700, 36);
    const struct
    {
        const char* mText;
        int mLines;
    } cases[] = {
        {"Vantor - Login from user 3", 1},
        {"Vantor - Scene 3 was not stored: its scene file could not be written to /home/engineer/Library/"
         "Application Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Scenes/StageBox/Scene 3.dat",
         2},
        // No blank to break at: a path is broken anywhere.
        {"Vantor - /home/engineer/Library/ApplicationSupport/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/Scenes/"
         "StageBox/Scene3.dat/and/somewhat/further/down/than/that",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mText);
        const QString text = QString::fromUtf8(c.mText);
        const cEventLogListItem::sWrappedText wrapped = cEventLogListItem::WrapToColumn(font, text, column);
        EXPECT_EQ(wrapped.mLines.size(), c.mLines);
        EXPECT_EQ(wrapped.mLines.join(QString()), text) << "nothing left out";
        const QFontMetrics metrics(wrapped.mFont);
        EXPECT_LE(wrapped.mLines.size() * metrics.lineSpacing(), column.height());
        for (const QString& line : wrapped.mLines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), column.width()) << qPrintable(line);
        if (c.mLines == 1)
            EXPECT_EQ(wrapped.mFont.pixelSize(), 16);
        else
            EXPECT_GE(wrapped.mFont.pixelSize(), 9);
    }
}

} // namespace
