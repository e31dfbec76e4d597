#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "QtGUIComponents/QMLItems/QQmlVariantListModel.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>

#include <memory>
#include <vector>

// A screen's rotary manager whose links go nowhere.
class cQuietControllerManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Test Rotary"; }

protected:
    void QueueLinkCommand(const sParameterLinkingCommand&, bool) override {}
};

class QMLBackendsTest : public ::testing::Test
{
protected:
    cControlData Screen(QFlags<cControlData::ControlFlags> flags)
    {
        mManager = new cQuietControllerManager;
        mRecords.push_back(
            std::make_unique<cControlData::cControlDataInternal>(mManager, flags, TOUCH_SCREEN_UNIFIED, nullptr));
        return cControlData(mRecords.back().get());
    }

    cDriverTestSystem mSystem;
    cQuietControllerManager* mManager = nullptr;
    std::vector<std::unique_ptr<cControlData::cControlDataInternal>> mRecords;
};

TEST_F(QMLBackendsTest, ToggleBindsThenReleasesTheRotary)
{
    cQMLContinuousControllerBackend backend("Un Test Rotary Backend", Screen(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL),
                                            0, 0xFFFF, false);
    QSignalSpy connection(&backend, &cQMLUserControl::ConnectionChanged);
    QSignalSpy drawn(&backend, &cQMLUserControl::displayAsConnectedChanged);

    backend.requestToggleExternalControl();
    EXPECT_EQ(mManager->ConnectedWidget(), &backend);
    EXPECT_STREQ(mManager->ConnectedObjectName(), "Un Test Rotary Backend");
    EXPECT_EQ(mManager->ConnectedValueParameter(), 0x1000);
    EXPECT_EQ(mManager->ConnectedRangeParameter(), 0x1002);
    EXPECT_TRUE(backend.IsConnected());
    EXPECT_TRUE(backend.displayAsConnected());
    ASSERT_EQ(connection.count(), 1);
    EXPECT_TRUE(connection.at(0).at(0).toBool());
    EXPECT_EQ(drawn.count(), 1);

    backend.requestToggleExternalControl();
    EXPECT_EQ(mManager->ConnectedWidget(), nullptr);
    EXPECT_FALSE(backend.displayAsConnected());
    ASSERT_EQ(connection.count(), 2);
    EXPECT_FALSE(connection.at(1).at(0).toBool());
    EXPECT_EQ(drawn.count(), 2);
}

TEST_F(QMLBackendsTest, DrawnStateFollowsTheBindingAndDragsOnlyOnMouseScreens)
{
    cQMLContinuousControllerBackend backend("Un Drawn Backend", Screen(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), 0,
                                            0xFFFF, false);
    QSignalSpy drawn(&backend, &cQMLUserControl::displayAsConnectedChanged);
    QSignalSpy connection(&backend, &cQMLUserControl::ConnectionChanged);

    // With the external-control flag a drag draws nothing.
    backend.requstDisplayAsConnectedToExternalControl();
    EXPECT_FALSE(backend.displayAsConnected());

    backend.DisplayAsConnectedToExternalControl();
    backend.DisconnectedFromExternalControl();  // only drawn, not bound: nothing changes
    EXPECT_TRUE(backend.displayAsConnected());
    backend.ConnectedToExternalControl();
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(connection.count(), 1);
    backend.DisconnectedFromExternalControl();
    EXPECT_FALSE(backend.displayAsConnected());
    EXPECT_EQ(drawn.count(), 2);
    EXPECT_EQ(connection.count(), 2);

    cQMLContinuousControllerBackend mouse("Un Mouse Backend", Screen(cControlData::CONTROL_FLAG_MOUSE_CONTROL), 0,
                                          0xFFFF, false);
    QSignalSpy toggles(&mouse, &cQMLUserControl::ToggleConnection);
    mouse.requstDisplayAsConnectedToExternalControl();
    EXPECT_TRUE(mouse.displayAsConnected());
    mouse.requstDisplayAsDisconnectedFromExternalControl();
    EXPECT_FALSE(mouse.displayAsConnected());
    mouse.PublicToggleConnection();
    EXPECT_EQ(toggles.count(), 0);
}

TEST_F(QMLBackendsTest, ContinuousBackendReadsZeroOnceItsDriverIsGone)
{
    cQMLContinuousControllerBackend backend("Un Gain Backend", Screen(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), 0,
                                            0xFFFF, false);
    EXPECT_NEAR(backend.zeroValue(), 0x8000 / 65535.0, 1e-4);
    EXPECT_EQ(backend.Range(), 0xFFFF);
    backend.SetNetworkValue(0x4000);
    EXPECT_EQ(backend.NetworkValue(), 0x4000);
    backend.DestroyDriver();
    EXPECT_EQ(backend.Value(), 0.0);
    EXPECT_EQ(backend.zeroValue(), 0.0);
    EXPECT_EQ(backend.Range(), 0);
    backend.setValue(0.5);
    backend.requestToggleExternalControl();
    EXPECT_EQ(mManager->ConnectedWidget(), nullptr);
}

