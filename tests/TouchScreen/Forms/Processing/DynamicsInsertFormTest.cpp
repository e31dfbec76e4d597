#include "TouchScreen/Forms/DynamicsInsertForm.h"

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/DynamicsSetupOptionsForm.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/PelmoControlForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QTouchEvent>

#include <gtest/gtest.h>

namespace {

// The Tessa insert as an insert tab holds it, on a form of the test's own over the offline rack's
// units, with the Tessa pictures the window would have. What a case changes on a unit or of the
// channels is put back after it.
class DynamicsInsertFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // The Tessa editor's slope key takes the FX units' multiband switch font.
        cFXGUIFontManager::Init(1.0f);
        cDynamicsImages::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        Holder().RecreateImageCaches();
    }

    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cFXGUIFontManager::Cleanup();
    }

    ~DynamicsInsertFormTest() override
    {
        delete mInsert;
        if (mPairs) {
            Holder().GetChannelManager()->NewInputConfiguration(sInputConfigurationSettings{});
            Q_EMIT Holder().InputConfigurationChanged();
        }
        Settle();
    }

    static cDynamicsUnitClient* Unit(UBYTE index) { return Holder().GetDynamicsRack()->GetDynamicsUnitClient(index); }
    static std::vector<UBYTE> RackUnit(UBYTE index, UWORD method)
    {
        return RackParameter(QStringLiteral("Dynamics Unit %1").arg(index + 1, 2, 10, QLatin1Char('0')).toLatin1(),
                             method);
    }
    // The unit's side chain back to self keyed with the default flags.
    static void ResetSideChain(UBYTE index)
    {
        const bool self[4] = {true, true, true, true};
        const bool wide[4] = {false, false, false, false};
        Unit(index)->SetSideChainChannel(self, self, wide, wide, sChannelStripKey{});
        Settle();
        Settle();
    }

    cDynamicsInsertForm* Make(UBYTE unit, cChannel* channel, const QString& name = QStringLiteral("Insert A"))
    {
        mInsert = new cDynamicsInsertForm(mForm);
        mInsert->setGeometry(0, 0, 790, 560);
        mForm->AddChildForm(mInsert);
        mInsert->CreateComponents(cChannel::INSERT_A, name, Unit(unit), channel);
        mInsert->show();
        mInsert->AboutToShowForm();
        Settle();
        return mInsert;
    }
    void PairInputsOneAndTwo()
    {
        sInputConfigurationSettings pairs;
        pairs.mIsStereo[0] = 1;
        Holder().GetChannelManager()->NewInputConfiguration(pairs);
        Q_EMIT Holder().InputConfigurationChanged();
        mPairs = true;
        Settle();
    }
    cDynamicsSideChainSelectPopup* Popup() const { return mInsert->GetPelmoControlForm()->GetSideChainSelectPopup(); }
    void PickType(int row)
    {
        Popup()->GetTypeList()->SetCurrentIndex(row);
        Settle();
    }

    QPointer<cDynamicsInsertForm> mInsert;
    bool mPairs = false;
};

// The editor shown is the container's child form: it is shown and hidden with the container, also
// after the unit changed.
TEST_F(DynamicsInsertFormTest, TheEditorShownFollowsTheContainer)
{
    cChannel* input = Channel(CST_INPUT, 0);
    Make(5, input);
    for (UBYTE unit : {UBYTE(5), UBYTE(6)}) {
        mInsert->SetDynamicsUnit(Unit(unit), input);
        Settle();
        cPelmoControlForm* editor = mInsert->GetPelmoControlForm();
        ASSERT_NE(editor, nullptr) << int(unit);
        EXPECT_TRUE(editor->IsShowing()) << int(unit);
        mInsert->AboutToHideForm();
        EXPECT_FALSE(editor->IsShowing()) << int(unit);
        mInsert->AboutToShowForm();
        EXPECT_TRUE(editor->IsShowing()) << int(unit);
    }
    EXPECT_FALSE(mInsert->GetEditor(5)->IsShowing()) << "the editor left behind is hidden";
}

