#pragma once

#include "QRVEditor/ApplicationLauncher.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

class QQuickItem;

// Repeater rows belong to their place in the item tree, not to the QObject tree findChild walks.
QQuickItem* FindItem(QQuickItem* item, const QString& name);

// Whether the system builder has made every link asked of it so far (or there is none).
bool EveryLinkMade();

// Whole passes of the launcher in this process, as the program runs them; each step runs in the
// event loop of the pass it finds, once both sides have answered their initial enquiry.
//
// A suite whose cases all start the program alike calls ShareOneStart() in its SetUpTestSuite:
// the first case's Run starts the program and leaves it up when its steps are done, and each
// following case runs its steps on that same pass, with the same settings folder and event log
// (emptied for each case); the program ends with the suite, after a case that failed, or after a
// case that called LeaveANewProgram(). A case that must see a start of its own uses
// RunOnItsOwnStart.
class LauncherPassTest : public EditorSettingsFixture
{
public:
    static void TearDownTestSuite();

protected:
    using tStep = std::function<void()>;

    LauncherPassTest();

    void SetUp() override;
    void TearDown() override;

    static void ShareOneStart();

    // Runs the steps one per pass (or more in a pass, when a step does not end it) and returns
    // the launcher's result; a step that never finds its pass fails the test and closes. On a
    // shared start the case ends with its last step, whether or not that step closed the window.
    int Run(std::vector<tStep> steps);
    int RunOnItsOwnStart(std::vector<tStep> steps);
    // The case leaves the program in a state the next case would not expect.
    void LeaveANewProgram() { mLeaveANewProgram = true; }

    void CloseMainWindow();

private:
    int RunSteps(std::vector<tStep> steps, bool shared);
    static void EndSharedProgram();
    static void InitProgramGlobals();
    static void ReleaseProgramGlobals();

    std::unique_ptr<cRecordingEventLogger> mOwnLog;
    std::unique_ptr<cApplicationLauncher> mOwnLauncher;
    bool mLeaveANewProgram = false;

protected:
    cRecordingEventLogger& mLog;
    cApplicationLauncher* mLauncher = nullptr;
};
