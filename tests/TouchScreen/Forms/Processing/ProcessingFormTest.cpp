#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ProcessingOrderingNetObject.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/PreampForm.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"
#include "tests/support/UI/OfflineShellTest.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The processing form as the screen's user reaches it: the centre of the window the program
// builds, on the offline rack and surface, with a channel selected on the surface. On a window of
// the suite's (cOfflineShellSuiteTest) or of the case's own (cOfflineShellTest).
template <class tShellTest>
class cProcessingFormFixture : public tShellTest
{
protected:
    // The unified screen shows a selected channel's processing on the processing key's state;
    // the key is pressed only when another screen shows, since pressed again it deselects the
    // channel, as on the console.
    cProcessingForm* OpenOn(cChannel* channel)
    {
        this->Select(channel);
        this->SettleShell();
        if (this->Window().GetTFTState() != TFT_STATE_PROCESSING)
            this->PressScreenKey(TFT_STATE_PROCESSING);
        this->SettleShell();
        return this->template ShownForm<cProcessingForm>();
    }
    static QStringList BarLabels(cProcessingForm* form)
    {
        QStringList labels;
        for (cStyledTab* tab : form->GetTabBar()->GetShownTabs())
            if (tab->GetTab() != nullptr && tab->GetTab()->IsVisible())
                labels << tab->GetTab()->GetLabel();
        return labels;
    }
    static QString ActiveLabel(cProcessingForm* form)
    {
        cTab* tab = form->GetTabWidget()->GetActiveTab();
        return tab != nullptr ? tab->GetLabel() : QString();
    }
    static void Touch(cProcessingForm* form, cProcessingForm::eTabKind kind)
    {
        cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(kind));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
    }
};

constexpr int kInputs = 128;

// One window for the suite. A case that counts the forms the processing screen built, or relies
// on the tabs it has not yet been left on, asks for a window of its own; what the cases change on
// the rack, the inputs' processing order, is put back to the rack's start (the parametric EQ
// first) after each, and no channel is left selected.
class ProcessingFormTest : public cProcessingFormFixture<cOfflineShellSuiteTest>
{
protected:
    ~ProcessingFormTest() override
    {
        Select(nullptr);
        for (int input = 1; input <= kInputs; ++input) {
            const QByteArray name = QString::asprintf("Processing Ordering Select, Input Channel %02d", input).toLatin1();
            if (const cNetObject* select = RackObject(name.constData()))
                PostToObject(System().Rack().System(), *select, PARAMETER_BASE, {1});
        }
        SettleShell();
    }
};

// A case that takes the window down itself, on a system of its own.
class ProcessingFormWindowTest : public cProcessingFormFixture<cOfflineShellTest>
{
};

const char* const kThirdInputOrder = "Processing Ordering Select, Input Channel 03";
const char* const kFourthInputOrder = "Processing Ordering Select, Input Channel 04";

TEST_F(ProcessingFormTest, WithNoChannelOnlyTheBankShows)
{
    StartOnAnUnusedWindow();
    Select(nullptr);
    SettleShell();
    auto* handlerForm = qobject_cast<cProcessingForm*>(
        Window().GetMenuHandler(MENU_PROCESSING)->GetCurrentForm()->GetForm());
    ASSERT_NE(handlerForm, nullptr);
    EXPECT_EQ(BarLabels(handlerForm), QStringList{"Bank"});
    EXPECT_EQ(handlerForm->GetHelpSubTag(), QStringLiteral("BankProcessing"));
    EXPECT_EQ(handlerForm->BuiltFormCount(), 1) << "only the bank's form, for its active tab";
}

