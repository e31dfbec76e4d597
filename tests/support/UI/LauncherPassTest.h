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

// Whole passes of the launcher in this process, as the program runs them; each step runs in the
// event loop of the pass it finds, once both sides have answered their initial enquiry.
class LauncherPassTest : public EditorSettingsFixture
{
protected:
    using tStep = std::function<void()>;

    void SetUp() override;
    void TearDown() override;

    // Runs the steps one per pass (or more in a pass, when a step does not end it) and returns
    // the launcher's result; a step that never finds its pass fails the test and closes.
    int Run(std::vector<tStep> steps);

    void CloseMainWindow();

    cRecordingEventLogger mLog;
    std::unique_ptr<cApplicationLauncher> mLauncher;
};
