// Writes the dB arrays of the dynamics graphs' curves with the angular frequencies of their
// columns and the parameters that define them, as JSON on standard output, for
// dynamics_curves_against_scipy.py to recompute independently (the last line of the output): every band of the multiband
// crossovers in each slope and band count, and the dynamic EQ's bell and shelves.
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"
#include "QtGUIComponents/Widgets/UILooks.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <complex>
#include <cstdio>

namespace {

// The curves need no grid: a scale without lines or labels.
const sGainFreqGraphLineData kNoLines(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
const sGainFreqGraphLineDataWithLegend kNoScale(&kNoLines, nullptr, nullptr, 0, 0);

struct sWriterLooks
{
    sGraphStyleData mStyle{cFontManager::Instance()->mArial10, 4, 4, 2, 2, Qt::darkGray, Qt::gray, Qt::black, Qt::white};
    const sGainFreqGraphLineDataWithLegend& mLineData = kNoScale;
};

struct sNoDynEQDriver : public iDynamicsDynEQGraphDriver
{
    void DynEQFrequencyDragged(ePelmoDynEQBandSubType, UWORD) override {}
    void DynEQFrequencyDragpointActive(ePelmoDynEQBandSubType) override {}
    void DynEQCutBoostDragged(ePelmoDynEQBandSubType, UWORD) override {}
    void DynEQCutBoostDragpointActive(ePelmoDynEQBandSubType) override {}
    double DynEQGetRatioForCutBoost(signed char index) override { return cDynamicsDynEQBand::RatioSlopeForIndex(index); }
};

struct sNoMultiBCompDrivers : public iDynamicsMultiBCompFreqDriver, public iDynamicsMultiBCompGainDriver
{
    void MultiBCompFrequencyDragged(eDynMBCFreqParam, UWORD) override {}
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam) override {}
    void MultiBandCompGainDragged(ePelmoMBCBandSubType, UWORD) override {}
    void MultiBandCompGainDragpointActive(ePelmoMBCBandSubType) override {}
};

QJsonArray Omega(UWORD columns)
{
    // The grid the graphs evaluate on: one point per column from 10 Hz up, linear in the 16-bit
    // frequency value; w = 2 pi f with pi as the graphs write it.
    QJsonArray w;
    for (int i = 0; i < columns; ++i) {
        const UWORD v = UWORD(kDynamicsGraphFreqMin + (long(kDynamicsGraphFreqMax - kDynamicsGraphFreqMin) * i) / columns);
        w.append(UWORDToFreq(v) * 2.0 * 3.141592654);
    }
    return w;
}

void Crossovers(QJsonArray& curves)
{
    sWriterLooks looks;
    sNoMultiBCompDrivers drivers;
    cDynamicsMultiBCompWidget graph(&drivers, &drivers, "Writer Meter Netobject", &looks.mStyle, &looks.mLineData);
    graph.resize(620, 320);
    const UWORD lower = FreqToUWORD(180.0);
    const UWORD middle = FreqToUWORD(1400.0);
    const UWORD upper = FreqToUWORD(7000.0);
    for (bool threeBand : {false, true}) {
        graph.SetNumberOfActiveBands(threeBand, lower, middle, upper);
        graph.SetBandFreqs(DMBCFP_LOWER, lower, middle, upper);
        graph.SetBandFreqs(DMBCFP_MIDDLE, lower, middle, upper);
        graph.SetBandFreqs(DMBCFP_UPPER, lower, middle, upper);
        for (ePelmoMBCompSlopeMode slope : {PMBCSM_SLOPE_6, PMBCSM_SLOPE_18, PMBCSM_SLOPE_24}) {
            graph.SetMBCSlopeMode(slope);
            graph.UpdatePEQBBands();
            graph.UpdateMBCBandsForCrossOver();
            for (int b = 0; b < 4; ++b) {
                if (!graph.IsBandActive(b))
                    continue;
                const cDynamicsMultiBCompBand* band = graph.GetBand(ePelmoMBCBandSubType(b));
                QJsonArray db;
                for (int i = 0; i < band->mPixelWidth; ++i)
                    db.append(-band->mCrossOverCurve[i] / (graph.GetCrossOverGraphPosFromGain(-1.0)));
                QJsonObject record;
                record["kind"] = "crossover";
                record["slope"] = int(slope);
                record["bands"] = threeBand ? 3 : 4;
                record["band"] = b;
                record["crossovers_hz"] = QJsonArray{UWORDToFreq(graph.GetFreq(DMBCFP_LOWER)),
                                                     UWORDToFreq(graph.GetFreq(DMBCFP_MIDDLE)),
                                                     UWORDToFreq(graph.GetFreq(DMBCFP_UPPER))};
                record["w"] = Omega(graph.GetPixelWidth());
                record["db"] = db;
                curves.append(record);
            }
        }
    }
}

void DynamicEQ(QJsonArray& curves)
{
    sWriterLooks looks;
    sNoDynEQDriver driver;
    cDynamicsDynEQWidget graph(&driver, "Writer DynEQ Meter Netobject", &looks.mStyle, &looks.mLineData);
    graph.resize(620, 300);
    const struct
    {
        const char* mKind;
        cDynamicsDynEQBand::ePelmoDynEQBandType mType;
        UWORD mFreq;
        int mQ;
        double mThreshold;
        int mIndex;
    } bands[] = {
        {"bell", cDynamicsDynEQBand::PDEQBT_BELL, 36707, 148, -20.0, 79},
        {"bell", cDynamicsDynEQBand::PDEQBT_BELL, 26000, 3077, -30.0, 10},
        {"bell", cDynamicsDynEQBand::PDEQBT_BELL, 45000, 512, -12.0, 100},
        {"low_shelf", cDynamicsDynEQBand::PDEQBT_LOW_SHELF, 22000, 148, -20.0, 90},
        {"high_shelf", cDynamicsDynEQBand::PDEQBT_HIGH_SHELF, 50000, 148, -25.0, 20},
    };
    for (const auto& b : bands) {
        const ePelmoDynEQBandSubType sub = PDEQBST_BAND_2;
        graph.SetFreq(sub, b.mFreq);
        graph.SetEQTypeAndQ(sub, b.mType, b.mQ);
        graph.SetAboveBelow(sub, true);
        graph.SetThreshdBFS(sub, b.mThreshold);
        graph.SetRatioG(sub, cDynamicsDynEQBand::RatioSlopeForIndex(b.mIndex), UBYTE(b.mIndex));
        cDynamicsDynEQBand* band = graph.GetBand(sub);
        band->Refresh(0);
        QJsonArray db;
        QJsonArray w;
        for (int i = 0; i < band->mPixelWidth; ++i) {
            db.append(graph.GetGainFromGraphPos(band->mStaticCurve[i]) / 256.0);
            w.append(graph.GetOmega()[i]);
        }
        QJsonObject record;
        record["kind"] = b.mKind;
        record["hz"] = UWORDToFreq(band->mFreq);
        record["q"] = b.mQ / 256.0;
        record["gain_db"] = band->mStaticGain;
        record["w"] = w;
        record["db"] = db;
        curves.append(record);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cUILooks::sOptions options = ProjectLooks();
    options.mFonts = {cUILooks::BaseFonts()};
    const cUILooks looks(options);
    QJsonArray curves;
    Crossovers(curves);
    DynamicEQ(curves);
    const QByteArray json = QJsonDocument(curves).toJson(QJsonDocument::Compact);
    // Traces share standard output: the curves are its last line.
    std::fflush(stdout);
    std::fputc('\n', stdout);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
