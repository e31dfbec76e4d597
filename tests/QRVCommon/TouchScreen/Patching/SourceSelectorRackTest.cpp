#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelTypeNames.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tKeys = std::vector<sChannelStripKey>;

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = number;
    return key;
}

const sChannelStripKey kEmpty{};

// The twenty clients linked to the rack's controllers in one process; one rack for the suite,
// and each test works on selectors of its own.
class SourceSelectorRackTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sRack = new cRKBoxTestRack();
        sRack->Build();
        cDiscovery::Instance()->Connect("", nullptr, true);
        sRack->DeliverAll();
        sNames = new cFakeNameSource();
        cChannel::SetNameSource(sNames);
        const cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        sChannels = new cChannelManager(nullptr, rack.GetMixerConfiguration(), rack.GetInputConfiguration());
        sSelectors = new cSourceSelectorManager(sChannels);
        Deliver();
    }
    static void TearDownTestSuite()
    {
        delete sSelectors;
        delete sChannels;
        cChannel::SetNameSource(nullptr);
        delete sNames;
        cDiscovery::DeleteInstance();
        delete sRack;
    }
    static void Deliver()
    {
        for (int round = 0; round < 3; ++round) {
            sRack->DeliverAll();
            QCoreApplication::processEvents();
        }
    }
    static cSourceSelectorController& Controller(UBYTE index)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "%sSource Select Controller %02d",
                      cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetUnitPrefix(), int(index) + 1);
        auto* controller = dynamic_cast<cSourceSelectorController*>(gRegistryRouter->FindObjectByName(name));
        EXPECT_NE(controller, nullptr) << name;
        return *controller;
    }
    static cSourceSelectorClient& Client(UBYTE index) { return *sSelectors->GetSourceSelectorClient(index); }
    static tKeys ClientSlots(UBYTE index)
    {
        tKeys keys;
        for (UBYTE slot = 0; slot < cSourceSelectorClient::kNumberOfSlots; ++slot)
            keys.push_back(Client(index).GetSourceChannelStripKey(slot));
        return keys;
    }
    static tKeys RackSlots(UBYTE index)
    {
        tKeys keys;
        for (UBYTE slot = 0; slot < cSourceSelectorClient::kNumberOfSlots; ++slot)
            keys.push_back(Controller(index).GetSource(slot));
        return keys;
    }
    // The list with the given keys from slot 0 on, the rest empty.
    static tKeys Slots(std::initializer_list<sChannelStripKey> used)
    {
        tKeys keys(used);
        keys.resize(cSourceSelectorClient::kNumberOfSlots);
        return keys;
    }
    static void SetSlot(UBYTE index, UBYTE slot, const sChannelStripKey& key, bool take = false)
    {
        sSelectors->SetSourceChannelStripKey(index, slot, key, take);
        Deliver();
    }
    static void SetOutput(UBYTE index, const sChannelStripKey& key)
    {
        sSelectors->SetOutputChannelStripKey(index, key);
        Deliver();
    }
    cRecordingEventLogger& Log() { return sRack->System().Log(); }

    static cRKBoxTestRack* sRack;
    static cFakeNameSource* sNames;
    static cChannelManager* sChannels;
    static cSourceSelectorManager* sSelectors;
};

cRKBoxTestRack* SourceSelectorRackTest::sRack = nullptr;
cFakeNameSource* SourceSelectorRackTest::sNames = nullptr;
cChannelManager* SourceSelectorRackTest::sChannels = nullptr;
cSourceSelectorManager* SourceSelectorRackTest::sSelectors = nullptr;

