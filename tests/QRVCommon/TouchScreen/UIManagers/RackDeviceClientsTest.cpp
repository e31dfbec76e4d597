#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "TouchScreen/Core/UIExternalDevice.h"

#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::vector<UBYTE> Words(const std::vector<UWORD>& words)
{
    std::vector<UBYTE> bytes;
    for (UWORD word : words) {
        bytes.push_back(UBYTE(word >> 8));
        bytes.push_back(UBYTE(word & 0xFF));
    }
    return bytes;
}

// The slots of an assignment message, every one unassigned but those given.
std::vector<UWORD> Slots(std::initializer_list<std::pair<int, UWORD>> assigned)
{
    std::vector<UWORD> slots(cUIAutoMicMixerManager::kNumberOfSlots, cUIAutoMicMixerManager::kUnassignedSlot);
    for (const auto& slot : assigned)
        slots[size_t(slot.first)] = slot.second;
    return slots;
}

// What a recording object received on its parameters, leaving out the link protocol.
std::vector<cKVNetMessage> ParameterMessages(const cRecordingNetObject& object)
{
    std::vector<cKVNetMessage> parameters;
    for (const cKVNetMessage& message : object.Received())
        if (message.mMethod >= PARAMETER_BASE)
            parameters.push_back(message);
    return parameters;
}

// The automatic mic mixer client with no rack to answer it, and a driver of the forms.
class UIAutoMicMixerManagerTest : public ::testing::Test
{
protected:
    UIAutoMicMixerManagerTest()
    {
        cMessagesPollLocker lock;
        mClient = std::make_unique<cUIAutoMicMixerManager>();
    }
    ~UIAutoMicMixerManagerTest() override
    {
        cMessagesPollLocker lock;
        mClient.reset();
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload) { PostToObject(mSystem, *mClient, method, payload); }
    void Listen(UWORD method) { AddListener(mSystem, *mClient, method, mDriver, method, false); }
    void Tick()
    {
        mClient->ActionTick();
        mSystem.DeliverAll();
    }

    // No system builder: the client's links to a rack wait for nobody, and drivers link directly.
    cKVNetTestSystem mSystem{false};
    cRecordingNetObject mDriver{"AMM Form Driver", 0x316};
    std::unique_ptr<cUIAutoMicMixerManager> mClient;
};

TEST_F(UIAutoMicMixerManagerTest, AnswersANewDriverWithTheDefaultsBeforeTheRackAnswers)
{
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } defaults[] = {
        {cUIAutoMicMixerManager::kGateDepth, {0x58, 0x00}},     // -40 dB
        {cUIAutoMicMixerManager::kHoldTime, {0x01, 0x2C}},      // twice 150
        {0x1186, {1}},                                          // mode on
        {0x1187, {0x29, 0xCB}},                                 // 20 Hz
        {0x1289, {0x76, 0x00}},                                 // -10 dB
        {0x128D, {1}},                                          // last mixer's BMO on
        {cUIAutoMicMixerManager::kChairThreshold, {0x80, 0x50}}, // 5 times 16, top bit flipped
        {cUIAutoMicMixerManager::kMeterSource, {2}},
        {0x1001 + 127, {0x80, 0x00}},                           // a meter at 0 dB
    };
    for (const auto& expected : defaults) {
        mDriver.ClearReceived();
        AddListener(mSystem, *mClient, expected.mMethod, mDriver, expected.mMethod, true);
        const auto answers = mDriver.ReceivedWithMethod(expected.mMethod);
        ASSERT_EQ(answers.size(), 1u) << std::hex << expected.mMethod;
        EXPECT_EQ(PayloadOf(answers[0]), expected.mPayload) << std::hex << expected.mMethod;
    }
}

TEST_F(UIAutoMicMixerManagerTest, ForwardsOnlyTheMetersThatChanged)
{
    Listen(0x1001 + 5);
    Listen(0x1001 + 6);
    // The packed block comes from the rack's mixer, which the client follows.
    const cRecordingNetObject rack("Rack Auto Mic Mixer", 1);
    LinkAsSource(*mClient, rack, cUIAutoMicMixerManager::kPackedMeters);
    std::vector<UWORD> meters(cUIAutoMicMixerManager::kNumberOfInputs, 0);
    meters[5] = UWORD(SWORD(-600));
    PostToObject(mSystem, *mClient, cUIAutoMicMixerManager::kPackedMeters, Words(meters), rack.GetHandle());
    const auto first = ParameterMessages(mDriver);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].mMethod, 0x1001 + 5);
    EXPECT_EQ(PayloadOf(first[0]), Words({UWORD(0x8000 - 600)}));
    PostToObject(mSystem, *mClient, cUIAutoMicMixerManager::kPackedMeters, Words(meters), rack.GetHandle());
    EXPECT_EQ(ParameterMessages(mDriver).size(), 1u);
}

