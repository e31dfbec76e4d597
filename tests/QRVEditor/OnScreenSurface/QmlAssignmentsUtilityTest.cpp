#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "tests/QRVEditor/OnScreenSurface/RecordingLinkCommands.h"
#include "tests/support/KVNetTestSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class QmlAssignmentsUtilityTest : public RecordingLinkCommandsTest
{
protected:
    cQmlAssignmentsUtility& Utility() { return *cQmlAssignmentsUtility::GetInstance(); }
};

TEST_F(QmlAssignmentsUtilityTest, LinksWaitUntilProcessedThenGoInRequestOrderAndLaterOnesAtOnce)
{
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceHomeSwitchLink();
    Utility().createControlSurfaceChannelMotorFaderLink(1);
    EXPECT_TRUE(mLinks.empty()) << "nothing reaches the system builder while delaying";
    EXPECT_EQ(cQmlAssignmentsUtility::GetDelayedAssignmentCount(), 3);

    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    const std::string fader = "Control Surface Motor Fader 01";
    const std::string qmlFader = "Editor Qml Control Surface Motor Fader 1";
    EXPECT_EQ(mLinks, (std::vector<sRecordedLink>{
                          {"Control Surface Home Switch", 0x1000, "Editor Qml Control Surface Home Switch", 0x1000,
                           true, 0, 1},
                          {fader, 0x1002, qmlFader, 0x1002, false, 0, 1},
                          {fader, 0x1000, qmlFader, 0x1000, true, 0, 1},
                      }));
    EXPECT_EQ(cQmlAssignmentsUtility::GetDelayedAssignmentCount(), 0);

    mLinks.clear();
    Utility().createControlSurfaceGoSwitchLink();
    EXPECT_EQ(mLinks.size(), 1u) << "made at once";

    // A restart queues again, and hands over only what the new pass asked for: the previous
    // processing emptied the queue.
    mLinks.clear();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceStoreSwitchLink();
    EXPECT_TRUE(mLinks.empty());
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    ASSERT_EQ(mLinks.size(), 1u);
    EXPECT_EQ(mLinks[0].mSource, "Control Surface Store Switch");

    // A reset leaves queued requests where they are; the next processing hands them over.
    mLinks.clear();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceNextSwitchLink();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    EXPECT_EQ(cQmlAssignmentsUtility::GetDelayedAssignmentCount(), 1) << "a reset does not empty the queue";
    Utility().createControlSurfacePreviousSwitchLink();
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    ASSERT_EQ(mLinks.size(), 2u);
    EXPECT_EQ(mLinks[0].mSource, "Control Surface Next Switch");
    EXPECT_EQ(mLinks[1].mSource, "Control Surface Previous Switch");
}

TEST_F(QmlAssignmentsUtilityTest, LongNamesAreTracedAndUsedAndPathsBeyondTheFieldAreRefused)
{
    const std::string name63(63, 'n');
    const std::string name64(64, 'n');
    Utility().CreateSurfaceSwitchLink("Control Surface Home Switch", name63.c_str());
    EXPECT_EQ(Log().CountErrors("too long"), 0);
    Utility().CreateSurfaceSwitchLink("Control Surface Home Switch", name64.c_str());
    EXPECT_EQ(Log().CountErrors("Net object name '" + name64 + "' too long (64)"), 1);
    ASSERT_EQ(mLinks.size(), 2u) << "a long name is still used";
    EXPECT_EQ(mLinks[1].mDestination, name64);

    mLinks.clear();
    Log().Clear();
    const std::string path127(127, 'p');
    const std::string path128(128, 'p');
    cQmlAssignmentsUtility::CreateDelayedAssignment(path127.c_str(), 0x1000, "Editor Qml Fits", 0x1000, false, 0, 1);
    cQmlAssignmentsUtility::CreateDelayedAssignment(path128.c_str(), 0x1000, "Editor Qml Fits", 0x1000, false, 0, 1);
    cQmlAssignmentsUtility::CreateDelayedAssignment("Fits", 0x1000, path128.c_str(), 0x1000, false, 0, 1);
    ASSERT_EQ(mLinks.size(), 1u) << "a path that does not fit is never cut";
    EXPECT_EQ(mLinks[0].mSource, path127);
    EXPECT_EQ(Log().CountErrors("Link path"), 2);
}

TEST_F(QmlAssignmentsUtilityTest, SurfacePathsCarryTheSurfaceHostPrefix)
{
    cKVNetTestSystem system(false);
    Utility().createControlSurfaceHomeSwitchLink();
    cSurfaceDiscovery::Instance()->Connect("Desk", nullptr);
    Utility().createControlSurfaceHomeSwitchLink();
    Utility().createControlSurfaceChannelPrePostSwitchLink(3, 1);
    cSurfaceDiscovery::DeleteInstance();
    ASSERT_EQ(mLinks.size(), 3u);
    EXPECT_EQ(mLinks[0].mSource, "Control Surface Home Switch");
    EXPECT_EQ(mLinks[1].mSource, "Desk/Control Surface Home Switch");
    EXPECT_EQ(mLinks[1].mDestination, "Editor Qml Control Surface Home Switch") << "QML names are local";
    EXPECT_EQ(mLinks[2].mDestination, "Desk/Channel Right Bank Switcher");
    EXPECT_EQ(mLinks[2].mDestinationParameter, 0x132A);
}

} // namespace
