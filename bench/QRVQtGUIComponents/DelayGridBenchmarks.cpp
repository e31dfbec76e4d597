// Opening, and rebuilding, the input delay grid of 128 panels, each with its value field, switch, labels and
// their two drivers and links, as a mixer or input configuration change does, against rebuilding
// a grid of 128 plain widgets with the same four children. Prints the ratio at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "tests/support/RecordingNetObject.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// What the benchmarks run in: the project's looks on the base fonts alone, and its font table.
struct sDelayGridBench
{
    // The delay panels' value texts take the project's font table.
    sDelayGridBench() { cProjectFontManager::Init(1.0f); }
    ~sDelayGridBench() { cProjectFontManager::Cleanup(); }
    const cUILooks looks{[] {
        cUILooks::sOptions options = ProjectLooks();
        options.mFonts = {cUILooks::BaseFonts()};
        return options;
    }()};
};

constexpr int kPanels = 128;
constexpr int kColumns = 8;
const QSize kPanelSize(90, 120);

// The rack's delay intermediates the panels link to, so every link finds its object.
class cDelayIntermediates
{
public:
    cDelayIntermediates()
    {
        cMessagesPollLocker lock;
        for (int input = 1; input <= kPanels; ++input) {
            const QByteArray name = QString::asprintf("Delay, Input Channel %02d - Intermediate", input).toLatin1();
            mObjects.push_back(std::make_unique<cRecordingNetObject>(name.constData(), 2));
        }
    }
    ~cDelayIntermediates()
    {
        cMessagesPollLocker lock;
        mObjects.clear();
    }

private:
    std::vector<std::unique_ptr<cRecordingNetObject>> mObjects;
};

// What a person waits for when the grid opens: the grid made and its first frame drawn.
void OpenDelayGrid(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cDelayIntermediates intermediates;
    cChannelManager channels(nullptr, BenchFullConfiguration(), {});
    cUIManagerHolder::Instance()->SetChannelManager(&channels);
    cControlData screen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                               TOUCH_SCREEN_UNIFIED, nullptr));
    {
        auto* form = new cFormBase;
        form->resize(800, 600);
        form->show();
        for (auto _ : state) {
            auto* grid = new cChannelDelayWidgetContainer(QRect(0, 0, 790, 590), {CST_INPUT}, kPanelSize, kColumns,
                                                          screen, form);
            grid->show();
            form->repaint();
            state.PauseTiming();
            delete grid;
            BenchDeliver();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        delete form;
        BenchDeliver();
    }
    cUIManagerHolder::Instance()->SetChannelManager(nullptr);
    cUIManagerHolder::DeleteInstance();
    screen.DestroyControlData();
}
BENCHMARK(OpenDelayGrid)->Setup(EnterBenchEnvironment<sDelayGridBench>)->Unit(benchmark::kMillisecond);

void RebuildDelayGrid(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cDelayIntermediates intermediates;
    cChannelManager channels(nullptr, BenchFullConfiguration(), {});
    cUIManagerHolder::Instance()->SetChannelManager(&channels);
    // The editor's unified screen, whose prefix the drivers take.
    cControlData screen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                               TOUCH_SCREEN_UNIFIED, nullptr));
    {
        auto* form = new cFormBase;
        form->resize(800, 600);
        auto* grid = new cChannelDelayWidgetContainer(QRect(0, 0, 790, 590), {CST_INPUT}, kPanelSize, kColumns,
                                                      screen, form);
        form->show();
        BenchDeliver();
        for (auto _ : state) {
            grid->ConfigurationChanged();
            BenchDeliver();
            // The old scroll area goes on the event loop's next pass.
            QCoreApplication::processEvents();
        }
        state.counters["panels"] = double(grid->GetDelayWidgets().size());
        delete form;
        BenchDeliver();
    }
    cUIManagerHolder::Instance()->SetChannelManager(nullptr);
    cUIManagerHolder::DeleteInstance();
    screen.DestroyControlData();
}
BENCHMARK(RebuildDelayGrid)->Setup(EnterBenchEnvironment<sDelayGridBench>)->Unit(benchmark::kMillisecond);

QWidget* PlainGrid(QWidget* parent)
{
    auto* content = new QWidget(parent);
    auto* layout = new QGridLayout(content);
    for (int index = 0; index < kPanels; ++index) {
        auto* panel = new QWidget(content);
        panel->setFixedSize(kPanelSize);
        new QLabel(QStringLiteral("Ip %1").arg(index + 1), panel);
        new QLabel(QStringLiteral("Name"), panel);
        new QLineEdit(QStringLiteral("0 S"), panel);
        new QPushButton(QStringLiteral("In"), panel);
        layout->addWidget(panel, index / kColumns, index % kColumns);
    }
    content->show();
    return content;
}

void RebuildPlainGrid(benchmark::State& state)
{
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    QWidget* content = PlainGrid(&parent);
    for (auto _ : state) {
        delete content;
        content = PlainGrid(&parent);
        QCoreApplication::processEvents();
    }
    state.counters["panels"] = double(kPanels);
}
BENCHMARK(RebuildPlainGrid)->Setup(EnterBenchEnvironment<sDelayGridBench>)->Unit(benchmark::kMillisecond);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("128 delay panels with drivers and links / 128 plain widgets, rebuilt", "RebuildDelayGrid",
                        "RebuildPlainGrid");
});
