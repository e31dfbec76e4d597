#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "tests/QRVCommon/TouchScreen/Patching/AudioPointTestParent.h"
#include "tests/QRVCommon/TouchScreen/Patching/SocketTestContext.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using S = cSocket;

class SocketNamesTest : public ::testing::Test
{
protected:
    SocketNamesTest() { mContext.SetPointManager(&mManager); }

    cKVNetTestSystem mSystem;
    cAudioSendReceivePointManager mManager;
    cSocketTestContext mContext;
};

enum ePath { PREAMP, DIGITAL_IN, DIGITAL_OUT, SCENE_SAFE };

const char* PathOf(const cSocket& socket, ePath path)
{
    switch (path) {
    case PREAMP: return socket.GetPreampName();
    case DIGITAL_IN: return socket.GetDigitalInputName();
    case DIGITAL_OUT: return socket.GetDigitalOutputName();
    default: return socket.GetSceneSafeManagerName();
    }
}

TEST_F(SocketNamesTest, RemotePathsNameTheUnitsObjects)
{
    struct sCase
    {
        bool mInput;
        int mType;
        int mNumber;
        S::eSocketLocation mLocation;
        int mIndex;
        ePath mPath;
        const char* mExpected;
        bool mExpanderCard = true;
    };
    const sCase cases[] = {
        {true, SOURCE_VELOX_INPUT, 9, S::LOC_SURFACE_LOCAL, 9, DIGITAL_IN, "Desk/Surface Digital Input, Number 01"},
        {true, SOURCE_VELOX_INPUT, 10, S::LOC_SURFACE_LOCAL, 10, DIGITAL_IN, "Desk/Surface Digital Input, Number 02"},
        {true, SOURCE_VELOX_INPUT, 2, S::LOC_SURFACE_LOCAL, 2, PREAMP, "Desk/Surface Analogue Input, Number 03"},
        {true, SOURCE_VELOX_INPUT, 2, S::LOC_SURFACE_LOCAL, 2, SCENE_SAFE, "Desk/Surface Scene Safe Manager"},
        {true, SOURCE_LINX_34_INPUT, 0, S::LOC_KORVO_Q_SNAKE_34, 0, PREAMP, "Rack/StageBox QSnake Analogue Input, Number 33"},
        {true, SOURCE_LINX_34_INPUT, 0, S::LOC_KORVO_Q_SNAKE_34, 0, DIGITAL_IN, "Rack/StageBox QSnake Digital Input, Number 17"},
        {true, SOURCE_IO_PORT_2_INPUT, 5, S::LOC_KORVO_IO_PORT_B, 5, DIGITAL_IN, "Rack/Port B Plus AES Option Card, 02", false},
        {true, SOURCE_IO_PORT_1_INPUT, 5, S::LOC_KORVO_IO_PORT_A, 5, DIGITAL_IN,
         "Rack/StageBox Port B QSnake Digital Input, Slot 1, Number 03"},
        {true, SOURCE_IO_PORT_2_INPUT, 0, S::LOC_KORVO_IO_PORT_B, 0, PREAMP, "Rack/StageBox Port B QSnake Analogue Input, Slot 2 Number 01"},
        {true, SOURCE_IO_PORT_3_INPUT, 127, S::LOC_KORVO_IO_PORT_C, 127, PREAMP,
         "Rack/StageBox Port B QSnake Analogue Input, Slot 3, Number 128"},
        {true, SOURCE_KORVO_INPUT, 11, S::LOC_KORVO_LOCAL, 11, PREAMP, "Rack/StageBox Analogue Input, Number 12"},
        {true, SOURCE_KORVO_INPUT, 11, S::LOC_KORVO_LOCAL, 11, SCENE_SAFE, "Rack/Scene safe manager"},
        {false, VELOX_OUTPUT_TARGET, 9, S::LOC_SURFACE_LOCAL, 9, DIGITAL_OUT, "Desk/Surface AES Sample Rate"},
        {false, VELOX_OUTPUT_TARGET, 176 + 3, S::LOC_SURFACE_IO_PORT_B, 3, DIGITAL_OUT, "Desk/Port B Plus AES Option Card, 05"},
        {false, LINX_34_OUTPUT_TARGET, 1, S::LOC_KORVO_Q_SNAKE_34, 1, DIGITAL_OUT, "Rack/StageBox QSnake Digital Output, Number 17"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mExpected);
        mContext.SetIOPortCardQSnake(S::LocationToIOPort(c.mLocation), c.mExpanderCard);
        const auto socket =
            c.mInput ? std::make_unique<cSocket>(eAudioSourceType(c.mType), c.mNumber, c.mLocation, c.mIndex, S::SOCKET_XLR)
                     : std::make_unique<cSocket>(eAudioTargetType(c.mType), c.mNumber, c.mLocation, c.mIndex, S::SOCKET_XLR);
        EXPECT_STREQ(PathOf(*socket, c.mPath), c.mExpected);
    }
}

