#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"
#include "tests/support/KVNetTestSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The copy, paste and reset objects on the rack's discovery and the surface's channel-mapper
// mirror of a strip's world, with an expander of analogue input cards behind every rack port and
// on the rack's own link.
class CopyPasteResetTest : public StripRackFixture
{
protected:
    CopyPasteResetTest()
    {
        for (cQSnakeStatusManager* status : {&mRackStatus, &mRackPort2}) {
            for (UBYTE device = 0; device < cQSnakeStatusManager::kNumberOfDevices; ++device) {
                status->SetDeviceConnected(device, true);
                for (UBYTE slot = 0; slot < cQSnakeStatusManager::kNumberOfSlots; ++slot)
                    status->SetCard(device, slot, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
            }
        }
        cCopyPasteResetHelpers::Instance()->SetHelpers(&mMirror, nullptr, nullptr, &mRackStatus,
                                                       nullptr, mRackPorts);
        mSystem.DeliverAll();
        for (UWORD method : {cCopyPasteResetManager::kCompleteParameter, cCopyPasteResetManager::kStatusParameter})
            AddListener(mSystem, mManager, method, mClient, method, false);
    }
    ~CopyPasteResetTest() override { cCopyPasteResetHelpers::DeleteInstance(); }

    static std::string Name(eCopyPasteResetDataType type, eChannelStripType strip, UBYTE number, bool right = false)
    {
        char name[cCopyPasteResetHelpers::kNameLength] = "untouched";
        if (!cCopyPasteResetHelpers::Instance()->GetDataNetObjectName(type, {strip, number}, right, name))
            return std::string("failed: ") + name;
        return name;
    }
    void Request(UWORD method, eCopyPasteResetTarget target, eChannelStripType type, UBYTE number)
    {
        PostToObject(mSystem, mManager, method, {UBYTE(target), UBYTE(type), number});
    }
    std::vector<std::vector<UBYTE>> Heard(UWORD method) const
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mClient.ReceivedWithMethod(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    cQSnakeStatusManager mRackStatus{QSNAKE_LOCATION_RACK};
    cQSnakeStatusManager mRackPort2{QSNAKE_LOCATION_IO_PORT_2};
    const cQSnakeStatusManager* mRackPorts[3] = {nullptr, &mRackPort2, nullptr};
    cCopyPasteResetManager mManager;
    cRecordingNetObject mClient{"Copy Paste Reset Client", 0x10};
};

using tStatus = std::vector<UBYTE>;

// An object of a block: answers a status request with its record and keeps what it is sent.
class cBlockObject : public cNetObject
{
public:
    cBlockObject(const char* name, std::vector<UBYTE> status)
        : cNetObject(name, 0x10, false, false)
        , mStatus(std::move(status))
    {
    }
    ~cBlockObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE) {
            ++mReads;
            mMessage.SetLength(UWORD(mStatus.size()));
            mMessage.SetDataBufferBytes(mStatus.data(), int(mStatus.size()), 0);
            ReplyOK(message);
            return;
        }
        mReceived.emplace_back(message.mMethod, PayloadOf(message));
    }

    std::vector<UBYTE> mStatus;
    int mReads = 0;
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> mReceived;
};

TEST_F(CopyPasteResetTest, EveryDataTypeNamesTheObjectThatHoldsIt)
{
    struct sCase
    {
        eCopyPasteResetDataType mType;
        eChannelStripType mStrip;
        UBYTE mNumber;
        bool mRight;
        const char* mName;
    };
    const sCase cases[] = {
        {PEQ_DATA, CST_MONO_GROUP, 0, false, "Parametric EQ, Mono Group Channel 01 "},
        {PEQ_DATA, CST_STEREO_GROUP, 1, true, "Parametric EQ, Stereo Group Channel 02 Right"},
        {PEQ_DATA, CST_MAIN, 0, false, "Parametric EQ, Main Channel 01 Left"},
        {DIGITAL_ATTENUATOR_DATA, CST_INPUT, 4, true, "Digital Attenuator Input Channel 06"},
        {DIGITAL_ATTENUATOR_DATA, CST_MONO_FX_SEND, 2, false, "Digital Attenuator, Mono FX Channel 03 "},
        // The mono auxes follow four mono groups, two stereo groups and four mono FX sends.
        {PEQ_LF_GAIN_DATA, CST_MONO_AUX, 0, false, "Parametric EQ, Mix Channel 13 - Intermediate"},
        {GATE_SC_DATA, CST_INPUT, 9, false, "SCF Gate, Input Channel 10"},
        {DELAY_DATA, CST_MONO_MATRIX, 1, false, "Mix Delay, Mono Matrix Channel 02 "},
        {FX_UNIT_PEQ_DATA, CST_FX_RETURN, 0, true, "Parametric EQ, FX Return Right 01"},
        {MIDI_STRIP_DATA, CST_MIDI_STRIP, 31, false, "Surface Strip, MIDI 32"},
        {MIX_ASSIGNMENTS_DATA, CST_DCA, 3, false, "Mix Assignments Copy Paste Reset Manager"},
        {AMM_DATA, CST_INPUT, 3, false, "AutoMicMixer"},
        {GEQ_DATA, CST_INPUT, 0, false, "failed: "},
        {STEREO_IMAGE_DATA, CST_MONO_GROUP, 0, false, "failed: "},
        {MIDI_STRIP_DATA, CST_INPUT, 0, false, "failed: "},
        {NO_DATA_TYPE, CST_INPUT, 0, false, "failed: untouched"},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mName);
        EXPECT_EQ(Name(test.mType, test.mStrip, test.mNumber, test.mRight), test.mName);
    }
    EXPECT_EQ(mSystem.Log().CountErrors("No GEQ for channel type 1"), 1);
}

