// The user profiles form on the offline rack and surface: opening it (ten profile rows and a
// 501-row scene list) against building a list box of as many plain rows; and a tab change of the
// permissions form against refilling a list box with as many plain rows. Prints the ratios at the
// end.

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Home/EditorConnectionState.h"
#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {
namespace UserProfilesBenchmarks {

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
        cEditorConnectionState::Instance()->SetState(cEditorConnectionState::CONNECTED,
                                                     cEditorConnectionState::RACK_ONLY);
    }
    ~cBenchSystem() { mScreen.DestroyControlData(); }

    cControlData mScreen;
};

cBenchSystem* gSystem = nullptr;

// What the benchmarks run in: the touch screen's looks and the offline system; the editor's
// connection state is set back before the system goes.
struct sUserProfilesBench
{
    sUserProfilesBench() { gSystem = &system; }
    ~sUserProfilesBench()
    {
        cEditorConnectionState::Instance()->SetState(cEditorConnectionState::UNCONNECTED,
                                                     cEditorConnectionState::UNKNOWN);
        gSystem = nullptr;
    }
    const cUILooks looks{TouchScreenLooks()};
    cBenchSystem system;
};

// The rows one form opening builds: ten profiles, "No Scene" and 500 scenes.
constexpr int kFormRows = 10 + 1 + 500;

void OpenUserProfilesForm(benchmark::State& state)
{
    cFormBase parent(gSystem->mScreen, nullptr);
    parent.resize(790, 598);
    for (auto _ : state) {
        auto* form = new cUserProfilesForm(gSystem->mScreen, &parent);
        form->show();
        QCoreApplication::processEvents();
        delete form;
    }
    state.counters["rows"] = kFormRows;
}
BENCHMARK(OpenUserProfilesForm)->Setup(EnterBenchEnvironment<sUserProfilesBench>)->Unit(benchmark::kMillisecond);

void BuildPlainListRows(benchmark::State& state)
{
    QWidget parent;
    parent.resize(790, 598);
    for (auto _ : state) {
        auto* list = new cQRVListboxWidget(QFlags<cControlData::ControlFlags>(), &parent);
        list->setGeometry(10, 45, 324, 375);
        for (int row = 0; row < kFormRows; ++row)
            list->AddItemLater(new cTextListItem(QStringLiteral("Row %1").arg(row), list));
        list->UpdateList();
        list->show();
        QCoreApplication::processEvents();
        list->RemoveAndDeleteAllItems();
        delete list;
    }
    state.counters["rows"] = kFormRows;
}
BENCHMARK(BuildPlainListRows)->Setup(EnterBenchEnvironment<sUserProfilesBench>)->Unit(benchmark::kMillisecond);

// The rows of the groups the tab changes go through, one change each.
int GroupRows(int group)
{
    return cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(group)).size();
}

void ChangePermissionsTab(benchmark::State& state)
{
    cFormBase parent(gSystem->mScreen, nullptr);
    cSetPermissionsForm form(cUIManagerHolder::Instance()->GetUserProfileManager()->GetUserProfile(3), &parent);
    form.show();
    int group = 0;
    long rows = 0;
    for (auto _ : state) {
        group = (group + 1) % NUMBER_OF_USER_PERMISSION_GROUPS;
        form.TabChanged(UBYTE(group));
        form.repaint();
        rows += GroupRows(group);
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ChangePermissionsTab)->Setup(EnterBenchEnvironment<sUserProfilesBench>)->Unit(benchmark::kMicrosecond);

void RefillPlainList(benchmark::State& state)
{
    QWidget parent;
    auto* list = new cQRVListboxWidget(QFlags<cControlData::ControlFlags>(), &parent);
    list->setGeometry(10, 54, 405, 374);
    parent.show();
    int group = 0;
    long rows = 0;
    for (auto _ : state) {
        group = (group + 1) % NUMBER_OF_USER_PERMISSION_GROUPS;
        list->RemoveAndDeleteAllItems();
        for (int row = 0; row < GroupRows(group); ++row)
            list->AddItemLater(new cTextListItem(QStringLiteral("Row %1").arg(row), list));
        list->UpdateList();
        list->SetSelectedIndex(0);
        list->repaint();
        rows += GroupRows(group);
    }
    list->RemoveAndDeleteAllItems();
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RefillPlainList)->Setup(EnterBenchEnvironment<sUserProfilesBench>)->Unit(benchmark::kMicrosecond);

} // namespace UserProfilesBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("opening the user profiles form / as many plain list rows", "OpenUserProfilesForm",
                        "BuildPlainListRows");
    reporter.PrintRatio("a permissions tab change / as many plain list rows", "ChangePermissionsTab",
                        "RefillPlainList");
});