TEST_F(ProcessingFormTest, TheBarFollowsTheSelectedChannelsKind)
{
    struct sCase
    {
        eChannelStripType mType;
        int mNumber;
        QStringList mBar;
        const char* mSubTag;
    };
    const sCase cases[] = {
        {CST_INPUT, 0,
         {"Bank", "Overview", "Preamp", "Filter", "Gate", "Ins A", "PEQ", "Comp", "Ins B", "Delay"},
         "InputChannelProcessing"},
        {CST_MONO_GROUP, 0, {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "GEQ", "Comp", "Delay"},
         "MixChannelProcessing"},
        {CST_MAIN, 0, {"Bank", "Overview", "Ext In", "Ins A", "PEQ", "GEQ", "Comp", "Delay"}, "MainChannelProcessing"},
        {CST_FX_RETURN, 0, {"Bank", "FX Unit", "PEQ"}, "FXReturnProcessing"},
        {CST_DCA, 0, {"Bank"}, "DCAProcessing"},
        {CST_MONO_WEDGE, 0, {"Bank"}, "MonitorProcessing"},
        {CST_MIDI_STRIP, 0, {"Bank", "MIDI Strip"}, "MIDIStripProcessing"},
    };
    for (const sCase& c : cases) {
        cChannel* channel = Channel(c.mType, c.mNumber);
        ASSERT_NE(channel, nullptr) << int(c.mType);
        cProcessingForm* form = OpenOn(channel);
        ASSERT_NE(form, nullptr) << int(c.mType);
        EXPECT_EQ(BarLabels(form), c.mBar) << c.mSubTag;
        EXPECT_EQ(form->GetHelpSubTag(), QString::fromLatin1(c.mSubTag));
        const std::string name = std::string("bar-") + c.mSubTag;
        SavePicture(&Window(), name.c_str());
    }
}

TEST_F(ProcessingFormTest, EachKindReturnsToItsLastTabAndEachFormIsBuiltOnce)
{
    StartOnAnUnusedWindow();
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    Touch(form, cProcessingForm::TAB_PREAMP);
    SettleShell();
    ASSERT_EQ(ActiveLabel(form), QStringLiteral("Preamp"));
    cFormBase* preamp = form->GetBlockForm(cProcessingForm::FORM_PREAMP);
    ASSERT_NE(dynamic_cast<cPreampForm*>(preamp), nullptr);
    EXPECT_EQ(form->ActiveChild(), preamp);

    Select(Channel(CST_MONO_GROUP, 0));
    SettleShell();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Bank")) << "the mix bar starts on its own first tab";
    Touch(form, cProcessingForm::TAB_EXT_IN);
    SettleShell();
    EXPECT_EQ(form->GetBlockForm(cProcessingForm::FORM_PREAMP), preamp) << "Ext In shows the one preamp form";
    EXPECT_EQ(form->ActiveChild(), preamp);
    Touch(form, cProcessingForm::TAB_GEQ);
    SettleShell();

    Select(Channel(CST_INPUT, 4));
    SettleShell();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Preamp"));
    Select(Channel(CST_MONO_GROUP, 1));
    SettleShell();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("GEQ"));
    // Bank, preamp and GEQ: nothing built twice.
    EXPECT_EQ(form->BuiltFormCount(), 3);
}

// Made ahead of their tabs, the forms are the ones the tabs then show: none is made twice, and each
// shows in the tab pane.
TEST_F(ProcessingFormTest, EveryFormMadeAtOnceShowsOnItsTabWithoutAnotherBuild)
{
    StartOnAnUnusedWindow();
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    form->CreateAllForms();
    form->CreateAllForms();
    SettleShell();
    EXPECT_EQ(form->BuiltFormCount(), int(cProcessingForm::FORM_SLOT_COUNT));
    for (int slot = 0; slot < cProcessingForm::FORM_SLOT_COUNT; ++slot)
        EXPECT_NE(form->GetBlockForm(cProcessingForm::eFormSlot(slot)), nullptr) << slot;
    EXPECT_NE(dynamic_cast<cInputOverviewForm*>(form->GetBlockForm(cProcessingForm::FORM_INPUT_OVERVIEW)), nullptr);
    EXPECT_NE(dynamic_cast<cMixOverviewForm*>(form->GetBlockForm(cProcessingForm::FORM_MIX_OVERVIEW)), nullptr);

    for (cProcessingForm::eTabKind kind : {cProcessingForm::TAB_FILTER, cProcessingForm::TAB_INPUT_OVERVIEW}) {
        Touch(form, kind);
        SettleShell();
        cFormBase* shown = form->ActiveChild();
        ASSERT_NE(shown, nullptr) << kind;
        EXPECT_EQ(static_cast<QObject*>(shown), dynamic_cast<QObject*>(form->GetTab(kind)->GetLinkedObject()));
        EXPECT_TRUE(shown->isVisible()) << kind;
        EXPECT_TRUE(form->GetTabWidget()->isAncestorOf(shown)) << kind;
    }
    EXPECT_EQ(form->BuiltFormCount(), int(cProcessingForm::FORM_SLOT_COUNT));
    SavePicture(&Window(), "all-forms-made-overview");
}

