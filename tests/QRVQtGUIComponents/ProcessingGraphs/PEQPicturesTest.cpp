#include "PEQGraphFixture.h"

#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"

#include <QDir>

namespace {

// A channel's EQ as a show might leave it, in wire values.
void SetChannelValues(cParametricWidget& graph)
{
    const struct
    {
        GAIN mGain;
        UWORD mFreq;
        UWORD mWidth;
    } bands[] = {{4 * 256, 16000, 0x0800}, {-6 * 256, 27000, 0x0400}, {3 * 256, 40000, 0x1000}, {-3 * 256, 50000, 0}};
    for (int band = 0; band < graph.NumberOfBands() && band < 4; ++band) {
        graph.SetFreq(UBYTE(band), std::max(bands[band].mFreq, graph.GetFreqRangeMin(UBYTE(band))));
        if (graph.Band(band)->DoesEQTypeUseGain())
            graph.SetGain(UBYTE(band), bands[band].mGain);
        graph.SetQ(UBYTE(band), bands[band].mWidth);
    }
    if (graph.HPFBand() != nullptr)
        graph.SetHPFFreq(18000);
    if (graph.LPFBand() != nullptr)
        graph.SetLPFFreq(52000);
}

} // namespace

using PEQPicturesTest = PEQGraphFixture;

// The modes the forms use, at the parametric form's size.
TEST_F(PEQPicturesTest, WritesTheModesTheFormsShow)
{
    QDir().mkpath(PICTURES_DIR);
    for (ePEQModes mode : {PEQ_MODE_INPUT_CHANNEL, PEQ_MODE_FOUR_BANDS, PEQ_MODE_SIDE_CHAIN, PEQ_MODE_FILTERS,
                           PEQ_MODE_COMPACT_HPF, PEQ_MODE_COMPACT_LPF}) {
        cParametricWidget& graph = MakeGraph(mode);
        SetChannelValues(graph);
        if (mode == PEQ_MODE_SIDE_CHAIN)
            graph.SetEQType(1, PEQ_HIGH_SHELF_MINUS_9);
        if (mode == PEQ_MODE_FOUR_BANDS) {
            graph.SetFillSeparateCurves(true);
            graph.ExternalSelectPEQBand(1);
        }
        const QImage picture = Picture();
        ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));
        EXPECT_TRUE(picture.save(QString(PICTURES_DIR "/PEQGraphMode%1.png").arg(int(mode))));
        // The silver border around the dark panel.
        const QColor border = picture.pixelColor(0, kHeight / 2);
        EXPECT_GT(border.value(), 120) << mode;
        EXPECT_LT(std::abs(border.red() - border.blue()), 30) << mode;
    }
}
