// The insert form of input 1 on the offline rack and surface: switching it between its socket
// face and the face of FX unit 3, whose panel is built already, as the patch model reports the
// insert moved onto the unit and off it again; against the same two patches with as many plain
// widgets hidden and shown instead of the form; and opening the Tessa editor of unit 1 against
// building as many plain widgets. Prints the ratios at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "TouchScreen/Forms/PelmoControlForm.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {
namespace InsertFormBenchmarks {

class cBenchSystem : public cHolderOnOfflineSystem
{
public:
    cBenchSystem()
        : mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        // The Tessa editor's slope key takes the FX units' multiband switch font.
        cFXGUIFontManager::Init(1.0f);
        cProjectUIUtility::Init();
        Holder().InitialEnquiryComplete();
        Settle();
        mInput = Holder().GetChannelManager()->GetChannel(CST_INPUT, 0);
        Holder().SetCurrentlySelectedChannel(mInput);
        Settle();
    }
    ~cBenchSystem() { mScreen.DestroyControlData(); }

    using cHolderOnOfflineSystem::Settle;

    // Input 1's insert A through FX unit 3 both ways, or unassigned.
    void PatchFX(bool on)
    {
        cAudioSendReceivePointManager* points = Holder().GetAudioSendReceivePointManager();
        cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(3);
        sChannelInsertTargetAndSourcePoints p;
        p.mLeftTarget = on ? unit->GetAudioReceivePoint(0) : points->GetNullReceivePoint();
        p.mRightTarget = on ? unit->GetAudioReceivePoint(1) : points->GetNullReceivePoint();
        p.mLeftSource = on ? unit->GetAudioSendPoint(0) : points->GetDefaultSendPoint();
        p.mRightSource = on ? unit->GetAudioSendPoint(1) : points->GetDefaultSendPoint();
        mInput->SetInserts(p, cChannel::INSERT_A);
        QCoreApplication::processEvents();
    }

    cControlData mScreen;
    cChannel* mInput = nullptr;
};

cBenchSystem* gSystem = nullptr;

// What the benchmarks run in: the touch screen's looks, the dynamics pictures the holder makes as
// in the program, and the offline system.
struct sInsertFormBench
{
    sInsertFormBench() { gSystem = &system; }
    ~sInsertFormBench() { gSystem = nullptr; }
    static bool InstallDynamicsPictures()
    {
        cDynamicsImages::InstallInUIManagerHolder();
        return true;
    }
    const cUILooks looks{TouchScreenLooks()};
    const bool picturesInstalled = InstallDynamicsPictures();
    cBenchSystem system;
};

// The widgets one switch hides and shows: the two patch panels with their children one way, the
// unit's panel, insert strip and library with theirs the other way.
int gSwitchedWidgets = 0;

void SwitchInsertFaces(benchmark::State& state)
{
    cInsertForm form(gSystem->mScreen, nullptr, cChannel::INSERT_A);
    form.show();
    gSystem->PatchFX(true);
    gSystem->PatchFX(false);
    QWidget* sends = form.GetPart(QStringLiteral("mSendPanel"));
    QWidget* returns = form.GetPart(QStringLiteral("mReturnPanel"));
    gSwitchedWidgets = 2 + sends->findChildren<QWidget*>().size() + returns->findChildren<QWidget*>().size();
    if (QWidget* panel = form.GetFXControlPanel(3))
        gSwitchedWidgets += 1 + panel->findChildren<QWidget*>().size();
    bool fx = false;
    for (auto _ : state) {
        fx = !fx;
        gSystem->PatchFX(fx);
    }
    gSystem->PatchFX(false);
    state.counters["widgets"] = double(gSwitchedWidgets);
    state.counters["FX panel built"] = form.GetFXControlPanel(3) != nullptr ? 1 : 0;
}
BENCHMARK(SwitchInsertFaces)->Setup(EnterBenchEnvironment<sInsertFormBench>)->Unit(benchmark::kMicrosecond);

void SwitchPlainWidgets(benchmark::State& state)
{
    QWidget top;
    top.resize(790, 560);
    QWidget* socketFace = new QWidget(&top);
    QWidget* fxFace = new QWidget(&top);
    const int half = std::max(1, gSwitchedWidgets / 2);
    for (int index = 0; index < half; ++index) {
        (new QWidget(socketFace))->setGeometry(index % 40, index % 30, 20, 10);
        (new QWidget(fxFace))->setGeometry(index % 40, index % 30, 20, 10);
    }
    top.show();
    fxFace->hide();
    bool fx = false;
    for (auto _ : state) {
        fx = !fx;
        gSystem->PatchFX(fx);
        socketFace->setVisible(!fx);
        fxFace->setVisible(fx);
    }
    gSystem->PatchFX(false);
    state.counters["widgets"] = double(2 * half + 2);
}
BENCHMARK(SwitchPlainWidgets)->Setup(EnterBenchEnvironment<sInsertFormBench>)->Unit(benchmark::kMicrosecond);

// The widgets one Tessa editor is made of, counted on the first one opened.
int gEditorWidgets = 0;

void OpenTessaEditor(benchmark::State& state)
{
    cFormBase parent(gSystem->mScreen, nullptr);
    parent.resize(790, 598);
    cDynamicsUnitClient* unit = cUIManagerHolder::Instance()->GetDynamicsRack()->GetDynamicsUnitClient(0);
    for (auto _ : state) {
        auto* editor = new cPelmoControlForm("Insert A", &parent, unit, false);
        gEditorWidgets = 1 + editor->findChildren<QWidget*>().size();
        delete editor;
        QCoreApplication::processEvents();
    }
    state.counters["widgets"] = double(gEditorWidgets);
}
BENCHMARK(OpenTessaEditor)->Setup(EnterBenchEnvironment<sInsertFormBench>)->Unit(benchmark::kMillisecond);

void BuildInsertPlainWidgets(benchmark::State& state)
{
    QWidget parent;
    const int count = std::max(1, gEditorWidgets);
    for (auto _ : state) {
        auto* top = new QWidget(&parent);
        for (int index = 1; index < count; ++index)
            (new QWidget(top))->setGeometry(index % 40, index % 30, 20, 10);
        delete top;
        QCoreApplication::processEvents();
    }
    state.counters["widgets"] = double(count);
}
BENCHMARK(BuildInsertPlainWidgets)->Setup(EnterBenchEnvironment<sInsertFormBench>)->Unit(benchmark::kMillisecond);

} // namespace InsertFormBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("insert faces for a built FX unit / the same patches with plain widgets",
                        "SwitchInsertFaces", "SwitchPlainWidgets");
    reporter.PrintRatio("opening a Tessa editor / as many plain widgets", "OpenTessaEditor", "BuildInsertPlainWidgets");
});
