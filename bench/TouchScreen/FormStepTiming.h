#pragma once

#include "bench/TouchScreen/PlainWidgetBaseline.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// Times one step (a scroll, a tab's first show) on a form that `open` makes afresh, outside the
// timing, for each iteration, the step's events handled; the form is disposed of outside the
// timing too. Returns how many tWidget the last step made, for a counter.
template <class tWidget, class tOpen, class tStep>
int TimeStepOnOpenedForm(benchmark::State& state, tOpen open, tStep step)
{
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* form = open();
        const int before = int(form->template findChildren<tWidget*>().size());
        state.ResumeTiming();
        step(form);
        QCoreApplication::processEvents();
        state.PauseTiming();
        made = int(form->template findChildren<tWidget*>().size()) - before;
        DisposeBenchWidget(form);
        state.ResumeTiming();
    }
    return made;
}
