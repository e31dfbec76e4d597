#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripMIDIController.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> NumbersOf(const cSurfaceChannels& channels, eChannelStripType type, int count)
{
    std::vector<int> numbers;
    for (int number = 0; number < count; ++number) {
        if (channels.GetChannel(type, UBYTE(number)) != nullptr)
            numbers.push_back(number);
    }
    return numbers;
}

TEST(SurfaceChannelsTest, StereoPairsAndStereoMainsAreOneStripEach)
{
    sInputConfigurationSettings inputs;
    for (UBYTE& pair : inputs.mIsStereo)
        pair = 1;
    sMixerConfigurationSettings mixer = SurfaceModelMixerConfiguration();
    mixer.mMainMixMode = MAIN_MIX_MODE_5_1;
    cSurfaceModel model(UNIT_TYPE_VARO_A, mixer, inputs);
    const std::vector<int> inputStrips = NumbersOf(model.Channels(), CST_INPUT, 128);
    ASSERT_EQ(inputStrips.size(), 64u);
    EXPECT_EQ(inputStrips.front(), 0);
    EXPECT_EQ(inputStrips.back(), 126);
    EXPECT_EQ(model.Channels().GetChannel(CST_INPUT, 1), nullptr);
    EXPECT_EQ(NumbersOf(model.Channels(), CST_MAIN, 6), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(NumbersOf(model.Channels(), CST_MIDI_STRIP, 40).size(), 32u);
    EXPECT_STREQ(model.Channels().GetChannel(CST_MIDI_STRIP, 31)->GetName(), "Surface Strip, MIDI 32");

    // The FX returns of the four mono and two stereo FX sends.
    for (UBYTE fx = 0; fx < 7; ++fx) {
        const cChannelStripControl* send = model.Channels().GetFXSendChannelForFXReturn(fx);
        const sChannelStripKey expected = fx < 4   ? sChannelStripKey{CST_MONO_FX_SEND, fx}
                                          : fx < 6 ? sChannelStripKey{CST_STEREO_FX_SEND, UBYTE(fx - 4)}
                                                   : sChannelStripKey{};
        EXPECT_EQ(send != nullptr ? send->GetStripConfig().mChannelStripType : CST_NONE, expected.mChannelStripType);
        if (send != nullptr) {
            EXPECT_EQ(send->GetNumber(), expected.mChannelStripTypeNumber);
        }
    }
}

// Each kind of strip is found by its type and number within its kind's range; past the range, and
// for type 9, there is none; the monitors answer any number.
TEST(SurfaceChannelsTest, EachTypeFindsItsStripsWithinItsRange)
{
    sMixerConfigurationSettings mixer = SurfaceModelMixerConfiguration();
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfStereoMatrices = 1;
    cSurfaceModel model(UNIT_TYPE_VARO_A, mixer, sInputConfigurationSettings());
    const cSurfaceChannels& channels = model.Channels();
    const struct
    {
        eChannelStripType mType;
        UBYTE mNumber;
        bool mFound;
    } cases[] = {
        {CST_INPUT, 127, true},       {CST_FX_RETURN, 15, true},     {CST_FX_RETURN, 16, false},
        {CST_DCA, 23, true},          {CST_DCA, 24, false},          {CST_MONO_GROUP, 0, true},
        {CST_MONO_GROUP, 64, false},  {CST_STEREO_AUX, 32, false},   {CST_MAIN, 0, true},
        {CST_MAIN, 6, false},         {CST_MONO_MATRIX, 1, true},    {CST_STEREO_MATRIX, 0, true},
        {CST_STEREO_MATRIX, 32, false}, {CST_MONO_WEDGE, 200, true}, {CST_STEREO_IEM, 3, true},
        {CST_UNUSED, 0, false},       {CST_MIDI_STRIP, 32, false},
    };
    for (const auto& c : cases) {
        const cChannelStripControl* strip = channels.GetChannel(c.mType, c.mNumber);
        ASSERT_EQ(strip != nullptr, c.mFound) << c.mType << " " << int(c.mNumber);
        if (strip == nullptr)
            continue;
        EXPECT_EQ(strip->GetStripConfig().mChannelStripType, c.mType) << int(c.mNumber);
        if (c.mType != CST_MONO_WEDGE && c.mType != CST_STEREO_IEM) {
            EXPECT_EQ(strip->GetNumber(), c.mNumber) << c.mType;
        }
    }
    EXPECT_NE(channels.GetChannel(CST_NONE, 9), nullptr) << "the unused strip";
}

TEST(SurfaceChannelsTest, APAFLChangeDuringAShowRecallWaitsForTheNewStrips)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cSurfaceChannels& channels = model.Channels();
    cStripMIDIController* midi = dynamic_cast<cStripMIDIController*>(channels.GetChannel(CST_MIDI_STRIP, 0));
    channels.NewMixerConfiguration(true);
    channels.PAFLNumberChanged(3);
    model.Deliver();
    EXPECT_EQ(channels.GetChannel(CST_INPUT, 0), nullptr) << "the strips wait for the input configuration";
    EXPECT_EQ(channels.GetPAFLNumber(), 3);
    EXPECT_EQ(channels.GetChannel(CST_MIDI_STRIP, 0), midi) << "the MIDI strips stay";

    channels.NewInputConfiguration();
    model.Deliver();
    ASSERT_NE(channels.GetChannel(CST_INPUT, 5), nullptr);
    EXPECT_EQ(model.Rack("Input Mixer").GetNumberOfInformListItems(UWORD(0x3500 + 10 * 5 + 3)), 1);
    EXPECT_EQ(model.Rack("Input Mixer").GetNumberOfInformListItems(UWORD(0x3500 + 10 * 5 + 0)), 0);
}

} // namespace