TEST_F(ProcessingFormTest, TheWindowPassesTabRequestsOnOnlyWhenTheyFitTheChannel)
{
    StartOnAnUnusedWindow();
    cProcessingForm* form = OpenOn(Channel(CST_FX_RETURN, 0));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(ActiveLabel(form), QStringLiteral("FX Unit"));
    Window().ChangeProccessingTab(PROCESSING_STATE_PEQ);
    SettleShell();
    EXPECT_EQ(form->GetTabWidget()->GetActiveTab(), form->GetTab(cProcessingForm::TAB_FX_RETURN_PEQ));
    auto* fxPEQ = dynamic_cast<cParametricForm*>(form->GetBlockForm(cProcessingForm::FORM_FX_RETURN_PEQ));
    ASSERT_NE(fxPEQ, nullptr);
    EXPECT_TRUE(fxPEQ->IsFXReturnForm());

    // States that name nothing, or a block the channel lacks, change nothing.
    for (int state : {int(PROCESSING_STATE_NONE), 11, 200, int(PROCESSING_STATE_GEQ)}) {
        Window().ChangeProccessingTab(eProcessingState(state));
        SettleShell();
        EXPECT_EQ(ActiveLabel(form), QStringLiteral("PEQ")) << state;
    }
    // On an input, the filter request reaches the filter form once it is built.
    OpenOn(Channel(CST_INPUT, 0));
    Window().ChangeProccessingTab(PROCESSING_STATE_FILTERS);
    SettleShell();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Filter"));
    Window().TryToTFTConnectFilter(true);
    auto* filters = static_cast<cFiltersForm*>(form->GetBlockForm(cProcessingForm::FORM_FILTERS));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->LastFilterConnected(), 1);

    // Hidden behind another screen, the processing form is not asked.
    PressScreenKey(TFT_STATE_SCENES);
    SettleShell();
    ASSERT_FALSE(form->isVisible());
    Window().ChangeProccessingTab(PROCESSING_STATE_DELAY);
    Window().TryToTFTConnectFilter(false);
    SettleShell();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Filter"));
    EXPECT_EQ(filters->LastFilterConnected(), 1);

    // Without a channel nothing is asked either.
    PressScreenKey(TFT_STATE_PROCESSING);
    Select(nullptr);
    SettleShell();
    Window().ChangeProccessingTab(PROCESSING_STATE_PREAMP);
    SettleShell();
    EXPECT_EQ(form->GetBlockForm(cProcessingForm::FORM_PREAMP), nullptr);
}

TEST_F(ProcessingFormTest, TheWindowHidesAndShowsTheProcessingFormOnlyWhileAChannelIsSelected)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    Window().HideProcessing(true);
    EXPECT_TRUE(form->isHidden());
    Window().HideProcessing(false);
    EXPECT_TRUE(form->isVisible());

    Select(nullptr);
    SettleShell();
    Window().HideProcessing(true);
    EXPECT_FALSE(form->isHidden()) << "without a channel the request is dropped";
}

