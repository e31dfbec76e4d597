#pragma once

#include <QSize>

class QWidget;

namespace benchmark {
class State;
}

// Deletes a form or page a benchmark opened, with the deletes it posted and the messages its
// links sent, so the next run starts from the same world.
void DisposeBenchWidget(QWidget* widget);

// The baseline of an opening benchmark: a top widget of `size` with `widgets` widgets in all, in a
// shallow tree (a row of containers with their leaves), shown and its events handled, once per
// run; the counter "widgets" says how many.
void OpenPlainWidgetTree(benchmark::State& state, int widgets, QSize size);
