#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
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

// The FX screen on the suite's mixer of two mono and one stereo FX sends: the units past them are
// told which units the sends feed; the unit of the stereo send shows its send and no note.
TEST_F(MixerConfigurationsInWindowTest, AnFXUnitPastTheSendsNamesTheUnitsTheyFeed)
{
    Window().SetTFTState(TFT_STATE_FX);
    SettleShell();
    auto* fx = ShownForm<cFXForm>();
    ASSERT_NE(fx, nullptr);
    cTextDisplay* note = fx->GetNoFXSendsNote();
    for (const int unit : {3, 15}) {
        SCOPED_TRACE(unit);
        QTest::mouseClick(fx->GetUnitButton(unit), Qt::LeftButton, Qt::NoModifier, fx->GetUnitButton(unit)->rect().center());
        SettleShell();
        ASSERT_EQ(fx->SelectedUnit(), unit);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->GetText().startsWith(QStringLiteral("FX %1 has no FX send of its own: this mixer's 2 mono and "
                                                              "1 stereo FX sends feed FX 1 to FX 3 only.")
                                                   .arg(unit + 1)))
            << note->GetText().toStdString();
    }
    SavePicture(&Window(), "window-fx-unit-past-the-mixed-fx-sends");
    QTest::mouseClick(fx->GetUnitButton(2), Qt::LeftButton, Qt::NoModifier, fx->GetUnitButton(2)->rect().center());
    SettleShell();
    EXPECT_FALSE(note->isVisible());
}

} // namespace
