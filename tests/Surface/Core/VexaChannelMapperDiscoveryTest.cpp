#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/ZerodBInput.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "tests/Surface/Core/Strips/StripSettings.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> Table(int entries, const std::vector<std::pair<int, sAudioSource>>& changes = {})
{
    std::vector<UBYTE> bytes;
    for (int i = 0; i < entries; ++i) {
        sAudioSource source;
        for (const auto& change : changes) {
            if (change.first == i)
                source = change.second;
        }
        bytes.push_back(UBYTE(source.mSourceType));
        bytes.push_back(UBYTE(source.mSourceNumber >> 8));
        bytes.push_back(UBYTE(source.mSourceNumber));
    }
    return bytes;
}

sAudioSource Source(eAudioSourceType type, UWORD number)
{
    sAudioSource source;
    source.mSourceType = type;
    source.mSourceNumber = number;
    return source;
}

// The mirror on a real bank switcher manager whose strips exist (the rack's first enquiry
// answered), with the rack's channel mapper, the preamp of the rack's eighth input and what the
// MIDI strips link to stood in.
class VexaChannelMapperDiscoveryTest : public ::testing::Test
{
protected:
    VexaChannelMapperDiscoveryTest()
    {
        cBankSwitcherManager& manager = *mSettings.Manager();
        AddListener(mSystem, manager, cBankSwitcherManager::P_HEADPHONE_SOURCE, mTouchScreen,
                    cBankSwitcherManager::P_HEADPHONE_SOURCE, false);
        manager.GetSurfaceChannels()->SetChannelMapper(&mMirror);
        manager.InitialEnquiryComplete(&mMirror);
        mSystem.DeliverAll();
        mSystem.Log().Clear();
    }

