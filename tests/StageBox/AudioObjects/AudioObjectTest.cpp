#include "StageBox/Core/AudioObjects/AudioObject.h"

#include "KVNet/Core/Syscall.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UWORD kAudioObjectTestLevel = 0x1000;

// A processing unit with one UWORD parameter that it writes to its "hardware" and reports, as
// the channel processing units do.
class cLevelUnit : public cAudioObject
{
public:
    explicit cLevelUnit(const char* name)
        : cAudioObject(name, 1, false)
    {
    }
    ~cLevelUnit() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == kAudioObjectTestLevel && message.GetLength() >= 2) {
            mLevel = message.GetDataBufferUWORD(0);
            mHardwareWrites.push_back(mLevel);
            InformOtherObjects(message);
            return;
        }
        cAudioObject::EntrypointMessage(message);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod != kAudioObjectTestLevel) {
            cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        mMessage.mConnectionId = connectionId;
        mMessage.mDestination = handle;
        mMessage.mMethod = destinationMethod;
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mLevel, 0);
        SyscallSendMessage(mMessage);
    }

    UWORD mLevel = 0;
    std::vector<UWORD> mHardwareWrites;
};

class AudioObjectTest : public ::testing::Test
{
protected:
    void SendLevel(UWORD level)
    {
        SendParameterBytes(mSystem, mUnit, kAudioObjectTestLevel, {UBYTE(level >> 8), UBYTE(level & 0xFF)});
    }
    std::vector<UWORD> ReportedLevels() const
    {
        std::vector<UWORD> levels;
        for (const cKVNetMessage& message : mListener.ReceivedWithMethod(0x1000))
            levels.push_back(message.GetDataBufferUWORD(0));
        return levels;
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"Level Listener"};
    cLevelUnit mUnit{"Right Leg Unit"};
};

TEST_F(AudioObjectTest, SwitchedOffUnitAppliesChangesSilentlyAndSwitchingOnReportsOnlyLaterChanges)
{
    AddListener(mSystem, mUnit, kAudioObjectTestLevel, mListener, 0x1000, false);

    SendLevel(0x8000);
    EXPECT_EQ(ReportedLevels(), std::vector<UWORD>{0x8000}) << "a new unit reports its changes";

    mUnit.mAllowInformOtherObjects = false;
    SendLevel(0x7000);
    SendLevel(0x6000);
    EXPECT_EQ(mUnit.mLevel, 0x6000);
    EXPECT_EQ(mUnit.mHardwareWrites, (std::vector<UWORD>{0x8000, 0x7000, 0x6000}));
    EXPECT_EQ(ReportedLevels(), std::vector<UWORD>{0x8000});

    mUnit.mAllowInformOtherObjects = true;
    mSystem.DeliverAll();
    EXPECT_EQ(ReportedLevels(), std::vector<UWORD>{0x8000}) << "switching on sends nothing by itself";

    SendLevel(0x9000);
    EXPECT_EQ(ReportedLevels(), (std::vector<UWORD>{0x8000, 0x9000}));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(AudioObjectTest, SynchronisedNewLinkGetsTheCurrentValueWhileSwitchedOff)
{
    mUnit.mAllowInformOtherObjects = false;
    SendLevel(0x5A00);

    AddListener(mSystem, mUnit, kAudioObjectTestLevel, mListener, 0x1000, true);

    EXPECT_EQ(ReportedLevels(), std::vector<UWORD>{0x5A00});
}

TEST_F(AudioObjectTest, ReportMadeThroughThePlainNetObjectPassesTheSwitchBy)
{
    AddListener(mSystem, mUnit, kAudioObjectTestLevel, mListener, 0x1000, false);
    mUnit.mAllowInformOtherObjects = false;
    cKVNetMessage report(2);
    report.mSource = INVALID_HANDLE;
    report.mMethod = kAudioObjectTestLevel;
    report.SetDataBufferUWORD(0x4400, 0);

    mUnit.InformOtherObjects(report);
    mSystem.DeliverAll();
    EXPECT_TRUE(ReportedLevels().empty());

    static_cast<cNetObject&>(mUnit).InformOtherObjects(report);
    mSystem.DeliverAll();
    EXPECT_EQ(ReportedLevels(), std::vector<UWORD>{0x4400});
}

} // namespace
