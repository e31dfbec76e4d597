#include "QRVQtGUIComponents/ListItems/AudioSetupListItems.h"
#include "tests/support/RecordingEventLogger.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(AudioSetupListItemsTest, ItemsNameTheirValues)
{
    EXPECT_EQ(cAESSampleRateListItem(AES_SAMPLE_RATE_96K).GetDescription(), "96kHz (SRC Bypass)");
    EXPECT_EQ(cClockSourcesListItem(eClockSource(0)).GetDescription(), "Internal (96kHz)");
    EXPECT_EQ(cClockSourcesListItem(eClockSource(11)).GetDescription(), "Main Velox Surface Ext BNC (96kHz only)");
    EXPECT_EQ(cClockSourcesListItem(eClockSource(13)).GetDescription(), "Linx 6");
    EXPECT_EQ(cSourcesListItem(SOURCE_SELECTION_UNASSIGNED).GetDescription(), "Unassigned");
    EXPECT_EQ(cSourcesListItem(eSourceSelection(6)).GetDescription(), "Korvo Linx 1/2");
    EXPECT_EQ(cSourcesListItem(SOURCE_SELECTION_MAIN_VELOX).GetDescription(), "Main Velox");
    EXPECT_EQ(cSourcesListItem(eSourceSelection(6)).GetValue(), 6);
}

TEST(AudioSetupListItemsTest, ValuesOutsideTheTablesNameNothingUntraced)
{
    cRecordingEventLogger logger;
    EXPECT_EQ(cAESSampleRateListItem(eAESSampleRate(3)).GetDescription(), "");
    EXPECT_EQ(cClockSourcesListItem(eClockSource(14)).GetDescription(), "");
    EXPECT_EQ(cSourcesListItem(eSourceSelection(14)).GetDescription(), "");
    EXPECT_EQ(cSourcesListItem(eSourceSelection(-1)).GetDescription(), "");
    EXPECT_EQ(logger.ErrorCount(), 0);
}

TEST(AudioSetupListItemsTest, WordClockOutItemsNameTheFourRates)
{
    cRecordingEventLogger logger;
    const char* const texts[] = {"Off", "44.1kHz", "48kHz", "96kHz"};
    for (ULONG rate = 0; rate < 4; ++rate)
        EXPECT_EQ(cWordClockOutListItem(eWordClockOut(rate)).GetDescription(), texts[rate]);
    cWordClockOutListItem none(eWordClockOut(7));
    EXPECT_EQ(none.GetDescription(), "");
    EXPECT_EQ(none.GetValue(), 7u);
    EXPECT_EQ(logger.ErrorCount(), 0);
}

// The default row painting: the text centred in the rectangle, in the painter's pen.
TEST(AudioSetupListItemsTest, RowPaintsItsTextCentred)
{
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    cSourcesListItem item(eSourceSelection(11));
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QRect rect = image.rect();
        item.CustomPaint(painter, rect);
    }
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, 100.0, 3.0);
    EXPECT_FALSE(item.MousePressed(10));
}

} // namespace
