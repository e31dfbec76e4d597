#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

class cCountingSystemBuilder : public cSystemBuilder
{
public:
    explicit cCountingSystemBuilder(eConnectionTerminatedBehaviour behaviour = CTB_GIVE_UP_UNIT_LINKS)
        : cSystemBuilder("Counting System Builder", 0, 40, behaviour, nullptr)
    {
    }
    void EnterBusy() override
    {
        ++mEnterBusyCount;
        cSystemBuilder::EnterBusy();
    }
    void ExitBusy() override
    {
        ++mExitBusyCount;
        mQueuedAtExit.push_back(GetLinksQueued());
        cSystemBuilder::ExitBusy();
    }
    int mEnterBusyCount = 0;
    int mExitBusyCount = 0;
    std::vector<UWORD> mQueuedAtExit;
};

sParameterLinkingCommand LinkCommand(const char* source, UWORD sourceParameter, const char* destination,
                                     UWORD destinationParameter, UBYTE sync = 0, UBYTE remove = 0)
{
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = UWORD(PARAMETER_BASE + sourceParameter);
    command.mDestParam = UWORD(PARAMETER_BASE + destinationParameter);
    command.mSync = sync;
    command.mRemove = remove;
    return command;
}

class SystemBuilderTest : public ::testing::Test
{
protected:
    explicit SystemBuilderTest(eConnectionTerminatedBehaviour behaviour = CTB_GIVE_UP_UNIT_LINKS)
        : mSystem(false)
        , mBuilder(new cCountingSystemBuilder(behaviour))
    {
        SetSystemBuilder(mBuilder);
    }

    cKVNetTestSystem mSystem;
    cCountingSystemBuilder* mBuilder; // deleted by the messaging system's shutdown
};

TEST_F(SystemBuilderTest, CommandsAreWorkedOffOneAtATimeInOneBusySpell)
{
    cRecordingNetObject fader("Fader", 2);
    cRecordingNetObject mixer("Mixer", 2);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Mixer", 1), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Mixer", 0), false);
    EXPECT_EQ(mBuilder->GetLinksQueued(), 2);
    EXPECT_TRUE(mBuilder->IsBusy());
    EXPECT_STREQ(mBuilder->GetHead().mDestinationPath, "Mixer");

    mSystem.DeliverAll();
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0);
    EXPECT_EQ(mBuilder->GetLinksRequested(), 2u);
    EXPECT_EQ(mBuilder->GetLinksMade(), 2u);
    EXPECT_EQ(mBuilder->mEnterBusyCount, 1);
    EXPECT_EQ(mBuilder->mExitBusyCount, 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetHead().mSourcePath[0], '\0');
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);

    fader.SetParameter(0, 0x8000);
    mSystem.DeliverAll();
    EXPECT_EQ(mixer.Value(1), 0x8000);
}

TEST_F(SystemBuilderTest, ALinkToAnObjectCreatedLaterIsSetAsideReportedOnceAndMadeWhenItComes)
{
    cRecordingNetObject fader("Fader", 1);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Late Mixer", 0), false);
    // The builder stops looking once the link is set aside: the queue runs dry.
    EXPECT_LT(mSystem.DeliverAll(500), 500u);
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find = Late Mixer"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("mSourcePath = Fader, mDestinationPath = Late Mixer"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("SourceParam: 4096,  DestParam: 4096,  Remove: False,  Sync: False,  Bidirect: False,  DataGram: False,"), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 1u);
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0u);

    cRecordingNetObject mixer("Late Mixer", 1);
    mSystem.DeliverAll(500);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 0u);
    EXPECT_EQ(mBuilder->GetLinksMade(), 1u);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find"), 1);
}