TEST_F(SourceSelectorRackTest, ClientsMirrorTheirRackControllers)
{
    EXPECT_EQ(sSelectors->GetObjectName(0), "Source Selector Client 1");
    EXPECT_EQ(sSelectors->GetObjectName(19), "Source Selector Client 20");
    EXPECT_EQ(Client(0).GetSourceChannelName(19), "Source19");
    EXPECT_EQ(Client(0).GetOutputDescription(), "Unassigned");

    // A list the rack sends reaches the client.
    QSignalSpy sources(sSelectors, &cSourceSelectorManager::SourcesChanged);
    cKVNetMessage list(40);
    for (int offset = 0; offset < 40; ++offset)
        list.SetDataBufferUBYTE(0, offset);
    list.SetDataBufferUBYTE(UBYTE(CST_INPUT), 0);
    list.SetDataBufferUBYTE(9, 1);
    list.mConnectionId = LOCAL_CONNECTION_ID;
    list.mDestination = Controller(0).GetHandle();
    list.mSource = INVALID_HANDLE;
    list.mMethod = cSourceSelectorClient::kSourcesMethod;
    SyscallSendMessage(list);
    Deliver();
    EXPECT_EQ(ClientSlots(0), Slots({Key(CST_INPUT, 9)}));
    ASSERT_FALSE(sources.isEmpty());
    EXPECT_EQ(sources.last().first().value<UBYTE>(), 0);
}

TEST_F(SourceSelectorRackTest, NewSourceFillsTheFirstFreeSlotAndTakesItsChannelsName)
{
    const UBYTE selector = 1;
    for (UBYTE slot = 0; slot < 3; ++slot)
        SetSlot(selector, slot, Key(CST_INPUT, slot));
    sNames->mNames[cFakeNameSource::Id(Key(CST_INPUT, 20))] = "Overheads Left";
    sNames->mColours[cFakeNameSource::Id(Key(CST_INPUT, 20))] = eLCDBacklightColours(3);
    SetSlot(selector, 7, Key(CST_INPUT, 20), true);

    const tKeys expected = Slots({Key(CST_INPUT, 0), Key(CST_INPUT, 1), Key(CST_INPUT, 2), Key(CST_INPUT, 20)});
    EXPECT_EQ(ClientSlots(selector), expected);
    EXPECT_EQ(RackSlots(selector), expected);
    EXPECT_EQ(Client(selector).GetSourceChannelName(3), "Overhead") << "names are cut to 8 characters";
    EXPECT_STREQ(Controller(selector).GetSourceName(3), "Overhead");
    EXPECT_EQ(Controller(selector).GetSourceColour(3), 3);

    // Emptying a slot in the middle closes the list up.
    SetSlot(selector, 1, kEmpty, true);
    const tKeys closed = Slots({Key(CST_INPUT, 0), Key(CST_INPUT, 2), Key(CST_INPUT, 20)});
    EXPECT_EQ(ClientSlots(selector), closed);
    EXPECT_EQ(RackSlots(selector), closed);
    EXPECT_STREQ(Controller(selector).GetSourceName(2), "Overhead") << "the data moves with the source";
}

