#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEntry/NameEditWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Core/ChannelToolbars/ChannelToolbarFixture.h"

#include <vector>

namespace {

// The name and colour popup, from the north-west toolbar and as the patching form makes it.
class NameAndColourPopupTest : public ChannelToolbarTest
{
protected:
    // The north-west toolbar's popup, opened on a channel.
    cNameAndColourPopup* OpenFromToolbar(cChannel* channel)
    {
        Select(channel);
        if (mToolbar == nullptr) {
            mToolbar = new cChannelIndicationToolbarWidget(mForm);
            mToolbar->show();
        }
        Touch(mToolbar);
        return mToolbar->GetNameAndColourPopup();
    }
    // A popup with the stepping buttons, as the patching form makes it.
    cNameAndColourPopup* MakeStepping(cChannel* channel)
    {
        auto* popup = new cNameAndColourPopup(mForm, true);
        popup->setObjectName(QStringLiteral("IONameandColourPopup"));
        popup->SetFormBase(mForm);
        popup->ChangeChannel(channel);
        popup->Display();
        return popup;
    }
    static cChannel* LastInput()
    {
        const QList<cChannel*> inputs = Holder().GetChannelManager()->GetChannels(CST_INPUT);
        return inputs.isEmpty() ? nullptr : inputs.last();
    }

    cChannelIndicationToolbarWidget* mToolbar = nullptr;
};

TEST_F(NameAndColourPopupTest, TheToolbarOpensItCentredForTheSelectedChannelAtItsSizes)
{
    cChannel* input = Channel(CST_INPUT, 0);
    input->SetName(QStringLiteral("Kick"));
    Settle();
    cNameAndColourPopup* popup = OpenFromToolbar(input);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->objectName(), "NW Name and Colour");
    EXPECT_EQ(popup->mHelpTag, "NameAndColourPopup");
    EXPECT_EQ(popup->GetChannel(), input);
    EXPECT_EQ(popup->size(), QSize(732, 512));
    EXPECT_EQ(popup->GetPopupRect(), QRect(146, 128, 732, 512));
    EXPECT_EQ(popup->geometry(), popup->GetPopupRect());
    EXPECT_TRUE(mDialog.GlobalLayout()->LayerWidgets(12).contains(popup));
    EXPECT_EQ(popup->GetNameDisplay()->GetText(), "Kick\nIp 1");
    EXPECT_TRUE(popup->GetNameDisplay()->FontStyle() == cTouchScreenFontManager::Instance()->TitleText());
    EXPECT_EQ(popup->GetColourSelect()->size(), QSize(455, 70));
    EXPECT_FALSE(popup->GetPrevButton()->isVisible());
    EXPECT_EQ(popup->GetBackSwitch()->size(), QSize(55, 30));
    SavePicture(popup, "NameAndColourPopup");

    popup->EnablePrevNext(true);
    EXPECT_EQ(popup->size(), QSize(732, 552));
    EXPECT_TRUE(popup->GetNextButton()->isVisible());
    EXPECT_EQ(popup->GetPopupRect(), QRect(146, 108, 732, 552));
    SavePicture(popup, "NameAndColourPopupStepping");

    // Presses inside the popup's area are its own; one outside closes it.
    popup->ExternalCloseRequest(QPoint(150, 120));
    EXPECT_TRUE(popup->IsShown());
    popup->ExternalCloseRequest(QPoint(100, 100));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(mDialog.GlobalLayout()->LayerWidgets(12).contains(popup));
}

// At s = 1.5 every length is scaled and truncated, and the popup stays centred on the screen.
TEST_F(NameAndColourPopupTest, AScaledPopupKeepsItsProportionsAndItsPlace)
{
    cScreenScaling::SetScalingFactor(1.5);
    auto* popup = new cNameAndColourPopup(mForm, false);
    popup->SetFormBase(mForm);
    popup->ChangeChannel(Channel(CST_INPUT, 0));
    EXPECT_EQ(popup->size(), QSize(15 + popup->GetNameEdit()->minimumWidth(), 768));
    EXPECT_EQ(popup->GetNameEdit()->minimumWidth(), 1083);
    const QRect area = popup->GetPopupRect();
    EXPECT_EQ(area.size(), popup->size());
    EXPECT_EQ(area.center().x(), 1536 / 2 - 1);
    EXPECT_EQ(area.top(), 1152 / 2 - 768 / 2);
    popup->EnablePrevNext(true);
    EXPECT_EQ(popup->height(), 828);
    delete popup;
}