TEST_F(SystemBuilderTest, ALinkWhoseObjectNeverComesHoldsNoLinkBehindIt)
{
    cRecordingNetObject fader("Fader", 2);
    cRecordingNetObject mixer("Mixer", 2);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Metering Repeater", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Mixer", 1), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Metering Repeater", 1, "Mixer", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Mixer", 1, "Fader", 1), false);
    EXPECT_LT(mSystem.DeliverAll(1000), 1000u);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);
    EXPECT_EQ(mixer.GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->mExitBusyCount, 1);
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 2u);
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find = Metering Repeater"), 2) << "once for each link";
    // Nothing is looked up again while the object stays away.
    EXPECT_EQ(mSystem.DeliverAll(), 0u);
}

TEST_F(SystemBuilderTest, ARemoveQueuedLaterTakesBackALinkSetAside)
{
    cRecordingNetObject fader("Fader", 2);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Late Mixer", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Late Mixer", 1), false);
    mSystem.DeliverAll(1000);
    ASSERT_EQ(mBuilder->GetLinksSetAside(), 2u);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Late Mixer", 0, 0, 1), false);
    mSystem.DeliverAll(1000);
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 1u);

    cRecordingNetObject mixer("Late Mixer", 2);
    mSystem.DeliverAll(1000);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 0) << "removed after it was asked for";
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);
    EXPECT_EQ(mBuilder->GetLinksMade(), mBuilder->GetLinksRequested());
}

// A form deleted before the builder came to its links, then built again under the same names:
// the old form's links must not land on the new one beside its own.
TEST_F(SystemBuilderTest, TheLinksOfAnObjectThatGoesAreNotMadeOnTheNextObjectOfItsName)
{
    cRecordingNetObject mixer("Mixer", 3);
    auto fader = std::make_unique<cRecordingNetObject>("Fader", 3);
    // At the head, behind it, and set aside for want of its other end.
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Mixer", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Late Mixer", 1), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 2, "Mixer", 2), false);
    fader.reset();
    fader = std::make_unique<cRecordingNetObject>("Fader", 3);
    mSystem.DeliverAll(2000);
    cRecordingNetObject lateMixer("Late Mixer", 3);
    mSystem.DeliverAll(2000);
    for (UWORD parameter = 0; parameter < 3; ++parameter)
        EXPECT_EQ(fader->GetNumberOfInformListItems(UWORD(PARAMETER_BASE + parameter)), 0) << parameter;
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 0u);
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0u);

    // The new object's own links are made as usual.
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Late Mixer", 1), false);
    mSystem.DeliverAll(2000);
    EXPECT_EQ(fader->GetNumberOfInformListItems(PARAMETER_BASE + 1), 1);
    fader.reset();
    // Set aside after the object went: nothing waits for the next one.
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Mixer", 0), false);
    mSystem.DeliverAll(2000);
    fader = std::make_unique<cRecordingNetObject>("Fader", 3);
    mSystem.DeliverAll(2000);
    EXPECT_EQ(fader->GetNumberOfInformListItems(PARAMETER_BASE), 1) << "a link asked for before the object came";
}

// The builder caches its answers for the whole busy spell. An object that goes and comes again
// while a lookup of another link keeps the builder busy has a new handle: the old one belongs to
// nobody, or, once the registry gives it out again, to another object.
TEST_F(SystemBuilderTest, ALinkAskedAfterItsObjectCameAgainReachesTheNewObject)
{
    cRecordingNetObject fader("Fader", 2);
    auto mixer = std::make_unique<cRecordingNetObject>("Mixer", 2);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Mixer", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Missing", 0), false);
    for (int step = 0; step < 100 && mBuilder->GetLinksMade() == 0; ++step)
        mSystem.DeliverAll(1);
    ASSERT_TRUE(mBuilder->IsBusy()) << "still looking for the missing object";
    mixer.reset();
    mixer = std::make_unique<cRecordingNetObject>("Mixer", 2);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Mixer", 1), false);
    mSystem.DeliverAll(2000);

    fader.SetParameter(1, 9);
    mSystem.DeliverAll();
    EXPECT_EQ(mixer->Value(1), 9);
}

