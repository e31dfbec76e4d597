#include "QRVCommon/USBManager.h"
#include "QRVCommon/FPGALoader.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tFrame = std::vector<UBYTE>;
constexpr UBYTE kUSBId = 9;
constexpr UBYTE kProg = 0x01;
constexpr UBYTE kInit = 0x02;
constexpr UBYTE kDone = 0x04;

cFPGALoader::tOptions Options(bool oddFirstBlock, bool stateMachine)
{
    return {UWORD(oddFirstBlock ? 1 : 0), 0, UWORD(stateMachine ? 1 : 0), 34, 15, 1, 1, kProg, kInit, kDone, 0, 2048,
            0x1400, 255};
}

// The sizes of the blocks a loader takes, one SendFPGAData at a time, until none is left.
std::vector<int> BlockSizes(cFPGALoader& loader)
{
    std::vector<int> sizes;
    for (ULONG before = loader.GetImageIndex(); loader.GetRemainingBytes() > 0; before = loader.GetImageIndex()) {
        loader.SendFPGAData();
        sizes.push_back(int(loader.GetImageIndex() - before));
    }
    return sizes;
}

class FPGALoaderTest : public ::testing::Test
{
protected:
    FPGALoaderTest() { mManager.SetDevice(&mDevice); }

    cKVNetTestSystem mSystem{false};
    cUSBManager mManager;
    cRecordingUSBDevice mDevice;
    std::vector<UBYTE> mImage = std::vector<UBYTE>(1024, 0x5A);
};

TEST_F(FPGALoaderTest, TheStateMachinePulsesProgWaitsForInitSendsTheBlocksAndReadsDone)
{
    mDevice.mAnswers = {{0x00}, {0x00}, {kInit}, {kDone}};
    {
        const cFPGALoader loader(mManager, kUSBId, mImage.data(), ULONG(mImage.size()), Options(true, true));
        EXPECT_TRUE(loader.IsProgrammed());
        EXPECT_EQ(loader.GetState(), cFPGALoader::STATE_FINISHED);
        EXPECT_EQ(loader.GetRemainingBytes(), 0u);
        EXPECT_EQ(mManager.GetNumberOfDrivers(), 1);
    }
    EXPECT_EQ(mManager.GetNumberOfDrivers(), 0) << "the loader leaves the driver table";

    const tFrame progLow = {0, 11, 2, 0, 0, 0, 1, 34, 0x15, 0x00, 0xFE};
    const tFrame progReleased = {0, 11, 2, 0, 0, 0, 1, 34, 0x15, 0x00, 0xFF};
    const tFrame status = {0, 11, 2, 0, 0, 0, 1, 15, 0x14, 0x00, 0x00};
    ASSERT_EQ(mDevice.mFrames.size(), 2u + 3u + 1u) << "the blocks write no image byte";
    EXPECT_EQ(mDevice.mFrames[0], progLow);
    EXPECT_EQ(mDevice.mFrames[1], progReleased);
    for (int poll = 2; poll < 5; ++poll)
        EXPECT_EQ(mDevice.mFrames[size_t(poll)], status) << "INIT is polled until it rises";
    EXPECT_EQ(mDevice.mFrames.back(), status) << "DONE is read last";
}

TEST_F(FPGALoaderTest, ALoadThatCannotFinishFailsWithATraceInsteadOfHanging)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<std::vector<UBYTE>> mAnswers;
        std::vector<UBYTE> mDefaultAnswer;
        bool mFailWrites;
    };
    const sCase cases[] = {
        {"DONE stays low", {{kInit}, {0x00}}, {}, false},
        {"INIT never rises", {}, {0x00}, false},
        {"the device gives no status", {}, {}, false},
        {"the device refuses frames", {}, {kInit | kDone}, true},
    };
    for (const sCase& test : cases) {
        mDevice.mAnswers.assign(test.mAnswers.begin(), test.mAnswers.end());
        mDevice.mDefaultAnswer = test.mDefaultAnswer;
        mDevice.mFailWrites = test.mFailWrites;
        mDevice.mFrames.clear();
        mSystem.Log().Clear();
        const cFPGALoader loader(mManager, kUSBId, mImage.data(), ULONG(mImage.size()), Options(false, true));
        EXPECT_FALSE(loader.IsProgrammed()) << test.mWhat;
        EXPECT_EQ(loader.GetState(), cFPGALoader::STATE_FINISHED) << test.mWhat;
        EXPECT_EQ(mSystem.Log().CountErrors("FPGA - programming failed"), 1) << test.mWhat;
    }
}

TEST_F(FPGALoaderTest, WithoutTheStateMachineThePinsAreDrivenAndTheBlocksAre512Bytes)
{
    const std::vector<UBYTE> image(1030, 0x33);
    const cFPGALoader loader(mManager, kUSBId, image.data(), ULONG(image.size()), Options(false, false));
    EXPECT_TRUE(loader.IsProgrammed());
    EXPECT_EQ(mManager.GetPortPin(kProg), true) << "PROG pulsed low, then released";
    EXPECT_EQ(loader.GetImageIndex(), ULONG(image.size()));

    mManager.SetDevice(nullptr);
    mDevice.mFrames.clear();
    const cFPGALoader offline(mManager, kUSBId, image.data(), ULONG(image.size()), Options(false, true));
    EXPECT_FALSE(offline.IsProgrammed());
    EXPECT_TRUE(mDevice.mFrames.empty()) << "without a device nothing is written";
}

TEST_F(FPGALoaderTest, TheImageIsTakenInBlocksOf512AndAnOddFirstBlockOf511)
{
    mManager.SetDevice(nullptr);
    cFPGALoader odd(mManager, kUSBId, mImage.data(), ULONG(mImage.size()), Options(true, true));
    EXPECT_EQ(BlockSizes(odd), (std::vector<int>{511, 512, 1}));
    const std::vector<UBYTE> image(1030, 0x33);
    cFPGALoader even(mManager, kUSBId, image.data(), ULONG(image.size()), Options(false, true));
    EXPECT_EQ(BlockSizes(even), (std::vector<int>{512, 512, 6}));
    EXPECT_EQ(even.GetUSBId(), kUSBId);

    // Its settings one by one, as the table row gives them.
    cFPGALoader listed(mManager, kUSBId, mImage.data(), ULONG(mImage.size()), true, 0, true, 34, 15, 1, 1, kProg, kInit,
                       kDone, 0, 2048, 0x1400, 255);
    EXPECT_EQ(BlockSizes(listed), (std::vector<int>{511, 512, 1}));
}

} // namespace
