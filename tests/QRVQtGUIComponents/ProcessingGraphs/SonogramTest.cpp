#include "QRVQtGUIComponents/ProcessingGraphs/DualSonogramWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramMeteringNetObject.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramRTAWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramWidget.h"
#include "GraphTestSystem.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QSignalSpy>

#include <vector>

namespace {

using SonogramTest = GraphTest;

sSonogramData Frame(SWORD level)
{
    sSonogramData frame;
    frame.mLevels.fill(level);
    return frame;
}

TEST_F(SonogramTest, TheMeteringMessageBecomesALeftAndARightFrame)
{
    cSonogramMeteringNetObject object("Sonogram Metering NetObject");
    std::vector<sSonogramData> frames;
    QObject::connect(&object, &cSonogramMeteringNetObject::SonogramDataLeft,
                     [&frames](sSonogramData data) { frames.push_back(data); });
    QObject::connect(&object, &cSonogramMeteringNetObject::SonogramDataRight,
                     [&frames](sSonogramData data) { frames.push_back(data); });

    std::vector<UBYTE> payload(cSonogramMeteringNetObject::kMessageLength, 0);
    auto put = [&payload](int offset, SWORD value) {
        payload[size_t(offset)] = UBYTE(UWORD(value) >> 8);
        payload[size_t(offset) + 1] = UBYTE(value);
    };
    for (int k = 0; k < 31; ++k) {
        put(64 + 2 * k, SWORD(-100 * k));
        put(126 + 2 * k, SWORD(-7 * k - 3));
    }
    Post(object, cSonogramMeteringNetObject::P_RTA_METERING, payload);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].mLevels[0], 0);
    EXPECT_EQ(frames[0].mLevels[60], -3000);
    EXPECT_EQ(frames[0].mLevels[1], -50);
    // -3 and -10 give -6: the mean truncates toward zero.
    EXPECT_EQ(frames[1].mLevels[0], -3);
    EXPECT_EQ(frames[1].mLevels[2], -10);
    EXPECT_EQ(frames[1].mLevels[1], -6);

    payload.pop_back();
    Post(object, cSonogramMeteringNetObject::P_RTA_METERING, payload);
    EXPECT_EQ(frames.size(), 2u) << "a short message is refused";
}

TEST_F(SonogramTest, LevelsMapOntoTheColourMapOverTheRange)
{
    cSonogramWidget sonogram(0, 1000, 61, 4, 2, 2, 2, 3);
    EXPECT_EQ(sonogram.GetColourForMeterGain(50), QColor(38, 0, 38));
    EXPECT_EQ(sonogram.GetColourForMeterGain(300), QColor(0, 127, 255));
    EXPECT_EQ(sonogram.GetColourForMeterGain(-32767), QColor(0, 0, 0));
    EXPECT_EQ(sonogram.GetColourForMeterGain(2000), QColor(255, 0, 0));

    sonogram.ResetData(500, 500, true);
    EXPECT_EQ(sonogram.GetColourForMeterGain(500), QColor(0, 0, 0));
    EXPECT_EQ(sonogram.GetColourForMeterGain(501), QColor(255, 0, 0)) << "max <= min: a range of 1";
    sonogram.ResetData(500, 100, true);
    EXPECT_EQ(sonogram.GetColourForMeterGain(499), QColor(0, 0, 0));
    EXPECT_EQ(sonogram.GetColourForMeterGain(501), QColor(255, 0, 0));
}

TEST_F(SonogramTest, LinesArePaintedEveryFFramesAsTheirMean)
{
    // Four lines of two frames each.
    cSonogramWidget sonogram(0, 1000, 61, 4, 2, 2, 2, 3);
    sonogram.show();
    sonogram.grab();
    EXPECT_EQ(sonogram.GetFramesPending(), 0) << "the reset's lines are drawn";
    const int line = sonogram.GetNextLine();

    sonogram.SetFrameData(Frame(200));
    sonogram.grab();
    EXPECT_EQ(sonogram.GetNextLine(), line) << "fewer than F frames paint nothing";
    EXPECT_EQ(sonogram.GetFramesPending(), 1);
    sonogram.SetFrameData(Frame(400));
    sonogram.grab();
    EXPECT_EQ(sonogram.GetNextLine(), (line + 1) % 4);
    EXPECT_EQ(sonogram.GetFramesPending(), 0);
    // The newest line is the bottom one, in the colour of 300.
    EXPECT_EQ(sonogram.GetPicture().pixelColor(10, 3), QColor(0, 127, 255));
    EXPECT_EQ(sonogram.GetPicture().pixelColor(10, 2), QColor(0, 0, 0));

    // A new range without clearing draws every stored line again.
    sonogram.ResetData(0, 2000, false);
    EXPECT_EQ(sonogram.GetFramesPending(), 8);
    sonogram.grab();
    EXPECT_EQ(sonogram.GetPicture().pixelColor(10, 3), cSonogramWidget(0, 2000, 61, 1, 1, 1, 1, 1).GetColourForMeterGain(300));
}