TEST_F(NameAndColourPopupTest, AColourIsWrittenAtOnceAndThePopupStaysOpen)
{
    cChannel* input = Channel(CST_INPUT, 1);
    input->SetColour(LCD_BACKLIGHT_RED);
    Settle();
    cNameAndColourPopup* popup = OpenFromToolbar(input);
    ASSERT_TRUE(popup->GetColourSelect()->IsGlowing(LCD_BACKLIGHT_RED));

    Touch(popup->GetColourSelect()->Button(LCD_BACKLIGHT_BLUE));
    EXPECT_EQ(input->GetColour(), LCD_BACKLIGHT_BLUE);
    EXPECT_TRUE(popup->GetColourSelect()->IsGlowing(LCD_BACKLIGHT_BLUE));
    EXPECT_FALSE(popup->GetColourSelect()->IsGlowing(LCD_BACKLIGHT_RED));
    // The title's box is drawn in the new colour.
    EXPECT_TRUE(popup->GetNameAndColourPanel()->Style().contains(
        cProjectUIUtility::GetQColour(LCD_BACKLIGHT_BLUE).name(QColor::HexArgb)));
    EXPECT_TRUE(popup->IsShown());
    Settle();
    EXPECT_EQ(RackInputs().GetChannelColour(1), LCD_BACKLIGHT_BLUE);
    SavePicture(popup, "NameAndColourPopupBlue");
}

TEST_F(NameAndColourPopupTest, CloseLeavesTheNameAndApplyRenamesTheChannelOnTheRack)
{
    cChannel* input = Channel(CST_INPUT, 2);
    input->SetName(QStringLiteral("Tom"));
    Settle();
    cNameAndColourPopup* popup = OpenFromToolbar(input);
    popup->GetNameEdit()->SetText(QStringLiteral("Floor"));
    Touch(popup->GetBackSwitch());
    EXPECT_FALSE(popup->IsShown());
    Settle();
    EXPECT_EQ(input->GetName(), "Tom");
    EXPECT_STREQ(RackInputs().GetChannelName(2), "Tom");

    // Applied names are cut to eight characters; the popup stays open with the new title.
    popup = OpenFromToolbar(input);
    popup->Apply(QStringLiteral("FloorTom12"));
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(input->GetName(), "FloorTom");
    EXPECT_EQ(popup->GetNameDisplay()->GetText(), "FloorTom\nIp 3");
    Settle();
    EXPECT_STREQ(RackInputs().GetChannelName(2), "FloorTom");

    // A rename from elsewhere replaces what is being typed.
    popup->GetNameEdit()->SetText(QStringLiteral("Typed"));
    input->SetName(QStringLiteral("Rack"));
    Settle();
    EXPECT_EQ(popup->GetNameEdit()->Keyboard()->GetText(), "Rack");
    EXPECT_EQ(popup->GetNameDisplay()->GetText(), "Rack\nIp 3");
}

