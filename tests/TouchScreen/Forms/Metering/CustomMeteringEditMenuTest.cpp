#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Metering/CustomMeteringSuite.h"

#include <QSignalSpy>

namespace {

QStringList TabLabels(const cTabWidget* tabs)
{
    QStringList labels;
    const cTabGroup* group = tabs != nullptr ? tabs->GetActiveTabGroup() : nullptr;
    if (group == nullptr)
        return labels;
    for (const cTab* tab : group->GetTabs())
        labels << tab->GetLabel();
    return labels;
}

// The editor of layout 0 in the suite's dialog, as its page's setup menu holds it; each case its
// own editor.
class CustomMeteringEditMenuTest : public cCustomMeteringSuiteTest
{
protected:
    CustomMeteringEditMenuTest()
    {
        // On a panel of the setup menu's look, as the menu holds it.
        mPanel = new cStyledPanel(mForm);
        mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        mPanel->setGeometry(0, 0, 920, 595);
        mPanel->show();
        mEditor = new cCustomMeteringEditMenu(0, *mForm, mPanel);
        mEditor->show();
        Settle();
        QCoreApplication::processEvents();
    }

    cChannelStripDragSource* PaletteInput(int position) const
    {
        return mEditor->GetInputFrames().value(position / cCustomMeteringEditMenu::kStripsPerPage) != nullptr
                   ? mEditor->GetInputFrames()
                         .at(position / cCustomMeteringEditMenu::kStripsPerPage)
                         ->GetSources()
                         .value(position % cCustomMeteringEditMenu::kStripsPerPage)
                   : nullptr;
    }
    // A tap on a palette strip: pressed and released where it is, no drag.
    void Tap(cChannelStripDragSource* source)
    {
        ASSERT_NE(source, nullptr);
        Touch(source);
        QCoreApplication::processEvents();
    }
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    tLayout Shown() const { return mEditor->GetRows()->GetAllRepresentedChannels(); }
    bool Enabled(cSwitchWidget* button) const { return button->isEnabled(); }

