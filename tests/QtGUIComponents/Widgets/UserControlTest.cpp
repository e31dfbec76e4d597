#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphFieldLinks.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"
#include "WidgetTestDoubles.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>
#include <thread>

namespace {

const QFlags<cControlData::ControlFlags> kConnectable(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL);

// A manager that records the widgets it is asked to disconnect.
class cRecordingControllerManager : public cExternalControllerManagerBase
{
public:
    int mLinks = 0;
    int mUnlinks = 0;

    const char* GetExternalControlNetObjectName() override { return "Rotary"; }

protected:
    // Counts the value links; a range link comes and goes with each of them.
    void QueueLinkCommand(const sParameterLinkingCommand& command, bool) override
    {
        if (command.mDestParam == kRotaryRangeParameter)
            return;
        ++(command.mRemove != 0 ? mUnlinks : mLinks);
    }
};

class UserControlTest : public ::testing::Test
{
protected:
    // The settings the controls read, and the base fonts for their labels.
    static cUILooks::sOptions Looks()
    {
        cUILooks::sOptions looks;
        looks.mUISettings = true;
        return looks;
    }

    cUILooks mLooks{Looks()};
};

TEST_F(UserControlTest, PositionsForTheGuiTestTool)
{
    cTestUserControl control;
    for (auto [position, expected] : {std::pair{0.0f, 0}, {0.5f, 128}, {1.0f, 255}}) {
        control.UpdateToPos(position);
        EXPECT_EQ(control.property("Position").toInt(), expected);
    }
    cRecordingEventLogger logger;
    control.UpdateToPos(0.5f);
    QSignalSpy moved(&control, SIGNAL(PositionChanged(float)));
    control.setProperty("Position", 300);
    EXPECT_FLOAT_EQ(control.CurrentPosition(), 1.0f);
    control.setProperty("Position", -5);
    EXPECT_FLOAT_EQ(control.CurrentPosition(), 0.0f);
    EXPECT_EQ(logger.CountErrors("Pos 300 is greater than 255"), 1);
    EXPECT_EQ(logger.CountErrors("Pos -5 is negative"), 1);
    EXPECT_EQ(moved.count(), 2);
}

TEST_F(UserControlTest, RedirectFlagsStayFalse)
{
    cTestUserControl control;
    control.SetMousePressRedirect(true);
    control.setProperty("MouseReleaseRedirect", true);
    EXPECT_FALSE(control.property("MousePressRedirect").toBool());
    EXPECT_FALSE(control.property("MouseReleaseRedirect").toBool());
}

TEST_F(UserControlTest, ConnectingShowsTheConnectedLookFirstAndOnce)
{
    cTestUserControl control(kConnectable);
    QStringList order;
    QObject::connect(&control, &cUserControl::DisplayAsConnected, [&](bool on) { order << QString("look %1").arg(on); });
    QObject::connect(&control, &cUserControl::ConnectionChanged, [&](bool on) { order << QString("connected %1").arg(on); });
    control.ConnectedToExternalControl();
    control.ConnectedToExternalControl();
    control.DisconnectedFromExternalControl();
    control.DisconnectedFromExternalControl();
    EXPECT_EQ(order, QStringList({"look 1", "connected 1", "look 0", "connected 0"}));
}

TEST_F(UserControlTest, WithoutDisplayAsConnectedOnlyTheConnectionChanges)
{
    gUISettings->enableDisplayAsConnected = false;
    cTestUserControl control(kConnectable);
    control.EnableExternalControlEffect(true);
    QSignalSpy look(&control, SIGNAL(DisplayAsConnected(bool)));
    QSignalSpy connection(&control, SIGNAL(ConnectionChanged(bool)));
    control.ConnectedToExternalControl();
    EXPECT_EQ(look.count(), 0);
    EXPECT_EQ(connection.count(), 1);
    EXPECT_EQ(control.graphicsEffect(), nullptr);
}

TEST_F(UserControlTest, RequestsFollowTheSwitches)
{
    cTestUserControl control(kConnectable);
    QSignalSpy toggles(&control, SIGNAL(ToggleConnection()));
    QSignalSpy connects(&control, SIGNAL(ConnectionRequested()));
    QSignalSpy disconnects(&control, SIGNAL(DisconnectionRequested()));

    control.PublicToggleConnection();
    EXPECT_EQ(toggles.count(), 1);
    control.ConnectedToExternalControl();
    control.SetDontToggleConnection(true);
    control.PublicToggleConnection();
    EXPECT_EQ(toggles.count(), 1);

    control.SetExternalControlSuspended(true); // connected: asks to be disconnected
    EXPECT_EQ(disconnects.count(), 1);
    control.PublicRequestConnection();
    EXPECT_EQ(connects.count(), 0);
    control.PublicRequestDisconnection();
    EXPECT_EQ(disconnects.count(), 2);

    control.DisconnectedFromExternalControl();
    control.SetExternalControlSuspended(true);
    EXPECT_EQ(disconnects.count(), 2);

    cTestUserControl unconnectable;
    QSignalSpy none(&unconnectable, SIGNAL(ToggleConnection()));
    unconnectable.PublicToggleConnection();
    unconnectable.PublicRequestDisconnection();
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(unconnectable.DisplaysConnectedWhileTouched());
    const QFlags<cControlData::ControlFlags> touchFlags(cControlData::CONTROL_FLAG_MOUSE_CONTROL);
    cTestUserControl touchLook(touchFlags);
    EXPECT_TRUE(touchLook.DisplaysConnectedWhileTouched());
}

// A graph's point and its field follow each other: the field taking the control selects the
// point, a point selected asks its field for the control, and a field that can take no control
// is asked in vain.
TEST_F(UserControlTest, GraphPointsAndTheirFieldsSelectEachOther)
{
    cTestUserControl threshold(kConnectable);
    cTestUserControl ratio(kConnectable);
    cTestUserControl unconnectable;
    const std::vector<GraphFieldLinks::sField> fields = {{&threshold, 3}, {&ratio, 5}, {&unconnectable, 7}, {nullptr, 9}};
    QObject context;
    std::vector<int> selected;
    GraphFieldLinks::SelectPointsOnConnection(&context, fields, [&selected](int point) { selected.push_back(point); });

    ratio.ConnectedToExternalControl();
    threshold.ConnectedToExternalControl();
    ratio.DisconnectedFromExternalControl();
    EXPECT_EQ(selected, (std::vector<int>{5, 3})) << "losing the control selects nothing";

    QSignalSpy thresholdAsks(&threshold, SIGNAL(ConnectionRequested()));
    QSignalSpy ratioAsks(&ratio, SIGNAL(ConnectionRequested()));
    GraphFieldLinks::RequestConnection(fields, 5);
    GraphFieldLinks::RequestConnection(fields, 4);
    GraphFieldLinks::RequestConnection(fields, 7);
    GraphFieldLinks::RequestConnection(fields, 9);
    EXPECT_EQ(thresholdAsks.count(), 0);
    EXPECT_EQ(ratioAsks.count(), 1);
}

TEST_F(UserControlTest, GlowIsSetOnALabelledParentOrTheControl)
{
    {
        cTestUserControl* labelledControl = new cTestUserControl(kConnectable);
        cLabeledComponent labeled("Gain", cFontManager::Instance()->mWhite10, labelledControl);
        cTestUserControl bare(kConnectable);
        for (cTestUserControl* control : {labelledControl, &bare}) {
            control->EnableExternalControlEffect(true);
            control->ConnectedToExternalControl();
            QGraphicsDropShadowEffect* glow = control->ConnectedEffect();
            ASSERT_NE(glow, nullptr);
            EXPECT_EQ(glow->color(), QColor(247, 173, 52, 255));
            EXPECT_EQ(glow->blurRadius(), 20.0);
            EXPECT_EQ(glow->offset(), QPointF(0, 0));
            EXPECT_TRUE(glow->isEnabled());
            control->DisconnectedFromExternalControl();
            EXPECT_FALSE(glow->isEnabled());
        }
        EXPECT_EQ(labeled.graphicsEffect(), labelledControl->ConnectedEffect());
        EXPECT_EQ(labelledControl->graphicsEffect(), nullptr);
        EXPECT_EQ(bare.graphicsEffect(), bare.ConnectedEffect());
    }
}

TEST_F(UserControlTest, ManagerConnectsOneControlAtATime)
{
    cRecordingControllerManager manager;
    cTestUserControl first(kConnectable);
    cTestUserControl second(kConnectable);
    manager.ConnectWidget(&first, "Gain", 0x10, 0x11, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    EXPECT_TRUE(first.IsControlConnected());
    manager.ConnectWidget(&second, "Trim", 0x10, 0x11, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    EXPECT_FALSE(first.IsControlConnected());
    EXPECT_TRUE(second.IsControlConnected());
    EXPECT_EQ(manager.mLinks, 2);
    EXPECT_EQ(manager.mUnlinks, 1);

    cRecordingEventLogger logger;
    manager.DisconnectWidget(&first);
    EXPECT_EQ(logger.CountErrors("Attempt to disconnect widget which is not currently connected"), 1);
    manager.DisconnectWidget(&second);
    EXPECT_FALSE(second.IsControlConnected());
    EXPECT_EQ(manager.ConnectedWidget(), nullptr);
}

TEST_F(UserControlTest, HidingAConnectedControlFromAnotherThreadQueuesOneDisconnect)
{
    QWidget window;
    cTestUserControl* control = new cTestUserControl(kConnectable, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    cRecordingControllerManager manager;
    manager.ConnectWidget(control, "Gain", 1, 2, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    QSignalSpy disconnected(&manager, SIGNAL(DisconnectedFromExternalControlSignal()));

    class cManagerOf : public cUserControlVisibilityManagerInterface
    {
    public:
        cManagerOf(cExternalControllerManagerBase* m, cUserControl* c) : cUserControlVisibilityManagerInterface(m), mControl(c) {}
        void SetState(unsigned char state) override { SetControlVisibilty(mControl, state != 0); }
        cUserControl* mControl;
    } visibility(&manager, control);

    std::thread syscall([&] { visibility.SetState(0); });
    syscall.join();
    EXPECT_TRUE(control->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(control->isVisible());
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_FALSE(control->IsControlConnected());

    std::thread show([&] { visibility.SetState(1); });
    show.join();
    QApplication::processEvents();
    EXPECT_TRUE(control->isVisible());
    EXPECT_FALSE(control->IsControlConnected()); // showing does not reconnect
}

TEST_F(UserControlTest, PlainVisibilityManagerShowsAndHidesItsControl)
{
    QWidget window;
    cTestUserControl* control = new cTestUserControl({}, &window);
    window.show();
    cUserControlVisibilityManager visibility;
    visibility.SetState(0); // no control yet: nothing
    visibility.SetUserControl(control);
    visibility.SetState(0);
    EXPECT_FALSE(control->isVisible());
    visibility.SetState(3);
    EXPECT_TRUE(control->isVisible());
}

// What a controller driver does with the control it holds: lets go of it on the first
// AboutToBeDeleted, under the messages-poll lock, and writes link values into it under the same
// lock from the syscall thread.
class cHoldingDriver : public QObject
{
public:
    explicit cHoldingDriver(cUserControl* control) : mControl(control)
    {
        connect(control, &cUserControl::AboutToBeDeleted, this, &cHoldingDriver::ControlAboutToBeDeleted,
                Qt::DirectConnection);
    }
    void WriteValue(float position)
    {
        cMessagesPollLocker lock;
        if (mControl != nullptr)
            mControl->UpdateToPos(position);
    }
    int mNotices = 0;

private:
    void ControlAboutToBeDeleted()
    {
        ++mNotices;
        cMessagesPollLocker lock;
        mControl = nullptr;
    }
    cUserControl* mControl;
};

TEST_F(UserControlTest, DriversLetGoOnTheFirstOfTwoDeletionNotices)
{
    cKVNetTestSystem system;
    for (int round = 0; round < 20; ++round) {
        QWidget* window = new QWidget;
        cTestUserControl* control = new cTestUserControl({}, window);
        window->show();
        cHoldingDriver driver(control);
        std::atomic<bool> stop{false};
        std::thread syscall([&] {
            float position = 0.0f;
            while (!stop.load()) {
                driver.WriteValue(position);
                position = position > 0.9f ? 0.0f : position + 0.1f;
            }
        });
        QThread::usleep(200);
        delete window;
        stop = true;
        syscall.join();
        EXPECT_EQ(driver.mNotices, 2);
    }
}

} // namespace