TEST_F(NameAndColourPopupTest, SteppingAppliesTheTypedNameAndStopsAtTheEnds)
{
    cChannel* last = LastInput();
    ASSERT_NE(last, nullptr);
    cNameAndColourPopup* popup = MakeStepping(last);
    EXPECT_EQ(popup->size(), QSize(732, 552));
    popup->GetNameEdit()->SetText(QStringLiteral("Last"));
    Touch(popup->GetNextButton());
    EXPECT_EQ(popup->GetChannel(), last);
    EXPECT_EQ(last->GetName(), "Last");
    EXPECT_TRUE(popup->IsShown());

    // Tab steps too while the stepping buttons are shown.
    popup->GetNameEdit()->SetText(QStringLiteral("Second"));
    popup->BacktabPressed();
    EXPECT_EQ(last->GetName(), "Second");
    EXPECT_EQ(popup->GetChannel(), Holder().GetChannelManager()->GetPreviousChannel(last));

    // From the mono wedge to the first stereo IEM, whose name cannot be edited.
    popup->ChangeChannel(Channel(CST_MONO_WEDGE, 0));
    EXPECT_EQ(popup->height(), 138);
    Touch(popup->GetNextButton());
    ASSERT_NE(popup->GetChannel(), nullptr);
    EXPECT_EQ(popup->GetChannel()->GetChannelStripKey().mChannelStripType, CST_STEREO_IEM);
    EXPECT_FALSE(popup->GetNameEdit()->isVisible());
    EXPECT_EQ(popup->height(), 138);
    SavePicture(popup, "NameAndColourPopupIEM");
    // The short popup keeps the full popup's area: a press just below it does not close it.
    const QRect area = popup->GetPopupRect();
    EXPECT_EQ(area.height(), 552);
    popup->ExternalCloseRequest(QPoint(area.center().x(), area.top() + 300));
    EXPECT_TRUE(popup->IsShown());
    popup->ChangeChannel(Channel(CST_INPUT, 0));
    EXPECT_TRUE(popup->GetNameEdit()->isVisible());
    EXPECT_EQ(popup->height(), 552);
    popup->Close();
}

TEST_F(NameAndColourPopupTest, TheTitleNamesTheChannelOverItsTypeAndNumber)
{
    struct sCase
    {
        sChannelStripKey mKey;
        cChannel::eChannelType mType;
        bool mStereo;
        const char* mSecondLine; // null: the main's description
    };
    const sCase cases[] = {
        {{CST_INPUT, 2}, cChannel::CT_INPUT, true, "Ip 3/4"},
        {{CST_INPUT, 2}, cChannel::CT_INPUT, false, "Ip 3"},
        {{CST_STEREO_AUX, 1}, cChannel::CT_MIX, true, "StAux 2"},
        {{CST_DCA, 0}, cChannel::CT_DCA, false, "DCA 1"},
        {{CST_MONO_WEDGE, 0}, cChannel::CT_PAFL, false, "PAFL"},
        {{CST_MAIN, 0}, cChannel::CT_MIX, true, nullptr},
    };
    auto* popup = new cNameAndColourPopup(mForm, false);
    popup->SetFormBase(mForm);
    EXPECT_TRUE(popup->TitleString().isEmpty());
    for (const sCase& c : cases) {
        cChannel channel(c.mKey, c.mType, c.mStereo, true, QString());
        popup->ChangeChannel(&channel);
        const QString second = c.mSecondLine != nullptr
                                   ? QString::fromLatin1(c.mSecondLine)
                                   : cProjectUIUtility::GetMainChannelTypeDescription(c.mKey.mChannelStripTypeNumber);
        EXPECT_EQ(popup->TitleString(), channel.GetName() + "\n" + second) << int(c.mKey.mChannelStripType);
    }
    delete popup;
}

TEST_F(NameAndColourPopupTest, WithoutAChannelNothingIsWrittenAndNothingSteps)
{
    auto* popup = new cNameAndColourPopup(mForm, true);
    popup->Display();
    EXPECT_FALSE(popup->IsShown()) << "not built yet";
    popup->SetFormBase(mForm);
    popup->ChangeChannel(nullptr);
    popup->Display();
    ASSERT_TRUE(popup->IsShown());
    popup->Apply(QStringLiteral("Nobody"));
    popup->NextSwitchPressed();
    popup->ColourSelectionChange(LCD_BACKLIGHT_GREEN);
    EXPECT_EQ(popup->GetChannel(), nullptr);
    popup->Close();
    popup->Close();
    EXPECT_FALSE(popup->IsShown());
    delete popup;
}

} // namespace
