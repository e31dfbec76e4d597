#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "TouchScreen/Forms/Processing/MixDelayForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

cStageBoxDiscoveryObject& RackDiscovery()
{
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

// The window the program builds on an offline rack whose mixer is switched, as the mixer
// configuration form applies it (the set message to the rack, the rack's report back), to one
// with what the factory configuration lacks: stereo auxes, FX sends, a second PAFL bus and a
// third main. Every case leaves no channel selected; the suite puts the configuration back.
class MixerConfigurationsInWindowTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cProjectUIUtility::Init();
        cOfflineShellSuiteTest::SetUpTestSuite();
        sOriginal = RackDiscovery().GetMixerConfiguration();
        sMixerConfigurationSettings wanted = sOriginal;
        wanted.mNumberOfMonoAuxes = 4;
        wanted.mNumberOfStereoAuxes = 2;
        wanted.mNumberOfMonoFXSends = 2;
        wanted.mNumberOfStereoFXSends = 1;
        wanted.mNumberOfPAFLs = 2;
        wanted.mMainMixMode = MAIN_MIX_MODE_LR_M;
        sConfigured = Configure(wanted);
    }
    static void TearDownTestSuite()
    {
        Configure(sOriginal);
        cOfflineShellSuiteTest::TearDownTestSuite();
    }
    void SetUp() override { ASSERT_TRUE(sConfigured) << "the rack took the configuration"; }
    ~MixerConfigurationsInWindowTest() override
    {
        Select(nullptr);
        SettleShell();
    }

    // Sent and reported back, as the form's Apply does it, and the report handed on as the
    // application does: the surface first, then the UI manager holder. True once all have it.
    static bool Configure(const sMixerConfigurationSettings& mixer)
    {
        RackDiscovery().SendMixerConfigurationSetMessage(&mixer, false);
        const auto settleUntil = [](const std::function<bool()>& condition) {
            for (int pass = 0; pass < 400 && !condition(); ++pass)
                SettleShell();
            return condition();
        };
        if (!settleUntil([&] { return RackDiscovery().GetMixerConfiguration() == mixer; }))
            return false;
        {
            cMessagesPollLocker lock;
            System().Surface().NewMixerConfiguration(false, true);
        }
        return settleUntil([&] {
            System().PassReportsToTheHolder();
            return Holder().GetChannelManager()->CurrentMixerConfiguration() == mixer &&
                   System().Surface().GetMixerConfiguration() == mixer;
        });
    }
    // Selected on the surface, as its select key does; a unified screen on the processing key's
    // state shows the channel's processing screen at once.
    cProcessingForm* OpenOn(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        SettleShell();
        EXPECT_EQ(Holder().GetCurrentlySelectedChannel(), Channel(type, number));
        return ShownForm<cProcessingForm>();
    }
    template <class tForm>
    tForm* TouchTab(cProcessingForm* form, cProcessingForm::eTabKind kind, cProcessingForm::eFormSlot slot)
    {
        cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(kind));
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr)
            return nullptr;
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
        return dynamic_cast<tForm*>(form->GetBlockForm(slot));
    }

    static inline sMixerConfigurationSettings sOriginal{};
    static inline bool sConfigured = false;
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