// The names of single blocks, asked one block at a time.
TEST_F(CopyPasteResetTest, EachBlockIsNamedByItsOwnQuestionToo)
{
    const cCopyPasteResetHelpers& helpers = *cCopyPasteResetHelpers::Instance();
    char name[cCopyPasteResetHelpers::kNameLength];
    ASSERT_TRUE(helpers.GetDigitalAttenuatorNetObjectName({CST_INPUT, 4}, true, name));
    EXPECT_STREQ(name, "Digital Attenuator Input Channel 06");
    ASSERT_TRUE(helpers.GetPEQIntermediateNetObjectName({CST_MONO_AUX, 0}, name));
    EXPECT_STREQ(name, "Parametric EQ, Mix Channel 13 - Intermediate");
    ASSERT_TRUE(helpers.GetDirectOutNetObjectName({CST_INPUT, 0}, true, name));
    EXPECT_STREQ(name, "Direct Output, Input Channel 01") << "the side is ignored";
    ASSERT_TRUE(helpers.GetAutoMicMixerNetObjectName(name));
    EXPECT_STREQ(name, "AutoMicMixer");
    EXPECT_FALSE(helpers.GetGEQNetObjectName({CST_INPUT, 0}, false, name));
    EXPECT_STREQ(name, "");
}

TEST_F(CopyPasteResetTest, PreampsAreNamedByTheChannelsSource)
{
    cCopyPasteResetHelpers& helpers = *cCopyPasteResetHelpers::Instance();
    char name[cCopyPasteResetHelpers::kNameLength];
    ASSERT_TRUE(helpers.GetPreampNetObjectNameFromAudioSource(Source(SOURCE_QSNAKE_2_INPUT, 0), name));
    EXPECT_STREQ(name, "StageBox QSnake Analogue Input, Number 33");
    ASSERT_TRUE(helpers.GetPreampNetObjectNameFromAudioSource(Source(SOURCE_IO_PORT_2_INPUT, 4), name));
    EXPECT_STREQ(name, "StageBox Port B QSnake Analogue Input, Slot 2 Number 05");
    EXPECT_FALSE(helpers.GetPreampNetObjectNameFromAudioSource(Source(SOURCE_LOCAL_INPUT, 64), name));
    EXPECT_FALSE(helpers.GetPreampNetObjectNameFromAudioSource(Source(SOURCE_IO_PORT_1_INPUT, 0), name))
        << "no card behind port 1";

    SetStereoPairs({1});
    PatchInputs({{2, Source(SOURCE_IO_PORT_2_INPUT, 6)}});
    EXPECT_EQ(Name(PREAMP_DATA, CST_INPUT, 2, true), "StageBox Port B QSnake Analogue Input, Slot 2 Number 08");
    EXPECT_EQ(Name(PREAMP_DATA, CST_INPUT, 5), "failed: ") << "unpatched";
    EXPECT_TRUE(helpers.ChannelIsStereo({CST_INPUT, 3}));
    EXPECT_TRUE(helpers.ChannelExists({CST_FX_RETURN, 20}));
    EXPECT_FALSE(helpers.ChannelExists({CST_MIDI_STRIP, 32}));
    EXPECT_FALSE(helpers.ChannelExists({CST_MONO_GROUP, 4})) << "four mono groups";
    EXPECT_STREQ(cCopyPasteResetHelpers::GetMixTypeName(CST_UNUSED), "");
}

