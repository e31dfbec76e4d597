#include "BindableTestWidget.h"
#include "DriverTestSystem.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const char kRotary[] = "Test Screen Rotary";

// One queued link request, as the system builder gets it.
struct sQueuedLink
{
    std::string mSource;
    UWORD mSourceParam;
    UWORD mRotaryParam;
    bool mRemove;
    bool mSync;
    bool mBidirectional;

    bool operator==(const sQueuedLink& other) const
    {
        return mSource == other.mSource && mSourceParam == other.mSourceParam && mRotaryParam == other.mRotaryParam
            && mRemove == other.mRemove && mSync == other.mSync && mBidirectional == other.mBidirectional;
    }
};

std::ostream& operator<<(std::ostream& stream, const sQueuedLink& link)
{
    return stream << (link.mRemove ? "remove " : "link ") << link.mSource << " 0x" << std::hex << link.mSourceParam
                  << " to rotary 0x" << link.mRotaryParam << std::dec << (link.mSync ? " sync" : "")
                  << (link.mBidirectional ? " both ways" : "");
}

// The screen's manager, writing down every link request before the system builder takes it.
class cRecordingManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return kRotary; }

    std::vector<sQueuedLink> mQueued;

protected:
    void QueueLinkCommand(const sParameterLinkingCommand& command, bool bidirectional) override
    {
        EXPECT_STREQ(command.mDestinationPath, kRotary);
        EXPECT_EQ(command.mBidirect != 0, bidirectional);
        mQueued.push_back({command.mSourcePath, command.mSourceParam, command.mDestParam, command.mRemove == 255,
                           command.mSync == 255, bidirectional});
        cExternalControllerManagerBase::QueueLinkCommand(command, bidirectional);
    }
};

class ExternalControllerManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mRotary = MakeNetObject<cRecordingControllerDriver>(kRotary);
        mFirst = MakeNetObject<cRecordingControllerDriver>("Un First Control");
        mSecond = MakeNetObject<cRecordingControllerDriver>("Un Second Control");
        mFirst->Move(0x1234);
        mSystem.WaitTicks(1);
    }
    void TearDown() override
    {
        DeleteNetObject(mSecond);
        DeleteNetObject(mFirst);
        DeleteNetObject(mRotary);
    }

    cDriverTestSystem mSystem;
    cRecordingManager mManager;
    std::unique_ptr<cRecordingControllerDriver> mRotary;
    std::unique_ptr<cRecordingControllerDriver> mFirst;
    std::unique_ptr<cRecordingControllerDriver> mSecond;
};