TEST_F(DynamicsInsertFormTest, KeepsOneEditorPerUnitAndPointsItsMenusAtTheUnitShown)
{
    cChannel* input = Channel(CST_INPUT, 0);
    Make(5, input);
    EXPECT_EQ(mInsert->objectName(), QStringLiteral("DynamicsInsertForm: Insert A"));
    EXPECT_EQ(mInsert->GetHighlight()->objectName(), QStringLiteral("CPRDynamicInsertAHighlightWidget"));
    EXPECT_EQ(mInsert->GetHighlight()->size(), QSize(790, 560));
    EXPECT_EQ(mInsert->GetLibraryForm()->GetDynamicsUnit(), 5);
    EXPECT_EQ(mInsert->GetOptionsForm()->GetDynamicsUnitClient(), Unit(5));
    EXPECT_EQ(mInsert->GetOptionsForm()->GetTitle()->GetText(), QStringLiteral("Tessa: 6"));
    cPelmoControlForm* five = mInsert->GetPelmoControlForm();
    ASSERT_NE(five, nullptr);

    mInsert->SetDynamicsUnit(Unit(9), input);
    EXPECT_FALSE(five->isVisible());
    EXPECT_EQ(mInsert->GetLibraryForm()->GetDynamicsUnit(), 9);
    mInsert->SetDynamicsUnit(Unit(5), input);
    EXPECT_EQ(mInsert->GetPelmoControlForm(), five) << "the unit's editor comes back";
    EXPECT_TRUE(five->isVisible());
    EXPECT_EQ(mInsert->NumberOfEditors(), 2);

    // The tab hides: the library goes without a unit and the options without a client, once.
    mInsert->SetDynamicsLibraryPanelMustHide();
    mInsert->SetDynamicsLibraryPanelMustHide();
    EXPECT_FALSE(mInsert->IsLibraryPanelAllowed());
    EXPECT_EQ(mInsert->GetLibraryForm()->GetDynamicsUnit(), cDynamicsLibraryForm::kNoUnit);
    EXPECT_EQ(mInsert->GetOptionsForm()->GetDynamicsUnitClient(), nullptr);
    EXPECT_EQ(mInsert->GetOptionsForm()->GetTitle()->GetText(), QStringLiteral("Tessa: 6")) << "kept";
    EXPECT_FALSE(mInsert->GetSetupMenu()->IsOpen());
    mInsert->SetDynamicsUnit(Unit(9), input);
    EXPECT_EQ(mInsert->GetLibraryForm()->GetDynamicsUnit(), cDynamicsLibraryForm::kNoUnit) << "still hidden";
    mInsert->SetDynamicsLibraryPanelCanShow();
    EXPECT_EQ(mInsert->GetLibraryForm()->GetDynamicsUnit(), 9);
    EXPECT_EQ(mInsert->GetOptionsForm()->GetDynamicsUnitClient(), Unit(9));
}

TEST_F(DynamicsInsertFormTest, FollowsItsChannelsStereoAndAShowRestoreDeletesTheEditors)
{
    cChannel* input1 = Channel(CST_INPUT, 0);
    Make(0, input1);
    mInsert->SetDynamicsUnit(Unit(4), Channel(CST_INPUT, 3));
    QPointer<cPelmoControlForm> first = mInsert->GetEditor(0);
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->IsUnitStereo());
    PairInputsOneAndTwo();
    EXPECT_TRUE(first->IsUnitStereo()) << "the channel recorded for unit 0 turned stereo, though unit 4 is shown";

    Q_EMIT Holder().MixerConfigurationChanged(true);
    Settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(mInsert->NumberOfEditors(), 0);
    EXPECT_EQ(mInsert->GetPelmoControlForm(), nullptr);
    EXPECT_EQ(mInsert->GetLibraryForm()->GetDynamicsUnit(), cDynamicsLibraryForm::kNoUnit);
    mInsert->SetDynamicsUnit(Unit(0), input1);
    ASSERT_NE(mInsert->GetPelmoControlForm(), nullptr);
    EXPECT_TRUE(mInsert->GetPelmoControlForm()->IsUnitStereo());
    EXPECT_EQ(mInsert->GetOptionsForm()->GetTitle()->GetText(), QStringLiteral("Tessa: 1/2"));
}