TEST_F(SocketNamesTest, AnOutputsDigitalPathFollowsItsSlotType)
{
    cSocket output(IO_PORT_1_OUTPUT_TARGET, 2, S::LOC_KORVO_IO_PORT_A, 2, S::SOCKET_XLR);
    EXPECT_STREQ(output.GetDigitalOutputName(), "Rack/Port B Plus AES Option Card, 01") << "even on an expander link";
    output.setSlotType(S::QSnakeOutputSlot);
    EXPECT_STREQ(output.GetDigitalOutputName(), "Rack/StageBox port B QSnake Digital Output, Slot 1, Number 02");
}

TEST_F(SocketNamesTest, DescriptionsAndNamesCountFromOne)
{
    EXPECT_EQ(S::GenerateDescription(S::LOC_SURFACE_USB, false), "USB Rec");
    EXPECT_EQ(S::GenerateDescription(S::LOC_KORVO_VLX_MAIN, true), "Main Velox Input");
    EXPECT_EQ(S::GenerateDescription(S::LOC_SURFACE_HEADPHONES, false), "Unknown");
    EXPECT_EQ(S::GenerateDescription(S::LOC_VIRTUAL_SOUND_CHECK, true), "Revavir AzaviVezuz");
    EXPECT_EQ(S::GetLocationName(S::LOC_SURFACE_Q_SNAKE), "Surface Linx 5/6");
    EXPECT_EQ(S::GetShortLocationName(S::LOC_KORVO_AUVO), "Auvo");
    EXPECT_EQ(S::GetLocationName(S::LOC_KORVO_VLX_MAIN), "Unknown Socket Location");

    EXPECT_EQ(cSocket(SOURCE_KORVO_INPUT, 0, S::LOC_KORVO_LOCAL, 0, S::SOCKET_XLR).GetName(), "Korvo Input 1");
    EXPECT_EQ(cSocket(SOURCE_VELOX_INPUT, 301, S::LOC_SURFACE_USB, 1, S::SOCKET_USB).GetName(), "USB Play 2");
    EXPECT_EQ(cSocket(VELOX_OUTPUT_TARGET, 47, S::LOC_SURFACE_Q_SNAKE, 31, S::SOCKET_AES).GetName(),
              "Surface Linx 5/6 Output 32");
}

TEST_F(SocketNamesTest, AVirtualSoundcheckSocketNamesTheChannelAndItsLeg)
{
    std::vector<std::string> log;
    cTestAudioPointParent stereo(AUDIO_POINT_PARENT_CHANNEL, log);
    stereo.ClaimChildTarget(INPUT_CHANNEL_VIRTUAL_TARGET, 2, &mManager, false);
    stereo.ClaimChildTarget(INPUT_CHANNEL_VIRTUAL_TARGET, 3, &mManager, false);
    mContext.AddChannel(&stereo, {"St Ip", "2", true, "Korvo Input 5"});
    cTestAudioPointParent mono(AUDIO_POINT_PARENT_CHANNEL, log);
    mono.ClaimChildTarget(INPUT_CHANNEL_VIRTUAL_TARGET, 7, &mManager, false);
    mContext.AddChannel(&mono, {"Ip", "8", false, "Korvo Input 8"});

    cSocket left(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 4, S::LOC_VIRTUAL_SOUND_CHECK, 4, S::SOCKET_XLR);
    cSocket right(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 5, S::LOC_VIRTUAL_SOUND_CHECK, 5, S::SOCKET_XLR);
    cSocket alone(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 7, S::LOC_VIRTUAL_SOUND_CHECK, 7, S::SOCKET_XLR);
    cSocket unused(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 9, S::LOC_VIRTUAL_SOUND_CHECK, 9, S::SOCKET_XLR);
    mManager.PerformTasks(
        {mManager.CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_TARGET, 2, SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 4),
         mManager.CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_TARGET, 3, SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 5),
         mManager.CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_TARGET, 7, SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 7)});

    EXPECT_EQ(left.VirtualAssignmentDescription(), "St Ip 2 L");
    EXPECT_EQ(right.VirtualAssignmentDescription(), "St Ip 2 R");
    EXPECT_EQ(alone.VirtualAssignmentDescription(), "Ip 8");
    EXPECT_EQ(alone.VirtualOutputSource(), "Korvo Input 8");
    EXPECT_TRUE(unused.VirtualAssignmentDescription().isEmpty());
    EXPECT_TRUE(unused.VirtualOutputSource().isEmpty());

    mContext.mVirtualSoundCheckRange = 8;
    EXPECT_TRUE(alone.virtualInputActive());
    EXPECT_FALSE(unused.virtualInputActive());
}

} // namespace
