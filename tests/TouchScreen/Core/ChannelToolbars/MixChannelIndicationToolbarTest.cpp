#include "TouchScreen/Core/ChannelToolbars/MixChannelIndicationToolbarWidget.h"

#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/TouchScreen/Core/ChannelToolbars/ChannelToolbarFixture.h"

namespace {

class MixChannelIndicationToolbarTest : public ChannelToolbarTest
{
protected:
    cMixChannelIndicationToolbarWidget* Make()
    {
        auto* toolbar = new cMixChannelIndicationToolbarWidget(mForm);
        toolbar->show();
        return toolbar;
    }
    static void SetMix(cChannel* channel) { Holder().SetCurrentMixChannel(channel); }
    static void SetSpill(cChannel* channel) { Holder().SetCurrentSpillChannel(channel); }
};

TEST_F(MixChannelIndicationToolbarTest, TheMainMixShowsOnlyMainAndAnotherMixItsNameAndTypeNumber)
{
    cChannel* main = Channel(CST_MAIN, 0);
    ASSERT_NE(main, nullptr);
    SetMix(main);
    cMixChannelIndicationToolbarWidget* toolbar = Make();
    EXPECT_EQ(toolbar->size(), QSize(112, 55));
    EXPECT_STREQ(toolbar->GetSpillDriver()->GetObjectName(), "North East Spill Active");
    EXPECT_TRUE(toolbar->GetMainLabel()->isVisible());
    EXPECT_EQ(toolbar->GetMainLabel()->GetText(), "Main");
    EXPECT_TRUE(toolbar->GetMainUnderlay()->isVisible());
    EXPECT_FALSE(toolbar->GetNameLabel()->isVisible());
    EXPECT_FALSE(toolbar->GetTypeLabel()->isVisible());
    EXPECT_FALSE(toolbar->GetNameUnderlay()->isVisible());
    EXPECT_EQ(toolbar->GetMainUnderlay()->geometry(), QRect(2 + (110 - 73) / 2, 15, 73, 24));
    SavePicture(toolbar, "NorthEastToolbarMain");

    cChannel* group = Channel(CST_MONO_GROUP, 1);
    ASSERT_NE(group, nullptr);
    group->SetName(QStringLiteral("Drums"));
    Settle();
    SetMix(group);
    EXPECT_FALSE(toolbar->GetMainLabel()->isVisible());
    EXPECT_EQ(toolbar->GetNameLabel()->GetText(), "Drums");
    EXPECT_EQ(toolbar->GetTypeLabel()->GetText(), "Grp 2");
    EXPECT_TRUE(toolbar->GetNameUnderlay()->isVisible());
    // Centred on the labels' column, which starts two pixels in.
    EXPECT_EQ(toolbar->GetNameUnderlay()->geometry(), QRect(2 + (110 - 73) / 2, 4, 73, 20));
    EXPECT_EQ(toolbar->GetTypeUnderlay()->geometry(), QRect(2 + (110 - 73) / 2, 27, 73, 22));
    EXPECT_EQ(toolbar->GetSpillInner()->Colour(), group->GetQColour());

    group->SetColour(LCD_BACKLIGHT_GREEN);
    Settle();
    EXPECT_EQ(toolbar->GetSpillInner()->Colour(), group->GetQColour());

    SetMix(nullptr);
    EXPECT_FALSE(toolbar->GetNameLabel()->isVisible());
    EXPECT_FALSE(toolbar->GetMainLabel()->isVisible());
    EXPECT_EQ(toolbar->GetSpillInner()->Colour(), QColor(45, 45, 45));
}

TEST_F(MixChannelIndicationToolbarTest, TheRedFrameShowsOnlyWhileADCAIsSpilledAndSpillIsActive)
{
    SetMix(Channel(CST_MONO_AUX, 0));
    cMixChannelIndicationToolbarWidget* toolbar = Make();
    cColouredWidget* frame = toolbar->GetSpillFrame();
    EXPECT_EQ(frame->geometry(), QRect(8, 1, 98, 51));
    EXPECT_EQ(toolbar->GetSpillInner()->geometry(), QRect(11, 4, 93, 46)) << "10.5 and 3.5 round away from zero";
    EXPECT_EQ(frame->Colour(), QColor(255, 0, 0));
    EXPECT_FALSE(frame->isVisible());

    // The surface's bank switcher reports spill on, as its link delivers it.
    toolbar->GetSpillDriver()->WriteSwitch(1);
    EXPECT_TRUE(toolbar->IsSpillActive());
    EXPECT_FALSE(frame->isVisible()) << "no spill channel";
    SetSpill(Channel(CST_MONO_GROUP, 0));
    EXPECT_FALSE(frame->isVisible()) << "a group is no DCA";
    SetSpill(Channel(CST_DCA, 2));
    EXPECT_TRUE(frame->isVisible());
    SavePicture(toolbar, "NorthEastToolbarSpill");
    toolbar->GetSpillDriver()->WriteSwitch(0);
    EXPECT_FALSE(frame->isVisible());
    toolbar->GetSpillDriver()->WriteSwitch(1);
    EXPECT_TRUE(frame->isVisible());
    SetSpill(nullptr);
    EXPECT_FALSE(frame->isVisible());

    // A toolbar made while a DCA is spilled takes the flag from the holder at once.
    delete toolbar;
    SetSpill(Channel(CST_DCA, 0));
    cMixChannelIndicationToolbarWidget* second = Make();
    EXPECT_TRUE(second->IsSpillDCA());
}

} // namespace
