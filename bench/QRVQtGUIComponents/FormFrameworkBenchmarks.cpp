// Showing and hiding a form with 20 local-layer widgets and a child form through its holder,
// against showing and hiding the same 20 widgets as plain QWidgets; a tab change in a 6-tab bar
// whose pictures are made, with the picture requests and heap allocations of the change and of
// the bar's repaint counted; scaling a form of 200 widgets to 1.25 and back, against moving the
// same widgets there and back with setGeometry alone. Prints the ratios at the end.

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QList>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// What the benchmarks run in: the project's looks on the base fonts alone.
struct sFormFrameworkBench
{
    const cUILooks looks{[] {
        cUILooks::sOptions options = ProjectLooks();
        options.mFonts = {cUILooks::BaseFonts()};
        return options;
    }()};
};

const int kLocalWidgets = 20;

void ShowHideForm(benchmark::State& state)
{
    cFormBase* form = new cFormBase;
    cFormHolder holder(cControlData(), form, QSize(790, 600));
    cFormBase* child = new cFormBase(form);
    form->AddChildForm(child);
    holder.AboutToShowForm();
    holder.show();
    for (int index = 0; index < kLocalWidgets; ++index)
        form->AddToLocalLayer(new QWidget(form), QRect(index * 10, 0, 10, 10), UI_LAYER_13, false);
    for (auto _ : state) {
        holder.AboutToHideForm();
        holder.hide();
        holder.AboutToShowForm();
        holder.show();
    }
}
BENCHMARK(ShowHideForm)->Setup(EnterBenchEnvironment<sFormFrameworkBench>);

void ShowHidePlainWidgets(benchmark::State& state)
{
    QWidget parent;
    parent.resize(790, 600);
    std::vector<QWidget*> widgets;
    for (int index = 0; index < kLocalWidgets; ++index) {
        widgets.push_back(new QWidget(&parent));
        widgets.back()->setGeometry(index * 10, 0, 10, 10);
    }
    parent.show();
    for (auto _ : state) {
        for (QWidget* widget : widgets)
            widget->hide();
        parent.hide();
        for (QWidget* widget : widgets)
            widget->show();
        parent.show();
    }
}
BENCHMARK(ShowHidePlainWidgets)->Setup(EnterBenchEnvironment<sFormFrameworkBench>);

struct sSixTabs
{
    sSixTabs()
    {
        cFontManager* fonts = cFontManager::Instance();
        style = std::make_unique<sTabWidgetStyle>("MAIN", "FIRST_TAB", "LAST_TAB", fonts->mWhite12, fonts->mBlack12,
                                                  fonts->mWhite12Bold, 110, 6, 0, 0, 1, "TRANSPARENT_PANE", 0);
        widget = std::make_unique<cTabWidget>();
        widget->resize(790, 400);
        widget->Init(50, 0, style.get());
        cTabGroup* group = new cTabGroup;
        for (int index = 0; index < 6; ++index)
            group->AddTab(QStringLiteral("Tab %1").arg(index), new cTabLinkedWidget);
        widget->AddTabGroup(group);
        widget->show();
        widget->ShowTabGroup(group);
        // Every tab drawn once, active and not, so that its pictures exist.
        for (int index = 0; index < 6; ++index) {
            widget->RequestTabChange(static_cast<unsigned char>(index));
            widget->GetTabBar()->repaint();
        }
    }
    int PictureUpdates() const
    {
        int count = 0;
        for (cStyledTab* tab : widget->GetTabBar()->GetShownTabs())
            count += tab->PictureUpdates();
        return count;
    }

    std::unique_ptr<sTabWidgetStyle> style;
    std::unique_ptr<cTabWidget> widget;
};

void TabChange(benchmark::State& state)
{
    sSixTabs tabs;
    const int picturesBefore = tabs.PictureUpdates();
    unsigned char index = 0;
    long changeAllocations = 0;
    long paintAllocations = 0;
    for (auto _ : state) {
        index = static_cast<unsigned char>((index + 1) % 6);
        cAllocationCounter::Start();
        tabs.widget->RequestTabChange(index);
        cAllocationCounter::Stop();
        changeAllocations += cAllocationCounter::Count();
        cAllocationCounter::Start();
        tabs.widget->GetTabBar()->repaint();
        cAllocationCounter::Stop();
        paintAllocations += cAllocationCounter::Count();
    }
    state.counters["picture requests"] = double(tabs.PictureUpdates() - picturesBefore);
    state.counters["allocations per change"] =
        benchmark::Counter(double(changeAllocations), benchmark::Counter::kAvgIterations);
    state.counters["allocations per repaint"] =
        benchmark::Counter(double(paintAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TabChange)->Setup(EnterBenchEnvironment<sFormFrameworkBench>);

const int kScaledWidgets = 200;

// A form of 200 widgets in ten rows of twenty, each row a child of the form.
std::unique_ptr<QWidget> MakeForm(std::vector<QWidget*>& widgets)
{
    auto form = std::make_unique<QWidget>();
    form->resize(1024, 768);
    for (int row = 0; row < 10; ++row) {
        QWidget* rowWidget = new QWidget(form.get());
        rowWidget->setGeometry(0, row * 70, 1000, 60);
        widgets.push_back(rowWidget);
        for (int column = 0; column < kScaledWidgets / 10 - 1; ++column) {
            QWidget* widget = new QWidget(rowWidget);
            widget->setGeometry(column * 50, 5, 40, 40);
            widgets.push_back(widget);
        }
    }
    return form;
}

void ScaleForm(benchmark::State& state)
{
    std::vector<QWidget*> widgets;
    auto form = MakeForm(widgets);
    for (auto _ : state) {
        cScreenScaling::SetScalingFactor(1.25);
        cQRVScreenScaling::ScaleWidgetUIChildren(form.get());
        cScreenScaling::SetScalingFactor(0.8);
        cQRVScreenScaling::ScaleWidgetUIChildren(form.get());
    }
    cScreenScaling::SetScalingFactor(1.0);
    state.counters["widgets"] = double(widgets.size());
}
BENCHMARK(ScaleForm)->Setup(EnterBenchEnvironment<sFormFrameworkBench>);

void MoveWithSetGeometry(benchmark::State& state)
{
    std::vector<QWidget*> widgets;
    auto form = MakeForm(widgets);
    std::vector<QRect> original;
    std::vector<QRect> scaled;
    cScreenScaling::SetScalingFactor(1.25);
    for (QWidget* widget : widgets) {
        original.push_back(widget->geometry());
        scaled.push_back(cQRVScreenScaling::GetScaledGeometry(widget->geometry()));
    }
    cScreenScaling::SetScalingFactor(1.0);
    for (auto _ : state) {
        for (size_t index = 0; index < widgets.size(); ++index)
            widgets[index]->setGeometry(scaled[index]);
        for (size_t index = 0; index < widgets.size(); ++index)
            widgets[index]->setGeometry(original[index]);
    }
    state.counters["widgets"] = double(widgets.size());
}
BENCHMARK(MoveWithSetGeometry)->Setup(EnterBenchEnvironment<sFormFrameworkBench>);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("form with 20 layer widgets and a child / 20 plain widgets, hide and show", "ShowHideForm",
                        "ShowHidePlainWidgets");
    reporter.PrintRatio("200 widgets: scaled to 1.25 and back / setGeometry there and back", "ScaleForm",
                        "MoveWithSetGeometry");
});