    cStyledPanel* mPanel = nullptr;
    cCustomMeteringEditMenu* mEditor = nullptr;
};

TEST_F(CustomMeteringEditMenuTest, AnEmptyLayoutOpensOnOneEmptyRowWithNothingToApply)
{
    EXPECT_EQ(mEditor->objectName(), "CustomMeteringEditMenu");
    EXPECT_EQ(mEditor->mHelpTag, "CustomMetersSetup");
    EXPECT_EQ(mEditor->GetRows()->GetRowCount(), 1);
    EXPECT_TRUE(mEditor->GetRows()->IsEmpty());
    EXPECT_TRUE(mEditor->GetDragHereNotice()->isVisibleTo(mEditor));
    EXPECT_FALSE(Enabled(mEditor->GetApplyButton()));
    EXPECT_FALSE(Enabled(mEditor->GetResetButton()));
    EXPECT_TRUE(Enabled(mEditor->GetAddRowButton()));
    EXPECT_FALSE(Enabled(mEditor->GetRemoveRowButton()));
    for (const char* name : {"ApplyButton", "ResetButton", "AddRowButton", "RemoveRowButton", "CloseButton",
                             "SourceTabWidget", "mBasePanel", "mExtrasWidget"})
        EXPECT_NE(mEditor->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(TabLabels(mEditor->GetSourceTabs()), (QStringList{"Ip", "FX", "Mix", "Mon"}));

    // One palette page of 32 inputs per tab, labelled by its first and last input.
    const int inputs = Holder().GetChannelManager()->GetVisibleInputChannels().size();
    ASSERT_GT(inputs, 0);
    QStringList expected;
    for (int first = 1; first <= inputs; first += 32)
        expected << QStringLiteral("%1-%2").arg(first).arg(std::min(first + 31, inputs));
    EXPECT_EQ(TabLabels(mEditor->GetInputTabs()), expected);
    EXPECT_EQ(mEditor->GetInputFrames().first()->objectName(), "Inputs Frame 0");
    EXPECT_FALSE(TabLabels(mEditor->GetMixTabs()).isEmpty());
    SavePicture(mPanel, "CustomMeteringEditMenuEmpty");
}

TEST_F(CustomMeteringEditMenuTest, TappedStripsFillTheFirstRowThenASecondOneAndAddRowGoes)
{
    ASSERT_NE(PaletteInput(24), nullptr);
    for (int i = 0; i < 24; ++i)
        Tap(PaletteInput(i));
    ASSERT_EQ(Shown(), tLayout{Inputs(0, 24)});
    EXPECT_TRUE(Enabled(mEditor->GetAddRowButton()));
    EXPECT_TRUE(Enabled(mEditor->GetApplyButton())) << "the rows differ from the stored layout";
    EXPECT_FALSE(mEditor->GetDragHereNotice()->isVisibleTo(mEditor));

    Tap(PaletteInput(24));
    EXPECT_EQ(Shown(), (tLayout{Inputs(0, 24), Inputs(24, 1)}));
    EXPECT_FALSE(Enabled(mEditor->GetAddRowButton()));
    EXPECT_TRUE(Enabled(mEditor->GetRemoveRowButton()));
    SavePicture(mPanel, "CustomMeteringEditMenuFilled");

    // Both rows full: a tap appends nothing.
    mEditor->GetRows()->SetStrips({Inputs(0, 24), Inputs(0, 24)});
    Tap(PaletteInput(30));
    EXPECT_EQ(Shown(), (tLayout{Inputs(0, 24), Inputs(0, 24)}));

    Touch(mEditor->GetRemoveRowButton());
    Flush();
    EXPECT_EQ(Shown(), tLayout{Inputs(0, 24)});
    EXPECT_TRUE(Enabled(mEditor->GetAddRowButton()));
}

TEST_F(CustomMeteringEditMenuTest, ApplySendsTheLayoutWithItsGapsAndClosesAtOnce)
{
    StoreOnSurface({}, 0); // and emptied again when the case ends
    Tap(PaletteInput(0));
    Tap(PaletteInput(1));
    // The gap source dropped between the two strips.
    cChannelStripDragSource* gap = mEditor->GetGapFrame()->GetSources().value(0);
    ASSERT_NE(gap, nullptr);
    mEditor->GetRows()->GetSlots(0).at(2)->DropAction(gap);
    const tLayout layout = {{Key(CST_INPUT, 0), Key(CST_NONE, 0), Key(CST_INPUT, 1)}};
    ASSERT_EQ(Shown(), layout);

    QList<tLayout> saved;
    QObject::connect(mEditor, &cCustomMeteringEditMenu::RequestSaveChanges,
                     [&saved](const tLayout& strips, UBYTE index) {
                         if (index == 0)
                             saved.append(strips);
                     });
    QSignalSpy close(mEditor, &cCustomMeteringEditMenu::RequestClose);
    Touch(mEditor->GetApplyButton());
    EXPECT_EQ(close.count(), 1) << "closes before the surface confirms";
    EXPECT_EQ(saved, QList<tLayout>{layout});
    EXPECT_TRUE(mEditor->CheckClose()) << "Apply lets the menu close";
    for (int i = 0; i < 3; ++i) {
        Settle();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Client().GetCustomMeteringSet(0), layout) << "the surface has it";
    EXPECT_EQ(Shown(), layout);
    EXPECT_FALSE(Enabled(mEditor->GetApplyButton()));
}

TEST_F(CustomMeteringEditMenuTest, ClosingWithChangesAsksAndEachAnswerDoesItsPart)
{
    QSignalSpy close(mEditor, &cCustomMeteringEditMenu::RequestClose);
    Touch(mEditor->GetCloseButton());
    EXPECT_EQ(close.count(), 1) << "nothing to ask about";
    close.clear();

    Tap(PaletteInput(3));
    EXPECT_FALSE(mEditor->CheckClose()) << "a press outside the menu asks first";
    EXPECT_TRUE(mEditor->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_EQ(mEditor->GetUnsavedChangesPopup()->Title(), "Unsaved Changes");
    SavePicture(mPanel, "CustomMeteringEditMenuUnsavedChanges");

    mEditor->PopupResult(mEditor->GetUnsavedChangesPopup(), POPUP_RESULT_NO_ACTION);
    EXPECT_EQ(close.count(), 0);
    EXPECT_EQ(Shown(), tLayout{Inputs(3, 1)}) << "Cancel keeps the changes";

    QSignalSpy saved(mEditor, &cCustomMeteringEditMenu::RequestSaveChanges);
    mEditor->PopupResult(mEditor->GetUnsavedChangesPopup(), POPUP_RESULT_NEGATIVE);
    Flush();
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(Shown().isEmpty()) << "Discard puts the stored layout back";
    EXPECT_TRUE(mEditor->CheckClose());

    mEditor->PopupResult(nullptr, POPUP_RESULT_POSITIVE);
    EXPECT_EQ(saved.count(), 0) << "another popup's answer is not ours";
}

TEST_F(CustomMeteringEditMenuTest, AConfigurationChangeRebuildsThePalettesAndPutsTheStoredLayoutBack)
{
    StoreOnSurface({Inputs(5, 2)}, 0);
    Tap(PaletteInput(9));
    ASSERT_EQ(Shown(), tLayout{Inputs(5, 2) + Inputs(9, 1)});
    const QList<cStripDragSourcesFrame*> oldInputs = mEditor->GetInputFrames();
    const QList<cStripDragSourcesFrame*> oldMixes = mEditor->GetMixFrames();

    mEditor->InputConfigurationChanged();
    Flush();
    EXPECT_EQ(Shown(), tLayout{Inputs(5, 2)}) << "unsaved edits give way to the stored layout";
    EXPECT_NE(mEditor->GetInputFrames(), oldInputs);
    EXPECT_EQ(mEditor->GetMixFrames(), oldMixes) << "an input change leaves the mix palette";
    EXPECT_NE(PaletteInput(0), nullptr);

    // A stereo pair shows its left half only: the first page then runs from input 1 to 33.
    const QList<cChannel*> inputs = Holder().GetChannelManager()->GetVisibleInputChannels();
    ASSERT_GE(inputs.size(), 34);
    inputs[0]->SetStereo(true, true);
    inputs[1]->SetStereo(true, false);
    mEditor->InputConfigurationChanged();
    Flush();
    EXPECT_EQ(TabLabels(mEditor->GetInputTabs()).value(0), QStringLiteral("1-33"));
    inputs[0]->SetStereo(false, true);
    inputs[1]->SetStereo(false, true);
    mEditor->InputConfigurationChanged();
    Flush();
    EXPECT_EQ(TabLabels(mEditor->GetInputTabs()).value(0), QStringLiteral("1-32"));

    Tap(PaletteInput(9));
    mEditor->MixerConfigurationChanged();
    Flush();
    EXPECT_EQ(Shown(), tLayout{Inputs(5, 2)});
    EXPECT_NE(mEditor->GetMixFrames(), oldMixes);
    EXPECT_FALSE(Enabled(mEditor->GetApplyButton()));
}

} // namespace
