// The on-screen text keyboard: building it (its layout, 47 character keys with their legends, the
// special keys and two action buttons, laid out and painted once) against building the same
// number of plain switches in a grid layout; and a key typed with Shift latched (the key event to
// the edit, then Shift let go and every key's legend refreshed) against a plain QLineEdit::insert
// of the same character. Prints both ratios at the end.

#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace KeyboardBenchmarks {

// Made on first use: the buttons it copies are another library's statics.
const sButtonDetail* ApplyCancel()
{
    static const sButtonDetail buttons[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}
// The edits are emptied every sixteen characters, a password's length, so every insert is taken
// and the text laid out stays as short as a name.
constexpr int kRoom = 10000;
constexpr int kClearEvery = 16;

int SwitchCount()
{
    cKeyboardForm keyboard(QString(), ApplyCancel(), CHAR_SET_FULL, 16);
    return keyboard.findChildren<cSwitchWidget*>().size();
}

void BuildTextKeyboard(benchmark::State& state)
{
    cUILooks looks(TouchScreenLooks());
    for (auto _ : state) {
        cKeyboardForm keyboard(QString(), ApplyCancel(), CHAR_SET_FULL, 16);
        benchmark::DoNotOptimize(keyboard.grab());
    }
    state.counters["switches"] = SwitchCount();
}
BENCHMARK(BuildTextKeyboard)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BuildPlainSwitches(benchmark::State& state)
{
    cUILooks looks(TouchScreenLooks());
    const int count = SwitchCount();
    const sFontStyle& font = cProjectFontManager::Instance()->Style(6);
    for (auto _ : state) {
        QWidget panel;
        panel.resize(728, 350);
        auto* grid = new QGridLayout(&panel);
        grid->setSpacing(3);
        for (int i = 0; i < count; ++i) {
            auto* key = new cSwitchWidget(&panel);
            key->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"));
            key->SetNumberOfStates(1);
            key->setMinimumSize(48, 44);
            key->SetFonts(font, font, font);
            key->SetLabelText(QStringLiteral("Q"));
            grid->addWidget(key, i / 13, i % 13);
        }
        benchmark::DoNotOptimize(panel.grab());
    }
    state.counters["switches"] = count;
}
BENCHMARK(BuildPlainSwitches)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void TypeShiftedKey(benchmark::State& state)
{
    cUILooks looks(TouchScreenLooks());
    cKeyboardForm keyboard(QString(), ApplyCancel(), CHAR_SET_FULL, kRoom);
    auto* shift = keyboard.findChild<cSwitchWidget*>(QStringLiteral("btnShiftLeft"));
    const int q = keyboard.Keys().indexOf(keyboard.findChild<cKeyboardKey*>(QStringLiteral("Row2Button1")));
    int typed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shift->SetState(1);
        keyboard.ShiftToggled();
        if (++typed % kClearEvery == 0)
            keyboard.TextEdit()->clear();
        state.ResumeTiming();
        keyboard.KeyboardKeyClicked(q);
    }
    state.counters["legends"] = keyboard.Keys().size();
}
BENCHMARK(TypeShiftedKey)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void InsertIntoLineEdit(benchmark::State& state)
{
    cUILooks looks(TouchScreenLooks());
    QLineEdit edit;
    edit.setMaxLength(kRoom);
    int typed = 0;
    for (auto _ : state) {
        // The same pause as the keyboard's run, so both carry its cost.
        state.PauseTiming();
        if (++typed % kClearEvery == 0)
            edit.clear();
        state.ResumeTiming();
        edit.insert(QStringLiteral("Q"));
    }
}
BENCHMARK(InsertIntoLineEdit)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace KeyboardBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("text keyboard: build / the same number of plain switches", "BuildTextKeyboard",
                        "BuildPlainSwitches");
    reporter.PrintRatio("text keyboard: shifted key, Shift let go / QLineEdit::insert", "TypeShiftedKey",
                        "InsertIntoLineEdit");
});