TEST_F(CopyPasteResetTest, APasteNeedsACopyOfTheSameConfiguration)
{
    cBlockObject gate("Gate, Input Channel 01", {1, 7, 7});
    cBlockObject sideChain("SCF Gate, Input Channel 01", {1, 9});
    mSystem.DeliverAll();
    Request(cCopyPasteResetManager::kPasteParameter, GATE_TARGET, CST_INPUT, 1);
    EXPECT_EQ(Heard(cCopyPasteResetManager::kStatusParameter), (std::vector<tStatus>{{PASTE_FAILED_STATUS}}));

    Request(cCopyPasteResetManager::kCopyParameter, GATE_TARGET, CST_INPUT, 0);
    SetMixer(Mixer(2, 2, 4, 2, 6, 3, 2, 1));
    mManager.NewMixerConfiguration();
    Request(cCopyPasteResetManager::kPasteParameter, GATE_TARGET, CST_INPUT, 1);
    EXPECT_EQ(Heard(cCopyPasteResetManager::kStatusParameter).size(), 2u);
    EXPECT_EQ(Heard(cCopyPasteResetManager::kCompleteParameter), (std::vector<tStatus>{{1, GATE_TARGET, 1, 0}}));
}

TEST_F(CopyPasteResetTest, ARefusedTargetAndABandGainAreReportedByTask)
{
    cRecordingNetObject intermediate("Parametric EQ, Input Channel 01 - Intermediate", 0x10);
    mSystem.DeliverAll();
    Request(cCopyPasteResetManager::kCopyParameter, CHANNEL_PEQ_LF_GAIN_TARGET, CST_INPUT, 0);
    Request(cCopyPasteResetManager::kPasteParameter, CHANNEL_TARGET, CST_DCA, 0);
    Request(cCopyPasteResetManager::kResetParameter, GATE_TARGET, CST_MONO_FX_SEND, 0);
    Request(cCopyPasteResetManager::kCopyParameter, MIX_ASSIGNMENTS_TARGET, CST_MAIN, 0);
    EXPECT_EQ(Heard(cCopyPasteResetManager::kStatusParameter),
              (std::vector<tStatus>{{COPY_FAILED_STATUS}, {PASTE_FAILED_STATUS}, {RESET_FAILED_STATUS},
                                    {COPY_FAILED_STATUS}}));

    Request(cCopyPasteResetManager::kResetParameter, CHANNEL_PEQ_HM_GAIN_TARGET, CST_INPUT, 0);
    ASSERT_EQ(intermediate.ReceivedWithMethod(0x100C).size(), 1u);
    EXPECT_EQ(intermediate.Value(0xC), 0x8000);
    EXPECT_EQ(Heard(cCopyPasteResetManager::kCompleteParameter),
              (std::vector<tStatus>{{RESET_TASK, CHANNEL_PEQ_HM_GAIN_TARGET, 1, 0}}));

    Request(cCopyPasteResetManager::kCopyParameter, GATE_TARGET, CST_INPUT, 200);
    EXPECT_EQ(mSystem.Log().CountErrors("Requested channel does not exist. Type: 1 Number: 200"), 1);
}

TEST_F(CopyPasteResetTest, AStereoPairIsCopiedFromItsLeftChannelAndPastedOnBothSides)
{
    SetStereoPairs({0, 2});
    PatchInputs({{0, Source(SOURCE_IO_PORT_2_INPUT, 0)}, {4, Source(SOURCE_IO_PORT_2_INPUT, 10)}});
    cBlockObject preampLeft("StageBox Port B QSnake Analogue Input, Slot 2 Number 01", {3, 0x20, 0x40});
    cBlockObject preampRight("StageBox Port B QSnake Analogue Input, Slot 2 Number 02", {3, 0x21, 0x41});
    cBlockObject targetLeft("StageBox Port B QSnake Analogue Input, Slot 2 Number 11", {3, 0, 0});
    cBlockObject targetRight("StageBox Port B QSnake Analogue Input, Slot 2 Number 12", {3, 0, 0});
    mSystem.DeliverAll();

    Request(cCopyPasteResetManager::kCopyParameter, PREAMP_TARGET, CST_INPUT, 1);
    EXPECT_EQ(preampLeft.mReads, 1);
    EXPECT_EQ(preampRight.mReads, 0) << "a copy reads the left side only";
    Request(cCopyPasteResetManager::kPasteParameter, CHANNEL_TARGET, CST_INPUT, 4);
    for (cBlockObject* target : {&targetLeft, &targetRight}) {
        const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {
            {cCopyPasteResetManager::kPreampSetStatusCommand, {3, 0x20, 0x40}}};
        EXPECT_EQ(target->mReceived, expected) << "the preamp alone, with the command that reports its gain";
    }
    EXPECT_EQ(Heard(cCopyPasteResetManager::kCompleteParameter),
              (std::vector<tStatus>{{COPY_TASK, PREAMP_TARGET, 1, 0}, {PASTE_TASK, CHANNEL_TARGET, 1, 4}}));
}

