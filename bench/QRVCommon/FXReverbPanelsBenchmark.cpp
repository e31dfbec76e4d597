// The reverb panel beside its baselines in the same run:
// - building the reverb panel (24 value widgets with their drivers and links, captions, the
//   library strip and the page switches) on a warm FX image cache, against the same widgets
//   plain: as many value widgets, captions, texts and switches with the same looks, and no
//   drivers, net objects or links;
// - the panel's reset after a change to another reverb program, against building it again.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_ReverbPanel|BM_ReverbPlainWidgets|BM_ReverbResetToAnotherProgram)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/FXProgramDefine.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/RVXAFXControlUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QApplication>
#include <QWidget>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// The rack's first FX manager as its panel's drivers see it: each value parameter a word, each
// range parameter (0x1032 on) the lowest and highest word and a flag byte of the reverb's types.
class cBenchFXManager : public cRecordingNetObject
{
public:
    cBenchFXManager()
        : cRecordingNetObject("FX Manager 01", 0x62)
    {
        SetKeepingReceived(false);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const int range = int(sourceMethod) - 0x1032;
        if (range < 0 || range >= IFX_NUMBER_OF_SLOTS) {
            cRecordingNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(IFX_PROG_HALL, ULONG(range));
        cKVNetMessage message(5);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mSource = GetHandle();
        message.mMethod = destinationMethod;
        message.SetDataBufferUWORD(type.mMin, 0);
        message.SetDataBufferUWORD(type.mMax, 2);
        message.SetDataBufferUBYTE(0, 4);
        SyscallSendMessage(message);
    }
};

// One FX unit running a reverb, the FX pictures and fonts, and a processing screen's form.
struct sReverbBenchUnit
{
    sReverbBenchUnit()
    {
        messaging.Initialise();
        cFXGUIFontManager::Init(1.0f);
        cFXImages::InstallInUIManagerHolder();
        cUIManagerHolder::Instance()->RecreateImageCaches();
        points = std::make_unique<cAudioSendReceivePointManager>();
        cMessagesPollLocker lock;
        // The rack's FX manager the drivers link to, with every value and range parameter.
        manager = std::make_unique<cBenchFXManager>();
        unit = std::make_unique<cFXUnit>(UBYTE(0), points.get());
        unit->UpdateProgramType(IFX_PROG_HALL);
        form = std::make_unique<cFormBase>(cControlData(&screen));
    }
    ~sReverbBenchUnit()
    {
        form.reset();
        {
            cMessagesPollLocker lock;
            unit.reset();
            points.reset();
            manager.reset();
        }
        gRegistryRouter->DiscardQueuedMessages();
        cUIManagerHolder::DeleteInstance();
        BenchDeliver();
        cFXGUIFontManager::Cleanup();
        messaging.Uninitialise();
    }

    std::unique_ptr<cRVXAFXControlUnit> BuildPanel()
    {
        return std::make_unique<cRVXAFXControlUnit>("FXForm", form.get(), unit.get());
    }