TEST_F(ProcessingFormTest, APressOnAnOverviewBlockOpensItsTabOnlyWhereTheChannelHasIt)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    Touch(form, cProcessingForm::TAB_INPUT_OVERVIEW);
    SettleShell();
    ASSERT_EQ(ActiveLabel(form), QStringLiteral("Overview"));
    auto* input = dynamic_cast<cInputOverviewForm*>(form->GetBlockForm(cProcessingForm::FORM_INPUT_OVERVIEW));
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->isVisible());
    SavePicture(&Window(), "input-overview-tab");
    QTest::mousePress(input->GetPEQView(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    SettleShell();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("PEQ"));

    // On a mix the input's blocks name tabs it lacks.
    OpenOn(Channel(CST_MONO_GROUP, 0));
    Touch(form, cProcessingForm::TAB_MIX_OVERVIEW);
    SettleShell();
    ASSERT_EQ(ActiveLabel(form), QStringLiteral("Overview"));
    EXPECT_NE(dynamic_cast<cMixOverviewForm*>(form->GetBlockForm(cProcessingForm::FORM_MIX_OVERVIEW)), nullptr);
    SavePicture(&Window(), "mix-overview-tab");
    form->ShowPreampTab();
    form->ShowFiltersTab();
    form->ShowInsertBTab();
    SettleShell();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Overview"));
}

TEST_F(ProcessingFormTest, TheChannelOrderSwapsTheTabsAndReachesTheSelectedInputOnly)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 2));
    ASSERT_NE(form, nullptr);
    // The rack's default: the parametric EQ first, shown in that order and not underlined.
    ASSERT_EQ(RackParameter(kThirdInputOrder, PARAMETER_BASE), std::vector<UBYTE>{1});
    EXPECT_EQ(form->GetChannelOrderSwitch(true)->GetStateProperty(), 1u);
    QStringList bar = BarLabels(form);
    EXPECT_LT(bar.indexOf("PEQ"), bar.indexOf("Comp"));
    EXPECT_FALSE(form->GetTab(cProcessingForm::TAB_PEQ)->IsUnderlined());
    EXPECT_TRUE(form->GetSetupMenu()->isEnabled());
    EXPECT_EQ(form->GetChannelHeading()->GetText(), QStringLiteral("Ip 3 Processing Ordering"));

    Touch(form, cProcessingForm::TAB_GATE);
    QTest::mouseClick(form->GetChannelOrderSwitch(false), Qt::LeftButton);
    SettleShell();
    EXPECT_EQ(RackParameter(kThirdInputOrder, PARAMETER_BASE), std::vector<UBYTE>{0});
    EXPECT_EQ(RackParameter(kFourthInputOrder, PARAMETER_BASE), std::vector<UBYTE>{1}) << "only the selected input";
    bar = BarLabels(form);
    EXPECT_GT(bar.indexOf("PEQ"), bar.indexOf("Comp"));
    EXPECT_TRUE(form->GetTab(cProcessingForm::TAB_PEQ)->IsUnderlined());
    EXPECT_TRUE(form->GetTab(cProcessingForm::TAB_COMP)->IsUnderlined());
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Gate")) << "reordering keeps the active tab";
    SavePicture(&Window(), "bar-input-comp-first");

    // A group shows its own order; the input tabs stay swapped but lose their underline.
    Select(Channel(CST_MONO_GROUP, 0));
    SettleShell();
    bar = BarLabels(form);
    EXPECT_LT(bar.indexOf("PEQ"), bar.indexOf("Comp"));
    EXPECT_FALSE(form->GetTab(cProcessingForm::TAB_COMP)->IsUnderlined());
    EXPECT_FALSE(form->GetSetupMenu()->isEnabled());
    EXPECT_TRUE(form->GetChannelHeading()->GetText().endsWith(QStringLiteral(" 1 Processing Ordering")));
    // An order that arrives late, after the selection left the inputs, reorders the input tabs
    // but leaves the group's bar on the group's own tabs.
    const QStringList groupBar = BarLabels(form);
    form->PEQCompOrderingChangedBackend(true);
    SettleShell();
    EXPECT_EQ(BarLabels(form), groupBar);

    // The next input brings its own order.
    Select(Channel(CST_INPUT, 3));
    SettleShell();
    bar = BarLabels(form);
    EXPECT_LT(bar.indexOf("PEQ"), bar.indexOf("Comp"));
}

