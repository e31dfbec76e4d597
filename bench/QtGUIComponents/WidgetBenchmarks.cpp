// The pixmap cache against drawing a look with a plain QPainter, from 1 and 4 threads; the
// repaint request with the gate off, on a hidden and on a shown widget; repainting 200 unchanged
// text displays against 200 QLabels. Prints the ratios at the end.

#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const QSize kLookSize(120, 40);
const QString kLookStyle("BUTTON_MOMENTARY_GREEN_ACTIVE");

void CacheHit(benchmark::State& state)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    cache->GetButtonPixmap(kLookSize, kLookStyle);
    for (auto _ : state) {
        QPixmap pixmap = cache->GetButtonPixmap(kLookSize, kLookStyle);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(CacheHit)->Threads(1)->Threads(4)->UseRealTime();

// What a cache hit saves: the same flat look drawn again.
void PlainDraw(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image(kLookSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillRect(image.rect(), QColor(255, 140, 0));
        painter.setPen(QColor(20, 20, 20));
        painter.drawRect(QRectF(0.5, 0.5, kLookSize.width() - 1, kLookSize.height() - 1));
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWrapAnywhere, kLookStyle);
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(PlainDraw)->Threads(1)->Threads(4)->UseRealTime();

class cIdleWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override {}
};

void UpdateGateOff(benchmark::State& state)
{
    cIdleWidget widget;
    widget.resize(40, 20);
    widget.show();
    cDrawingUtility::mAllowUpdates = false;
    for (auto _ : state)
        cDrawingUtility::Update(&widget);
    cDrawingUtility::mAllowUpdates = true;
}
BENCHMARK(UpdateGateOff);

void UpdateHidden(benchmark::State& state)
{
    cIdleWidget widget;
    widget.resize(40, 20);
    for (auto _ : state)
        cDrawingUtility::Update(&widget);
}
BENCHMARK(UpdateHidden);

// A shown widget: Qt merges the requests into one pending repaint, flushed every 1000 calls.
void UpdateShown(benchmark::State& state)
{
    cIdleWidget widget;
    widget.resize(40, 20);
    widget.show();
    int calls = 0;
    for (auto _ : state) {
        cDrawingUtility::Update(&widget);
        if (++calls % 1000 == 0)
            QApplication::processEvents();
    }
}
BENCHMARK(UpdateShown);

template <typename tMakeLabel>
std::unique_ptr<QWidget> MakeGrid(tMakeLabel makeLabel)
{
    auto window = std::make_unique<QWidget>();
    QGridLayout* grid = new QGridLayout(window.get());
    for (int i = 0; i < 200; ++i)
        grid->addWidget(makeLabel(QString("Input %1 -12.5 dB").arg(i + 1)), i / 10, i % 10);
    window->resize(1600, 800);
    window->show();
    return window;
}

void RepaintTextDisplays(benchmark::State& state)
{
    const sFontStyle style = cFontManager::Instance()->mWhite10;
    std::unique_ptr<QWidget> window = MakeGrid([&](const QString& text) { return new cTextDisplay(text, style); });
    QImage target(window->size(), QImage::Format_ARGB32_Premultiplied);
    window->render(&target); // builds every display's pixmap once
    for (auto _ : state)
        window->render(&target);
}
BENCHMARK(RepaintTextDisplays)->Unit(benchmark::kMicrosecond);

void RepaintLabels(benchmark::State& state)
{
    const QFont font = cFontManager::Instance()->mArial10.mFont;
    std::unique_ptr<QWidget> window = MakeGrid([&](const QString& text) {
        QLabel* label = new QLabel(text);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        return label;
    });
    QImage target(window->size(), QImage::Format_ARGB32_Premultiplied);
    window->render(&target);
    for (auto _ : state)
        window->render(&target);
}
BENCHMARK(RepaintLabels)->Unit(benchmark::kMicrosecond);

// Keeps the real time per iteration of every run, to print the ratios after the table.
class cRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            mTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* what, const std::string& slow, const std::string& fast) const
    {
        auto s = mTimes.find(slow);
        auto f = mTimes.find(fast);
        if (s != mTimes.end() && f != mTimes.end() && f->second > 0)
            std::printf("%-52s %8.1f x\n", what, s->second / f->second);
    }

private:
    std::map<std::string, double> mTimes;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cProjectGraphicsFactory factory;
    gProjectGraphicsFactory = &factory;
    cFontManager::Init(1.0f);

    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("plain drawing / cache hit, 1 thread", "PlainDraw/real_time/threads:1",
                        "CacheHit/real_time/threads:1");
    reporter.PrintRatio("plain drawing / cache hit, 4 threads", "PlainDraw/real_time/threads:4",
                        "CacheHit/real_time/threads:4");
    reporter.PrintRatio("200 QLabels / 200 text displays, repaint", "RepaintLabels", "RepaintTextDisplays");
    reporter.PrintRatio("Update on a shown widget / gate off", "UpdateShown", "UpdateGateOff");

    cFontManager::Cleanup();
    cGraphicsFactory::DeleteInstance();
    gProjectGraphicsFactory = nullptr;
    return 0;
}