TEST_F(DynamicsInsertFormTest, ConsumesTouchesWhileEnabledAndCutsALongPrefix)
{
    Make(3, Channel(CST_INPUT, 0), QString(70, QLatin1Char('x')));
    const QString kept(63, QLatin1Char('x'));
    EXPECT_EQ(mInsert->objectName(), QStringLiteral("DynamicsInsertForm: %1").arg(kept));
    EXPECT_EQ(QString::fromLatin1(mInsert->GetNamePrefix()), kept);
    delete mInsert;
    // A prefix that fits leaves no room in the 64-byte names of the list drivers built on it.
    Make(3, Channel(CST_INPUT, 0), QString(50, QLatin1Char('y')));
    EXPECT_EQ(QByteArray(mInsert->GetNamePrefix()).size(), 50);
    EXPECT_TRUE(Log().HasError("Library list driver name too long"));
    EXPECT_TRUE(Log().HasError("Driver name too long"));

    QTouchDevice device;
    for (QEvent::Type type : {QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd, QEvent::TouchCancel}) {
        QTouchEvent touch(type, &device);
        touch.ignore();
        EXPECT_TRUE(static_cast<QObject*>(mInsert.data())->event(&touch)) << type;
        EXPECT_TRUE(touch.isAccepted());
        mInsert->setEnabled(false);
        EXPECT_FALSE(static_cast<QObject*>(mInsert.data())->event(&touch)) << type;
        mInsert->setEnabled(true);
    }
}

TEST_F(DynamicsInsertFormTest, TheOptionsSwitchAsksTheUnitAndShowsOnlyWhatItReports)
{
    Make(2, Channel(CST_INPUT, 0));
    cDynamicsSetupOptionsForm* options = mInsert->GetOptionsForm();
    EXPECT_EQ(options->objectName(), QStringLiteral("DynamicsSetupOptionsForm"));
    EXPECT_EQ(options->size(), QSize(150, 200));
    ASSERT_EQ(Unit(2)->GetDynamicsType(), DYNAMICS_TYPE_MBC_4_BAND);
    ASSERT_EQ(options->GetTypeSwitch()->GetStateProperty(), 0u);
    // The label names the component and its switch after its text.
    EXPECT_EQ(options->GetTypeSwitch()->parentWidget()->objectName(), QStringLiteral("EnableMultiBD3"));

    Touch(options->GetPressCatcher());
    EXPECT_EQ(options->GetTypeSwitch()->GetStateProperty(), 0u) << "not before the unit answers";
    Settle();
    Settle();
    EXPECT_EQ(RackUnit(2, 0x1001), std::vector<UBYTE>{1});
    EXPECT_EQ(options->GetTypeSwitch()->GetStateProperty(), 1u);
    Touch(options->GetPressCatcher());
    Settle();
    Settle();
    EXPECT_EQ(RackUnit(2, 0x1001), std::vector<UBYTE>{0});
    EXPECT_EQ(options->GetTypeSwitch()->GetStateProperty(), 0u);

    // Unbound, presses do nothing.
    options->SetDynamicsUnitClient(nullptr, false);
    Touch(options->GetPressCatcher());
    Settle();
    EXPECT_EQ(RackUnit(2, 0x1001), std::vector<UBYTE>{0});
}

TEST_F(DynamicsInsertFormTest, OptionsTitlesNameTheUnitOrItsStereoPair)
{
    const struct
    {
        UBYTE mUnit;
        bool mStereo;
        const char* mTitle;
    } cases[] = {{0, true, "Tessa: 1/2"}, {1, true, "Tessa: 2"}, {4, false, "Tessa: 5"}, {62, true, "Tessa: 63/64"}};
    for (const auto& c : cases) {
        cDynamicsSetupOptionsForm form(mForm);
        form.SetDynamicsUnitClient(Unit(c.mUnit), c.mStereo);
        EXPECT_EQ(form.GetTitle()->GetText(), QString::fromLatin1(c.mTitle)) << int(c.mUnit);
        form.SetDynamicsUnitClient(Unit(c.mUnit), !c.mStereo);
        EXPECT_EQ(form.GetTitle()->GetText(), QString::fromLatin1(c.mTitle)) << "the same unit again changes nothing";
    }
}