TEST_F(UIAutoMicMixerManagerTest, TellsWhetherANewNumberOfMixersDropsAssignedInputs)
{
    mClient->SetAMMInput(cUIAutoMicMixerManager::AMM_1, 40, {CST_INPUT, 9});
    EXPECT_TRUE(mClient->NumberOfAMMsWillUnassignInputs(2));
    EXPECT_FALSE(mClient->NumberOfAMMsWillUnassignInputs(1));
    EXPECT_TRUE(mClient->NumberOfAMMsWillUnassignInputs(3));
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid number of AMMs: 3"), 1);

    mClient->SetNumberOfAMMs(4);
    mClient->PerformInputToAMMAssignTasks({{cUIAutoMicMixerManager::AMM_1, 40, {}},
                                           {cUIAutoMicMixerManager::AMM_1, 3, {CST_INPUT, 1}},
                                           {cUIAutoMicMixerManager::AMM_2, 15, {CST_INPUT, 2}}});
    EXPECT_FALSE(mClient->NumberOfAMMsWillUnassignInputs(2));
    mClient->SetAMMInput(cUIAutoMicMixerManager::AMM_3, 0, {CST_INPUT, 3});
    EXPECT_TRUE(mClient->NumberOfAMMsWillUnassignInputs(2));
}

TEST_F(UIAutoMicMixerManagerTest, TakesTheRacksAssignmentsInTheLayoutItHolds)
{
    QSignalSpy changed(mClient.get(), &cUIAutoMicMixerManager::AMMInputsChanged);
    Send(cUIAutoMicMixerManager::kNumberOfAMMs, {2});
    Send(cUIAutoMicMixerManager::kAssignments, Words(Slots({{0, 4}, {33, 127}})));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mClient->GetChannelStripKeyFromAMMChannel(cUIAutoMicMixerManager::AMM_2, 1),
              (sChannelStripKey{CST_INPUT, 127}));
    EXPECT_EQ(mClient->GetAMMNumberFromChannelStrip({CST_INPUT, 127}), cUIAutoMicMixerManager::AMM_2);
    EXPECT_EQ(mClient->GetAMMNumberFromIndex(64), cUIAutoMicMixerManager::AMM_NONE);

    Send(cUIAutoMicMixerManager::kAssignments, Words(Slots({})));
    for (UBYTE slot = 0; slot < cUIAutoMicMixerManager::kNumberOfSlots; ++slot)
        ASSERT_EQ(mClient->GetChannelStripKeyFromIndex(slot), sChannelStripKey()) << int(slot);
}

TEST_F(UIAutoMicMixerManagerTest, SendsANewCountBeforeTheAssignmentsLaidOutForIt)
{
    Listen(cUIAutoMicMixerManager::kNumberOfAMMs);
    Listen(cUIAutoMicMixerManager::kAssignments);
    mClient->SetNumberOfAMMs(2);
    mClient->SetAMMInput(cUIAutoMicMixerManager::AMM_2, 3, {CST_INPUT, 7});
    Tick();
    const auto sent = ParameterMessages(mDriver);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, cUIAutoMicMixerManager::kNumberOfAMMs);
    EXPECT_EQ(PayloadOf(sent[0]), std::vector<UBYTE>{2});
    EXPECT_EQ(sent[1].mMethod, cUIAutoMicMixerManager::kAssignments);
    EXPECT_EQ(PayloadOf(sent[1]), Words(Slots({{35, 7}})));

    // Nothing is left to send, and an unchanged count marks nothing.
    mClient->SetNumberOfAMMs(2);
    Tick();
    EXPECT_EQ(ParameterMessages(mDriver).size(), 2u);
}

TEST_F(UIAutoMicMixerManagerTest, PassesParameterChangesOnWithoutEchoingTheSender)
{
    cRecordingNetObject otherDriver{"AMM Other Driver", 0x316};
    Listen(0x1105);
    AddListener(mSystem, *mClient, 0x1105, otherDriver, 0x1105, false);
    PostToObject(mSystem, *mClient, 0x1105, {6}, mDriver.GetHandle());
    EXPECT_TRUE(mDriver.ReceivedWithMethod(0x1105).empty());
    ASSERT_EQ(otherDriver.ReceivedWithMethod(0x1105).size(), 1u);
    EXPECT_EQ(otherDriver.Value(0x105), 6);
}

