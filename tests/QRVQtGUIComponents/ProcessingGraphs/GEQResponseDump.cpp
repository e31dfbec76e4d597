// Writes the GEQ response graph's per-column dB arrays for a set of biquads, with the
// coefficients as the rack sends them, as JSON on standard output or into the file named by the
// first argument: an independent filter design tool checks them column by column.
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQFreqResponseGraph.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "tests/support/KVNetTestSystem.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kOne = 268435456.0;

SLONG Fixed(double value)
{
    return SLONG(std::lround(value * kOne));
}

// RBJ cookbook sections at 96 kHz, in the rack's form: denominator 1 - b1 z^-1 - b2 z^-2.
std::vector<SLONG> Section(int kind, double frequency, double gainDb, double q)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2.0 * M_PI * frequency / 96000.0;
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    double b0, b1, b2, a0, a1, a2;
    if (kind == 0) { // peaking
        b0 = 1 + alpha * a; b1 = -2 * c; b2 = 1 - alpha * a;
        a0 = 1 + alpha / a; a1 = -2 * c; a2 = 1 - alpha / a;
    } else { // shelves: 1 low, 2 high
        const double sa = 2 * std::sqrt(a) * alpha;
        const double sign = kind == 1 ? 1.0 : -1.0;
        b0 = a * ((a + 1) - sign * (a - 1) * c + sa);
        b1 = sign * 2 * a * ((a - 1) - sign * (a + 1) * c);
        b2 = a * ((a + 1) - sign * (a - 1) * c - sa);
        a0 = (a + 1) + sign * (a - 1) * c + sa;
        a1 = -sign * 2 * ((a - 1) + sign * (a + 1) * c);
        a2 = (a + 1) + sign * (a - 1) * c - sa;
    }
    return {Fixed(b0 / a0), Fixed(b1 / a0), Fixed(b2 / a0), Fixed(-a1 / a0), Fixed(-a2 / a0)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cKVNetTestSystem system(false);
    cUILooks looks(ProjectLooks());

    cGraphicEQFreqResponseGraph graph;
    graph.resize(748, 200);
    graph.Init(QStringLiteral("Processing"), cGraphicEQWidgetBase::kBands);

    QJsonArray bands;
    for (int band = 0; band < cGraphicEQWidgetBase::kBands; ++band) {
        const double centre = cGraphicEQFreqResponseGraph::BandCentreFrequency(band);
        std::vector<SLONG> coefficients;
        if (band == 0)
            coefficients = Section(1, centre, 9.0, 0.7);
        else if (band == 27)
            coefficients = Section(2, centre, -12.0, 0.7);
        else if (band == 14)
            coefficients = {SLONG(kOne), 0, 0, 0, 0};
        else
            coefficients = Section(0, centre, ((band * 7) % 25) - 12.0, 1.0 + (band % 5));
        graph.SetGraphData(band, coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]);
        QJsonArray wire;
        for (SLONG value : coefficients)
            wire.append(double(value));
        bands.append(QJsonObject{{QStringLiteral("coefficients"), wire}});
    }
    // The coefficients reach the arithmetic queued, as from the driver.
    QCoreApplication::processEvents();

    for (int band = 0; band < cGraphicEQWidgetBase::kBands; ++band) {
        QJsonArray levels;
        for (double level : graph.GetBandResponse(band))
            levels.append(level);
        QJsonObject entry = bands[band].toObject();
        entry.insert(QStringLiteral("db"), levels);
        bands[band] = entry;
    }
    QJsonArray sum;
    for (double level : graph.GetSumResponse())
        sum.append(level);
    const QJsonObject document{
        {QStringLiteral("width"), graph.GetGraphWidth()},
        {QStringLiteral("minFrequency"), double(graph.GetMinFrequency())},
        {QStringLiteral("maxFrequency"), double(graph.GetMaxFrequency())},
        {QStringLiteral("sampleRate"), cGraphicEQFreqResponseGraph::kSampleRate},
        {QStringLiteral("fractionBits"), 28},
        {QStringLiteral("bands"), bands},
        {QStringLiteral("sum"), sum},
    };
    const QByteArray json = QJsonDocument(document).toJson(QJsonDocument::Compact);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
