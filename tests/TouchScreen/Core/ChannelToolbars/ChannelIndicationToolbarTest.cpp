#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"

#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "tests/TouchScreen/Core/ChannelToolbars/ChannelToolbarFixture.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"

#include <QSignalSpy>

namespace {

// A form that counts the presses its permission blocks swallowed.
class cBlockCountingForm : public cFormBase
{
public:
    using cFormBase::cFormBase;
    void PermissionBlocked() override { ++mBlocked; }
    int mBlocked = 0;
};

class ChannelIndicationToolbarTest : public ChannelToolbarTest
{
protected:
    cChannelIndicationToolbarWidget* Make()
    {
        auto* toolbar = new cChannelIndicationToolbarWidget(mForm);
        toolbar->show();
        return toolbar;
    }
};

TEST_F(ChannelIndicationToolbarTest, GuardsEachStripTypeWithItsNamePermission)
{
    struct sCase
    {
        eChannelStripType mType;
        int mPermission; // -1: unguarded
    };
    const sCase cases[] = {
        {CST_NONE, -1},         {CST_INPUT, 9},         {CST_MONO_GROUP, 9},     {CST_STEREO_GROUP, 9},
        {CST_MONO_AUX, 16},     {CST_STEREO_AUX, 16},   {CST_MONO_FX_SEND, 25},  {CST_STEREO_FX_SEND, 25},
        {CST_MAIN, 16},         {CST_UNUSED, -1},       {CST_MONO_MATRIX, 16},   {CST_STEREO_MATRIX, 16},
        {CST_FX_RETURN, 25},    {CST_DCA, 23},          {CST_MONO_WEDGE, 0},     {CST_STEREO_IEM, 0},
        {CST_MIDI_STRIP, 37},   {eChannelStripType(17), -1}, {eChannelStripType(200), -1},
    };
    for (const sCase& c : cases) {
        eUserPermissions permission = eUserPermissions(99);
        const bool guarded = cChannelIndicationToolbarWidget::PermissionFor(c.mType, &permission);
        EXPECT_EQ(guarded, c.mPermission >= 0) << int(c.mType);
        if (guarded) {
            EXPECT_EQ(int(permission), c.mPermission) << int(c.mType);
        }
    }
}

// At a fractional scale the boxes are centred from the scaled lengths, truncated once: at 1.25
// the toolbar is 140 wide, its margin 2.5, and a box of 92 stands at (140 - 2.5 - 92) / 2 = 22.
TEST_F(ChannelIndicationToolbarTest, AtAFractionalScaleTheLabelBoxesAreCentredOnTheScaledToolbar)
{
    cScreenScaling::SetScalingFactor(1.25);
    cChannel* input = Channel(CST_INPUT, 0);
    input->SetName(QStringLiteral("Kick"));
    Settle();
    Select(input);
    cChannelIndicationToolbarWidget* toolbar = Make();
    const int width = int(112 * 1.25 * 0.66);
    ASSERT_EQ(toolbar->GetNameUnderlay()->width(), width);
    const int x = int((112 * 1.25 - 2 * 1.25 - width) * 0.5);
    EXPECT_EQ(x, 22);
    EXPECT_EQ(toolbar->GetNameUnderlay()->geometry(), QRect(x, 5, width, 25));
    EXPECT_EQ(toolbar->GetTypeUnderlay()->geometry(), QRect(x, 33, width, 27));
}

TEST_F(ChannelIndicationToolbarTest, WithoutAChannelItIsAnEmptyDarkGreyPanelThatOpensNothing)
{
    Select(nullptr);
    cChannelIndicationToolbarWidget* toolbar = Make();
    EXPECT_EQ(toolbar->size(), QSize(112, 55));
    EXPECT_EQ(toolbar->GetNameLabel()->objectName(), "North West Channel Name Label");
    EXPECT_EQ(toolbar->GetTypeLabel()->objectName(), "North West Channel Type Label");
    EXPECT_EQ(toolbar->GetNameAndColourPopup()->objectName(), "NW Name and Colour");
    EXPECT_TRUE(toolbar->GetNameLabel()->GetText().isEmpty());
    EXPECT_TRUE(toolbar->GetTypeLabel()->GetText().isEmpty());
    EXPECT_FALSE(toolbar->GetNameUnderlay()->isVisible());
    EXPECT_FALSE(toolbar->GetPermissionBlock()->IsBlocking());
    SavePicture(toolbar, "NorthWestToolbarEmpty");
    EXPECT_EQ(toolbar->grab().toImage().pixelColor(56, 50), QColor(45, 45, 45));

    Touch(toolbar);
    EXPECT_FALSE(toolbar->GetNameAndColourPopup()->IsShown());

    // Losing the channel later empties it again and closes an open popup.
    Select(Channel(CST_INPUT, 0));
    Touch(toolbar);
    ASSERT_TRUE(toolbar->GetNameAndColourPopup()->IsShown());
    Select(nullptr);
    EXPECT_FALSE(toolbar->GetNameAndColourPopup()->IsShown());
    EXPECT_TRUE(toolbar->GetNameLabel()->GetText().isEmpty());
}

TEST_F(ChannelIndicationToolbarTest, ShowsTheSelectedChannelAndFollowsItsNameColourAndNumber)
{
    cChannel* input = Channel(CST_INPUT, 4);
    input->SetName(QStringLiteral("Snare"));
    input->SetColour(LCD_BACKLIGHT_YELLOW);
    Settle();
    Select(input);
    cChannelIndicationToolbarWidget* toolbar = Make();
    EXPECT_EQ(toolbar->GetChannel(), input);
    EXPECT_EQ(toolbar->GetNameLabel()->GetText(), "Snare");
    EXPECT_EQ(toolbar->GetTypeLabel()->GetText(), "Ip 5");
    EXPECT_EQ(toolbar->GetPanel()->grab().toImage().pixelColor(3, 52), input->GetQColour());
    SavePicture(toolbar, "NorthWestToolbarInput");

    // The boxes behind the labels: two thirds of the toolbar at least, centred on the label.
    const QRect name = toolbar->GetNameUnderlay()->geometry();
    EXPECT_EQ(name.width(), int(112 * 0.66));
    EXPECT_EQ(name, QRect((112 - 2 - 73) / 2, 4, 73, 20));
    EXPECT_EQ(toolbar->GetTypeUnderlay()->geometry(), QRect((112 - 2 - 73) / 2, 27, 73, 22));

    // A long name widens its box, which stays centred.
    input->SetName(QStringLiteral("WWWWWWWW"));
    Settle();
    EXPECT_EQ(toolbar->GetNameLabel()->GetText(), "WWWWWWWW");
    const QRect wide = toolbar->GetNameUnderlay()->geometry();
    EXPECT_GT(wide.width(), 73);
    EXPECT_EQ(wide.x(), (112 - 2 - wide.width()) / 2);

    input->SetColour(LCD_BACKLIGHT_PURPLE);
    Settle();
    EXPECT_EQ(toolbar->GetPanel()->grab().toImage().pixelColor(3, 52), input->GetQColour());

    // The previous channel is no longer followed.
    Select(Channel(CST_DCA, 1));
    EXPECT_EQ(toolbar->GetTypeLabel()->GetText(), "DCA 2");
    input->SetName(QStringLiteral("Old"));
    Settle();
    EXPECT_NE(toolbar->GetNameLabel()->GetText(), "Old");
}

TEST_F(ChannelIndicationToolbarTest, TouchingItOpensThePopupForItsChannelUnlessTheUserLacksThePermission)
{
    auto* form = new cBlockCountingForm(cControlData(mRecord));
    auto* holder = new cFormHolder(cControlData(mRecord), form, QSize(112, 55));
    mDialog.ShowForm(holder, FORM_POSITION_WEST);
    holder->move(0, 0);
    cChannel* input = Channel(CST_INPUT, 0);
    Select(input);
    auto* toolbar = new cChannelIndicationToolbarWidget(form);
    toolbar->show();
    cNameAndColourPopup* popup = toolbar->GetNameAndColourPopup();

    Touch(toolbar);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetChannel(), input);
    EXPECT_EQ(popup->size(), QSize(732, 512));
    popup->Close();

    // Without the inputs' permission the block takes the touch and tells the form.
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(9), false);
    Select(Channel(CST_INPUT, 1));
    ASSERT_TRUE(toolbar->GetPermissionBlock()->IsBlocking());
    TouchDialogAt(toolbar->mapTo(&mDialog, toolbar->rect().center()));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(form->mBlocked, 1);

    // A DCA is guarded by another permission; selecting a blocked input while open closes it.
    Select(Channel(CST_DCA, 0));
    EXPECT_FALSE(toolbar->GetPermissionBlock()->IsBlocking());
    TouchDialogAt(toolbar->mapTo(&mDialog, toolbar->rect().center()));
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetChannel(), Channel(CST_DCA, 0));
    Select(Channel(CST_INPUT, 2));
    EXPECT_FALSE(popup->IsShown());

    // Deleting the toolbar with the popup open takes the popup off the layer first.
    Select(Channel(CST_DCA, 0));
    Touch(toolbar);
    ASSERT_TRUE(popup->IsShown());
    QPointer<cNameAndColourPopup> guard = popup;
    delete toolbar;
    EXPECT_TRUE(mDialog.GlobalLayout()->LayerWidgets(12).isEmpty());
    delete holder;
}

} // namespace