TEST_F(UIAutoMicMixerManagerTest, RefusesBadMessagesWhole)
{
    mClient->SetAMMInput(cUIAutoMicMixerManager::AMM_1, 2, {CST_INPUT, 5});
    Listen(0x1103);
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } refused[] = {
        {cUIAutoMicMixerManager::kAssignments, std::vector<UBYTE>(127, 0xFF)},
        {cUIAutoMicMixerManager::kAssignments, Words(Slots({{10, 128}}))},
        {cUIAutoMicMixerManager::kNumberOfAMMs, {0}},
        {cUIAutoMicMixerManager::kNumberOfAMMs, {3}},
        {cUIAutoMicMixerManager::kNumberOfAMMs, {}},
        {cUIAutoMicMixerManager::kPackedMeters, std::vector<UBYTE>(255, 0)},
        {0x1103, {0x12}},
        {cUIAutoMicMixerManager::kMeterSource, {}},
    };
    for (const auto& message : refused)
        Send(message.mMethod, message.mPayload);
    EXPECT_EQ(mClient->GetNumberOfAMMs(), 1);
    EXPECT_EQ(mClient->GetChannelStripKeyFromIndex(2), (sChannelStripKey{CST_INPUT, 5}));
    EXPECT_EQ(mClient->GetAMMMeterSourcePoint(), eMeterType(2));
    EXPECT_TRUE(ParameterMessages(mDriver).empty());
    // A count the slots cannot be laid out by is refused from the forms as well.
    mClient->SetNumberOfAMMs(0);
    EXPECT_EQ(mClient->GetNumberOfAMMs(), 1);
}

TEST_F(UIAutoMicMixerManagerTest, FormsChangesAndTheRacksReportsMeetWithoutHarm)
{
    // The rack's assignments and the ticks arrive on the syscall thread while the forms change
    // the count and the assignments on this one; what the driver last heard is what the client
    // holds once the forms' last change has gone.
    Listen(cUIAutoMicMixerManager::kAssignments);
    mSystem.StartSyscallThread();
    cKVNetMessage tick;
    MakeTickMessage(tick);
    for (int round = 0; round < 200; ++round) {
        cKVNetMessage rack = MessageWithPayload(Words(Slots({{round % 64, UWORD(round % 128)}})));
        rack.mConnectionId = LOCAL_CONNECTION_ID;
        rack.mDestination = mClient->GetHandle();
        rack.mSource = INVALID_HANDLE;
        rack.mMethod = cUIAutoMicMixerManager::kAssignments;
        SyscallSendMessage(rack);
        mClient->SetNumberOfAMMs(round % 3 == 0 ? 4 : 2);
        mClient->SetAMMInput(cUIAutoMicMixerManager::eAMMNumber(round % 2), UBYTE(round % 16), {CST_INPUT, UBYTE(round)});
        mClient->NumberOfAMMsWillUnassignInputs(1);
        SyscallSendMessage(tick);
    }
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    // The rack's reports are not echoed to the drivers: a last change of the forms sends the table.
    mClient->SetAMMInput(cUIAutoMicMixerManager::AMM_1, 0, {CST_INPUT, 99});
    SyscallSendMessage(tick);
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();

    const auto sent = mDriver.ReceivedWithMethod(cUIAutoMicMixerManager::kAssignments);
    ASSERT_FALSE(sent.empty());
    cKVNetMessage held(cUIAutoMicMixerManager::kAssignmentsLength);
    for (UBYTE slot = 0; slot < cUIAutoMicMixerManager::kNumberOfSlots; ++slot) {
        const sChannelStripKey key = mClient->GetChannelStripKeyFromIndex(slot);
        held.SetDataBufferUWORD(key.mChannelStripType == CST_INPUT ? key.mChannelStripTypeNumber
                                                                   : cUIAutoMicMixerManager::kUnassignedSlot,
                                2 * slot);
    }
    EXPECT_EQ(PayloadOf(sent.back()), PayloadOf(held));
}

