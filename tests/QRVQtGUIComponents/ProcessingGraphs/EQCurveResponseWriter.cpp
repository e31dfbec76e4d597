// Writes the dB arrays of the EQ graph's curves, one per analogue prototype, with the angular
// frequencies of their columns and the parameters that define them, as JSON on standard output,
// for eq_curves_against_scipy.py to recompute independently.
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

QJsonArray ToArray(const double* values, size_t count)
{
    QJsonArray array;
    for (size_t i = 0; i < count; ++i)
        array.append(values[i]);
    return array;
}

QJsonObject Curve(const char* kind, const cPEQGraph& graph, cCurveData& curve, double hz)
{
    curve.SetPixelWidth(&graph);
    curve.UpdateSPlaneCalculation(&graph);
    QJsonObject record;
    record["kind"] = kind;
    record["hz"] = hz;
    record["w"] = ToArray(graph.AngularFrequencies(), graph.Width());
    record["db"] = ToArray(curve.CurveDB().data(), curve.CurveDB().size());
    return record;
}

} // namespace

int main()
{
    cPEQGraph graph;
    graph.SetGainRange(-20, 20);
    graph.Resize(QSize(748, 334));
    QJsonArray curves;

    struct sBand
    {
        const char* mKind;
        UBYTE mType;
        GAIN mGain;
        UWORD mWidth;
        UWORD mFreq;
    };
    const sBand bands[] = {
        {"bell", 0, 12 * 256, 0x0000, 30000},         {"bell", 0, -15 * 256, 0x0C00, 40000},
        {"bell", 5, 7 * 256 + 100, 0x1800, 20000},    {"bell", 0, 0, 0x0500, 45000},
        {"low_shelf", 1, 9 * 256, 0, 12000},          {"low_shelf", 6, -2304, 0, 16000},
        {"high_shelf", 2, -12 * 256, 0, 48000},       {"high_shelf", 7, -2304, 0, 40000},
        {"low_pass", 3, 5 * 256, 0, 45000},           {"high_pass", 4, -5 * 256, 0, 20000},
    };
    for (const sBand& setup : bands) {
        cPEQBand band(nullptr);
        const UBYTE types[] = {setup.mType};
        band.SetAvailableEQTypes(1, types);
        band.SetGainValue(setup.mGain);
        band.SetWidthValue(setup.mWidth);
        band.SetFrequencyValue(setup.mFreq);
        QJsonObject record = Curve(setup.mKind, graph, band, UWORDToFreq(setup.mFreq));
        record["gain_db"] = setup.mGain / 256.0;
        record["bandwidth"] = cPEQBand::WidthFromValue(setup.mWidth);
        curves.append(record);
    }
    {
        cPEQBand band(nullptr);
        band.SetBandPassFreq(35000);
        band.SetBandPass(true);
        curves.append(Curve("band_pass", graph, band, UWORDToFreq(35000)));
    }
    const char* highPassKinds[] = {"butter2_high", "butter3_high", "butter4_high", "bessel3_high"};
    for (int type = 0; type < 4; ++type) {
        cHPFBand filter(nullptr, false);
        filter.SetHPFType(eHighPassType(type));
        filter.SetPFFreq(30000);
        curves.append(Curve(highPassKinds[type], graph, filter, UWORDToFreq(30000)));
    }
    {
        cLPFBand filter(nullptr, false);
        filter.SetPFFreq(50000);
        curves.append(Curve("butter2_low", graph, filter, UWORDToFreq(50000)));
    }
    const QByteArray json = QJsonDocument(curves).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
