// The pixmap cache against drawing a look with a plain QPainter, from 1 and 4 threads; the
// repaint request with the gate off, on a hidden and on a shown widget; repainting 200 unchanged
// text displays against 200 QLabels; repainting a bank of 28 faders and one of 64 styled switches
// against the same banks drawn with a plain QPainter on every paint; the drivers' setters
// UpdateToPos and SetState on the calling thread; 128 meters fed from a second thread, and
// their repaint with the changed band against the whole bar; a pulsing lamp's and a VU needle's
// value; the GUI-test object map of a tree of 5,000 widgets, and its name look-ups in a hash set
// against a list. Prints the ratios at the end.

#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SquishObjectMapBuilder.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// What the benchmarks run in: the project's looks on the base fonts alone.
struct sWidgetBench
{
    const cUILooks looks{[] {
        cUILooks::sOptions options = ProjectLooks();
        options.mFonts = {cUILooks::BaseFonts()};
        return options;
    }()};
};

const QSize kLookSize(120, 40);
// A style the factory draws: one it has no row for is traced and drawn afresh on every call.
const QString kLookStyle("MOMENTARY_GREEN");

void CacheHit(benchmark::State& state)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    cache->GetButtonPixmap(kLookSize, kLookStyle);
    for (auto _ : state) {
        QPixmap pixmap = cache->GetButtonPixmap(kLookSize, kLookStyle);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(CacheHit)->Setup(EnterBenchEnvironment<sWidgetBench>)->Threads(1)->Threads(4)->UseRealTime();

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
BENCHMARK(PlainDraw)->Setup(EnterBenchEnvironment<sWidgetBench>)->Threads(1)->Threads(4)->UseRealTime();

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
BENCHMARK(UpdateGateOff)->Setup(EnterBenchEnvironment<sWidgetBench>);

void UpdateHidden(benchmark::State& state)
{
    cIdleWidget widget;
    widget.resize(40, 20);
    for (auto _ : state)
        cDrawingUtility::Update(&widget);
}
BENCHMARK(UpdateHidden)->Setup(EnterBenchEnvironment<sWidgetBench>);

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
BENCHMARK(UpdateShown)->Setup(EnterBenchEnvironment<sWidgetBench>);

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
BENCHMARK(RepaintTextDisplays)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(RepaintLabels)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

// A fader drawn the plain way: knob gradient, line, outline and slot painted on every paint.
class cPlainFader : public QWidget
{
public:
    float mPosition = 0.5f;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        cDrawingUtility::SetHighQuality(painter);
        const int knobHeight = 40;
        QPainterPath slot;
        slot.addRoundedRect(QRectF(width() / 2 - 3, 0.5, 6, height() - 1), 3, 3);
        painter.fillPath(slot, Qt::black);
        const int top = static_cast<int>((height() - knobHeight) * (1.0f - mPosition));
        QPainterPath knob;
        knob.addRoundedRect(QRectF(1, top + 1, width() - 2, knobHeight - 2), 5, 5);
        QLinearGradient shade(width() / 2, top + 2, width() / 2, top + knobHeight - 2);
        shade.setColorAt(0, QColor(55, 56, 57));
        shade.setColorAt(0.2, Qt::black);
        shade.setColorAt(0.8, Qt::black);
        shade.setColorAt(1, QColor(55, 56, 57));
        painter.fillPath(knob, shade);
        painter.setPen(QPen(QBrush(Qt::white), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(0, top + knobHeight / 2, width(), top + knobHeight / 2);
        painter.setPen(QPen(QBrush(QColor(102, 102, 102)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPath(knob);
    }
};

// A switch drawn the plain way: the shaded key and its label painted on every paint.
class cPlainSwitch : public QWidget
{
public:
    bool mOn = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        cDrawingUtility::SetHighQuality(painter);
        const QColor fill = mOn ? QColor(60, 190, 80) : QColor(52, 56, 60);
        const QRectF body(1, 1, width() - 2, height() - 2);
        const double radius = std::min(body.width(), body.height()) / 5;
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, fill.lighter(130));
        shade.setColorAt(1, fill.darker(130));
        painter.setPen(QPen(QColor(15, 15, 15), 1.5));
        painter.setBrush(shade);
        painter.drawRoundedRect(body, radius, radius);
        painter.setFont(cFontManager::Instance()->mArial10.mFont);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, mOn ? QStringLiteral("On") : QStringLiteral("Off"));
    }
};

template <typename tMakeWidget>
std::unique_ptr<QWidget> MakeBank(int count, int columns, QSize size, tMakeWidget makeWidget)
{
    auto window = std::make_unique<QWidget>();
    for (int i = 0; i < count; ++i) {
        QWidget* widget = makeWidget(i, window.get());
        widget->setGeometry((i % columns) * (size.width() + 4), (i / columns) * (size.height() + 4), size.width(),
                            size.height());
    }
    window->resize(columns * (size.width() + 4), ((count + columns - 1) / columns) * (size.height() + 4));
    window->show();
    QApplication::processEvents();
    return window;
}

void RepaintBank(benchmark::State& state, QWidget& window)
{
    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&target); // builds every cached pixmap once
    for (auto _ : state)
        window.render(&target);
}

const QSize kFaderSize(44, 300);
const QSize kSwitchSize(90, 40);

void RepaintFaders(benchmark::State& state)
{
    std::unique_ptr<QWidget> window = MakeBank(28, 14, kFaderSize, [](int i, QWidget* parent) {
        cFaderWidget* fader = new cFaderWidget({}, parent);
        fader->UpdateToPos((i % 10) / 10.0f);
        return fader;
    });
    RepaintBank(state, *window);
}
BENCHMARK(RepaintFaders)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

void RepaintPlainFaders(benchmark::State& state)
{
    std::unique_ptr<QWidget> window = MakeBank(28, 14, kFaderSize, [](int i, QWidget* parent) {
        cPlainFader* fader = new cPlainFader;
        fader->setParent(parent);
        fader->mPosition = (i % 10) / 10.0f;
        return fader;
    });
    RepaintBank(state, *window);
}
BENCHMARK(RepaintPlainFaders)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

void RepaintSwitches(benchmark::State& state)
{
    std::unique_ptr<QWidget> window = MakeBank(64, 8, kSwitchSize, [](int i, QWidget* parent) {
        cSwitchWidget* button = new cSwitchWidget(parent);
        button->resize(kSwitchSize);
        button->SetStyle("LATCHING_GREEN");
        const sFontStyle& font = cFontManager::Instance()->mWhite10;
        button->SetFonts(font, font);
        button->SetLabelText("Off", "On");
        button->SetState(static_cast<UBYTE>(i % 2));
        return button;
    });
    QApplication::processEvents();
    RepaintBank(state, *window);
}
BENCHMARK(RepaintSwitches)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

void RepaintPlainSwitches(benchmark::State& state)
{
    std::unique_ptr<QWidget> window = MakeBank(64, 8, kSwitchSize, [](int i, QWidget* parent) {
        cPlainSwitch* button = new cPlainSwitch;
        button->setParent(parent);
        button->mOn = i % 2 != 0;
        return button;
    });
    RepaintBank(state, *window);
}
BENCHMARK(RepaintPlainSwitches)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

// What a driver's write costs its own thread: a hidden widget, so no repaint is posted.
void FaderUpdateToPos(benchmark::State& state)
{
    cFaderWidget fader({});
    fader.resize(kFaderSize);
    float position = 0.0f;
    for (auto _ : state) {
        fader.UpdateToPos(position);
        position = position > 0.99f ? 0.0f : position + 0.01f;
    }
}
BENCHMARK(FaderUpdateToPos)->Setup(EnterBenchEnvironment<sWidgetBench>);

void RotaryUpdateToPos(benchmark::State& state)
{
    cRotaryWidget rotary({});
    rotary.resize(60, 60);
    float position = 0.0f;
    for (auto _ : state) {
        rotary.UpdateToPos(position);
        position = position > 0.99f ? 0.0f : position + 0.01f;
    }
}
BENCHMARK(RotaryUpdateToPos)->Setup(EnterBenchEnvironment<sWidgetBench>);

// A plain value widget: the position is stored and RequestSliderPixmapUpdate goes to no slot.
void ValueWidgetUpdateToPos(benchmark::State& state)
{
    cValueWidget widget(cFontManager::Instance()->mWhite10, QSize(120, 40), {}, cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    float position = 0.0f;
    for (auto _ : state) {
        widget.UpdateToPos(position);
        position = position > 0.99f ? 0.0f : position + 0.01f;
    }
}
BENCHMARK(ValueWidgetUpdateToPos)->Setup(EnterBenchEnvironment<sWidgetBench>);

// A state change emits StateChangedSignal; on the GUI thread its slot runs at once, and the switch
// is hidden and has no label, so it posts nothing.
void SwitchSetState(benchmark::State& state)
{
    cSwitchWidget button;
    UBYTE next = 0;
    for (auto _ : state) {
        next = static_cast<UBYTE>(1 - next);
        button.SetState(next);
    }
}
BENCHMARK(SwitchSetState)->Setup(EnterBenchEnvironment<sWidgetBench>);

// A bank of 128 shown meters of 6 x 200 pixels.
struct sMeterBank
{
    sMeterBank()
    {
        window.resize(128 * 8, 210);
        for (int i = 0; i < 128; ++i) {
            auto* meter = new cMeterWidget(&window);
            meter->setGeometry(i * 8, 0, 6, 202);
            meter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
            meter->SetConnected(true);
            meters.push_back(meter);
        }
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    std::vector<cMeterWidget*> meters;
};

// The feeding thread's cost for one value to each of 128 meters (the time of one iteration); the queued repaint requests are drained
// on the GUI thread between batches, outside the timing.
void MeterFeedFromThread(benchmark::State& state)
{
    sMeterBank bank;
    SWORD level = -12288;
    for (auto _ : state) {
        std::chrono::duration<double> elapsed{};
        std::thread feeder([&] {
            const auto start = std::chrono::steady_clock::now();
            for (cMeterWidget* meter : bank.meters)
                meter->NewMeterValueLog(level, level);
            elapsed = std::chrono::steady_clock::now() - start;
        });
        feeder.join();
        state.SetIterationTime(elapsed.count());
        QApplication::processEvents();
        level = level >= 0 ? SWORD(-12288) : SWORD(level + 193);
    }
    // items_per_second: NewMeterValueLog calls per second of the feeding thread.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bank.meters.size()));
}
BENCHMARK(MeterFeedFromThread)->Setup(EnterBenchEnvironment<sWidgetBench>)->UseManualTime()->Iterations(2000);

// One new value for each of 128 meters and the repaint that follows, with the band that changed
// (the meters' own requests) against the whole bar for every value.
void RepaintMeters(benchmark::State& state, bool wholeBar)
{
    sMeterBank bank;
    SWORD level = -12288;
    for (auto _ : state) {
        for (cMeterWidget* meter : bank.meters) {
            meter->NewMeterValueLog(level, level);
            if (wholeBar)
                meter->BasicMeter()->update();
        }
        QApplication::processEvents();
        level = level >= -64 ? SWORD(-12288) : SWORD(level + 64);
    }
}
void RepaintMetersBand(benchmark::State& state) { RepaintMeters(state, false); }
void RepaintMetersWholeBar(benchmark::State& state) { RepaintMeters(state, true); }
BENCHMARK(RepaintMetersBand)->Setup(EnterBenchEnvironment<sWidgetBench>)->Iterations(500);
BENCHMARK(RepaintMetersWholeBar)->Setup(EnterBenchEnvironment<sWidgetBench>)->Iterations(500);

// Per value on the pulsing lamp: a frame choice and, when it changes, a repaint request.
void PulsingLEDValue(benchmark::State& state)
{
    QImage off(20, 20, QImage::Format_ARGB32);
    off.fill(Qt::black);
    QImage on(20, 20, QImage::Format_ARGB32);
    on.fill(Qt::red);
    sPulsingLEDImages frames(off, on, 40);
    cPulsingLEDWidget led;
    led.Init(-1000, 1000, &frames, true);
    led.SetConnected(true);
    led.show();
    SWORD level = -1000;
    for (auto _ : state) {
        led.NewMeterValueLog(level, level);
        level = level >= 1000 ? SWORD(-1000) : SWORD(level + 7);
    }
    QApplication::processEvents();
}
BENCHMARK(PulsingLEDValue)->Setup(EnterBenchEnvironment<sWidgetBench>);

// Per value on a VU needle of 117 frames: a conversion, a binary search and, when the frame
// changes, a repaint request.
void VUMeterValue(benchmark::State& state)
{
    std::vector<SWORD> table(117);
    for (int i = 0; i < 117; ++i)
        table[i] = SWORD(-11600 + i * 200);
    cVUMeterLookup lookup(table.data(), 116);
    const QString noFiles[117];
    sVUMeterImages frames(117, &lookup, noFiles);
    for (QPixmap& frame : frames.mFrames) {
        frame = QPixmap(200, 94);
        frame.fill(Qt::white);
    }
    cVUMeterWidget meter;
    meter.Init(&frames, true, 0);
    meter.SetConnected(true);
    meter.show();
    SWORD level = -11600;
    for (auto _ : state) {
        meter.NewMeterValueLog(level, level);
        level = level >= 11600 ? SWORD(-11600) : SWORD(level + 37);
    }
    QApplication::processEvents();
}
BENCHMARK(VUMeterValue)->Setup(EnterBenchEnvironment<sWidgetBench>);

// A form of 50 panels of 100 squishable widgets each, one panel in five a numbered set.
struct sSquishTree
{
    sSquishTree() : root(true, true, false)
    {
        root.QObject::setObjectName("Form");
        for (int p = 0; p < 50; ++p) {
            auto* panel = new cSquishableWidget(true, true, false, &root);
            panel->QObject::setObjectName(QString("Panel%1").arg(p));
            for (int w = 0; w < 99; ++w) {
                auto* widget = new cSquishableWidget(true, false, false, panel);
                if (p % 5 == 0)
                    widget->SetDynamicName("Fader", static_cast<unsigned char>(w));
                else
                    widget->QObject::setObjectName(QString("Control %1").arg(w));
            }
        }
    }
    cSquishableWidget root;
};

void ObjectMap5000Widgets(benchmark::State& state)
{
    // The data tree lies in a temporary home folder, set before the first path is asked.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    sSquishTree tree;
    cSquishObjectMapBuilder builder("Bench", &tree.root);
    for (auto _ : state)
        builder.CreateObjectMap();
    state.counters["widgets"] = builder.TotalCount();
}
BENCHMARK(ObjectMap5000Widgets)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMillisecond);

// The look-ups alone: each of 5,000 symbolic names checked and recorded, in a hash set as the
// builder does, and in a list as a plain scan would.
std::vector<QString> SymbolicNames()
{
    sSquishTree tree;
    std::vector<QString> names;
    for (QWidget* widget : tree.root.findChildren<QWidget*>())
        names.push_back(cSquishObjectMapBuilder::GetSymbolicName(widget));
    return names;
}

void NamesInHashSet(benchmark::State& state)
{
    const std::vector<QString> names = SymbolicNames();
    for (auto _ : state) {
        QSet<QString> seen;
        for (const QString& name : names)
            if (!seen.contains(name))
                seen.insert(name);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(NamesInHashSet)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

void NamesInList(benchmark::State& state)
{
    const std::vector<QString> names = SymbolicNames();
    for (auto _ : state) {
        QStringList seen;
        for (const QString& name : names)
            if (!seen.contains(name))
                seen.append(name);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(NamesInList)->Setup(EnterBenchEnvironment<sWidgetBench>)->Unit(benchmark::kMicrosecond);

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("plain drawing / cache hit, 1 thread", "PlainDraw/real_time/threads:1",
                        "CacheHit/real_time/threads:1");
    reporter.PrintRatio("plain drawing / cache hit, 4 threads", "PlainDraw/real_time/threads:4",
                        "CacheHit/real_time/threads:4");
    reporter.PrintRatio("200 QLabels / 200 text displays, repaint", "RepaintLabels", "RepaintTextDisplays");
    reporter.PrintRatio("Update on a shown widget / gate off", "UpdateShown", "UpdateGateOff");
    reporter.PrintRatio("28 plain-painted faders / 28 fader widgets, repaint", "RepaintPlainFaders", "RepaintFaders");
    reporter.PrintRatio("64 plain-painted switches / 64 styled switches, repaint", "RepaintPlainSwitches",
                        "RepaintSwitches");
    reporter.PrintRatio("128 meters: whole bar / changed band, repaint", "RepaintMetersWholeBar/iterations:500",
                        "RepaintMetersBand/iterations:500");
    reporter.PrintRatio("5,000 names: list scan / hash set", "NamesInList", "NamesInHashSet");
});
