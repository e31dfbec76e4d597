#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

using ChannelDelayPassTest = LauncherPassTest;

const char* const kFirstInputDelay = "Delay, Input Channel 01 - Intermediate";

bool TurnEventsUntil(const std::function<bool()>& predicate, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The running editor on the offline system: a form of the test's own, shown at the centre
// through the shell, holds the input delay panels, and the first one works the rack's delay of
// Input 1.
TEST_F(ChannelDelayPassTest, TheFirstInputsPanelWorksTheRacksDelayInTheRunningEditor)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            // The shell's own start-up forms are shown first, so none replaces the test's form: the
            // window is on the screen and its centre has kept one form for 300 ms (a slow start
            // shows Home well after the first steps run).
            QWindow* shown = window->window()->windowHandle();
            TurnEventsUntil([&] { return shown != nullptr && shown->isExposed(); }, 30000);
            cFormHolder* settled = nullptr;
            QElapsedTimer still;
            still.start();
            TurnEventsUntil(
                [&] {
                    cFormHolder* now = window->GetShownHolder(FORM_POSITION_CENTRE);
                    if (now != settled) {
                        settled = now;
                        still.restart();
                    }
                    return now != nullptr && still.elapsed() >= 300;
                },
                30000);
            auto* form = new cFormBase(*window);
            const double scale = cScreenScaling::GetScalingFactor();
            auto* holder = new cFormHolder(*window, form, QSize(int(790 * scale), int(598 * scale)));
            holder->setObjectName(QStringLiteral("DelayTestFormHolder"));
            auto* grid = new cChannelDelayWidgetContainer(
                QRect(int(5 * scale), int(5 * scale), int(780 * scale), int(588 * scale)), {CST_INPUT},
                QSize(int(90 * scale), int(120 * scale)), 8, *window, form);
            cFormHolder* home = window->GetShownHolder(FORM_POSITION_CENTRE);
            window->ShowForm(holder, FORM_POSITION_CENTRE);
            ASSERT_EQ(window->GetShownHolder(FORM_POSITION_CENTRE), holder);
            EXPECT_TRUE(grid->isVisible());
            if (home != nullptr)
                EXPECT_FALSE(home->isVisible());
            ASSERT_FALSE(grid->GetDelayWidgets().isEmpty());
            cChannelDelayWidget* panel = grid->GetDelayWidgets().first();
            ASSERT_EQ(panel->GetTargetObject(), kFirstInputDelay);
            ASSERT_TRUE(TurnEventsUntil([] { return !gSystemBuilder->IsBusy(); }));

            // What the rack's delay holds, heard by an object of the test's own.
            std::unique_ptr<cRecordingNetObject> listener;
            {
                cMessagesPollLocker lock;
                listener = std::make_unique<cRecordingNetObject>("Delay Pass Test Listener", 2);
            }
            CreateAssignmentsUtility(kFirstInputDelay, cChannelDelayWidget::kDelayParameter,
                                     "Delay Pass Test Listener", PARAMETER_BASE, false, 0, 0);
            ASSERT_TRUE(TurnEventsUntil([] { return !gSystemBuilder->IsBusy(); }));

            // Typed into the field, the value goes out through its driver on the next tick.
            panel->GetValueDriver()->PostContinuousControllerValue(4800);
            EXPECT_TRUE(TurnEventsUntil([&] { return listener->Value(0) == 4800; })) << listener->Value(0);
            EXPECT_TRUE(TurnEventsUntil([&] { return panel->GetValueWidget()->GetText().simplified() == "50.00 ms"; }))
                << panel->GetValueWidget()->GetText().toStdString();

            // The rack's bypass turned on shows "Out".
            UWORD handle = INVALID_HANDLE;
            {
                cMessagesPollLocker lock;
                if (const cNetObject* object = gRegistryRouter.Load()->FindObjectByName(kFirstInputDelay))
                    handle = object->GetHandle();
            }
            ASSERT_NE(handle, INVALID_HANDLE);
            cKVNetMessage message(1);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mSource = INVALID_HANDLE;
            message.mDestination = handle;
            message.mMethod = cChannelDelayWidget::kBypassParameter;
            message.SetDataBufferUBYTE(1, 0);
            gRegistryRouter.Load()->PostLocalMessage(message);
            EXPECT_TRUE(TurnEventsUntil([&] { return panel->GetBypassSwitch()->GetLabelText() == "Out"; }));

            grid->SetTemperature(20.0f);
            const struct
            {
                UBYTE mUnits;
                const char* mText;
            } units[] = {{1, "17.17 m"}, {2, "56.32 ft"}, {3, "4800 S"}};
            for (const auto& unit : units) {
                grid->DelayUnitsChanged(unit.mUnits);
                const auto shows = [&] { return panel->GetValueWidget()->GetText().simplified() == unit.mText; };
                EXPECT_TRUE(TurnEventsUntil(shows))
                    << unit.mText << ": " << panel->GetValueWidget()->GetText().toStdString();
            }

            EXPECT_EQ(window->GetShownHolder(FORM_POSITION_CENTRE), holder);
            // The window's picture is redrawn on the event loop's next passes.
            TurnEventsUntil([] { return false; }, 300);
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/delay-grid-in-the-editor.png"));
            if (home != nullptr)
                window->ShowForm(home, FORM_POSITION_CENTRE);
            delete holder;
            {
                cMessagesPollLocker lock;
                listener.reset();
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
