#include "bench/TouchScreen/PlainWidgetBaseline.h"

#include "bench/support/BenchMessaging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

void DisposeBenchWidget(QWidget* widget)
{
    delete widget;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BenchDeliver();
}

void OpenPlainWidgetTree(benchmark::State& state, int widgets, QSize size)
{
    for (auto _ : state) {
        auto* top = new QWidget;
        top->resize(size);
        QWidget* container = top;
        for (int index = 1; index < widgets; ++index) {
            auto* widget = new QWidget(index % 8 == 1 ? top : container);
            widget->setGeometry(index % 40, index % 30, 20, 10);
            if (index % 8 == 1)
                container = widget;
        }
        top->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        DisposeBenchWidget(top);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
}