TEST_F(SourceSelectorRackTest, AuxOutputTakesNoAuxOrMainAndDropsThem)
{
    const UBYTE selector = 2;
    const cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    ASSERT_TRUE(rack.GetMixerConfiguration().DoesMixChannelExist(CST_MONO_AUX, 1));
    ASSERT_TRUE(rack.GetMixerConfiguration().DoesMixChannelExist(CST_MONO_GROUP, 0));
    SetOutput(selector, Key(CST_MONO_GROUP, 0));
    EXPECT_TRUE(sSelectors->CanSetSourceChannelStripKey(selector, Key(CST_MONO_AUX, 1)));
    SetSlot(selector, 0, Key(CST_INPUT, 4));
    SetSlot(selector, 1, Key(CST_MONO_AUX, 0));
    SetSlot(selector, 2, Key(CST_INPUT, 5));
    SetSlot(selector, 3, Key(CST_MAIN, 0));
    SetSlot(selector, 4, Key(CST_INPUT, 6));
    EXPECT_FALSE(sSelectors->CanSetSourceChannelStripKey(selector, Key(CST_INPUT, 5))) << "already used";
    EXPECT_TRUE(sSelectors->InvalidChannelsPresent(selector));

    QSignalSpy output(sSelectors, &cSourceSelectorManager::OutputChanged);
    SetOutput(selector, Key(CST_MONO_AUX, 1));
    ASSERT_EQ(output.size(), 1);
    const tKeys trimmed = Slots({Key(CST_INPUT, 4), Key(CST_INPUT, 5), Key(CST_INPUT, 6)});
    EXPECT_EQ(ClientSlots(selector), trimmed);
    EXPECT_EQ(RackSlots(selector), trimmed);
    EXPECT_EQ(Controller(selector).GetOutput(), Key(CST_MONO_AUX, 1));
    EXPECT_FALSE(sSelectors->InvalidChannelsPresent(selector));

    for (const sChannelStripKey& key : {Key(CST_MONO_AUX, 0), Key(CST_STEREO_AUX, 0), Key(CST_MAIN, 0), Key(CST_INPUT, 4)})
        EXPECT_FALSE(sSelectors->CanSetSourceChannelStripKey(selector, key)) << int(key.mChannelStripType);
    EXPECT_TRUE(sSelectors->CanSetSourceChannelStripKey(selector, Key(CST_INPUT, 7)));
    EXPECT_TRUE(sSelectors->CanSetSourceChannelStripKey(selector, kEmpty));

    // Only becoming an aux trims: a list the rack holds with an aux in it stays through a move
    // from one aux to another.
    cKVNetMessage list(2 * cSourceSelectorClient::kNumberOfSlots);
    list.mMethod = cSourceSelectorClient::kSourcesMethod;
    list.mConnectionId = LOCAL_CONNECTION_ID;
    list.mSource = Controller(selector).GetHandle();
    for (int offset = 0; offset < list.GetLength(); ++offset)
        list.SetDataBufferUBYTE(0, offset);
    list.SetDataBufferUBYTE(UBYTE(CST_MONO_AUX), 0);
    sSelectors->GetSourceSelectorClient(selector)->EntrypointMessage(list);
    const tKeys withAux = Slots({Key(CST_MONO_AUX, 0)});
    ASSERT_EQ(ClientSlots(selector), withAux);
    SetOutput(selector, Key(CST_STEREO_AUX, 0));
    EXPECT_EQ(ClientSlots(selector), withAux);
}

TEST_F(SourceSelectorRackTest, RequestsThatChangeNothingLocally)
{
    const UBYTE selector = 3;
    cRecordingNetObject rack("Source selector link recorder", 0x43);
    AddListener(sRack->System(), Client(selector), cSourceSelectorClient::kOutputMethod, rack,
                cSourceSelectorClient::kOutputMethod, false);
    AddListener(sRack->System(), Client(selector), cSourceSelectorClient::kSourcesMethod, rack,
                cSourceSelectorClient::kSourcesMethod, false);
    SetOutput(selector, Key(CST_MONO_GROUP, 0));
    QSignalSpy output(sSelectors, &cSourceSelectorManager::OutputChanged);
    rack.ClearReceived();

    // The same output goes to the rack again.
    SetOutput(selector, Key(CST_MONO_GROUP, 0));
    EXPECT_TRUE(output.isEmpty());
    const auto outputs = rack.ReceivedWithMethod(cSourceSelectorClient::kOutputMethod);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(PayloadOf(outputs[0]), (std::vector<UBYTE>{UBYTE(CST_MONO_GROUP), 0}));

    // Slot 9 of a list of four is slot 4: swapped there and closed up again, the list is as it was.
    for (UBYTE slot = 0; slot < 4; ++slot)
        SetSlot(selector, slot, Key(CST_INPUT, UBYTE(30 + slot)));
    const tKeys before = ClientSlots(selector);
    rack.ClearReceived();
    sSelectors->SwapSourceChannelStripKey(selector, 3, 9);
    Deliver();
    EXPECT_EQ(ClientSlots(selector), before);
    EXPECT_EQ(RackSlots(selector), before);
    EXPECT_EQ(rack.ReceivedWithMethod(cSourceSelectorClient::kSourcesMethod).size(), 1u);

    // Two empty slots adjust to the same one: nothing is sent.
    rack.ClearReceived();
    sSelectors->SwapSourceChannelStripKey(selector, 12, 15);
    SetSlot(selector, 2, Key(CST_INPUT, 32));
    EXPECT_TRUE(rack.ReceivedWithMethod(cSourceSelectorClient::kSourcesMethod).empty());

    // A real swap.
    sSelectors->SwapSourceChannelStripKey(selector, 0, 2);
    Deliver();
    EXPECT_EQ(RackSlots(selector), Slots({Key(CST_INPUT, 32), Key(CST_INPUT, 31), Key(CST_INPUT, 30), Key(CST_INPUT, 33)}));
}