TEST_F(SonogramTest, SummariesAverageBlockMaximaAndThenTheMinuteEntries)
{
    // N = 8 frames in blocks of 3 (the last one incomplete), M = 2, T = 3.
    cSonogramWidget sonogram(0, 1000, 61, 4, 2, 2, 3, 3);
    QSignalSpy shortChanged(&sonogram, &cSonogramWidget::ShortHistoryChanged);
    QSignalSpy longChanged(&sonogram, &cSonogramWidget::LongHistoryChanged);
    const SWORD levels[8] = {10, 50, 20, 5, 5, 5, 100, 0};
    for (SWORD level : levels)
        sonogram.SetFrameData(Frame(level));
    ASSERT_EQ(shortChanged.count(), 1);
    // Block maxima 50, 5 and 100: their mean.
    EXPECT_EQ(sonogram.GetShortEntry(0).mLevels[0], (50 + 5 + 100) / 3);
    EXPECT_EQ(sonogram.GetShortEntry(0).mLevels[1], (50 + 5 + 100) / 3);

    for (SWORD level : levels)
        sonogram.SetFrameData(Frame(SWORD(level + 30)));
    ASSERT_EQ(shortChanged.count(), 2);
    ASSERT_EQ(longChanged.count(), 1);
    EXPECT_EQ(sonogram.GetShortEntry(1).mLevels[0], 51 + 30);
    EXPECT_EQ(sonogram.GetLongEntry(0).mLevels[0], (51 + 81) / 2);

    // The pictures give the pending entries, oldest first, and nothing stays pending.
    const QImage picture = sonogram.GetShortHistory().toImage();
    EXPECT_EQ(picture.size(), QSize(61, 2));
    EXPECT_EQ(sonogram.GetShortEntriesPending(), 0);
    EXPECT_EQ(picture.pixelColor(0, 1), sonogram.GetColourForMeterGain(81)) << "the newest at the bottom";
    EXPECT_EQ(sonogram.GetLongHistory().toImage().size(), QSize(61, 3));
}

TEST_F(SonogramTest, TheStripIsBrightUpToTheLevelAndDimmedAbove)
{
    cSonogramRTAWidget strip(0, 1000, 61, 100);
    strip.SetFrameData(Frame(500));
    strip.show();
    strip.grab();
    const QImage& picture = strip.GetPicture();
    EXPECT_EQ(picture.pixel(5, 60), strip.GetBrightBar().pixel(0, 60));
    EXPECT_EQ(picture.pixel(5, 40), strip.GetDimmedBar().pixel(0, 40));
    EXPECT_NE(strip.GetBrightBar().pixel(0, 40), strip.GetDimmedBar().pixel(0, 40));
    EXPECT_EQ(strip.GetBrightBar().pixelColor(0, 0), QColor(255, 0, 0)) << "the top of the bar is the range's top";
    strip.ResetData(0, 1000);
    EXPECT_EQ(strip.GetFrame().mLevels[5], sSonogramData::kNoLevel);
}

TEST_F(SonogramTest, ThePairLaysOutItsSidesAndMarksMinus18dB)
{
    cDualSonogramWidget pair(-12288, 0);
    EXPECT_EQ(pair.size(), QSize(770, 466));
    EXPECT_EQ(pair.RightSonogram()->geometry(), QRect(400, 32, 366, 300));
    EXPECT_EQ(pair.LeftStrip()->geometry(), QRect(4, 362, 366, 100));
    EXPECT_EQ(pair.LeftLongHistory()->geometry(), QRect(4, 4, 366, 10));
    EXPECT_STREQ(pair.GetNetObject()->GetName(), "Sonogram Metering NetObject");
    EXPECT_EQ(pair.LevelMarker()->y(), 462 - (-4608 + 12288) * 100 / 12288);
    EXPECT_FALSE(pair.LevelMarker()->isHidden());
    pair.ResetData(-3072, 0, true);
    EXPECT_TRUE(pair.LevelMarker()->isHidden()) << "-18 dB below a -12 dB range";

    pair.ResetData(-12288, 0, true);
    pair.show();
    for (int frame = 0; frame < 700; ++frame) {
        sSonogramData data;
        for (int k = 0; k < 31; ++k)
            data.mLevels[size_t(2 * k)] = SWORD(-12288 + ((k * 397 + frame * 29) % 12288));
        data.InterpolateOddPoints();
        pair.SonogramDataLeft(data);
        pair.SonogramDataRight(Frame(SWORD(-12288 + frame * 12)));
    }
    SaveGraphPicture(&pair, "sonogram");
    const QImage picture = pair.grab().toImage();
    EXPECT_EQ(picture.pixelColor(385, 200), QColor(209, 211, 212));
}

} // namespace
