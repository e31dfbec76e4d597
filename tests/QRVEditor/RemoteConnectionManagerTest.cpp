#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteConnectionManager, OnlyLosingOneOfTheMirroredUnitsAbortsEveryLink)
{
    cRemoteConnectionManager manager;
    const UWORD ids[] = {1, 3, 4, 5, 70, INVALID_CONNECTION_ID};
    for (UWORD connectionId : ids)
        EXPECT_EQ(manager.GetConnectionTerminatedBehaviour(connectionId), CTB_GIVE_UP_UNIT_LINKS) << "offline";

    manager.RemoteConnectionEstablished(3, 5);
    ASSERT_TRUE(manager.IsRemoteConnectionActive());
    for (UWORD connectionId : ids) {
        const eConnectionTerminatedBehaviour expected = connectionId == 3 || connectionId == 5 ? CTB_ABORT_ALL_LINKS
                                                                                               : CTB_GIVE_UP_UNIT_LINKS;
        EXPECT_EQ(manager.GetConnectionTerminatedBehaviour(connectionId), expected) << "connection " << connectionId;
    }

    // A rack that is not connected has no id: the surface alone counts.
    manager.RemoteConnectionEstablished(INVALID_CONNECTION_ID, 5);
    EXPECT_EQ(manager.GetConnectionTerminatedBehaviour(INVALID_CONNECTION_ID), CTB_GIVE_UP_UNIT_LINKS);
    EXPECT_EQ(manager.GetConnectionTerminatedBehaviour(5), CTB_ABORT_ALL_LINKS);

    manager.RemoteConnectionClosed();
    EXPECT_FALSE(manager.IsRemoteConnectionActive());
    for (UWORD connectionId : ids)
        EXPECT_EQ(manager.GetConnectionTerminatedBehaviour(connectionId), CTB_GIVE_UP_UNIT_LINKS) << "offline again";
}

// The manager as the program's system builder asks it: a link waiting for an object survives the
// loss of an unrelated connection, and is discarded with every other one when the mirrored rack
// goes.
TEST(RemoteConnectionManager, TheSystemBuilderFollowsItsDecision)
{
    cRemoteConnectionManager manager;
    sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings(false);
    settings.mMakeSystemBuilder = [&manager] {
        return new cSystemBuilder("Editor System Builder", 0, 40, CTB_GIVE_UP_UNIT_LINKS, &manager);
    };
    cKVNetTestSystem system(settings);
    cRecordingNetObject fader("Editor Fader", 1);
    sParameterLinkingCommand command;
    command.SetSourcePath("Editor Fader");
    command.SetDestinationPath("Not Yet Built");
    command.mSourceParam = PARAMETER_BASE;
    command.mDestParam = PARAMETER_BASE;
    gSystemBuilder->AddLinkCommandToList(command, false);
    system.DeliverAll(20);
    ASSERT_TRUE(gSystemBuilder->IsBusy());

    manager.RemoteConnectionEstablished(3, 5);
    {
        cMessagesPollLocker lock;
        gRegistryRouter->ConnectionTerminated(4, true);
    }
    EXPECT_TRUE(gSystemBuilder->IsBusy()) << "connection 4 is not one of the mirrored units";
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 1);
    {
        cMessagesPollLocker lock;
        gRegistryRouter->ConnectionTerminated(3, true);
    }
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
}

} // namespace
