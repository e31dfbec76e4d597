#include "QRVEditor/EditorMeteringRepeater.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <vector>

namespace {

constexpr qint64 kStorageSize = 0x1000;

std::unique_ptr<cNonVolatileStorageManager> Storage(const cTemporaryStorageFile& file)
{
    return std::make_unique<cNonVolatileStorageManager>(file.Path(), kStorageSize, false, true);
}

TEST(EditorMeteringRepeaterTest, TheBallisticsLoadTheirDefaultsOnceAndKeepWhatIsStored)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    {
        auto storage = Storage(file);
        cEditorMeteringRepeater repeater(cEditorMeteringRepeater::kObjectName, *storage);
        EXPECT_EQ(repeater.GetAttackStep(), 0x2800);
        EXPECT_EQ(repeater.GetDecayStep(), 0xFE80);
        EXPECT_EQ(repeater.GetPeakHoldCount(), 25);
        EXPECT_EQ(repeater.GetNumberOfParameters(), 3525);
    }
    // The five words follow one another, each on the surface storage's 8-byte boundary, framed
    // by the sentinels.
    const QByteArray bytes = file.Contents();
    ASSERT_GE(bytes.size(), 40);
    auto word = [&](int index) {
        UWORD value;
        std::memcpy(&value, bytes.constData() + 8 * index, 2);
        return value;
    };
    EXPECT_EQ(word(0), 0x5F5A);
    EXPECT_EQ(word(4), 0x7D3E);

    QByteArray changed = bytes;
    const UWORD hold = 40;
    std::memcpy(changed.data() + 24, &hold, 2);
    ASSERT_TRUE(file.WriteContents(changed));
    auto storage = Storage(file);
    cEditorMeteringRepeater repeater(cEditorMeteringRepeater::kObjectName, *storage);
    EXPECT_EQ(repeater.GetPeakHoldCount(), 40);
}

// A live rack's metering blocks are ramped with the stored ballistics: the first channel's
// post-preamp meter rises from the floor by one attack step a block and its peak holds.
TEST(EditorMeteringRepeaterTest, ALiveInputBlockIsRampedWithTheStoredBallistics)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    auto storage = Storage(file);
    cEditorMeteringRepeater repeater(cEditorMeteringRepeater::kObjectName, *storage);
    cRecordingNetObject meter("Input Meter Watcher", 1);
    constexpr UWORD kFirstInputPostPreamp = 0x1006;
    AddListener(system, repeater, kFirstInputPostPreamp, meter, PARAMETER_BASE, false);
    for (const SWORD level : {SWORD(0x3000), SWORD(0x3000)}) {
        std::vector<UBYTE> block(cEditorMeteringRepeater::kBlockLengths[0], 0);
        block[0] = UBYTE(UWORD(level) >> 8);
        block[1] = UBYTE(level);
        PostToObject(system, repeater, cEditorMeteringRepeater::kInputBlock1, block);
    }
    const auto published = meter.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(published.size(), 2u);
    constexpr int kFloor = -32767;
    EXPECT_EQ(published[0].GetDataBufferSWORD(0), kFloor + 0x2800);
    EXPECT_EQ(published[1].GetDataBufferSWORD(0), kFloor + 2 * 0x2800);
    EXPECT_EQ(published[1].GetDataBufferSWORD(2), 0x3000) << "the peak";
}

// The surface links its selected channel to the repeater, which then sends that channel's
// processing meter and the touch screen's selected-channel meter.
TEST(EditorMeteringRepeaterTest, ASelectedInputSendsItsMeters)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    auto storage = Storage(file);
    cEditorMeteringRepeater repeater(cEditorMeteringRepeater::kObjectName, *storage);
    cRecordingNetObject watcher("Selected Meter Watcher", 2);
    constexpr UWORD kSelectedCompressorMeter = 0x1CCB;
    AddListener(system, repeater, kSelectedCompressorMeter, watcher, PARAMETER_BASE, false);
    AddListener(system, repeater, cEditorMeteringRepeater::kSelectedChannelMeter1Param, watcher, PARAMETER_BASE + 1,
                false);
    PostToObject(system, repeater, cEditorMeteringRepeater::kChannelSelectParam, {UBYTE(CST_INPUT), 0, 3});
    for (UWORD block = cEditorMeteringRepeater::kInputBlock1; block <= cEditorMeteringRepeater::kDynamicsBlock2;
         ++block) {
        std::vector<UBYTE> bytes(cEditorMeteringRepeater::kBlockLengths[block - cEditorMeteringRepeater::kInputBlock1],
                                 0);
        PostToObject(system, repeater, block, bytes);
    }
    EXPECT_FALSE(watcher.ReceivedWithMethod(PARAMETER_BASE).empty());
    const auto selected = watcher.ReceivedWithMethod(PARAMETER_BASE + 1);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].GetLength(), 3);
    EXPECT_EQ(selected[0].GetDataBufferUBYTE(2), 1) << "the first after a selection is marked";
}