TEST_F(ProcessingFormTest, TheGlobalOrderAsksFirstAndSetsEveryInput)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    cFormContextMenu* menu = form->GetSetupMenu();
    ASSERT_TRUE(menu->Open() || menu->RequestOpen());
    SettleShell();
    SavePicture(&Window(), "channel-options-menu");

    QTest::mouseClick(form->GetGlobalOrderSwitch(false), Qt::LeftButton);
    SettleShell();
    cPopupMessage* question = form->GetConfirmation();
    ASSERT_TRUE(question->IsDisplaying());
    EXPECT_EQ(question->Text(), QStringLiteral("All Ip Channels will be affected.\nContinue?"));
    SavePicture(&Window(), "channel-options-confirmation");
    question->ReportNegativeAction();
    SettleShell();
    EXPECT_TRUE(menu->IsOpen()) << "No keeps the menu open";
    EXPECT_EQ(RackParameter("Processing Ordering Select, Input Channel 128", PARAMETER_BASE), std::vector<UBYTE>{1});

    QTest::mouseClick(form->GetGlobalOrderSwitch(false), Qt::LeftButton);
    SettleShell();
    ASSERT_TRUE(question->IsDisplaying());
    question->ReportPositiveAction();
    SettleShell();
    EXPECT_FALSE(menu->IsOpen());
    for (int input : {1, 2, 64, 128})
        EXPECT_EQ(RackParameter(QString::asprintf("Processing Ordering Select, Input Channel %02d", input)
                                    .toLatin1()
                                    .constData(),
                                PARAMETER_BASE),
                  std::vector<UBYTE>{0})
            << input;
    EXPECT_EQ(form->GetChannelOrderSwitch(false)->GetStateProperty(), 1u);
    EXPECT_TRUE(form->GetTab(cProcessingForm::TAB_COMP)->IsUnderlined());
}

// The select object's byte reads as a boolean: 0 is the compressor first, any other the
// parametric EQ first.
TEST_F(ProcessingFormTest, AnOrderByteOtherThanZeroReadsAsTheParametricEQFirst)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    cProcessingOrderingNetObject* ordering = form->GetOrderingObject();
    const auto deliver = [&](UBYTE order) {
        cKVNetMessage message;
        message.mMethod = cProcessingOrderingNetObject::kChannelOrderParam;
        message.SetLength(1);
        message.SetDataBufferUBYTE(order, 0);
        ordering->EntrypointMessage(message);
        SettleShell();
    };
    deliver(0);
    ASSERT_FALSE(ordering->GetPEQComp());
    ASSERT_TRUE(form->GetTab(cProcessingForm::TAB_PEQ)->IsUnderlined());
    deliver(7);
    EXPECT_TRUE(ordering->GetPEQComp());
    EXPECT_EQ(form->GetChannelOrderSwitch(true)->GetStateProperty(), 1u);
    EXPECT_FALSE(form->GetTab(cProcessingForm::TAB_PEQ)->IsUnderlined());
}

// The window closed with an input selected: the order link goes with the form's ordering
// object, and nothing is left for the system builder to look for.
TEST_F(ProcessingFormWindowTest, ClosingTheWindowTakesTheOrderLinkAwayWithoutAnError)
{
    ASSERT_NE(OpenOn(Channel(CST_INPUT, 0)), nullptr);
    const cNetObject* select = RackObject("Processing Ordering Select, Input Channel 01");
    ASSERT_NE(select, nullptr);
    const SLONG linked = select->GetNumberOfInformListItems(PARAMETER_BASE);
    ASSERT_GE(linked, 1);
    const size_t logged = mRack.System().Log().EntryCount();

    mWindow.reset();
    SettleShell();
    SettleShell();
    EXPECT_EQ(select->GetNumberOfInformListItems(PARAMETER_BASE), linked - 1);
    EXPECT_EQ(mRack.System().Log().CountErrorsSince(logged, "Can't find"), 0);
    EXPECT_EQ(mRack.System().Log().CountErrorsSince(logged, "Processing Ordering"), 0);
}