TEST_F(CopyPasteResetTest, ASilentObjectLeavesItsSlotEmptyAndThePasteGoesOn)
{
    cBlockObject gate("Gate, Input Channel 01", {1, 7, 7});
    cBlockObject target("Gate, Input Channel 03", {1, 0});
    cBlockObject targetSideChain("SCF Gate, Input Channel 03", {1, 0});
    mSystem.DeliverAll();
    mSystem.Tick();
    ASSERT_TRUE(mManager.IsRestingFromTicks()) << "no answer awaited, no ticks";
    // The rack's trim stand-in never answers; no "SCF Gate, Input Channel 01" exists.
    Request(cCopyPasteResetManager::kCopyParameter, CHANNEL_TARGET, CST_INPUT, 0);
    EXPECT_EQ(mManager.GetState(), cCopyPasteResetManager::STATE_WAITING_FOR_STATUS);
    mSystem.Tick(cCopyPasteResetManager::kStatusReplyTimeoutTicks);
    EXPECT_EQ(mSystem.Log().CountErrors("Failed to find object for get status: Digital Attenuator Input Channel 01"), 1);
    EXPECT_EQ(gate.mReads, 1);
    Request(cCopyPasteResetManager::kPasteParameter, GATE_TARGET, CST_INPUT, 2);
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {{M_ALL_SET_CURRENT_STORE, {1, 7, 7}}};
    EXPECT_EQ(target.mReceived, expected);
    EXPECT_TRUE(targetSideChain.mReceived.empty());
    EXPECT_GE(mSystem.Log().CountErrors("Failed to find object: SCF Gate, Input Channel 01"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Trying to set status with no data for 8"), 1);
    EXPECT_EQ(Heard(cCopyPasteResetManager::kCompleteParameter).size(), 2u);
    mSystem.Tick();
    EXPECT_TRUE(mManager.IsRestingFromTicks());
}

TEST_F(CopyPasteResetTest, ARequestArrivingWhileOneWaitsRunsBehindIt)
{
    cBlockObject gate("Gate, Input Channel 01", {1, 7, 7});
    mSystem.DeliverAll();
    // The rack's trim stand-in never answers: the whole channel's copy waits on its first read.
    Request(cCopyPasteResetManager::kCopyParameter, CHANNEL_TARGET, CST_INPUT, 0);
    ASSERT_EQ(mManager.GetState(), cCopyPasteResetManager::STATE_WAITING_FOR_STATUS);
    Request(cCopyPasteResetManager::kResetParameter, GATE_TARGET, CST_INPUT, 0);
    EXPECT_TRUE(gate.mReceived.empty());
    EXPECT_EQ(gate.mReads, 0);

    mSystem.Tick(cCopyPasteResetManager::kStatusReplyTimeoutTicks);
    EXPECT_EQ(gate.mReads, 1) << "the copy's read comes first";
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {{M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}}};
    EXPECT_EQ(gate.mReceived, expected);
    EXPECT_EQ(Heard(cCopyPasteResetManager::kCompleteParameter),
              (std::vector<tStatus>{{COPY_TASK, CHANNEL_TARGET, 1, 0}, {RESET_TASK, GATE_TARGET, 1, 0}}));
    EXPECT_EQ(mManager.GetState(), cCopyPasteResetManager::STATE_IDLE);
}

TEST_F(CopyPasteResetTest, AnAnswerToADroppedCommandIsNotTakenForANewOne)
{
    cBlockObject gate("Gate, Input Channel 01", {1, 1});
    cBlockObject other("Gate, Input Channel 02", {1, 2});
    mSystem.DeliverAll();
    // The seek goes out, then the configuration changes before its answer is delivered.
    PostToObject(mSystem, mManager, cCopyPasteResetManager::kCopyParameter, {GATE_TARGET, CST_INPUT, 0});
    ASSERT_EQ(mManager.GetState(), cCopyPasteResetManager::STATE_IDLE) << "everything was delivered";

    cKVNetMessage copy(3);
    copy.mConnectionId = LOCAL_CONNECTION_ID;
    copy.mDestination = mManager.GetHandle();
    copy.mSource = INVALID_HANDLE;
    copy.mMethod = cCopyPasteResetManager::kCopyParameter;
    copy.SetDataBufferUBYTE(GATE_TARGET, 0);
    copy.SetDataBufferUBYTE(CST_INPUT, 1);
    copy.SetDataBufferUBYTE(1, 2);
    // Deliver only the request: the seek is outstanding when the configuration changes.
    SyscallSendMessage(copy);
    mSystem.DeliverAll(1);
    ASSERT_EQ(mManager.GetState(), cCopyPasteResetManager::STATE_SEEKING_GET_STATUS);
    mManager.NewInputConfiguration();
    copy.SetDataBufferUBYTE(0, 2);
    SyscallSendMessage(copy);
    mSystem.DeliverAll();
    EXPECT_EQ(other.mReads, 0) << "the dropped seek's answer went nowhere";
    EXPECT_EQ(gate.mReads, 2);
    Request(cCopyPasteResetManager::kPasteParameter, GATE_TARGET, CST_INPUT, 1);
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {{M_ALL_SET_CURRENT_STORE, {1, 1}}};
    EXPECT_EQ(other.mReceived, expected) << "the clipboard holds input 1's gate";
    EXPECT_EQ(mManager.GetState(), cCopyPasteResetManager::STATE_IDLE);
}

// The channels are those of the rack the discovery holds now: a new connection's configuration
// counts at once, without the helpers being set again.
TEST(CopyPasteResetHelpersTest, TheChannelsFollowTheDiscoverysCurrentRack)
{
    cKVNetTestSystem system;
    auto connect = [](UBYTE monoGroups, UBYTE stereoGroups) {
        cDiscovery::Instance()->Connect("", nullptr, false);
        sMixerConfigurationSettings mixer{};
        mixer.mNumberOfMonoGroups = monoGroups;
        mixer.mNumberOfStereoGroups = stereoGroups;
        cKVNetMessage message(12);
        mixer.PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    };
    cCopyPasteResetHelpers& helpers = *cCopyPasteResetHelpers::Instance();
    helpers.SetHelpers(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(helpers.ChannelExists({CST_MONO_GROUP, 0})) << "no rack before the first connection";
    connect(4, 2);
    EXPECT_TRUE(helpers.ChannelExists({CST_MONO_GROUP, 3}));
    EXPECT_TRUE(helpers.ChannelIsStereo({CST_STEREO_GROUP, 1}));
    connect(1, 0);
    EXPECT_TRUE(helpers.ChannelExists({CST_MONO_GROUP, 0}));
    EXPECT_FALSE(helpers.ChannelExists({CST_MONO_GROUP, 3}));
    EXPECT_FALSE(helpers.ChannelExists({CST_STEREO_GROUP, 1}));
    cCopyPasteResetHelpers::DeleteInstance();
    cDiscovery::DeleteInstance();
}

// The surface's own inputs 0 to 7 have a preamp as far as the surface hardware the helpers were
// given has analogue inputs: none without it.
TEST(CopyPasteResetHelpersTest, TheSurfacesInputsHaveAPreampAsFarAsItsHardwareHasThem)
{
    struct sLayout : cSurfaceHardwareDiscoveryBase
    {
        explicit sLayout(eUnitType type) { SetUnitType(type); }
    };
    const sLayout varo(UNIT_TYPE_VARO_A);
    const sLayout nimo(UNIT_TYPE_NIMO_A);
    const struct
    {
        const char* mName;
        const cSurfaceHardwareDiscoveryBase* mHardware;
        std::vector<UWORD> mInputsWithPreamp;
    } cases[] = {
        {"no hardware", nullptr, {}},
        {"a full surface", &varo, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"a compact surface", &nimo, {0, 1, 2, 3, 4, 5}},
    };
    cCopyPasteResetHelpers& helpers = *cCopyPasteResetHelpers::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        helpers.SetHelpers(nullptr, c.mHardware, nullptr, nullptr, nullptr, nullptr);
        std::vector<UWORD> inputs;
        for (UWORD number = 0; number < 12; ++number) {
            if (helpers.AudioSourceHasPreamp({SOURCE_VLX_INPUT, number}))
                inputs.push_back(number);
        }
        EXPECT_EQ(inputs, c.mInputsWithPreamp);
    }
    cCopyPasteResetHelpers::DeleteInstance();
}

} // namespace
