#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVEditor/RemoteConnection/ConfigurationDependentLinks.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class cRecordingDependentLinks : public cConfigurationDependentLinks
{
public:
    void RemoveMixerConfigDependentAssignments() override { mPasses.push_back("remove mixer"); }
    void CreateMixerConfigDependentAssignments() override { mPasses.push_back("create mixer"); }
    void RemoveInputConfigDependentAssignments() override { mPasses.push_back("remove input"); }
    void CreateInputConfigDependentAssignments() override { mPasses.push_back("create input"); }

    std::vector<std::string> mPasses;
};

// The value "RK Box Identification" passes on: the record and its flag byte.
std::vector<UBYTE> MixerConfigurationValue(UBYTE groups)
{
    sMixerConfigurationSettings settings = {};
    settings.mNumberOfMonoGroups = groups;
    cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
    settings.PackKVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::GetKVNetMessageLength());
    return PayloadOf(message);
}

std::vector<UBYTE> InputConfigurationValue()
{
    return std::vector<UBYTE>(sInputConfigurationSettings::GetKVNetMessageLength() + 1, 0);
}

struct sSignalCounts
{
    int mInitial = 0;
    int mChanged = 0;
};

template <typename Connection, typename Initial, typename Changed>
void Count(Connection& connection, sSignalCounts& counts, Initial initial, Changed changed)
{
    QObject::connect(&connection, initial, [&counts] { ++counts.mInitial; });
    QObject::connect(&connection, changed, [&counts] { ++counts.mChanged; });
}

TEST(ConfigurationRemoteConnection, TheFirstValueSynchronisesAndEachLaterOneRelinksOnce)
{
    cKVNetTestSystem system;
    cRecordingDependentLinks links;
    cMixerConfigurationRemoteConnection mixer;
    cInputConfigurationRemoteConnection input;
    mixer.SetDependentLinks(&links);
    input.SetDependentLinks(&links);
    sSignalCounts mixerCounts;
    sSignalCounts inputCounts;
    Count(mixer, mixerCounts, &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
          &cMixerConfigurationRemoteConnection::MixerConfigurationChanged);
    Count(input, inputCounts, &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised,
          &cInputConfigurationRemoteConnection::InputConfigurationChanged);

    // The live value equals the local one: its arrival alone completes the step.
    PostToObject(system, mixer, cConfigurationRemoteConnection::kListeningParameter, MixerConfigurationValue(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(mixerCounts.mInitial, 1);
    EXPECT_EQ(mixerCounts.mChanged, 0);
    EXPECT_TRUE(links.mPasses.empty()) << "the initial value makes no pass";

    // The live console changes its group count.
    PostToObject(system, mixer, cConfigurationRemoteConnection::kListeningParameter, MixerConfigurationValue(4));
    EXPECT_TRUE(links.mPasses.empty()) << "the passes run on the main thread, queued";
    QCoreApplication::processEvents();
    EXPECT_EQ(mixerCounts.mInitial, 1);
    EXPECT_EQ(mixerCounts.mChanged, 1);
    EXPECT_EQ(links.mPasses, (std::vector<std::string>{"remove mixer", "create mixer"}));

    links.mPasses.clear();
    PostToObject(system, input, cConfigurationRemoteConnection::kListeningParameter, InputConfigurationValue());
    input.LocalInputConfigurationReceived();
    QCoreApplication::processEvents();
    EXPECT_EQ(inputCounts.mInitial, 1);
    EXPECT_EQ(inputCounts.mChanged, 1);
    EXPECT_EQ(mixerCounts.mChanged, 1) << "the input object's change is its own";
    EXPECT_EQ(links.mPasses, (std::vector<std::string>{"remove input", "create input"}));
}

// Whatever its content, a report counts: the first as the initial one, each later as a change.
TEST(ConfigurationRemoteConnection, AnyValueCountsWhateverItHolds)
{
    cKVNetTestSystem system;
    cMixerConfigurationRemoteConnection mixer;
    sSignalCounts counts;
    Count(mixer, counts, &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
          &cMixerConfigurationRemoteConnection::MixerConfigurationChanged);
    std::vector<UBYTE> mixerValue = MixerConfigurationValue(2);
    mixerValue.pop_back();
    PostToObject(system, mixer, cConfigurationRemoteConnection::kListeningParameter, mixerValue);
    QCoreApplication::processEvents();
    EXPECT_EQ(counts.mInitial, 1);
    EXPECT_TRUE(mixer.IsInitialSyncDone());
    PostToObject(system, mixer, cConfigurationRemoteConnection::kListeningParameter, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(counts.mChanged, 1);
}

// The listening link first, then the synchronising link, whose direction follows the master.
TEST(ConfigurationRemoteConnection, TheLinksFollowWhoIsMaster)
{
    for (bool localIsMaster : {false, true}) {
        SCOPED_TRACE(localIsMaster ? "editor master" : "live system master");
        cKVNetTestSystem system;
        cRecordingNetObject identification("RK Box Identification", 4);
        cMixerConfigurationRemoteConnection mixer;
        sSignalCounts counts;
        Count(mixer, counts, &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
              &cMixerConfigurationRemoteConnection::MixerConfigurationChanged);
        mixer.SetRemoteHost("rack-a", localIsMaster);
        EXPECT_EQ(counts.mInitial, localIsMaster ? 1 : 0) << "with the editor master nothing is waited for";
        system.DeliverAll(100);

        EXPECT_EQ(gSystemBuilder->GetLinksRequested(), 2u);
        EXPECT_EQ(identification.GetNumberOfInformListItems(0x1002), 1) << "the listening link is made";
        const sParameterLinkingCommand head = gSystemBuilder->GetHead();
        EXPECT_STREQ(head.mSourcePath, localIsMaster ? "RK Box Identification" : "rack-a/RK Box Identification");
        EXPECT_STREQ(head.mDestinationPath, localIsMaster ? "rack-a/RK Box Identification" : "RK Box Identification");
        EXPECT_EQ(head.mSourceParam, 0x1002);
        EXPECT_EQ(head.mDestParam, 0x1002);
        EXPECT_EQ(head.mSync, 255);
        EXPECT_NE(head.mBidirect, 0);
        gSystemBuilder->AbortAllLinksAndExitbusy();

        PostToObject(system, mixer, cConfigurationRemoteConnection::kListeningParameter, MixerConfigurationValue(1));
        EXPECT_EQ(counts.mInitial, 1) << "the initial signal comes once";
        EXPECT_EQ(counts.mChanged, localIsMaster ? 1 : 0);
    }
}

} // namespace