TEST_F(ExternalControllerManagerTest, MovingTheRotaryUnlinksTheOldControlBeforeLinkingTheNew)
{
    cBindableTestWidget first;
    cBindableTestWidget second;
    mManager.ConnectWidget(&first, "Un First Control", 0x1000, 0x1002, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    mManager.ConnectWidget(&second, "Un Second Control", 0x1004, 0x1002,
                           cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
    const std::vector<sQueuedLink> expected = {
        {"Un First Control", 0x1002, 0x1002, false, true, false},
        {"Un First Control", 0x1000, 0x1000, false, true, true},
        {"Un First Control", 0x1002, 0x1002, true, false, false},
        {"Un First Control", 0x1000, 0x1000, true, false, true},
        {"Un Second Control", 0x1002, 0x1002, false, true, false},
        {"Un Second Control", 0x1004, 0x1004, false, false, true},
    };
    EXPECT_EQ(mManager.mQueued, expected);
    EXPECT_EQ(first.mHeard, QStringList({"connected", "disconnected"}));
    EXPECT_EQ(second.mHeard, QStringList({"connected"}));
    EXPECT_EQ(mManager.ConnectedWidget(), &second);

    // The same widget again is released and bound afresh; without a range, no range link either way.
    mManager.ConnectWidget(&second, "Un Second Control", 0x1004, 0,
                           cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
    mManager.mQueued.clear();
    mManager.ConnectWidget(&second, "Un Second Control", 0x1004, 0,
                           cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
    EXPECT_EQ(mManager.mQueued.size(), 2u);
    EXPECT_EQ(second.mHeard, QStringList({"connected", "disconnected", "connected", "disconnected", "connected"}));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(ExternalControllerManagerTest, AValueControlSynchronisesTheRotaryAndADeltaControlDoesNot)
{
    cBindableTestWidget first;
    mManager.ConnectWidget(&first, "Un First Control", 0x1000, 0x1002, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    mSystem.WaitForLinks();
    EXPECT_EQ(mRotary->Value(), 0x1234) << "the rotary takes the control's value at once";
    mRotary->Move(0x2000);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mFirst->Value() == 0x2000; }));

    cBindableTestWidget second;
    mRotary->ClearWritten();
    mManager.ConnectWidget(&second, "Un Second Control", 0x1004, 0, cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
    mSystem.WaitForLinks();
    EXPECT_TRUE(mRotary->Written().empty());
    PostToNamedObject(kRotary, 0x1004, {0x00, 0x03});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !mSecond->Deltas().empty(); }));
    EXPECT_EQ(mSecond->Deltas(), std::vector<SWORD>{3});

    // The first control was let go: the rotary's moves no longer reach it.
    mRotary->Move(0x3000);
    mSystem.WaitTicks(3);
    EXPECT_EQ(mFirst->Value(), 0x2000);
}

TEST_F(ExternalControllerManagerTest, ADeletedWidgetOrDriverLeavesTheRotaryFreeWithoutAWord)
{
    for (bool widgetDeleted : {true, false}) {
        auto widget = std::make_unique<cBindableTestWidget>();
        mManager.ConnectWidget(widget.get(), "Un First Control", 0x1000, 0,
                               cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
        mManager.mQueued.clear();
        widget->mHeard.clear();
        if (widgetDeleted) {
            widget.reset();
        } else {
            mManager.WidgetDriverDeleted(widget.get());
            // A widget that lives on hears nothing of the next one's binding.
            cBindableTestWidget next;
            mManager.ConnectWidget(&next, "Un Second Control", 0x1000, 0,
                                   cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
            mManager.DisconnectWidget(&next);
            EXPECT_TRUE(widget->mHeard.isEmpty());
            mManager.mQueued.clear();
        }
        EXPECT_EQ(mManager.ConnectedWidget(), nullptr);
        EXPECT_EQ(mManager.ConnectedObjectName(), nullptr);
        EXPECT_TRUE(mManager.mQueued.empty());
    }
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(ExternalControllerManagerTest, ReleasingWhatIsNotBoundIsQuietOrTracedByHowItIsAsked)
{
    cBindableTestWidget bound("Bound Rotary Widget");
    cBindableTestWidget other("Other Rotary Widget");
    mManager.DisconnectCurrentWidget();
    mManager.ConnectWidget(&bound, "Un First Control", 0x1000, 0, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    mManager.DisconnectThisWidget(nullptr);
    mManager.DisconnectThisWidget(&other);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    EXPECT_EQ(mManager.ConnectedWidget(), &bound);

    mManager.DisconnectWidget(&other);
    mManager.DisconnectWidget(nullptr);
    EXPECT_EQ(mSystem.Log().CountErrors("Attempt to disconnect widget which is not currently connected"), 2);
    EXPECT_EQ(mSystem.Log().CountErrors("Object: \"Other Rotary Widget\""), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Object: \"NULL\""), 1);
    EXPECT_EQ(mManager.ConnectedWidget(), &bound);

    mManager.DisconnectThisWidget(&bound);
    EXPECT_EQ(mManager.ConnectedWidget(), nullptr);
    EXPECT_EQ(bound.mHeard, QStringList({"connected", "disconnected"}));
}

TEST_F(ExternalControllerManagerTest, AnUnknownControlTypeIsTracedAndStillBinds)
{
    cBindableTestWidget widget;
    mManager.ConnectWidget(&widget, "Un First Control", 0x1000, 0,
                           cExternalControllerManagerBase::eControlType(7));
    EXPECT_EQ(mSystem.Log().CountErrors("Unhandled eControlType"), 1);
    ASSERT_EQ(mManager.mQueued.size(), 1u);
    EXPECT_EQ(mManager.mQueued.front().mRotaryParam, 0);
    EXPECT_EQ(mManager.ConnectedControllerParameter(), 0);
    EXPECT_EQ(widget.mHeard, QStringList({"connected"}));

    // A name longer than a link's path is cut in the links, with a trace; the manager keeps the
    // driver's own name.
    const std::string longName(130, 'x');
    mManager.mQueued.clear();
    mManager.ConnectWidget(&widget, longName.c_str(), 0x1000, 0, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    EXPECT_EQ(mSystem.Log().CountErrors("is cut"), 1);
    EXPECT_EQ(mManager.ConnectedObjectName(), longName.c_str());
    ASSERT_FALSE(mManager.mQueued.empty());
    EXPECT_EQ(mManager.mQueued.back().mSource, longName.substr(0, 127));
}

} // namespace
