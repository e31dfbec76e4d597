// The soft key set-up form on the offline rack and surface: one control change of a send level
// key (the form builds a setting from its controls, compares it with the stored one and deletes
// it) against copying the same setting. Prints the ratio at the end.

#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"

#include <QApplication>

#include <memory>

#include <benchmark/benchmark.h>

namespace {
namespace SoftkeySetupBenchmarks {

class cBenchSystem : public cHolderOnOfflineSystem
{
public:
    cBenchSystem()
        : mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        cProjectUIUtility::Init();
        Holder().InitialEnquiryComplete();
        Settle();
    }
    ~cBenchSystem() { mScreen.DestroyControlData(); }

    cControlData mScreen;
};

cBenchSystem* gSystem = nullptr;

// What the benchmarks run in: the touch screen's looks, the soft control manager among the
// holder's start-up rows, and the offline system. The row maker stays for the holders made after
// it, so this source is the last of its program.
struct sSoftkeySetupBench
{
    sSoftkeySetupBench() { gSystem = &system; }
    ~sSoftkeySetupBench() { gSystem = nullptr; }
    static bool AddSoftControlRow()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL, [](cUIManagerHolder*) {
            return std::make_shared<cUISoftControlManager>(cUISoftControlManager::kObjectName);
        });
        return true;
    }
    const cUILooks looks{TouchScreenLooks()};
    const bool rowAdded = AddSoftControlRow();
    cBenchSystem system;
};

// The richest setting of a soft key with a channel: two strips and a gain range.
const cSendLevelSoftSetting kSendLevel(SF_SEND_LEVEL_UP, RGB_LED_BLUE, sChannelStripKey{CST_INPUT, 4},
                                       sChannelStripKey{CST_MONO_AUX, 1}, 0x7000, 0x8000);

void ChangeSoftkeyControl(benchmark::State& state)
{
    auto* manager = qobject_cast<cUISoftControlManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL));
    if (manager == nullptr) {
        state.SkipWithError("no UI soft control manager");
        return;
    }
    manager->SetSoftSwitchSetting(0, &kSendLevel);
    cFormBase parent(gSystem->mScreen, nullptr);
    cSoftkeySetupForm form(gSystem->mScreen, &parent);
    QCoreApplication::processEvents();
    for (auto _ : state)
        form.FormControlsChanged();
    benchmark::DoNotOptimize(form.IsDirty());
    const cUnusedSoftSetting unused;
    manager->SetSoftSwitchSetting(0, &unused);
}
BENCHMARK(ChangeSoftkeyControl)->Setup(EnterBenchEnvironment<sSoftkeySetupBench>)->Unit(benchmark::kMicrosecond);

void CopySoftSetting(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<cSoftSetting> copy = kSendLevel.CreateNewCopy();
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(CopySoftSetting)->Setup(EnterBenchEnvironment<sSoftkeySetupBench>)->Unit(benchmark::kMicrosecond);

} // namespace SoftkeySetupBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a soft key control change / copying the setting", "ChangeSoftkeyControl",
                        "CopySoftSetting");
});
