#pragma once

#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/UI/OfflineShellTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <memory>

// cOfflineShellTest's window and system built once for a whole suite, where building and taking
// down the window (the rack, the surface, the holder and every menu) for every case was most of
// the suite's time. SetUpTestSuite builds them; TearDownTestSuite takes them down. Every case
// starts with the window back on the screen it opened on, settled, an empty log and every
// permission granted. Only for suites whose cases put back what else they change (a selected
// channel, a preference, a parameter on the rack, a form's tab or options): every case must pass
// alone and in any order. A case that counts or changes what the window keeps for good asks for a
// window of its own (RebuildWindow) on the same system.
class cOfflineShellSuiteTest : public cOfflineSuiteTest
{
protected:
    static void SetUpTestSuite() { SetUpShellSuite(TOUCH_SCREEN_UNIFIED); }
    static void TearDownTestSuite();
    // For a suite of another screen type, from its own SetUpTestSuite.
    static void SetUpShellSuite(eTouchScreenType type);

    cOfflineShellSuiteTest();
    ~cOfflineShellSuiteTest() override;

    static cUserInterfaceDialog& Window() { return *sWindow; }
    // A press and release of the surface's screen-select key for that state, with what follows
    // it delivered and shown.
    static void PressScreenKey(eTFTSwitchStates state);
    // The form a position shows, as its own class; null when none is shown or it is another.
    template <class tForm>
    static tForm* ShownForm(eFormPosition position = FORM_POSITION_CENTRE)
    {
        cFormHolder* holder = sWindow->GetShownHolder(position);
        return holder != nullptr && !holder->isHidden() ? qobject_cast<tForm*>(holder->GetForm()) : nullptr;
    }
    // Both sides' messages and the window's queued calls delivered, until quiet.
    static void SettleShell();
    // The suite's window taken down and built anew on the same system, for a case that must not
    // see what the cases before it left in the window (the forms its menus made, their items).
    static void RebuildWindow();
    // For a case whose first step needs a window no case has used: the suite's window rebuilt
    // when a case before has ended on it, else kept as the suite built it (a process that runs
    // only this case, as a tree of one case per process does, builds one window instead of two).
    static void StartOnAnUnusedWindow();
    // The screen the window showed once built, which every case starts on.
    static eTFTSwitchStates OpeningState() { return sOpeningState; }
    // The suite's window taken down, for a suite whose own teardown must end something after the
    // window and before the system (the base's teardown then finds no window).
    static void TakeDownWindow();

private:
    static void BuildWindow();

    static inline eTouchScreenType sType = TOUCH_SCREEN_UNIFIED;
    // The application's event log, which the home form's client links to: without it the system
    // builder would wait on that link and make none of the form's.
    static inline std::unique_ptr<cSilentEventLogServer> sEventLogServer;
    static inline std::unique_ptr<cUserInterfaceDialog> sWindow;
    static inline eTFTSwitchStates sOpeningState = TFT_STATE_OUTPUTS;
    // Whether a case has ended on the window since it was built.
    static inline bool sWindowUsed = false;
};