    const cStripInputChannel& Input(UBYTE channel) const
    {
        return dynamic_cast<const cStripInputChannel&>(
            *mSettings.Manager()->GetSurfaceChannels()->GetChannel(CST_INPUT, channel));
    }
    // A table as the rack's channel mapper sends it, which the mirror follows.
    void FromRack(UWORD method, const std::vector<UBYTE>& table)
    {
        PostToObject(mSystem, mMirror, method, table, mRack.GetHandle());
    }
    // How often the manager told the touch screen to take the surface's headphone source again.
    size_t HeadphoneChanges()
    {
        mSystem.DeliverAll();
        return mTouchScreen.ReceivedWithMethod(cBankSwitcherManager::P_HEADPHONE_SOURCE).size();
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mRack{"Channel Mapper", 0xA0};
    cRecordingNetObject mPreAmp{"StageBox Analogue Input, Number 08", 6};
    // What the MIDI strips of the registry link to.
    cRecordingNetObject mSafes{"Surface Scene Safe Manager", 0x100};
    cRecordingNetObject mNamesColours{"MIDI Strip Name Colour Manager", 0x40};
    cRecordingNetObject mMIDIOut{"Surface MIDI Manager", 4};
    cRecordingNetObject mMatcher{"MIDI Strip Matcher", 0x280};
    cRecordingNetObject mTouchScreen{"Touch Screen", 0x20};
    // No rack answers it: its mixer configuration is whatever a test posts to it.
    cStageBoxDiscoveryObject mRackDiscovery{"", nullptr, false, 12};
    cStripSettings mSettings{mSystem, &mRackDiscovery};
    cVexaChannelMapperDiscovery mMirror{&mRackDiscovery, nullptr, nullptr, nullptr, nullptr, mSettings.Manager()};
};

// A table is applied entry by entry and passed on whole; an equal one calls no hook; a short one
// is refused whole.
TEST_F(VexaChannelMapperDiscoveryTest, PatchTablesAreAppliedAndPassedOn)
{
    EXPECT_EQ(mRack.GetNumberOfInformListItems(0x1000), 1) << "linked both ways with the rack";
    cRecordingNetObject strips("Strips", 1);
    AddListener(mSystem, mMirror, 0x1000, strips, PARAMETER_BASE, false);
    // The stand-in rack's first values are two bytes long, and refused.
    mSystem.Log().Clear();

    FromRack(0x1000, Table(128));
    EXPECT_EQ(mPreAmp.GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(strips.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);

    FromRack(0x1000, Table(128, {{5, Source(SOURCE_LOCAL_INPUT, 7)}}));
    EXPECT_EQ(mMirror.GetInputChannelSource(5), Source(SOURCE_LOCAL_INPUT, 7));
    EXPECT_STREQ(Input(5).GetSocketText(), "R-8") << "the strips hear of the new input patch";
    EXPECT_EQ(mPreAmp.GetNumberOfInformListItems(0x1001), 1) << "input 5's preamp linked to its new source";

    std::vector<UBYTE> shortTable = Table(128, {{5, Source(SOURCE_LOCAL_INPUT, 9)}});
    shortTable.pop_back();
    FromRack(0x1000, shortTable);
    EXPECT_EQ(mMirror.GetInputChannelSource(5), Source(SOURCE_LOCAL_INPUT, 7));
    EXPECT_STREQ(Input(5).GetSocketText(), "R-8");
    EXPECT_EQ(strips.ReceivedWithMethod(PARAMETER_BASE).size(), 2u);
    EXPECT_EQ(mSystem.Log().CountErrors("patch table 0x1000 refused"), 1);

    // The high-capacity link table has 512 entries; no table has more.
    FromRack(0x108B, Table(512, {{511, Source(SOURCE_PAFL, 1)}}));
    EXPECT_EQ(mSystem.Log().CountErrors("refused"), 1);
    EXPECT_EQ(mMirror.GetIOPortOutputs(0)[0], sAudioSource());
    FromRack(0x1000, Table(513, {{5, Source(SOURCE_LOCAL_INPUT, 9)}}));
    EXPECT_EQ(mMirror.GetInputChannelSource(5), Source(SOURCE_LOCAL_INPUT, 7));
    EXPECT_EQ(strips.ReceivedWithMethod(PARAMETER_BASE).size(), 2u);
    EXPECT_EQ(mSystem.Log().CountErrors("patch table 0x1000 refused"), 2);
}

// The virtual soundcheck: range start 1 is stored as 0; an input whose virtual input is active
// has no mic pre of its own.
TEST_F(VexaChannelMapperDiscoveryTest, AnActiveVirtualInputHasNoMicPre)
{
    FromRack(0x1000, Table(128, {{0, Source(SOURCE_LOCAL_INPUT, 0)}}));
    EXPECT_TRUE(mMirror.HasChannelGotMicPre(cChannelMapperDiscovery::kInputChannel, 0));
    FromRack(0x1001, Table(128, {{0, Source(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 0)}}));
    FromRack(0x1002, {0, 1});
    FromRack(0x1003, {0, 64});
    FromRack(0x1084, {2});
    FromRack(0x1004, {1});
    EXPECT_TRUE(mMirror.VirtualInputActive(0));
    EXPECT_FALSE(mMirror.HasChannelGotMicPre(cChannelMapperDiscovery::kInputChannel, 0));
    FromRack(0x1004, {0});
    EXPECT_FALSE(mMirror.VirtualInputActive(0));
    EXPECT_TRUE(mMirror.HasChannelGotMicPre(cChannelMapperDiscovery::kInputChannel, 0));
}

// The surface's own inputs count as mic pres only through the port the surface is connected to;
// a new link to the far end hears it at once.
TEST_F(VexaChannelMapperDiscoveryTest, TheFarEndDecidesWhichSourcesAreTheSurfacesOwn)
{
    EXPECT_FALSE(mMirror.HasAudioSourceGotMicPre(Source(SOURCE_VLX_INPUT, 3)));
    mMirror.FarEndVeloxIdChanged(eVeloxConnection(2));
    EXPECT_EQ(HeadphoneChanges(), 1u);
    EXPECT_TRUE(mMirror.HasAudioSourceGotMicPre(Source(SOURCE_IO_PORT_1_INPUT, 3)));
    EXPECT_FALSE(mMirror.HasAudioSourceGotMicPre(Source(SOURCE_IO_PORT_1_INPUT, 9)));
    EXPECT_FALSE(mMirror.HasAudioSourceGotMicPre(Source(SOURCE_VLX_INPUT, 3)));
    cRecordingNetObject page("Far End Page", 2);
    AddListener(mSystem, mMirror, 0x109D, page, PARAMETER_BASE, true);
    AddListener(mSystem, mMirror, 0x1000, page, PARAMETER_BASE + 1, true);
    ASSERT_EQ(page.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(page.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{2});
    EXPECT_TRUE(page.ReceivedWithMethod(PARAMETER_BASE + 1).empty());
}

// A source newly patched to an insert return has its mic pre set to the zero-dB values once; a
// number that is no input of the surface changes nothing.
TEST_F(VexaChannelMapperDiscoveryTest, InsertReturnsResetTheirMicPreToZerodB)
{
    cRecordingNetObject expanderInput("Surface QSnake Analogue Input, Number 01", 6);
    mSystem.DeliverAll();
    FromRack(0x1086, Table(128, {{0, Source(SOURCE_VLX_INPUT, 9)}}));
    EXPECT_TRUE(expanderInput.Received().empty());
    FromRack(0x1086, Table(128, {{0, Source(SOURCE_VLX_INPUT, 12)}, {1, Source(SOURCE_VLX_INPUT, 9)}}));
    EXPECT_EQ(expanderInput.Value(1), 0x9400);
    EXPECT_EQ(expanderInput.Value(3), 0);
    EXPECT_EQ(expanderInput.Value(4), 1);
    const cNetObject* zerodB = gRegistryRouter->FindObjectByName(cVexaChannelMapperDiscovery::kZerodBInputName);
    ASSERT_NE(zerodB, nullptr);
    EXPECT_EQ(zerodB->GetNumberOfInformListItems(0x1000), 0) << "no link is left behind";
}

// A mix insert return resets the mic pre of its source only while its mix exists; a stereo mix
// resets both sides, the right one numbered one above the left.
TEST_F(VexaChannelMapperDiscoveryTest, AStereoMixInsertReturnResetsBothSides)
{
    std::vector<std::unique_ptr<cRecordingNetObject>> inputs;
    for (int n = 1; n <= 8; ++n)
        inputs.push_back(std::make_unique<cRecordingNetObject>(
            ("Surface Analogue Input, Number 0" + std::to_string(n)).c_str(), 6));
    mSystem.DeliverAll();
    auto reset = [&inputs] {
        std::string which;
        for (const auto& input : inputs)
            which += input->Value(1) == 0x9400 ? '1' : '0';
        return which;
    };
    const UWORD monoGroups = 0x108F;
    const UWORD stereoGroups = 0x1090;
    FromRack(stereoGroups, Table(32, {{0, Source(SOURCE_VLX_INPUT, 5)}}));
    EXPECT_EQ(reset(), "00000000") << "no stereo group exists yet";

    sMixerConfigurationSettings settings{};
    settings.mNumberOfMonoGroups = 1;
    settings.mNumberOfStereoGroups = 1;
    cKVNetMessage packed(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
    settings.PackKVNetMessage(packed, 0);
    PostToObject(mSystem, mRackDiscovery, cStageBoxDiscoveryObjectBase::kMixerConfiguration,
                 std::vector<UBYTE>(packed.GetDataBufferPointer(), packed.GetDataBufferPointer() + packed.GetLength()));
    mMirror.NewMixerConfiguration();

    FromRack(monoGroups, Table(64, {{0, Source(SOURCE_VLX_INPUT, 2)}}));
    EXPECT_EQ(reset(), "00100000");
    FromRack(stereoGroups, Table(32, {{0, Source(SOURCE_VLX_INPUT, 4)}}));
    EXPECT_EQ(reset(), "00101100");
}

} // namespace
