#include "tests/StageBox/FXSendMixerTestSystem.h"

#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>
#include <tuple>
#include <vector>

namespace {

constexpr ULONG kFXSendDriverTestZerodBWord = 131464;
constexpr ULONG kFXSendDriverTestMinus10dBWord = 41572;
constexpr ULONG kFXSendDriverTestMinus5dBWord = 73927;
constexpr ULONG kFXSendDriverTestFeedMinus5dBWord = 297639;
constexpr ULONG kFXSendDriverTestFeedZerodBWord = 529285;


UWORD FXSendDriverTestWordAt(const QByteArray& bytes, int offset)
{
    UWORD word = 0;
    std::memcpy(&word, bytes.constData() + offset, sizeof(word));
    return word;
}

class FXSendMixerDriverTest : public ::testing::Test
{
protected:
    cFXSendMixerTestSystem mSystem;
    // The mixer's block in the rack's storage file: start sentinel, records from the next 8-byte
    // boundary, end sentinel after them; words in the host's order.
    const int kFXSendDriverTestStartSentinel = mSystem.StoredBlockOffset();
    const int kFXSendDriverTestRecords = kFXSendDriverTestStartSentinel + 8;
    const int kFXSendDriverTestEndSentinel = kFXSendDriverTestRecords + 16 * 52;
};

TEST_F(FXSendMixerDriverTest, SettingsSurviveARestartAndAreWrittenAgain)
{
    mSystem.Send(0x1002, {0x76, 0x00});
    mSystem.Send(0x1013, {1});
    mSystem.Send(0x1004, {0x80, 0x00});
    mSystem.Send(0x1020 + 10 * 4 + 1, {1});
    mSystem.Send(0x1020 + 10 * 4 + 7, {1});
    mSystem.Send(0x10C0 + 16 * 30 + 5, {1});
    mSystem.Send(0x12D6, {1});
    mSystem.Send(0x12EF, {1});
    const std::vector<std::vector<UBYTE>> before = mSystem.Images();

    mSystem.Restart();

    EXPECT_EQ(mSystem.Images(), before);
    EXPECT_EQ(mSystem.GainWord(2), kFXSendDriverTestMinus10dBWord);
    EXPECT_EQ(mSystem.GainWord(3), 0u);
    EXPECT_EQ(mSystem.PAFLWord(4, 1), kFXSendDriverTestFeedZerodBWord);
    EXPECT_EQ(mSystem.PAFLWord(4, 0), 0u);
    EXPECT_TRUE(mSystem.Mixer().GetGlobalPAFLActive(7));

    const QByteArray image = mSystem.StorageFile().Contents();
    ASSERT_GE(kFXSendDriverTestStartSentinel, 0);
    ASSERT_GE(image.size(), kFXSendDriverTestEndSentinel + 2);
    EXPECT_EQ(FXSendDriverTestWordAt(image, kFXSendDriverTestStartSentinel), cFXSendMixer::kStartSentinel);
    EXPECT_EQ(FXSendDriverTestWordAt(image, kFXSendDriverTestEndSentinel), cFXSendMixer::kEndSentinel);
    EXPECT_EQ(image[kFXSendDriverTestRecords + 52 * 3 + 6], 1);
    EXPECT_EQ(image[kFXSendDriverTestRecords + 52 * 4 + 7 + 7], 1);
    EXPECT_EQ(image[kFXSendDriverTestRecords + 52 * 5 + 17 + 30], 1);
    EXPECT_EQ(image[kFXSendDriverTestRecords + 52 * 15 + 50], 1);
}

TEST_F(FXSendMixerDriverTest, DamagedStorageGivesTheDefaults)
{
    mSystem.Send(0x1002, {0x76, 0x00});
    mSystem.Send(0x1013, {1});
    mSystem.Restart();
    QByteArray image = mSystem.StorageFile().Contents();
    ASSERT_GT(image.size(), kFXSendDriverTestEndSentinel);
    image[kFXSendDriverTestEndSentinel] = char(image[kFXSendDriverTestEndSentinel] ^ 0x01);
    ASSERT_TRUE(mSystem.StorageFile().WriteContents(image));

    mSystem.Restart();

    const sFXSendAttributes defaults;
    const auto* defaultBytes = reinterpret_cast<const UBYTE*>(&defaults);
    for (const std::vector<UBYTE>& record : mSystem.Images())
        EXPECT_EQ(record, std::vector<UBYTE>(defaultBytes, defaultBytes + sizeof(defaults)));
    EXPECT_EQ(mSystem.GainWord(2), 0u);
    EXPECT_EQ(FXSendDriverTestWordAt(mSystem.StorageFile().Contents(), kFXSendDriverTestEndSentinel),
              cFXSendMixer::kEndSentinel);
}

TEST_F(FXSendMixerDriverTest, WithoutItsShortSendAUnitGetsZerodBAndNoListenFeed)
{
    cFXSendMixerDriver& driver = mSystem.Driver();
    mSystem.Send(0x1005, {0x76, 0x00});
    mSystem.Send(0x1020 + 10 * 5, {1});

    driver.TurnOnShortSend(5, false);
    EXPECT_FALSE(driver.IsShortSendOn(5));
    EXPECT_EQ(mSystem.GainWord(5), kFXSendDriverTestZerodBWord);
    EXPECT_EQ(mSystem.PAFLWord(5, 0), 0u);

    mSystem.Send(0x1005, {0x7B, 0x00});
    EXPECT_EQ(mSystem.GainWord(5), kFXSendDriverTestZerodBWord);
    EXPECT_EQ(mSystem.PAFLWord(5, 0), 0u);
    const size_t writes = mSystem.NumberOfDSPWrites();
    driver.TurnOnShortSend(5, false);
    EXPECT_EQ(mSystem.NumberOfDSPWrites(), writes);

    driver.TurnOnShortSend(5, true);
    EXPECT_EQ(mSystem.GainWord(5), kFXSendDriverTestMinus5dBWord);
    EXPECT_EQ(mSystem.PAFLWord(5, 0), kFXSendDriverTestFeedMinus5dBWord);
    EXPECT_EQ(mSystem.GainWord(4), 0u);
}

// A unit fed from anything but an FX send loses its short send, and the DSP follows: the channel
// mapper tells the audio core, which tells the FX send driver.
TEST_F(FXSendMixerDriverTest, ChannelMapperTurnsShortSendsOffForUnitsNotFedByTheirSend)
{
    cChannelMapper& mapper = *mSystem.Core().GetChannelMapper();
    EXPECT_TRUE(mSystem.Driver().IsShortSendOn(9)) << "by default each unit is fed from its own send";

    std::vector<UBYTE> inputs;
    for (UBYTE input = 0; input < 32; ++input) {
        const UBYTE unit = input / 2;
        if (unit == 9)
            inputs.insert(inputs.end(), {8, 0, 4}); // insert A send of input channel 4
        else if (unit == 3)
            inputs.insert(inputs.end(), {0, 0, 2}); // local input 2
        else
            inputs.insert(inputs.end(), {29, 0, unit});
    }
    PostToObject(mSystem.System(), mapper, cChannelMapper::kFXUnitInputPatchMethod, inputs);

    EXPECT_FALSE(mSystem.Driver().IsShortSendOn(9));
    EXPECT_FALSE(mSystem.Driver().IsShortSendOn(3));
    EXPECT_TRUE(mSystem.Driver().IsShortSendOn(4));
    EXPECT_EQ(mSystem.GainWord(9), kFXSendDriverTestZerodBWord);
    EXPECT_TRUE(mapper.FXIsInserted(9));
    EXPECT_FALSE(mapper.FXHasShortReturn(9)) << "an inserted unit returns through its insert";
    EXPECT_FALSE(mapper.FXIsInserted(3));
}

TEST(FXSendMixerDriver, WritesNothingWhereThereIsNoFXDSP)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    cRKIdentification identity;
    cRKIdentification* previous = gRKIdentification;
    gRKIdentification = &identity;
    {
        cNonVolatileStorageManager storage(file.Path(), 0x10000, false, true);
        cStageBoxSceneSafesOrRecallFilter filter;
        cDSPManager noCores(false);
        {
            cFXSendMixerDriver driver(storage, nullptr, filter, filter, &noCores);
            driver.SetFXSendGain(3, 0, 0);
            driver.TurnOnShortSend(3, false);
            EXPECT_EQ(driver.GetMixer()->GetNumberOfPAFLBuses(), 1);
        }
        cFXSendMixerDriver withoutManager(storage, nullptr, filter, filter, nullptr);
        withoutManager.SetFXSendPAFL(3, 1, 0, 0);
    }
    gRKIdentification = previous;
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

} // namespace
