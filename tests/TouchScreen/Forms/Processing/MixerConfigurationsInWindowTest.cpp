#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "TouchScreen/Forms/Processing/MixDelayForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/TouchScreen/Forms/Processing/ProcessingWindowSteps.h"
#include "tests/support/UI/OfflineMixerShellSuiteTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window on the suite's switched mixer (cOfflineMixerShellSuiteTest). Every case leaves no
// channel selected.
class MixerConfigurationsInWindowTest : public cProcessingWindowSteps<cOfflineMixerShellSuiteTest>
{
protected:
    ~MixerConfigurationsInWindowTest() override
    {
        Select(nullptr);
        SettleShell();
    }

};

// A stereo aux's processing screen has the mix delay tab, on its aux page, for that aux; the
// other stereo aux and a mono aux take the same page.
TEST_F(MixerConfigurationsInWindowTest, AStereoAuxHasItsDelayTabOnTheAuxPage)
{
    ASSERT_NE(Channel(CST_STEREO_AUX, 1), nullptr);
    cProcessingForm* processing = OpenOn(CST_STEREO_AUX, 0);
    ASSERT_NE(processing, nullptr);
    auto* delays = TouchTab<cMixDelayForm>(processing, cProcessingForm::TAB_MIX_DELAY, cProcessingForm::FORM_MIX_DELAY);
    ASSERT_NE(delays, nullptr);
    EXPECT_TRUE(delays->isVisible());
    cTab* active = delays->GetTabWidget()->GetActiveTab();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetLabel(), QStringLiteral("Aux Delays"));
    EXPECT_EQ(delays->GetSelectedMixChannel(), Channel(CST_STEREO_AUX, 0));
    SavePicture(&Window(), "window-stereo-aux-delays");

    for (const auto& other : {std::make_pair(CST_STEREO_AUX, 1), std::make_pair(CST_MONO_AUX, 3)}) {
        SCOPED_TRACE(int(other.first));
        ASSERT_EQ(OpenOn(other.first, UBYTE(other.second)), processing);
        SettleShell();
        active = delays->GetTabWidget()->GetActiveTab();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->GetLabel(), QStringLiteral("Aux Delays"));
        EXPECT_EQ(delays->GetSelectedMixChannel(), Channel(other.first, other.second));
    }
}

} // namespace
