#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "TouchScreen/Core/FormsMadeAhead.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "tests/support/UI/OfflineShellTest.h"
#include "tests/support/UI/TouchScreenWindowTest.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// The window's idle-time work on placeholder menus, the window shown so that it counts as mapped.
class MadeAheadTest : public TouchScreenWindowTest
{
public:
    cFormsMadeAhead& ShownAndWorking()
    {
        cUserInterfaceDialog& window = Built();
        EXPECT_NE(window.GetFormsMadeAhead(), nullptr);
        Idle(30);
        EXPECT_TRUE(window.GetFormsMadeAhead()->Made().empty()) << "not before the window is on the display";
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return *window.GetFormsMadeAhead();
    }
    static std::vector<eMenuHandlerKind> Kinds(const cFormsMadeAhead& work)
    {
        std::vector<eMenuHandlerKind> kinds;
        for (const cFormsMadeAhead::sMadeForm& made : work.Made())
            kinds.push_back(made.mKind);
        return kinds;
    }
    // The loop run as the program runs it, which tells when it is idle (processEvents does not),
    // until the condition holds or that long has passed.
    template <class tCondition>
    static bool RunLoopUntil(tCondition condition, int milliseconds)
    {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (condition())
                loop.quit();
        });
        check.start(0);
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        return condition();
    }
    static void Idle(int milliseconds)
    {
        RunLoopUntil([] { return false; }, milliseconds);
    }
};

TEST_F(MadeAheadTest, APressDuringTheWorkIsAnsweredFirstAndNoFormIsMadeTwice)
{
    cFormsMadeAhead& work = ShownAndWorking();
    ASSERT_TRUE(RunLoopUntil([&] { return !work.Made().empty(); }, 2000));
    EXPECT_EQ(work.Made().front().mKind, MENU_PROCESSING) << "the heaviest first";
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home")) << "made, not shown";
    ASSERT_TRUE(work.IsWorking());

    // A key whose form is not made yet: answered at once, and taken out of the work.
    const eMenuHandlerKind pressed = work.Queued().back();
    const eTFTSwitchStates state = pressed == MENU_KORVO_SETUP ? TFT_STATE_KORVO_SETUP : TFT_STATE_GANGING;
    mWindow->TFTSwitchStateChanged(state);
    EXPECT_NE(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    const size_t madeAtPress = work.Made().size();
    const std::vector<eMenuHandlerKind> queued = work.Queued();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), pressed), 0);
    // What the press asked for has the loop to itself for a while: no form is begun meanwhile.
    Idle(cFormsMadeAhead::kPauseAfterShownMs / 2);
    EXPECT_EQ(work.Made().size(), madeAtPress);

    ASSERT_TRUE(RunLoopUntil([&] { return !work.IsWorking(); }, 5000));
    std::vector<eMenuHandlerKind> expected = cUserInterfaceDialog::MadeAheadOrder();
    expected.erase(std::remove(expected.begin(), expected.end(), pressed), expected.end());
    EXPECT_EQ(Kinds(work), expected) << "in order, each once, the pressed one left to its press";
    for (eMenuHandlerKind kind : cUserInterfaceDialog::MadeAheadOrder()) {
        ASSERT_NE(Handler(kind)->GetForm(), nullptr) << MenuHandlerName(kind);
        cFormHolder* holder = Handler(kind)->GetCurrentForm();
        EXPECT_EQ(holder->parentWidget(), mWindow->GetMainWidget()) << MenuHandlerName(kind);
        EXPECT_EQ(holder->isHidden(), kind != pressed) << MenuHandlerName(kind) << ": made, not shown";
    }
    EXPECT_EQ(Handler(pressed)->GetCurrentForm(), mWindow->GetShownHolder(FORM_POSITION_CENTRE));

    // A key whose form was made ahead shows that form, not a second one.
    cPlaceholderForm* routing = Handler(MENU_ROUTING)->GetForm();
    mWindow->TFTSwitchStateChanged(TFT_STATE_ROUTING);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Routing"));
    EXPECT_EQ(Handler(MENU_ROUTING)->GetForm(), routing);
}