namespace {

// The strip type words as the editor's text source gives them, told apart by their arguments.
class cTypeWordsSource : public cPointTextSource
{
public:
    QString GetName(const sChannelStripKey&) const override { return QString(); }
    void ListenToNameChanges(cNameChangeListener*, const sChannelStripKey&) override {}
    void StopListeningToNameChanges(cNameChangeListener*, const sChannelStripKey&) override {}
    QString GetChannelTypeFullName(eChannelStripType, bool) const override { return QString(); }
    QString GetChannelTypeShortName(eChannelStripType type, bool withPrefix) const override
    {
        return QStringLiteral("T%1%2").arg(int(type)).arg(withPrefix ? "+St" : "");
    }
    QString GetChannelTypeShortStereoPrefix() const override { return QString(); }
    QString GetStereoSideSuffix(bool, bool) const override { return QString(); }
    QString GetStereoSideShortSuffix(bool, bool) const override { return QString(); }
    QString GetMainChannelAudioDescription(UBYTE) const override { return QString(); }
    QString GetMainChannelTypeDescription(UBYTE) const override { return QString(); }
    bool GetVeloxConnection(eVeloxConnection&) const override { return false; }
};

} // namespace

TEST_F(SourceSelectorRackTest, OutputDescriptionNamesTheBus)
{
    const UBYTE selector = 4;
    const sMixerConfigurationSettings& mixer = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
    // A bus the configuration lacks is named by its short type name with the stereo prefix.
    cTypeWordsSource words;
    cPointTextSource::Install(&words);
    for (eChannelStripType type : {CST_MONO_GROUP, CST_STEREO_GROUP}) {
        const UBYTE missing = UBYTE(mixer.GetNumberOfChannels(type));
        ASSERT_FALSE(mixer.DoesMixChannelExist(type, missing));
        SetOutput(selector, Key(type, missing));
        EXPECT_EQ(Client(selector).GetOutputDescription(),
                  QStringLiteral("T%1+St:%2 - NA").arg(int(type)).arg(missing + 1));
    }
    cPointTextSource::Install(nullptr);

    ASSERT_TRUE(mixer.DoesMixChannelExist(CST_MONO_AUX, 0));
    cChannel* aux = sChannels->GetChannel(Key(CST_MONO_AUX, 0));
    ASSERT_NE(aux, nullptr);
    SetOutput(selector, Key(CST_MONO_AUX, 0));
    EXPECT_EQ(Client(selector).GetOutputDescription(), aux->GetName());

    SetOutput(selector, Key(CST_DCA, 0));
    EXPECT_EQ(Client(selector).GetOutputDescription(), "Unknown");
}