// The external device client with a recording stand-in of the rack's manager.
class UIExternalDeviceManagerTest : public ::testing::Test
{
protected:
    UIExternalDeviceManagerTest()
    {
        // The rack's receiver slots, so that the mirrors' links are made and the client's follow.
        for (int slot = 1; slot <= cUIExternalDeviceManager::kNumberOfDevices; ++slot) {
            char name[32];
            std::snprintf(name, sizeof(name), "External Device %03d", slot);
            mSlots.push_back(std::make_unique<cRecordingNetObject>(name, 72));
        }
        cMessagesPollLocker lock;
        mClient = std::make_unique<cUIExternalDeviceManager>();
    }
    ~UIExternalDeviceManagerTest() override
    {
        cMessagesPollLocker lock;
        mClient.reset();
    }
    void SetUp() override
    {
        Settle();
        mRack.ClearReceived();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    void Report(UWORD method, bool value)
    {
        PostToObject(mSystem, *mClient, method, {UBYTE(value)}, mRack.GetHandle());
        QCoreApplication::processEvents();
    }

    cKVNetTestSystem mSystem{true};
    cRecordingNetObject mRack{"External Device Manager", 9};
    std::vector<std::unique_ptr<cRecordingNetObject>> mSlots;
    std::unique_ptr<cUIExternalDeviceManager> mClient;
};

TEST_F(UIExternalDeviceManagerTest, OwnsFiftyNamedMirrors)
{
    EXPECT_EQ(mClient->GetExternalDevice(0)->objectName(), QStringLiteral("UI External Device 1"));
    EXPECT_EQ(mClient->GetExternalDevice(49)->objectName(), QStringLiteral("UI External Device 50"));
    EXPECT_EQ(mClient->GetExternalDevice(49)->GetDeviceIndex(), 49);
    EXPECT_EQ(mClient->GetExternalDevice(50), mClient->GetExternalDevice(0));
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown External Device index: 50"), 1);
}

TEST_F(UIExternalDeviceManagerTest, AnnouncesTheFlagsOnlyWhileTheSystemIsActive)
{
    QSignalSpy registered(mClient.get(), &cUIExternalDeviceManager::DevicesRegisteredUpdated);
    QSignalSpy capacity(mClient.get(), &cUIExternalDeviceManager::DeviceCapacityUpdated);
    Report(cUIExternalDeviceManager::kDevicesRegistered, true);
    ASSERT_EQ(registered.count(), 1);
    EXPECT_FALSE(registered.takeFirst().at(0).toBool());
    EXPECT_FALSE(mClient->GetDevicesRegistered());

    Report(cUIExternalDeviceManager::kDeviceCapacityExceeded, true);
    Report(cUIExternalDeviceManager::kSystemActive, true);
    ASSERT_EQ(registered.count(), 1);
    EXPECT_TRUE(registered.takeFirst().at(0).toBool());
    EXPECT_TRUE(capacity.takeLast().at(0).toBool());
    EXPECT_TRUE(mClient->GetDeviceCapacityExceeded());

    Report(cUIExternalDeviceManager::kSystemActive, false);
    EXPECT_FALSE(registered.takeFirst().at(0).toBool());
    EXPECT_FALSE(capacity.takeFirst().at(0).toBool());
    EXPECT_FALSE(mClient->GetShureSystemActive());
    // A short report changes nothing.
    PostToObject(mSystem, *mClient, cUIExternalDeviceManager::kSystemActive, {}, mRack.GetHandle());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mClient->GetShureSystemActive());
}

TEST_F(UIExternalDeviceManagerTest, FindsASourceOnTheLowerMirrorThenTheLowerChannel)
{
    const sAudioSource source{eAudioSourceType(1), 17};
    mClient->GetExternalDevice(7)->SetAudioSource(0, source);
    mClient->GetExternalDevice(3)->SetAudioSource(2, source);
    mClient->GetExternalDevice(3)->SetAudioSource(3, source);
    cUIExternalDevice* device = nullptr;
    UBYTE index = 0;
    UBYTE channel = 0;
    ASSERT_TRUE(mClient->FindExternalDevice(source, device, index, channel));
    EXPECT_EQ(device, mClient->GetExternalDevice(3));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(channel, 2);
    // Every channel holds the unassigned source, which is never found.
    EXPECT_FALSE(mClient->FindExternalDevice(sAudioSource(), device, index, channel));
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(channel, 255);
}

TEST_F(UIExternalDeviceManagerTest, PostsAnAssignmentWithTheNodeNameCutToEightCharacters)
{
    QSignalSpy changed(mClient.get(), &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged);
    mClient->PostAudioSource(QStringLiteral("ReceiverNode12"), 2, {eAudioSourceType(4), 0x0102});
    mClient->PostAudioSource(QStringLiteral("Rx"), 1, {eAudioSourceType(4), 3});
    mClient->PostSetSystemActive(true);
    Settle();
    const auto sent = mRack.ReceivedWithMethod(cUIExternalDeviceManager::kAssignAudioSource);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{'R', 'e', 'c', 'e', 'i', 'v', 'e', 'r', 0, 2, 4, 1, 2}));
    EXPECT_EQ(PayloadOf(sent[1]), (std::vector<UBYTE>{'R', 'x', 0, 0, 0, 0, 0, 0, 0, 1, 4, 0, 3}));
    ASSERT_EQ(mRack.ReceivedWithMethod(cUIExternalDeviceManager::kSetSystemActive).size(), 1u);

    mClient->GetExternalDevice(5)->SetAudioSource(1, {eAudioSourceType(4), 3});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<UBYTE>(), 5);
    EXPECT_EQ(changed.at(0).at(1).value<UBYTE>(), 1);
}

} // namespace
