// Writes the dB arrays of the dynamics graphs' curves with the angular frequencies of their
// columns and the parameters that define them, as JSON on standard output, for
// dynamics_graphs_against_scipy.py to recompute independently: every band of the multiband
// graph's crossover view for each slope, and the dynamic EQ's bells and shelves with the static
// gains their thresholds and ratios give.
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"
#include "tests/support/KVNetTestSystem.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace {

// A scale of the writer's own: the curves do not depend on it.
const UWORD kFrequencyLines[] = {21398, 36707, 52014};
const int kGainLines[] = {-12, -6, 6, 12};
const UWORD kMajorFrequencyLines[] = {36707};
const int kMajorGainLines[] = {0};
const sGainFreqGraphLineData kLines(kFrequencyLines, kGainLines, kMajorFrequencyLines, kMajorGainLines, 3, 4, 1, 1);
const sGainFreqGraphLineDataWithLegend kLegends(&kLines, nullptr, nullptr, 0, 0);

const sGraphStyleData& Style()
{
    static const sGraphStyleData style(sFont(QFont(QStringLiteral("Arial"), 10), 1.0f), 0, 3, 1, 0,
                                       QColor(0, 112, 0), QColor(0, 160, 80), QColor(0, 0, 0),
                                       QColor(230, 230, 230));
    return style;
}

QJsonArray ToArray(const double* values, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(values[i]);
    return array;
}

QJsonArray Crossovers()
{
    QJsonArray records;
    cMultiBCompWidget graph("Writer MBC Meter Netobject", cMultiBCompWidget::MBC_FOUR_BANDS, &Style(), &kLines);
    graph.resize(515, 160);
    graph.Resizeing();
    const double hz[3] = {150.0, 1200.0, 7000.0};
    const UWORD codes[3] = {FreqToUWORD(hz[0]), FreqToUWORD(hz[1]), FreqToUWORD(hz[2])};
    for (int crossover = 0; crossover < 3; ++crossover)
        graph.SetFourBandFreqs(cMultiBCompWidget::eMBCFreqParam(crossover), codes[0], codes[1], codes[2]);
    for (eMBCompSlopeMode mode : {MBC_SLOPE_6, MBC_SLOPE_18, MBC_SLOPE_24}) {
        graph.SetMBCSlopeMode(mode);
        graph.UpdatePEQBBands();
        graph.UpdateMBCBandsForCrossOver();
        for (int b = 0; b < graph.GetBandCount(); ++b) {
            const cMultiBCompBand* band = graph.GetBand(b);
            std::vector<double> db;
            for (int i = 0; i < graph.GetPointCount(); ++i)
                db.push_back(20.0 * std::log10(std::abs(band->GetFunctionStash()[i])));
            QJsonObject record;
            record["slope"] = int(mode);
            record["band"] = b;
            QJsonArray corners;
            for (UWORD code : codes)
                corners.append(UWORDToFreq(code));
            record["crossover_hz"] = corners;
            record["w"] = ToArray(graph.GetOmega(), graph.GetPointCount());
            record["db"] = ToArray(db.data(), int(db.size()));
            records.append(record);
        }
    }
    return records;
}

QJsonArray DynamicEQBands()
{
    QJsonArray records;
    cDynEQWidget graph(nullptr, "Writer DynEQ Meter Netobject", cDynEQWidget::DYNEQ_MODE_STANDARD, &Style(),
                       &kLegends);
    graph.resize(515, 140);
    // Shown, so that the size reaches the graph's tables.
    graph.show();
    QApplication::processEvents();
    const struct
    {
        const char* mKind;
        cDynEQBand::eDynEQBandType mType;
        UWORD mFrequency;
        int mQTimes256;
        double mThreshold;
        bool mAbove;
        double mFactor;
    } bands[] = {
        {"bell", cDynEQBand::DYNEQ_BAND_BELL, 36707, 256, -20, true, -0.5},
        {"bell", cDynEQBand::DYNEQ_BAND_BELL, 26007, 148, -50, false, 0.8},
        {"bell", cDynEQBand::DYNEQ_BAND_BELL, 47406, 3077, -10, true, 0.96},
        {"low_shelf", cDynEQBand::DYNEQ_BAND_LOW_SHELF, 21398, 148, -30, true, 0.3},
        {"high_shelf", cDynEQBand::DYNEQ_BAND_HIGH_SHELF, 50530, 148, -68, false, -0.25},
    };
    for (const auto& b : bands) {
        graph.SetFreq(0, b.mFrequency);
        graph.SetEQTypeAndQ(0, b.mType, b.mQTimes256);
        graph.SetThreshdBFS(0, b.mThreshold);
        graph.SetAboveBelow(0, b.mAbove);
        graph.SetRatioG(0, b.mFactor);
        graph.UpdateBands();
        const cDynEQBand* band = graph.GetBand(0);
        std::vector<double> db;
        for (int i = 0; i < band->GetPixelWidth(); ++i)
            db.push_back(16.0 - band->GetStaticCurve()[i] / (graph.height() / 32.0));
        QJsonObject record;
        record["kind"] = b.mKind;
        record["hz"] = UWORDToFreq(band->GetFreq());
        record["q"] = b.mQTimes256 / 256.0;
        record["threshold"] = b.mThreshold;
        record["above"] = b.mAbove;
        record["factor"] = b.mFactor;
        record["static_gain_db"] = band->GetStaticGain();
        record["w"] = ToArray(graph.GetOmega(), band->GetPixelWidth());
        record["db"] = ToArray(db.data(), int(db.size()));
        records.append(record);
    }
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cKVNetTestSystem system(false);
    QJsonObject document;
    document["crossovers"] = Crossovers();
    document["dynamic_eq"] = DynamicEQBands();
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Compact);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}
