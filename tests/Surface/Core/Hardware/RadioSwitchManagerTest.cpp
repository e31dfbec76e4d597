#include "Surface/Core/Hardware/RadioSwitchManager.h"
#include "tests/Surface/Core/UserAccessStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A group of three keys (stand-in switch objects that take what the group writes and pass presses
// on) and a client of the group's selection and press notice.
template <typename tGroup>
class cRadioGroup
{
public:
    cRadioGroup()
    {
        for (const char* name : {"Radio Key 01", "Radio Key 02", "Radio Key 03"})
            mKeys.push_back(std::make_unique<cRecordingNetObject>(name, 1));
        mGroup = std::make_unique<tGroup>("Radio Group", "Radio Key %02d", 3);
        mSystem.DeliverAll();
        AddListener(mSystem, *mGroup, cRadioSwitchManager::kSelected, mClient, PARAMETER_BASE, false);
        AddListener(mSystem, *mGroup, cRadioSwitchManager::kPressed, mClient, PARAMETER_BASE + 1, false);
    }

    // A key's switch object takes a new state and reports it to the group.
    void Key(int key, UBYTE state) { PostToObject(mSystem, *mKeys[key], PARAMETER_BASE, {state}); }
    std::vector<int> Lit() const
    {
        std::vector<int> lit;
        for (size_t key = 0; key < mKeys.size(); ++key) {
            if (mKeys[key]->Value(0) != 0)
                lit.push_back(int(key));
        }
        return lit;
    }
    std::vector<std::vector<UBYTE>> Received(UWORD method) const
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mClient.ReceivedWithMethod(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    cKVNetTestSystem mSystem;
    std::vector<std::unique_ptr<cRecordingNetObject>> mKeys;
    cRecordingNetObject mClient{"Radio Client", 2};
    std::unique_ptr<tGroup> mGroup;
};

using Bytes = std::vector<std::vector<UBYTE>>;

// Selecting by key, going back on release, and a release that never ends with no key lit.
TEST(RadioSwitchManagerTest, KeysSelectAndAReleaseGoesBackToThePreviousKey)
{
    cRadioGroup<cRadioSwitchManager> radio;
    EXPECT_EQ(radio.Lit(), std::vector<int>{0}) << "the link's sync-up lights the first key";
    radio.Key(0, 0);
    EXPECT_EQ(radio.Lit(), std::vector<int>{0}) << "relit at once";

    radio.Key(2, 1);
    EXPECT_EQ(radio.Lit(), std::vector<int>{2});
    EXPECT_EQ(radio.Received(PARAMETER_BASE), (Bytes{{2}}));
    EXPECT_EQ(radio.Received(PARAMETER_BASE + 1), (Bytes{{2}}));
    radio.Key(2, 0);
    EXPECT_EQ(radio.Lit(), std::vector<int>{0});
    EXPECT_EQ(radio.Received(PARAMETER_BASE), (Bytes{{2}, {0}}));
    radio.Key(2, 0);
    EXPECT_EQ(radio.Lit(), std::vector<int>{0});
    EXPECT_EQ(radio.Received(PARAMETER_BASE).size(), 2u) << "a further release changes nothing";
    radio.Key(0, 1);
    EXPECT_EQ(radio.Received(PARAMETER_BASE + 1), (Bytes{{2}, {0}})) << "every press is announced";
}

// Inhibited, no key is lit and a press selects nothing; a selection set from outside is passed
// on, with no key lit for the one already selected.
TEST(RadioSwitchManagerTest, AnInhibitedGroupSelectsNothingAndTheSelectionCanBeSet)
{
    cRadioGroup<cRadioSwitchManager> radio;
    PostToObject(radio.mSystem, *radio.mGroup, cRadioSwitchManager::kInhibit, {1});
    EXPECT_TRUE(radio.Lit().empty());
    radio.Key(1, 1);
    EXPECT_TRUE(radio.Lit().empty());
    EXPECT_EQ(radio.mGroup->GetSelected(), 0);
    EXPECT_EQ(radio.Received(PARAMETER_BASE + 1), (Bytes{{1}}));
    PostToObject(radio.mSystem, *radio.mGroup, cRadioSwitchManager::kInhibit, {0});
    EXPECT_EQ(radio.Lit(), std::vector<int>{0});

    PostToObject(radio.mSystem, *radio.mGroup, cRadioSwitchManager::kSelected, {1});
    EXPECT_EQ(radio.Lit(), std::vector<int>{1});
    const size_t keyWrites = radio.mKeys[1]->Received().size();
    PostToObject(radio.mSystem, *radio.mGroup, cRadioSwitchManager::kSelected, {1});
    EXPECT_EQ(radio.Received(PARAMETER_BASE), (Bytes{{1}, {1}})) << "passed on again";
    EXPECT_EQ(radio.mKeys[1]->Received().size(), keyWrites) << "without LED messages";
    PostToObject(radio.mSystem, *radio.mGroup, cRadioSwitchManager::kSelected, {3});
    EXPECT_EQ(radio.mGroup->GetSelected(), 1);
    EXPECT_EQ(radio.mSystem.Log().CountErrors("Radio Switch Radio Group, Out-of-range, 3"), 1);
}

// The rotary function keys need the user's permission: without it a press is refused, reported
// and darkened, and the function stays.
TEST(RadioSwitchManagerTest, RotaryFunctionKeysNeedThePermission)
{
    cUserAccessStandIn user;
    cRadioGroup<cRotaryFnRadioSwitchMgr> radio;
    radio.Key(1, 1);
    EXPECT_EQ(user.mRefusals, 1);
    EXPECT_EQ(radio.mGroup->GetSelected(), 0);
    EXPECT_EQ(radio.Lit(), std::vector<int>{0});
    EXPECT_TRUE(radio.Received(PARAMETER_BASE + 1).empty());

    user.mGranted.insert(cSurfaceUserAccess::PERMISSION_ROTARY_FUNCTION_KEYS);
    radio.Key(1, 1);
    EXPECT_EQ(radio.mGroup->GetSelected(), 1);
    EXPECT_EQ(radio.Lit(), std::vector<int>{1});
}

} // namespace