TEST_F(SystemBuilderTest, RemovingALinkToAMissingObjectIsDroppedAndCounted)
{
    cRecordingNetObject fader("Fader", 1);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Nowhere", 0, 0, 1), false);
    mSystem.DeliverAll();
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find = Nowhere"), 1);
    EXPECT_EQ(mBuilder->GetLinksMade(), 1u);
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0);
    EXPECT_FALSE(mBuilder->IsBusy());
}

// A link still waiting, queued or set aside, is taken back and never made; the one under way is
// not, and every command counts as finished.
TEST_F(SystemBuilderTest, ALinkStillWaitingIsWithdrawnUnmade)
{
    cRecordingNetObject fader("Fader", 3);
    cRecordingNetObject mixer("Mixer", 2);
    const sParameterLinkingCommand late = LinkCommand("Fader", 2, "Late Mixer", 0);
    mBuilder->AddLinkCommandToList(late, false);
    mSystem.DeliverAll(1000);
    ASSERT_EQ(mBuilder->GetLinksSetAside(), 1u);
    const sParameterLinkingCommand first = LinkCommand("Fader", 0, "Mixer", 0);
    const sParameterLinkingCommand second = LinkCommand("Fader", 1, "Mixer", 1);
    mBuilder->AddLinkCommandToList(first, false);
    mBuilder->AddLinkCommandToList(second, false);
    EXPECT_FALSE(mBuilder->WithdrawLinkCommand(first)) << "its lookup is under way";
    EXPECT_TRUE(mBuilder->WithdrawLinkCommand(second));
    EXPECT_FALSE(mBuilder->WithdrawLinkCommand(second)) << "taken back once";
    EXPECT_TRUE(mBuilder->WithdrawLinkCommand(late));
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 0u);
    mSystem.DeliverAll();
    cRecordingNetObject lateMixer("Late Mixer", 1);
    mSystem.DeliverAll();

    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE + 1), 0);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE + 2), 0);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0u);
    EXPECT_EQ(mBuilder->GetLinksMade(), mBuilder->GetLinksRequested());
}

// Commands for an object about to go are forgotten, the one whose lookup is under way and one set
// aside too: nothing then looks for it in vain, a newcomer of its name gets none of them, and the
// commands behind them go on.
TEST_F(SystemBuilderTest, CommandsForAnObjectAboutToGoAreForgotten)
{
    cRecordingNetObject fader("Fader", 4);
    cRecordingNetObject mixer("Mixer", 1);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 3, "Later", 0), false);
    mSystem.DeliverAll(1000);
    ASSERT_EQ(mBuilder->GetLinksSetAside(), 1u);
    mSystem.Log().Clear();
    auto going = std::make_unique<cRecordingNetObject>("Going", 2);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Going", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Going", 1, 0, 1), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Mixer", 0, "Fader", 2), false);
    ASSERT_STREQ(mBuilder->GetHead().mDestinationPath, "Going");
    mBuilder->ForgetLinksTo("Going");
    mBuilder->ForgetLinksTo("Later");
    going.reset();
    mSystem.DeliverAll();

    EXPECT_FALSE(mSystem.Log().HasError("Can't find"));
    EXPECT_EQ(mixer.GetNumberOfInformListItems(PARAMETER_BASE), 1) << "the command behind goes on";
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 0) << "the old lookup's answer is not taken for it";
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 0u);
    cRecordingNetObject newcomer("Going", 2);
    cRecordingNetObject later("Later", 1);
    mSystem.DeliverAll();
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE + 3), 0);
    EXPECT_EQ(mBuilder->GetLinksMade(), mBuilder->GetLinksRequested());
}

void RecordGivenUpCommand(sParameterLinkingCommand* command);

