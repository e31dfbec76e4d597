#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "QtGUIComponents/QMLItems/QQmlVariantListModel.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"

#include <gtest/gtest.h>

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
