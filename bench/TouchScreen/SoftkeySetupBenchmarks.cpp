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
#include "bench/support/RatioReporter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"

#include <QApplication>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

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
BENCHMARK(ChangeSoftkeyControl)->Unit(benchmark::kMicrosecond);

void CopySoftSetting(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<cSoftSetting> copy = kSendLevel.CreateNewCopy();
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(CopySoftSetting)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const cUILooks looks(TouchScreenLooks());
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL, [](cUIManagerHolder*) {
        return std::make_shared<cUISoftControlManager>(cUISoftControlManager::kObjectName);
    });
    {
        cBenchSystem system;
        gSystem = &system;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        cRatioReporter reporter(2);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatio("a soft key control change / copying the setting", "ChangeSoftkeyControl",
                            "CopySoftSetting");
        gSystem = nullptr;
    }
    return 0;
}
