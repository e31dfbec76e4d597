// The I/O port tabs' card forms: an AES/XLR, a Vela and a Linx card form made through the card
// widget factory and shown on one page, their drivers and links included, against a page of three
// plain widgets with a list and a button each. Prints the ratio at the end.

#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardWidgetFactory.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace OptionCardPortsBenchmarks {

constexpr int kCards = 3;

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

cControlData::cControlDataInternal& Record()
{
    static cControlData::cControlDataInternal record(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    return record;
}

void BuildCardForms(benchmark::State& state)
{
    cOptionCard aes(OPTION_CARD_AES_2_IN_3_OUT, "Bench AES Card", 1, false);
    const eOptionCardType types[kCards] = {OPTION_CARD_AES_2_IN_3_OUT, OPTION_CARD_VELA, OPTION_CARD_LINX_LINK};
    for (auto _ : state) {
        auto page = std::make_unique<cFormBase>(cControlData(&Record()), nullptr);
        page->resize(888, 530);
        auto* layout = new QHBoxLayout(page.get());
        for (int port = 0; port < kCards; ++port)
            layout->addWidget(CreateOptionCardWidget(types[port], port, &aes, page.get(), page.get()));
        page->show();
        Settle();
        state.PauseTiming();
        page.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["cards"] = kCards;
}

// What the benchmarks run in, made before the first of them runs.
struct sOptionCardPortsBench : cTouchScreenBench
{
    sOptionCardPortsBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(BuildCardForms)->Setup(EnterBenchEnvironment<sOptionCardPortsBench>)->Unit(benchmark::kMillisecond);

void BuildPlainCards(benchmark::State& state)
{
    for (auto _ : state) {
        auto page = std::make_unique<QWidget>();
        page->resize(888, 530);
        auto* layout = new QHBoxLayout(page.get());
        for (int port = 0; port < kCards; ++port) {
            auto* card = new QWidget(page.get());
            auto* list = new QComboBox(card);
            list->addItems({QStringLiteral("96kHz"), QStringLiteral("88.2kHz"), QStringLiteral("48kHz"),
                            QStringLiteral("44.1kHz")});
            auto* button = new QPushButton(QStringLiteral("Off"), card);
            button->setCheckable(true);
            button->move(0, 60);
            layout->addWidget(card);
        }
        page->show();
        Settle();
        state.PauseTiming();
        page.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BuildPlainCards)->Setup(EnterBenchEnvironment<sOptionCardPortsBench>)->Unit(benchmark::kMillisecond);

} // namespace OptionCardPortsBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("three card forms / three plain cards", "BuildCardForms", "BuildPlainCards");
});