TEST_F(QMLBackendsTest, ListBackendDescribesTheCurrentEntry)
{
    cRecordingEventLogger& log = mSystem.Log();
    cQMLListBoxBackend backend("Un Test List Backend", {"Low", "Mid"}, {10, 20, 30},
                               Screen(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), nullptr);
    backend.setValue(30);
    EXPECT_EQ(backend.currentIndex(), 2);
    EXPECT_TRUE(backend.currentDescription().isEmpty());
    EXPECT_TRUE(log.HasError("List box index out of range"));

    // A value from the network that is not in the list.
    log.Clear();
    PostToNamedObject("Un Test List Backend", 0x1000, {99});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return backend.currentIndex() == -1; }));
    EXPECT_TRUE(backend.currentDescription().isEmpty());
    EXPECT_EQ(log.ErrorCount(), 0);

    backend.AddItem(40, "High");
    EXPECT_EQ(backend.descriptions()->count(), 3);
    backend.setValue(20);
    EXPECT_EQ(backend.currentDescription(), "Mid");
    backend.Clear();
    EXPECT_EQ(backend.descriptions()->count(), 0);
    EXPECT_EQ(backend.value(), 20);

    backend.requestToggleExternalControl();
    EXPECT_EQ(mManager->ConnectedValueParameter(), 0x1001);
    EXPECT_EQ(mManager->ConnectedControllerParameter(), 0x1004);
    backend.requestDisconnectExternalControl();
    EXPECT_EQ(mManager->ConnectedWidget(), nullptr);
}

// What the QML rotary and list selection of the resources use of their back ends, through an
// engine: every property type, model and call must reach QML as it does in code.
TEST_F(QMLBackendsTest, QmlControlsReadAndWorkTheirBackEnds)
{
    auto surfaceGain = MakeNetObject<cRecordingControllerDriver>("Test Qml Surface Gain");
    cQMLContinuousControllerBackend rotary("Un Qml Rotary", Screen(cControlData::CONTROL_FLAG_MOUSE_CONTROL), 0, 0xFFFF,
                                           false);
    rotary.ReverseLink("Test Qml Surface Gain", 0x1000, 0, false);
    cQMLListBoxBackend list("Un Qml List", {"Low", "Mid", "High"}, {10, 20, 30},
                            Screen(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), nullptr);
    mSystem.WaitForLinks();
    surfaceGain->ClearWritten();

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("rotaryBackEnd", &rotary);
    engine.rootContext()->setContextProperty("listBackEnd", &list);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick 2.15
Item {
    property real position: rotaryBackEnd.value
    property real zeroTick: rotaryBackEnd.zeroValue
    property int span: rotaryBackEnd.range
    property bool drawnBound: rotaryBackEnd.displayAsConnected
    property int current: listBackEnd.currentIndex
    property string currentText: listBackEnd.currentDescription
    property int currentValue: listBackEnd.value
    property bool listBound: listBackEnd.displayAsConnected
    property alias rows: rows
    Repeater { id: rows; model: listBackEnd.descriptions; Item { property string text: modelData } }
    function drag(to) {
        rotaryBackEnd.requstDisplayAsConnectedToExternalControl()
        rotaryBackEnd.setValue(to)
    }
    function release() { rotaryBackEnd.requstDisplayAsDisconnectedFromExternalControl() }
}
)",
                      QUrl("qrc:/test/Controls.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    EXPECT_TRUE(component.errorString().isEmpty()) << component.errorString().toStdString();

    EXPECT_EQ(root->property("span").toInt(), 0xFFFF);
    EXPECT_NEAR(root->property("zeroTick").toDouble(), 0x8000 / 65535.0, 1e-6);
    auto evaluate = [&](const char* expression) {
        QQmlExpression qml(engine.rootContext(), root.get(), expression);
        const QVariant result = qml.evaluate();
        EXPECT_FALSE(qml.hasError()) << expression << ": " << qml.error().toString().toStdString();
        return result;
    };
    EXPECT_EQ(evaluate("rows.count").toInt(), 3);
    EXPECT_EQ(evaluate("rows.itemAt(1).text").toString(), "Mid");
    EXPECT_EQ(root->property("current").toInt(), 0);
    EXPECT_EQ(root->property("currentText").toString(), "Low");

    // A drag on the editor's screen: drawn bound while it lasts, the value out on the tick.
    evaluate("drag(0.25)");
    EXPECT_TRUE(root->property("drawnBound").toBool());
    EXPECT_NEAR(root->property("position").toDouble(), 0.25, 1e-4);
    evaluate("release()");
    EXPECT_FALSE(root->property("drawnBound").toBool());
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !surfaceGain->Written().empty(); }));
    EXPECT_EQ(surfaceGain->Written(), std::vector<UWORD>{0x4000});

    // A value from the network moves the QML rotary on the GUI thread.
    PostToNamedObject("Un Qml Rotary", 0x1000, {0xC0, 0x00});
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return root->property("position").toDouble() > 0.74; }));

    // The list is chosen from QML and from the network; the texts follow.
    evaluate("listBackEnd.setCurrentIndex(2)");
    EXPECT_EQ(root->property("current").toInt(), 2);
    EXPECT_EQ(root->property("currentText").toString(), "High");
    evaluate("listBackEnd.setValue(20)");
    EXPECT_EQ(root->property("currentValue").toInt(), 20);
    PostToNamedObject("Un Qml List", 0x1000, {10});
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return root->property("currentText").toString() == "Low"; }));

    // A press binds the list to the screen's rotary and a second releases it.
    evaluate("listBackEnd.requestToggleExternalControl()");
    EXPECT_TRUE(root->property("listBound").toBool());
    EXPECT_EQ(mManager->ConnectedWidget(), &list);
    evaluate("listBackEnd.requestDisconnectExternalControl()");
    EXPECT_FALSE(root->property("listBound").toBool());
    EXPECT_EQ(mManager->ConnectedWidget(), nullptr);

    root.reset();
    DeleteNetObject(surfaceGain);
}