TEST_F(MadeAheadTest, InputHoldsTheWorkBackAndACloseOrATeardownStopsIt)
{
    cFormsMadeAhead& work = ShownAndWorking();
    ASSERT_TRUE(RunLoopUntil([&] { return !work.Made().empty(); }, 2000));

    // A person's press anywhere, before what it asks for arrives through a queued call.
    QTest::mousePress(mWindow.get(), Qt::LeftButton, {}, QPoint(5, 5));
    const size_t madeAtPress = work.Made().size();
    Idle(cFormsMadeAhead::kPauseAfterShownMs / 2);
    EXPECT_EQ(work.Made().size(), madeAtPress);
    QTest::mouseRelease(mWindow.get(), Qt::LeftButton, {}, QPoint(5, 5));

    QCloseEvent close;
    QCoreApplication::sendEvent(mWindow->window(), &close);
    EXPECT_FALSE(work.IsWorking()) << "stopped before the close is handled";
    Idle(cFormsMadeAhead::kPauseAfterShownMs * 2);
    EXPECT_EQ(work.Made().size(), madeAtPress) << "nothing begun after the close";

    // A teardown of the user interface stops it too.
    mWindow->TransitionToUnconnected();
    EXPECT_FALSE(work.IsWorking());
}

// A form whose QML still incubates (its strips made asynchronously) is finished before the next
// is begun; the work itself here, on a window of hooks.
TEST_F(MadeAheadTest, QmlStillIncubatingHoldsTheNextFormBack)
{
    int incubating = 0;
    std::vector<eMenuHandlerKind> made;
    cFormsMadeAhead::sWindow window;
    window.mayMake = [] { return true; };
    window.isMade = [&](eMenuHandlerKind kind) { return std::count(made.begin(), made.end(), kind) > 0; };
    window.make = [&](eMenuHandlerKind kind) {
        made.push_back(kind);
        if (kind == MENU_PROCESSING)
            incubating = 12;
    };
    window.incubatingCount = [&] { return incubating; };
    cFormsMadeAhead work(window);
    work.Start({MENU_PROCESSING, MENU_ROUTING, MENU_PROCESSING});
    ASSERT_TRUE(RunLoopUntil([&] { return !made.empty(); }, 1000));
    Idle(50);
    EXPECT_EQ(made, std::vector<eMenuHandlerKind>{MENU_PROCESSING}) << "nothing begun while its strips incubate";
    incubating = 0;
    ASSERT_TRUE(RunLoopUntil([&] { return !work.IsWorking(); }, 1000));
    EXPECT_EQ(made, (std::vector<eMenuHandlerKind>{MENU_PROCESSING, MENU_ROUTING})) << "each once";
}

} // namespace

namespace {

// A real menu made ahead on the offline system, its state changed before it is first shown. The
// tests' screen has no OpenGL: the scenes page's QML draws with Qt Quick's software renderer.
class MadeAheadShellTest : public cOfflineShellTest
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};

TEST_F(MadeAheadShellTest, AFormMadeAheadShowsTheStateOfWhenItIsShown)
{
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    cFormsMadeAhead* work = Window().GetFormsMadeAhead();
    ASSERT_NE(work, nullptr);
    work->Start({MENU_SCENES});
    cMenuHandlerBase* scenes = Window().GetMenuHandler(MENU_SCENES);
    ASSERT_TRUE(MadeAheadTest::RunLoopUntil([&] { return !work->IsWorking(); }, 5000));
    cFormHolder* holder = scenes->GetCurrentHolder();
    ASSERT_NE(holder, nullptr) << "made ahead";
    ASSERT_TRUE(holder->isHidden());

    // A role taken after the form was made shows its tab on the first visit.
    Holder().GetRoleManager()->PostCurrentRoleID(1);
    SettleShell();
    PressScreenKey(TFT_STATE_SCENES);
    auto* page = ShownForm<cScenesTabForm>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), holder) << "the form made ahead, not a second one";
    EXPECT_TRUE(page->GetTab(cScenesTabForm::TAB_ROLE_SAFES)->IsVisible());
    Holder().GetRoleManager()->PostCurrentRoleID(0);
    SettleShell();
}

} // namespace