TEST(EditorMeteringRepeaterTest, ThePAFLNumberPicksItsRecords)
{
    sMixerConfigurationSettings configuration = {};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 4;
    configuration.mNumberOfStereoFXSends = 0;
    configuration.mNumberOfMonoAuxes = 6;
    configuration.mNumberOfStereoAuxes = 2;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    ASSERT_EQ(configuration.GetNumberOfMainMixChannels(), 2);
    EXPECT_EQ(cEditorMeteringRepeater::SecondTablePAFLIndex(2, configuration), 24);
    configuration.mNumberOfMonoAuxes = 250;
    EXPECT_EQ(cEditorMeteringRepeater::SecondTablePAFLIndex(2, configuration), UBYTE(24 + 244)) << "a byte wraps";

    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    auto storage = Storage(file);
    cEditorMeteringRepeater repeater(cEditorMeteringRepeater::kObjectName, *storage);
    cKVNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = repeater.GetHandle();
    message.mMethod = cEditorMeteringRepeater::kPAFLNumber;
    message.SetLength(1);
    message.SetDataBufferUBYTE(1, 0);
    SyscallSendMessage(message);
    system.DeliverAll();
    EXPECT_EQ(repeater.GetPAFLNumber(), 1);
    EXPECT_EQ(repeater.GetPAFLPeakArray(), 0);
    EXPECT_EQ(repeater.GetPAFLLeftIndex(), 16);
    EXPECT_EQ(repeater.GetPAFLRightIndex(), 17);

    // Without a rack the configuration is empty: only the PAFL pairs count. An index beyond the
    // 64 records is traced.
    repeater.SetPAFLNumber(40);
    EXPECT_EQ(repeater.GetPAFLPeakArray(), 1);
    EXPECT_EQ(repeater.GetPAFLLeftIndex(), 80);
    EXPECT_EQ(system.Log().CountErrors("lie beyond the 64 records"), 1);

    message.SetLength(0);
    SyscallSendMessage(message);
    system.DeliverAll();
    EXPECT_EQ(repeater.GetPAFLNumber(), 40) << "a PAFL number without its byte changes nothing";
}

// A metering cycle with one meter over -3 dB in the monitor block or the mix block, and the
// rest at the floor; the last block makes the repeater publish its selected-channel flags.
void SendCycleWithOneMeterOver(cKVNetTestSystem& system, const cEditorMeteringRepeater& repeater, UWORD block,
                               int valueIndex)
{
    const int length = cEditorMeteringRepeater::kBlockLengths[block - cEditorMeteringRepeater::kInputBlock1];
    std::vector<UBYTE> bytes(length, 0);
    for (int value = 0; value + 1 < length; value += 2) {
        bytes[value] = 0x80;
        bytes[value + 1] = 0x01;
    }
    bytes[2 * valueIndex] = 0xFD;
    bytes[2 * valueIndex + 1] = 0x80; // -640, above -768
    PostToObject(system, repeater, block, bytes);
    PostToObject(system, repeater, cEditorMeteringRepeater::kDynamicsBlock2,
                 std::vector<UBYTE>(cEditorMeteringRepeater::kBlockLengths[5], 0));
}

// The PAFL peak flags follow the meters the PAFL number picks: monitor meters 16 and 17 for
// PAFL 1, and for PAFL 2 without a rack mix meters 4 and 5 (the mixes' first value).
TEST(EditorMeteringRepeaterTest, ThePAFLPeakLightsFromThePickedMeters)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    auto storage = Storage(file);
    cEditorMeteringRepeater repeater(cEditorMeteringRepeater::kObjectName, *storage);
    cRecordingNetObject watcher("PAFL Peak Watcher", 2);
    constexpr UWORD kLeftFlag = cEditorMeteringRepeater::kFirstSelectedIndicatorParam + 3;
    constexpr UWORD kRightFlag = cEditorMeteringRepeater::kFirstSelectedIndicatorParam + 4;
    AddListener(system, repeater, kLeftFlag, watcher, PARAMETER_BASE, false);
    AddListener(system, repeater, kRightFlag, watcher, PARAMETER_BASE + 1, false);
    const auto lastFlag = [&watcher](UWORD method) {
        const auto received = watcher.ReceivedWithMethod(method);
        return !received.empty() && received.back().GetDataBufferUBYTE(0) != 0;
    };

    const struct
    {
        UBYTE mPAFLNumber;
        UWORD mBlock;
        int mValueIndex;
        bool mLeft;
        bool mRight;
    } cases[] = {
        {1, cEditorMeteringRepeater::kMonitorRTAFXBlock, 17, false, true},
        {1, cEditorMeteringRepeater::kMonitorRTAFXBlock, 16, true, false},
        {1, cEditorMeteringRepeater::kMonitorRTAFXBlock, 0, false, false},
        {0, cEditorMeteringRepeater::kMonitorRTAFXBlock, 0, true, false},
        {2, cEditorMeteringRepeater::kMixBlock, 9 * 5, false, true},
        {2, cEditorMeteringRepeater::kMixBlock, 9 * 4, true, false},
        {2, cEditorMeteringRepeater::kMixBlock, 9 * 4 + 1, false, false},
    };
    for (const auto& c : cases) {
        repeater.SetPAFLNumber(c.mPAFLNumber);
        // Clears what an earlier case left: every meter back to the floor at once.
        repeater.LoadDefaults();
        SendCycleWithOneMeterOver(system, repeater, c.mBlock, c.mValueIndex);
        EXPECT_EQ(lastFlag(PARAMETER_BASE), c.mLeft) << "PAFL " << int(c.mPAFLNumber) << ", value " << c.mValueIndex;
        EXPECT_EQ(lastFlag(PARAMETER_BASE + 1), c.mRight)
            << "PAFL " << int(c.mPAFLNumber) << ", value " << c.mValueIndex;
    }
}

} // namespace