TEST_F(SourceSelectorRackTest, StereoOutputIsNamedAfterItsLeftLegAndFollowsItsRenames)
{
    const UBYTE selector = 6;
    // The touch screen alone takes a configuration with stereo groups, and gives it back after.
    cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const sMixerConfigurationSettings original = rack.GetMixerConfiguration();
    const sInputConfigurationSettings inputs = rack.GetInputConfiguration();
    const auto configure = [&](const sMixerConfigurationSettings& mixer) {
        cKVNetMessage message(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        mixer.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::GetKVNetMessageLength());
        rack.StoreMixerConfiguration(message);
        sChannels->NewMixerConfiguration(mixer, inputs, false);
        Deliver();
    };
    configure(TestMixer(2, 2, 0, 0));
    cChannel* right = nullptr;
    for (cChannel* channel : sChannels->GetAllMixOutputChannels())
        if (channel->IsValid() && channel->IsStereo() && !channel->IsLeftHand() && !channel->IsMain())
            right = channel;
    ASSERT_NE(right, nullptr) << "the rack's configuration has a stereo bus";
    cChannel* left = right->GetPairedChannel();
    ASSERT_NE(left, nullptr);

    SetOutput(selector, right->GetChannelStripKey());
    EXPECT_EQ(Client(selector).GetOutputDescription(), left->GetName());

    QSignalSpy described(sSelectors, &cSourceSelectorManager::OutputDescriptionChanged);
    sNames->mNames[cFakeNameSource::Id(left->GetChannelStripKey())] = "Band";
    left->NameChanged(left->GetChannelStripKey(), "Band");
    Deliver();
    EXPECT_EQ(Client(selector).GetOutputDescription(), "Band");
    ASSERT_FALSE(described.isEmpty());
    EXPECT_EQ(described.last()[1].toString(), "Band");
    configure(original);
}

TEST_F(SourceSelectorRackTest, BadIndexesAndMessagesAreRefusedAndChangeNothing)
{
    const UBYTE selector = 5;
    SetSlot(selector, 0, Key(CST_INPUT, 40));
    const tKeys before = ClientSlots(selector);
    Log().Clear();

    EXPECT_EQ(sSelectors->GetSourceSelectorClient(20), nullptr);
    EXPECT_EQ(sSelectors->GetOutputDescription(20), "Unavailable");
    EXPECT_EQ(sSelectors->GetSourceChannelName(20, 0), "Unavailable");
    sSelectors->SetSourceChannelStripKey(20, 0, Key(CST_INPUT, 1), false);
    EXPECT_EQ(Log().CountErrors("SourceSelector 20 >= 20"), 4);

    EXPECT_EQ(Client(selector).GetSourceChannelStripKey(20), kEmpty);
    EXPECT_EQ(Log().CountErrorsExactly("SourceChannel 20 < 20"), 1);
    EXPECT_EQ(Client(selector).GetSourceChannelName(25), "Unavailable");
    SetSlot(selector, 20, Key(CST_INPUT, 1));
    sSelectors->SwapSourceChannelStripKey(selector, 0, 20);
    // Requests from a peer with out-of-range slots, and messages too short for their parameter
    // (the short source list from the rack's controller, whose lists the client takes).
    SendParameterBytes(sRack->System(), Client(selector), cSourceSelectorClient::kSetSourceRequest,
                       {20, UBYTE(CST_INPUT), 1, 0});
    SendParameterBytes(sRack->System(), Client(selector), cSourceSelectorClient::kSwapSourcesRequest, {0, 200});
    SendParameterBytes(sRack->System(), Client(selector), cSourceSelectorClient::kSetSourceRequest, {1});
    SendParameterBytes(sRack->System(), Client(selector), cSourceSelectorClient::kSourcesMethod, {1, 2, 3},
                       Controller(selector));
    Deliver();
    EXPECT_EQ(Log().CountErrors("SourceChannel 2"), 6);
    EXPECT_EQ(Log().CountErrors("needed"), 2);
    EXPECT_EQ(ClientSlots(selector), before);
    EXPECT_EQ(RackSlots(selector), before);

    // A name from the rack longer than 8 characters is cut.
    SendParameterBytes(sRack->System(), Client(selector), cSourceSelectorClient::kNameBase + 0,
                       {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, Controller(selector));
    EXPECT_EQ(Client(selector).GetSourceChannelName(0), "ABCDEFGH");
}

} // namespace
