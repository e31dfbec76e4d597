// Loading a help file of 2,000 bubbles: the file's records alone, and the viewer's whole load with
// a bubble widget per record, against reading the same file into a QStringList of lines. Prints
// the ratios at the end.

#include "QRVQtGUIComponents/Help/HelpFile.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBubbles = 2000;

QString gHelpFilePath;

void WriteHelpFile(const QString& path)
{
    QVector<sHelpBubbleRecord> records;
    for (int index = 0; index < kBubbles; ++index)
        records.append({QString("SCREEN_%1").arg(index % 97), 10 + index % 900, 20 + index % 700, 100, 5,
                        QString("<b>Control %1</b><br />Turn it to set the level of the channel.").arg(index)});
    cHelpFile::Write(path, records, 1.0);
}

// What the benchmarks run in: the project's looks and a help file of the bubbles in a folder of
// the run's own.
struct sHelpFileBench
{
    sHelpFileBench()
    {
        gHelpFilePath = folder.filePath("HelpBubbles.txt");
        WriteHelpFile(gHelpFilePath);
    }
    const cUILooks looks{ProjectLooks()};
    QTemporaryDir folder;
};

void ReadHelpFileRecords(benchmark::State& state)
{
    for (auto _ : state) {
        QVector<sHelpBubbleRecord> records;
        cHelpFile::Read(gHelpFilePath, 1.0, records);
        benchmark::DoNotOptimize(records.size());
    }
}
BENCHMARK(ReadHelpFileRecords)->Setup(EnterBenchEnvironment<sHelpFileBench>)->Unit(benchmark::kMillisecond);

void LoadHelpViewer(benchmark::State& state)
{
    QWidget window;
    window.resize(1024, 768);
    cLayeredWidgetLayout* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &window);
    cHelpViewer viewer(layout, &window, nullptr, gHelpFilePath);
    for (auto _ : state)
        viewer.LoadHelpFile();
    state.counters["bubbles"] = viewer.GetHelpBubbles().size();
}
BENCHMARK(LoadHelpViewer)->Setup(EnterBenchEnvironment<sHelpFileBench>)->Unit(benchmark::kMillisecond);

void ReadLinesIntoStringList(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(gHelpFilePath);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        QStringList lines;
        while (!stream.atEnd())
            lines.append(stream.readLine());
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(ReadLinesIntoStringList)->Setup(EnterBenchEnvironment<sHelpFileBench>)->Unit(benchmark::kMillisecond);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("2,000-bubble help file: records / lines into a QStringList", "ReadHelpFileRecords",
                        "ReadLinesIntoStringList");
    reporter.PrintRatio("2,000-bubble help file: viewer load with bubble widgets / lines into a QStringList",
                        "LoadHelpViewer", "ReadLinesIntoStringList");
});