TEST_F(DynamicsInsertFormTest, TheKeySourcePopupWithoutAUnitReadsSelfKeyedAndOnlyTraces)
{
    cDynamicsSideChainSelectPopup popup(QStringLiteral("Insert A"), mForm, cControlData(mRecord));
    QSignalSpy text(&popup, &cDynamicsSideChainSelectPopup::SelectedSourceText);
    popup.NotifySourceText();
    ASSERT_EQ(text.count(), 1);
    EXPECT_EQ(text[0][0].toString(), QStringLiteral("Self Keyed"));
    EXPECT_EQ(popup.objectName(), QStringLiteral("DynamicsSideChainSelectPopup: Insert A"));
    EXPECT_NE(popup.findChild<cStyledPanel*>(QStringLiteral("Side Chain Source Select")), nullptr)
        << "the panel takes its title's name";
    EXPECT_EQ(popup.GetTypeList()->Count(), cDynamicsSideChainSelectPopup::kNumberOfTypes);
    // The type list reads like every touch-screen list.
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    const cListboxWidget* types = popup.GetTypeList()->GetListbox();
    ASSERT_NE(types, nullptr);
    EXPECT_TRUE(types->SelectedFontStyle() == styles->Selected);
    EXPECT_TRUE(types->NormalFontStyle() == styles->Normal);
    EXPECT_TRUE(types->TouchedFontStyle() == styles->Touched);
    EXPECT_TRUE(types->InactiveFontStyle() == styles->Inactive);
    EXPECT_FALSE(popup.GetApplyButton()->isEnabled());
    EXPECT_FALSE(popup.GetCancelButton()->isEnabled());
    popup.ApplyPressed();
    EXPECT_TRUE(Log().HasError("no mDynamicsUnitClient!"));
}

TEST_F(DynamicsInsertFormTest, TheKeySourcePopupSendsTheFlagsUnchangedWithTheChosenKey)
{
    cChannel* input3 = Channel(CST_INPUT, 2);
    Make(6, Channel(CST_INPUT, 0));
    cTextDisplay* source = mInsert->GetPelmoControlForm()->findChild<cTextDisplay*>(QStringLiteral("SideChainSourceLabel"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetText(), QStringLiteral("Self Keyed"));
    const std::vector<UBYTE> before = RackUnit(6, 0x1002);
    ASSERT_EQ(before.size(), 18u);

    Touch(mInsert->GetPelmoControlForm()->GetSideChainSwitch());
    ASSERT_TRUE(Popup()->IsDisplaying());
    PickType(1);
    ASSERT_TRUE(Popup()->GetChannelList()->isVisible());
    Popup()->GetChannelList()->SetIndex(2, true);
    Settle();
    EXPECT_TRUE(Popup()->GetApplyButton()->isEnabled());
    Touch(Popup()->GetCancelButton());
    EXPECT_TRUE(Popup()->IsDisplaying()) << "Cancel keeps the popup";
    EXPECT_EQ(Popup()->GetTypeList()->CurrentIndex(), 0);
    EXPECT_FALSE(Popup()->GetApplyButton()->isEnabled());

    PickType(1);
    Popup()->GetChannelList()->SetIndex(2, true);
    Settle();
    EXPECT_EQ(Popup()->GetListItems().value(2)->GetDescription(), QStringLiteral("%1 - Ip").arg(input3->GetName()));
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "TessaSideChainPopup");
    Touch(Popup()->GetApplyButton());
    Settle();
    Settle();
    EXPECT_FALSE(Popup()->IsDisplaying());
    std::vector<UBYTE> expected = before;
    expected[16] = UBYTE(CST_INPUT);
    expected[17] = 2;
    EXPECT_EQ(RackUnit(6, 0x1002), expected) << "the band flags as they were, the key chosen";
    EXPECT_EQ(source->GetText(), QStringLiteral("%1 - Ip").arg(input3->GetName()));
    EXPECT_FALSE(Popup()->GetApplyButton()->isEnabled()) << "the unit's answer is the new target";
    ResetSideChain(6);
}