// A unit given up for good takes every command naming it along, whichever side names it and
// wherever the command waits: at the head looking the unit up, queued, or set aside for a local
// object it is to be joined to. Commands of other units, one whose name begins alike included,
// and this unit's own stay.
TEST_F(SystemBuilderTest, GivingUpAUnitTakesEveryCommandNamingIt)
{
    std::vector<std::string> givenUp;
    cRecordingNetObject fader("Fader", 2);
    cRecordingNetObject mixer("Mixer", 2);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 1, "Later", 0), false);
    mSystem.DeliverAll(1000);
    ASSERT_EQ(mBuilder->GetLinksSetAside(), 1u);
    mBuilder->AddLinkCommandToList(LinkCommand("Later", 0, "Lost Rack/Meter", 0), false);
    mSystem.DeliverAll(1000);
    ASSERT_EQ(mBuilder->GetLinksSetAside(), 2u);

    mBuilder->AddLinkCommandToList(LinkCommand("Lost Rack/Fader", 0, "Mixer", 0), false);
    sParameterLinkingCommand withCallback = LinkCommand("Mixer", 1, "Lost Rack/Meter", 1);
    withCallback.mCallBackObject = &givenUp;
    withCallback.mCallBackFunction = RecordGivenUpCommand;
    mBuilder->AddLinkCommandToList(withCallback, false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Mixer", 1), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Lost Rack 2/Fader", 0, "Mixer", 0), false);
    // The head looks for the lost unit, with no connection to it, again and again.
    mSystem.DeliverAll(100);
    ASSERT_STREQ(mBuilder->GetHead().mSourcePath, "Lost Rack/Fader");

    mBuilder->GiveUpLinksOfUnit("Lost Rack");
    mSystem.DeliverAll(100);
    EXPECT_EQ(givenUp, (std::vector<std::string>{"Lost Rack/Meter"}));
    EXPECT_EQ(mixer.GetNumberOfInformListItems(PARAMETER_BASE + 1), 0);
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 1) << "this unit's own link is made";
    EXPECT_STREQ(mBuilder->GetHead().mSourcePath, "Lost Rack 2/Fader");
    EXPECT_EQ(mBuilder->GetLinksQueued(), 1u);
    EXPECT_EQ(mBuilder->GetLinksSetAside(), 1u) << "the set-aside link of this unit alone stays";

    mBuilder->GiveUpLinksOfUnit("Lost Rack 2");
    mSystem.DeliverAll(100);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0u);
}

TEST_F(SystemBuilderTest, TwoWaySynchronisedLinkSendsTheSourceValueOnlyForwards)
{
    cRecordingNetObject surfaceFader("Surface Fader", 1);
    cRecordingNetObject mixer("Mixer", 3);
    surfaceFader.SetParameter(0, 111);
    mixer.SetParameter(2, 222);
    mBuilder->AddLinkCommandToList(LinkCommand("Surface Fader", 0, "Mixer", 2, 1), true);
    mSystem.DeliverAll();

    EXPECT_EQ(mixer.Value(2), 111) << "the source's value synchronises the destination";
    EXPECT_TRUE(surfaceFader.ReceivedWithMethod(PARAMETER_BASE).empty()) << "nothing comes back";
    EXPECT_EQ(mixer.GetNumberOfInformListItems(PARAMETER_BASE + 2), 1);

    // Changes now travel both ways and are not echoed to where they came from.
    mixer.SetParameter(2, 333);
    mSystem.DeliverAll();
    EXPECT_EQ(surfaceFader.Value(0), 333);
    EXPECT_EQ(mixer.ReceivedWithMethod(PARAMETER_BASE + 2).size(), 1u);

    // Removing the two-way link takes both directions away.
    mBuilder->AddLinkCommandToList(LinkCommand("Surface Fader", 0, "Mixer", 2, 0, 1), true);
    mSystem.DeliverAll();
    EXPECT_EQ(mixer.GetNumberOfInformListItems(PARAMETER_BASE + 2), 0);
    EXPECT_EQ(surfaceFader.GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(mixer.GetDeleteListCount(0, surfaceFader.GetHandle()), 0);
}

void RecordGivenUpCommand(sParameterLinkingCommand* command)
{
    static_cast<std::vector<std::string>*>(command->mCallBackObject)->push_back(command->mDestinationPath);
}

TEST_F(SystemBuilderTest, ACommandWithACallbackIsGivenUpWhenItsObjectIsMissing)
{
    std::vector<std::string> givenUp;
    cRecordingNetObject fader("Fader", 1);
    cRecordingNetObject mixer("Mixer", 1);
    sParameterLinkingCommand command = LinkCommand("Fader", 0, "Missing", 0);
    command.mCallBackObject = &givenUp;
    command.mCallBackFunction = RecordGivenUpCommand;
    mBuilder->AddLinkCommandToList(command, false);
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Mixer", 0), false);
    mSystem.DeliverAll();
    EXPECT_EQ(givenUp, (std::vector<std::string>{"Missing"}));
    EXPECT_FALSE(mSystem.Log().HasError("Can't find"));
    EXPECT_EQ(fader.GetNumberOfInformListItems(PARAMETER_BASE), 1) << "the next command goes on";
    EXPECT_EQ(mBuilder->GetLinksMade(), 2u);
}

// The first link's lookup is sent and its answer still queued when every link is dropped:
// found (a link then joined the wrong objects) or not found (the next link's object was then
// reported missing).
class SystemBuilderAbortedLookupTest : public SystemBuilderTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SystemBuilderAbortedLookupTest, TheLookupUnderWayWhenLinksAreAbortedAnswersNoLaterLink)
{
    cRecordingNetObject fader("Fader", 1);
    cRecordingNetObject mixer("Mixer", 1);
    mBuilder->AddLinkCommandToList(LinkCommand(GetParam(), 0, "Mixer", 0), false);
    mBuilder->AbortAllLinksAndExitbusy();
    mBuilder->AddLinkCommandToList(LinkCommand("Fader", 0, "Mixer", 0), false);
    mSystem.DeliverAll();

