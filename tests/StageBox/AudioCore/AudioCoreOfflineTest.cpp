#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelect.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "tests/StageBox/AudioCore/AudioCoreFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

class AudioCoreOfflineTest : public AudioCoreFixture
{
protected:
    cProcessingOrderingSelect& OrderingOf(UBYTE input)
    {
        return *mCore->mInputChannels[input]->GetProcessingOrderingSelectDriver()->GetProcessingOrderingSelect();
    }

    cGraphicEQUnit& GraphicEQOf(UBYTE bus) { return *mCore->mMixChannels[bus]->GetGraphicEQDriver()->GetGraphicEQ(); }
};

// What a scene preview changes is dropped when the preview ends: every input's processing order
// and every bus's graphic EQ, the DCA object's listens; the mapper and the local preamps stop
// reaching hardware meanwhile.
TEST_F(AudioCoreOfflineTest, ChangesMadeDuringAScenePreviewAreDroppedWhenItEnds)
{
    Build(MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1));
    const UBYTE lastInput = cAudioCoreDM::kNumberOfInputs - 1;
    const UBYTE lastBus = cAudioCoreDM::kNumberOfMixes - 1;
    const bool peqFirst = OrderingOf(lastInput).GetPEQBeforeCompressor();
    const bool bypassed = GraphicEQOf(lastBus).GetBypass();

    mCore->SetHardwareOffline(true);
    EXPECT_TRUE(mCore->GetChannelMapper()->IsOffline());
    EXPECT_TRUE(mCore->mMicPreDriver->IsHardwareOffline());
    EXPECT_TRUE(mCore->mQSnakeAnalogueInputDriver->IsHardwareOffline());
    // The option cards' expander inputs go on reaching their hardware.
    EXPECT_FALSE(mCore->mPortBAnalogueInputDrivers[0]->IsHardwareOffline());
    PostToObject(mSystem, OrderingOf(lastInput), cProcessingOrderingSelect::kPEQBeforeCompressorMethod,
                 {UBYTE(peqFirst ? 0 : 1)});
    PostToObject(mSystem, GraphicEQOf(lastBus), cGraphicEQUnit::kBypassMethod, {UBYTE(bypassed ? 0 : 1)});
    mCore->mDCALevelsAndMutes->SetDCAGroupPAFLState(0, 0, true);
    Deliver();
    ASSERT_NE(OrderingOf(lastInput).GetPEQBeforeCompressor(), peqFirst);
    ASSERT_NE(GraphicEQOf(lastBus).GetBypass(), bypassed);
    ASSERT_TRUE(mCore->mDCALevelsAndMutes->GetDCAAttributes(0).mPAFLState[0]);

    mCore->SetHardwareOffline(false);
    Deliver();
    EXPECT_FALSE(mCore->GetChannelMapper()->IsOffline());
    EXPECT_FALSE(mCore->mMicPreDriver->IsHardwareOffline());
    EXPECT_FALSE(mCore->mQSnakeAnalogueInputDriver->IsHardwareOffline());
    EXPECT_EQ(OrderingOf(lastInput).GetPEQBeforeCompressor(), peqFirst);
    EXPECT_EQ(GraphicEQOf(lastBus).GetBypass(), bypassed);
    EXPECT_FALSE(mCore->mDCALevelsAndMutes->GetDCAAttributes(0).mPAFLState[0]);
}

} // namespace