TEST_F(DynamicsInsertFormTest, TheKeySourcePopupTakesTheLeftLegAndSelfKeysAMissingGroup)
{
    PairInputsOneAndTwo();
    Make(8, Channel(CST_INPUT, 4));
    const bool self[4] = {true, true, true, true};
    const bool wide[4] = {false, false, false, false};
    sChannelStripKey right;
    right.mChannelStripType = CST_INPUT;
    right.mChannelStripTypeNumber = 1;
    Unit(8)->SetSideChainChannel(self, self, wide, wide, right);
    Settle();
    Settle();
    EXPECT_EQ(Popup()->GetTargetKey(), Channel(CST_INPUT, 0)->Key());
    EXPECT_EQ(Popup()->GetTypeList()->CurrentIndex(), 1);
    EXPECT_EQ(Popup()->GetSelectedChannelStripKey(), Channel(CST_INPUT, 0)->Key());

    // A mono group the mixer configuration does not have.
    sChannelStripKey group;
    group.mChannelStripType = CST_MONO_GROUP;
    group.mChannelStripTypeNumber = 63;
    QSignalSpy text(Popup(), &cDynamicsSideChainSelectPopup::SelectedSourceText);
    Unit(8)->SetSideChainChannel(self, self, wide, wide, group);
    Settle();
    Settle();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.last()[0].toString(), QStringLiteral("Self Keyed"));
    EXPECT_EQ(Popup()->GetTypeList()->CurrentIndex(), 2);
    EXPECT_TRUE(Popup()->GetApplyButton()->isEnabled()) << "the selection is not the missing group";
    EXPECT_TRUE(Popup()->GetCancelButton()->isEnabled());
    ResetSideChain(8);
}

// An empty type shows the hints unless every band keys itself, where choosing it only makes the
// unit self keyed; only a press outside the popup closes it.
TEST_F(DynamicsInsertFormTest, TheKeySourcePopupHintsAtAnEmptyTypeAndClosesOnlyFromOutside)
{
    Make(10, Channel(CST_INPUT, 0));
    int empty = -1;
    for (int row = 1; row < cDynamicsSideChainSelectPopup::kNumberOfTypes && empty < 0; ++row)
        if (Holder().GetChannelManager()->GetChannels(cDynamicsSideChainSelectPopup::TypeOfRow(row)).isEmpty())
            empty = row;
    ASSERT_GT(empty, 0) << "the offline mixer has a type without channels";
    const bool self[4] = {true, true, true, true};
    const bool mixed[4] = {false, true, true, true};
    const bool wide[4] = {false, false, false, false};
    for (bool allSelf : {true, false}) {
        Unit(10)->SetSideChainChannel(allSelf ? self : mixed, self, wide, wide, sChannelStripKey{});
        Settle();
        Settle();
        PickType(empty);
        EXPECT_FALSE(Popup()->GetChannelList()->isVisibleTo(Popup()));
        EXPECT_EQ(Popup()->GetHint(0)->isVisibleTo(Popup()), !allSelf) << allSelf;
        EXPECT_EQ(Popup()->GetHint(1)->GetText(), QStringLiteral("of this type"));
        EXPECT_FALSE(Popup()->GetApplyButton()->isEnabled()) << "the selection is the self-keyed target";
    }

    Popup()->Display();
    Popup()->ExternalCloseRequest(cQRVScreenScaling::GetScaledGeometry(240, 80, 1, 1).topLeft());
    EXPECT_TRUE(Popup()->IsDisplaying());
    Popup()->ExternalCloseRequest(QPoint(5, 300));
    EXPECT_FALSE(Popup()->IsDisplaying());
    ResetSideChain(10);
}

// The insert with its menu and popups, each on its own, at the touch screen's size; a hidden tab
// closes the open menu at once.
TEST_F(DynamicsInsertFormTest, PicturesOfTheInsertItsMenuAndPopups)
{
    Make(0, Channel(CST_INPUT, 0));
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "TessaInsert");

    cFormContextMenu* menu = mInsert->GetSetupMenu();
    ASSERT_TRUE(menu->Open() || menu->RequestOpen());
    Settle();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(mInsert->GetOptionsForm()->isVisible());
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "TessaInsertOptionsMenu");
    mInsert->SetDynamicsLibraryPanelMustHide();
    EXPECT_FALSE(menu->IsOpen());
    mInsert->SetDynamicsLibraryPanelCanShow();

    cDynamicsLibraryForm* library = mInsert->GetLibraryForm();
    library->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsOpen(); }, 3000));
    EXPECT_EQ(library->geometry().bottom(), mInsert->height() - 1) << "slid up from the insert's bottom edge";
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "TessaLibraryPopup");
    library->ForceClose();
}

} // namespace