    EXPECT_FALSE(mSystem.Log().HasError("Can't find")) << "the old answer is not taken for the new lookup";
    EXPECT_FALSE(mBuilder->IsBusy());
    fader.SetParameter(0, 7);
    mSystem.DeliverAll();
    EXPECT_EQ(mixer.Value(0), 7) << "linked to the object it names";
}

INSTANTIATE_TEST_SUITE_P(FoundOrNot, SystemBuilderAbortedLookupTest, ::testing::Values("Fader", "Nowhere"));

// A peer's found or not-found reply reaches the builder while its first lookup is under way.
// Taken for the registry's, it ended the lookup, and every answer after it was taken for the next
// lookup: the second link joined the first link's destination to the second's source, two objects
// nobody asked to link.
class SystemBuilderPeerReplyTest : public SystemBuilderTest, public ::testing::WithParamInterface<UWORD>
{
};

TEST_P(SystemBuilderPeerReplyTest, APeersReplyAnswersNoLookup)
{
    cRecordingNetObject first("First Source", 1);
    cRecordingNetObject firstListener("First Listener", 1);
    cRecordingNetObject second("Second Source", 1);
    cRecordingNetObject secondListener("Second Listener", 1);
    mBuilder->AddLinkCommandToList(LinkCommand("First Source", 0, "First Listener", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Second Source", 0, "Second Listener", 0), false);

    cKVNetMessage reply(GetParam() == M_REPLY_OK ? 2 : 0);
    reply.mConnectionId = 3;
    reply.mDestination = mBuilder->GetHandle();
    reply.mSource = 77;
    reply.mMethod = GetParam();
    if (GetParam() == M_REPLY_OK)
        reply.SetDataBufferUWORD(secondListener.GetHandle(), 0);
    gRegistryRouter->PostLocalMessage(reply);
    mSystem.DeliverAll();

    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(firstListener.GetNumberOfInformListItems(PARAMETER_BASE), 0) << "no link from a listener";
    EXPECT_EQ(secondListener.GetNumberOfInformListItems(PARAMETER_BASE), 0) << "no link from a listener";
    first.SetParameter(0, 11);
    second.SetParameter(0, 22);
    mSystem.DeliverAll();
    EXPECT_EQ(firstListener.Value(0), 11);
    EXPECT_EQ(secondListener.Value(0), 22);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event,
                                         "from handle 77, connection 3, to \"Counting System Builder\" refused"),
              1);
}

