#include "Surface/Core/Hardware/RadioSwitchManager.h"
#include "Surface/Core/HomeKeyManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Home brings every selection key group back to its first key and switches both help keys off,
// also when a group is there already; releasing Home does nothing.
TEST(HomeKeyManagerTest, HomeSelectsTheFirstKeyOfEveryGroup)
{
    cKVNetTestSystem system;
    cRecordingNetObject home("Control Surface Home Switch", 1);
    std::vector<std::unique_ptr<cRecordingNetObject>> others;
    for (const char* name : {"Control Surface Encoder Function Switch Manager",
                             "Control Surface Settings East Page Switch Manager",
                             "Control Surface Processing East Page Switch Manager",
                             "Control Surface Processing Help Switch", "Control Surface Settings Help Switch"})
        others.push_back(std::make_unique<cRecordingNetObject>(name, 1));
    std::vector<std::unique_ptr<cRecordingNetObject>> viewKeys;
    for (const char* name : {"View Key 01", "View Key 02", "View Key 03", "View Key 04"})
        viewKeys.push_back(std::make_unique<cRecordingNetObject>(name, 1));
    cRadioSwitchManager views("Control Surface View Switch Manager", "View Key %02d", 4);
    cHomeKeyManager manager;
    system.DeliverAll();
    cRecordingNetObject client("View Client", 1);
    AddListener(system, views, cRadioSwitchManager::kSelected, client, PARAMETER_BASE, false);

    PostToObject(system, views, cRadioSwitchManager::kSelected, {2});
    ASSERT_EQ(views.GetSelected(), 2);
    PostToObject(system, home, PARAMETER_BASE, {1});
    EXPECT_EQ(views.GetSelected(), 0);
    EXPECT_EQ(viewKeys[0]->Value(0), 1);
    EXPECT_EQ(viewKeys[2]->Value(0), 0);
    for (const auto& other : others) {
        ASSERT_EQ(other->ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << other->GetName();
        EXPECT_EQ(PayloadOf(other->ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{0});
    }
    PostToObject(system, home, PARAMETER_BASE, {0});
    EXPECT_EQ(others[0]->ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << "a release sends nothing";

    PostToObject(system, home, PARAMETER_BASE, {1});
    EXPECT_EQ(others[0]->ReceivedWithMethod(PARAMETER_BASE).size(), 2u);
    EXPECT_EQ(client.ReceivedWithMethod(PARAMETER_BASE).size(), 3u) << "2, 0, and 0 passed on again";
}

} // namespace