    cMessagingRunTime messaging{BenchMessaging()};
    cControlData::cControlDataInternal screen{nullptr, QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_PROCESSING,
                                              nullptr};
    std::unique_ptr<cBenchFXManager> manager;
    std::unique_ptr<cAudioSendReceivePointManager> points;
    std::unique_ptr<cFXUnit> unit;
    std::unique_ptr<cFormBase> form;
};

sReverbBenchUnit* gReverbUnit = nullptr;

// What the benchmarks run in: the project's looks and the reverb unit whose panel they build.
struct sFXReverbPanelsBench
{
    sFXReverbPanelsBench() { gReverbUnit = &unit; }
    ~sFXReverbPanelsBench() { gReverbUnit = nullptr; }
    const cUILooks looks{ProjectLooks()};
    sReverbBenchUnit unit;
};

void BM_ReverbPanel(benchmark::State& state)
{
    gReverbUnit->BuildPanel().reset();
    BenchDeliver();
    for (auto _ : state) {
        std::unique_ptr<cRVXAFXControlUnit> panel = gReverbUnit->BuildPanel();
        BenchDeliver();
        benchmark::DoNotOptimize(panel.get());
        panel.reset();
        BenchDeliver();
    }
}
BENCHMARK(BM_ReverbPanel)->Setup(EnterBenchEnvironment<sFXReverbPanelsBench>)->Unit(benchmark::kMillisecond);

// The panel's widgets with their looks and places, nothing bound.
void BM_ReverbPlainWidgets(benchmark::State& state)
{
    cFXImages* images = cFXPanelBuilding::Images();
    const QFlags<cControlData::ControlFlags> flags;
    for (auto _ : state) {
        auto parent = std::make_unique<QWidget>();
        parent->setFixedSize(790, 272);
        for (int i = 0; i < cRVXAFXControlUnit::kNumberOfParameters + cRVXAFXControlUnit::kControlsPerPage; ++i) {
            auto* widget = new cValueWidget(cFXPanelBuilding::FontStyle(21), cFXPanelBuilding::FontStyle(22),
                                            images->GetRVXADarkTFTControlImages(), flags, parent.get());
            cFXPanelBuilding::Place(widget, 331, 178, 92, 62);
            if (i < cRVXAFXControlUnit::kNumberOfParameters)
                cFXPanelBuilding::Place(new cTextDisplay(QString(), cFXPanelBuilding::FontStyle(23), parent.get()), 328,
                                        239, 98, 17);
        }
        for (int i = 0; i < 4; ++i)
            cFXPanelBuilding::Place(new cTextDisplay(QStringLiteral("Hall"), cFXPanelBuilding::FontStyle(20),
                                                     parent.get()),
                                    21, 109, 140, 51);
        for (cSwitchImages* set : {images->GetRVXAExpertSwitch(), images->GetRVXAPageSwitch()}) {
            auto* button = new cSwitchWidget(parent.get());
            button->SetSwitchImages(set);
            button->SetFonts(cFXPanelBuilding::FontStyle(24), cFXPanelBuilding::FontStyle(24));
            button->SetLabelText(QStringLiteral("Page"), QStringLiteral("Page"));
            cFXPanelBuilding::Place(button, 679, 116, 86, 45);
        }
        auto* spacer = new cImageWidget(parent.get());
        spacer->SetImage(images->GetRVXAPageNameSpacer());
        benchmark::DoNotOptimize(parent.get());
    }
}
BENCHMARK(BM_ReverbPlainWidgets)->Setup(EnterBenchEnvironment<sFXReverbPanelsBench>)->Unit(benchmark::kMillisecond);

void BM_ReverbResetToAnotherProgram(benchmark::State& state)
{
    std::unique_ptr<cRVXAFXControlUnit> panel = gReverbUnit->BuildPanel();
    BenchDeliver();
    bool hall = true;
    for (auto _ : state) {
        {
            cMessagesPollLocker lock;
            gReverbUnit->unit->UpdateProgramType(hall ? IFX_PROG_ROOM : IFX_PROG_HALL);
        }
        hall = !hall;
        panel->ResetControlUnit();
        BenchDeliver();
    }
    {
        cMessagesPollLocker lock;
        gReverbUnit->unit->UpdateProgramType(IFX_PROG_HALL);
    }
    panel.reset();
    BenchDeliver();
}
BENCHMARK(BM_ReverbResetToAnotherProgram)
    ->Setup(EnterBenchEnvironment<sFXReverbPanelsBench>)
    ->Unit(benchmark::kMillisecond);

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("reverb panel / plain widgets", "BM_ReverbPanel", "BM_ReverbPlainWidgets");
    reporter.PrintRatio("reverb reset / reverb panel built again", "BM_ReverbResetToAnotherProgram", "BM_ReverbPanel");
});