INSTANTIATE_TEST_SUITE_P(FoundOrNot, SystemBuilderPeerReplyTest, ::testing::Values(UWORD(M_REPLY_OK), UWORD(M_REPLY_FAIL)));

class SystemBuilderAbortTest : public SystemBuilderTest
{
protected:
    SystemBuilderAbortTest()
        : SystemBuilderTest(CTB_ABORT_ALL_LINKS)
    {
    }
};

TEST_F(SystemBuilderAbortTest, LosingAnyUnitDiscardsEveryQueuedLink)
{
    // Links to another unit's objects wait at the head for that unit.
    mBuilder->AddLinkCommandToList(LinkCommand("Stage/Fader", 0, "Mixer", 0), false);
    mBuilder->AddLinkCommandToList(LinkCommand("Stage/Fader", 1, "Mixer", 1), false);
    mSystem.DeliverAll(100);
    ASSERT_TRUE(mBuilder->IsBusy());
    gRegistryRouter->ConnectionTerminated(4, false);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0);
    EXPECT_EQ(mBuilder->GetState(), cSystemBuilder::SBS_IDLE);
    mSystem.DeliverAll();
    EXPECT_FALSE(mSystem.Log().HasError("ACTION_ERROR")) << "a late lookup answer is ignored";
}

// A value set on the GUI thread under the messages-poll lock reaches the linked object on the
// syscall thread, and its change comes back without echo.
TEST(SystemBuilderThreads, ChangesCrossThreadsThroughLinks)
{
    cKVNetTestSystem system(true);
    cRecordingNetObject widget("Widget Driver", 1);
    cRecordingNetObject mixer("Input Mixer", 128);
    system.StartSyscallThread();
    sParameterLinkingCommand command = LinkCommand("Widget Driver", 0, "Input Mixer", 5, 1);
    {
        cMessagesPollLocker lock;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return mixer.GetNumberOfInformListItems(PARAMETER_BASE + 5) == 1; }));
    widget.SetParameter(0, 0x7F00);
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return mixer.Value(5) == 0x7F00; }));

    cKVNetMessage fromRemote(2);
    fromRemote.mConnectionId = 0;
    fromRemote.mSource = 0;
    fromRemote.mDestination = mixer.GetHandle();
    fromRemote.mMethod = PARAMETER_BASE + 5;
    fromRemote.SetDataBufferUWORD(0x8100, 0);
    SyscallSendMessage(fromRemote);
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return widget.Value(0) == 0x8100; }));
    system.WaitUntilIdle();
    EXPECT_EQ(widget.ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << "its own change is not echoed back";
    EXPECT_EQ(mixer.ReceivedWithMethod(PARAMETER_BASE + 5).size(), 3u) << "the sync value and both changes";
    system.StopThreads();
}

// The builder's handle cache is used under its link mutex by links queued from other threads;
// a connection that ends meanwhile clears it under the same mutex (the ThreadSanitizer build
// checks).
TEST(SystemBuilderThreads, AConnectionEndsWhileAnotherThreadQueuesLinks)
{
    cKVNetTestSystem system(true);
    cRecordingNetObject source("Cache Source", 1);
    cRecordingNetObject destination("Cache Destination", 1);
    system.StartSyscallThread();
    std::atomic<bool> linking{true};
    std::thread linker([&] {
        const sParameterLinkingCommand command = LinkCommand("Cache Source", 0, "Cache Destination", 0, 0);
        while (linking.load()) {
            gSystemBuilder->AddLinkCommandToList(command, false);
            QThread::usleep(50);
        }
    });
    for (int i = 0; i < 200; ++i) {
        cMessagesPollLocker lock;
        gRegistryRouter->ConnectionTerminated(UWORD(1 + i % 70), false);
    }
    linking.store(false);
    linker.join();
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return !gSystemBuilder->IsBusy(); }, 10000));
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
    system.StopThreads();
}

} // namespace