// A channel change the surface made just before the window closed (a stereo pairing rebuilds the
// strips and deselects the channel) is still queued as the screen goes. The bank overview hands
// the queued calls of the GUI thread over as it is taken down: the processing form, half taken
// down by then, is not among their receivers.
TEST_F(ProcessingFormWindowTest, AChannelChangeStillQueuedAsTheWindowClosesReachesNoHalfClosedForm)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetBlockForm(cProcessingForm::FORM_BANK), nullptr) << "the bank overview is built";
    std::thread surface([] { cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr); });
    surface.join();

    mWindow.reset();
    SettleShell();
    EXPECT_EQ(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel(), nullptr);
}

TEST_F(ProcessingFormTest, TheScreenHasNoPagesAndItsSetupStripIsTheTabRow)
{
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    form->SetScreenState(eScreenState(3));
    EXPECT_EQ(form->GetContextMenuSetupGeometry(), QRect(0, 0, 790, 40));
    EXPECT_EQ(form->size(), QSize(790, 600));
    EXPECT_EQ(form->findChild<cTabBar*>(QStringLiteral("TabBar")), form->GetTabBar());
    EXPECT_EQ(form->GetTab(cProcessingForm::TAB_PEQ)->objectName(), QStringLiteral("PEQTab"));
}

// A show recall tears the window's menus down and builds them again: the processing form and its
// built block forms go with their links and drivers, and the new form works on its own.
TEST_F(ProcessingFormTest, AShowRecallRebuildsTheScreenWithItsBlockFormsTwice)
{
    StartOnAnUnusedWindow();
    for (int recall = 0; recall < 2; ++recall) {
        cProcessingForm* form = OpenOn(Channel(CST_INPUT, 0));
        ASSERT_NE(form, nullptr) << recall;
        for (cProcessingForm::eTabKind kind :
             {cProcessingForm::TAB_PEQ, cProcessingForm::TAB_FILTER, cProcessingForm::TAB_INPUT_DELAY}) {
            Touch(form, kind);
            SettleShell();
        }
        Select(Channel(CST_MONO_GROUP, 0));
        SettleShell();
        for (cProcessingForm::eTabKind kind : {cProcessingForm::TAB_GEQ, cProcessingForm::TAB_MIX_DELAY}) {
            Touch(form, kind);
            SettleShell();
        }
        ASSERT_EQ(form->BuiltFormCount(), 6) << "bank, PEQ, filter, both delays and GEQ";
        QPointer<cProcessingForm> old(form);

        Window().RecallShowStarted();
        SettleShell();
        Window().RecallShowComplete();
        SettleShell();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull()) << "the old screen is gone";
    }
    // The rebuilt screen follows the rack as the first did.
    cProcessingForm* form = OpenOn(Channel(CST_INPUT, 2));
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->GetChannelOrderSwitch(false), Qt::LeftButton);
    SettleShell();
    EXPECT_EQ(RackParameter(kThirdInputOrder, PARAMETER_BASE), std::vector<UBYTE>{0});
}

// The MIDI Strip tab in the window: the strip's own form, linked to the strip selected.
TEST_F(ProcessingFormTest, TheMIDIStripTabShowsTheSelectedStripsMessages)
{
    cProcessingForm* form = OpenOn(Channel(CST_MIDI_STRIP, 2));
    ASSERT_NE(form, nullptr);
    Touch(form, cProcessingForm::TAB_MIDI_STRIP);
    SettleShell();
    auto* strip = dynamic_cast<cMIDIStripForm*>(form->GetBlockForm(cProcessingForm::FORM_MIDI_STRIP));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(form->ActiveChild(), strip);
    EXPECT_EQ(strip->objectName(), QStringLiteral("MIDIStripForm"));
    EXPECT_EQ(strip->GetChannel(), Channel(CST_MIDI_STRIP, 2));
    EXPECT_TRUE(strip->isVisible());
    // The pane lays the form, 510 high of its own, out to its own height: the panel and its PAFL
    // row stand whole.
    EXPECT_GT(strip->height(), strip->GetMainPanel()->geometry().bottom());
    SavePicture(&Window(), "midi-strip-tab");
}

} // namespace
