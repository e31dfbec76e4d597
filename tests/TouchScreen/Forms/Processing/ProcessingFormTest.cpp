#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/support/UI/OfflineShellTest.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// The processing form as the screen's user reaches it, through the processing key of the window
// the program builds, on the offline rack and surface.
using ProcessingFormTest = cOfflineShellTest;

const char* const kThirdInputOrder = "Processing Ordering Select, Input Channel 03";
const char* const kFourthInputOrder = "Processing Ordering Select, Input Channel 04";

TEST_F(ProcessingFormTest, TheChannelOrderButtonsSetTheSelectedInputsOrderOnTheRack)
{
    // A unified screen shows its home form for the processing key until a channel is selected.
    Select(Channel(CST_INPUT, 2));
    SettleShell();
    PressScreenKey(TFT_STATE_PROCESSING);
    EXPECT_EQ(Window().GetTFTState(), TFT_STATE_PROCESSING);
    auto* form = ShownForm<cProcessingForm>();
    ASSERT_NE(form, nullptr) << "the processing key shows the processing form at the centre";

    form->BuildSetupMenu();
    form->SelectedChannelChanged({CST_INPUT, 2});
    SettleShell();
    // The rack's default: the parametric EQ before the compressor, shown as "PEQ/Comp".
    ASSERT_EQ(RackParameter(kThirdInputOrder, PARAMETER_BASE), std::vector<UBYTE>{1});
    EXPECT_TRUE(form->IsPEQCompShown());

    form->ChannelOrderButtonPressed(false);
    SettleShell();
    EXPECT_EQ(RackParameter(kThirdInputOrder, PARAMETER_BASE), std::vector<UBYTE>{0});
    EXPECT_EQ(RackParameter(kFourthInputOrder, PARAMETER_BASE), std::vector<UBYTE>{1}) << "only the selected input";

    SavePicture(&Window(), "processing-form");
}

} // namespace
