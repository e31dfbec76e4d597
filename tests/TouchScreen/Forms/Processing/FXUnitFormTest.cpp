#include "TouchScreen/Forms/Processing/FXUnitForm.h"

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "TouchScreen/Forms/LibraryListing.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/FXPEQObject.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The FX unit tab on a form of the suite's own, on the offline rack and surface. Every case puts
// back the unit types it changes and leaves no channel selected.
class FXUnitFormTest : public cOfflineFormSuiteTest
{
protected:
    // The FX pictures' cache, as the program makes it.
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        // The panels' fonts, as the program makes them at start.
        cFXGUIFontManager::Init(1.0f);
        cFXImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    FXUnitFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        Select(nullptr);
        // The processing screen's tab widget, whose tab changes the form follows; the form is
        // shown on the case's form, as the screen shows it in its tab pane.
        mTabs = new cTabWidget(mForm);
        mTabs->hide();
        mUnitForm = new cFXUnitForm(*mForm, mTabs);
        mUnitForm->setParent(mForm);
        mForm->AddChildForm(mUnitForm);
        mForm->UpdateActiveChildAndInform(mUnitForm);
        mUnitForm->show();
        SettleAll();
    }
    ~FXUnitFormTest() override
    {
        Select(nullptr);
        for (UBYTE n = 0; n < cFXRack::kNumberOfFXUnits; ++n)
            SetProgram(n, mStartPrograms[n]);
        SettleAll();
    }

    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static cFXUnit& Unit(UBYTE n) { return *Holder().GetFXRack()->GetFXUnit(n); }
    static eIFXDSPProgType Program(UBYTE n) { return Unit(n).GetIFXDSPProgType(); }
    // As the rack's FX manager reports a new program.
    static void SetProgram(UBYTE n, eIFXDSPProgType program)
    {
        cMessagesPollLocker lock;
        Unit(n).UpdateProgramType(program);
    }
    cFXControlUnitBase* Shown() const
    {
        cFXControlUnitBase* shown = nullptr;
        int count = 0;
        for (int n = 0; n < cFXRack::kNumberOfFXUnits; ++n)
            if (cFXControlUnitBase* panel = mUnitForm->GetPanel(n); panel != nullptr && panel->isVisibleTo(mUnitForm)) {
                shown = panel;
                ++count;
            }
        return count == 1 ? shown : nullptr;
    }

    cTabWidget* mTabs = nullptr;
    cFXUnitForm* mUnitForm = nullptr;
    eIFXDSPProgType mStartPrograms[cFXRack::kNumberOfFXUnits] = {};

public:
    void SetUp() override
    {
        for (UBYTE n = 0; n < cFXRack::kNumberOfFXUnits; ++n)
            mStartPrograms[n] = Program(n);
    }
};

TEST_F(FXUnitFormTest, AnFXSendAndReturnOfOneUnitShareOnePanelAndOtherChannelsChangeNothing)
{
    // Before any FX channel: unit 0's panel, made and hidden.
    EXPECT_EQ(mUnitForm->GetCurrentFXUnit(), 0);
    ASSERT_NE(mUnitForm->GetPanel(0), nullptr);
    EXPECT_FALSE(mUnitForm->GetPanel(0)->isVisible());
    for (int n = 1; n < cFXRack::kNumberOfFXUnits; ++n)
        EXPECT_EQ(mUnitForm->GetPanel(n), nullptr) << n;
    EXPECT_EQ(mUnitForm->size(), QSize(790, 560));
    EXPECT_EQ(mUnitForm->GetLibraryForm()->geometry(), QRect(10, 388, 130, 162));
    // The tab adds no help page of its own: the processing screen's and the panel's are shown.
    EXPECT_TRUE(mUnitForm->mHelpTag.isEmpty());

    cChannel* fxReturn = Channel(CST_FX_RETURN, 4);
    ASSERT_NE(fxReturn, nullptr);
    const UBYTE unit = fxReturn->GetFXUnitNumber();
    ASSERT_NE(unit, 0) << "a unit other than the first, so the change shows";
    // The rack's start has no FX sends: the mono FX send of the unit's number, as the strip
    // stands outside the pool.
    cChannel send(sChannelStripKey{CST_MONO_FX_SEND, unit}, false);
    ASSERT_TRUE(send.IsFXSend());
    ASSERT_EQ(send.GetFXUnitNumber(), unit);

    Select(fxReturn);
    SettleAll();
    cFXControlUnitBase* panel = mUnitForm->GetPanel(unit);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(Shown(), panel);
    EXPECT_EQ(mUnitForm->ActiveChild(), panel);
    EXPECT_EQ(panel->pos(), QPoint(0, 110));
    EXPECT_EQ(mUnitForm->GetLibraryForm()->GetFXUnit(), unit);
    EXPECT_EQ(panel->GetFXUnit(), &Unit(unit));

    mUnitForm->ChangeChannel(&send);
    EXPECT_EQ(mUnitForm->GetPanel(unit), panel) << "the send's panel is the return's";
    EXPECT_EQ(Shown(), panel);

    // An input, a group and no channel leave the form on its unit.
    for (cChannel* other : {Channel(CST_INPUT, 0), Channel(CST_MONO_GROUP, 0), static_cast<cChannel*>(nullptr)}) {
        mUnitForm->ChangeChannel(other);
        EXPECT_EQ(mUnitForm->GetCurrentFXUnit(), unit);
        EXPECT_EQ(mUnitForm->GetCurrentChannel(), &send);
        EXPECT_EQ(Shown(), panel);
    }
    SavePicture(&Dialog(), "fx-unit-tab");
    mUnitForm->ChangeChannel(fxReturn);
}

TEST_F(FXUnitFormTest, AHiddenUnitsTypeChangeMakesANewHiddenPanelAndAReloadOnlyResetsIt)
{
    cChannel* firstReturn = Channel(CST_FX_RETURN, 0);
    cChannel* otherReturn = Channel(CST_FX_RETURN, 6);
    ASSERT_NE(firstReturn, nullptr);
    ASSERT_NE(otherReturn, nullptr);
    const UBYTE hiddenUnit = firstReturn->GetFXUnitNumber();
    const UBYTE shownUnit = otherReturn->GetFXUnitNumber();
    ASSERT_NE(hiddenUnit, shownUnit);
    Select(firstReturn);
    SettleAll();
    Select(otherReturn);
    SettleAll();
    QPointer<cFXControlUnitBase> old = mUnitForm->GetPanel(hiddenUnit);
    ASSERT_FALSE(old.isNull());
    ASSERT_FALSE(old->isVisible());

    // Two types of the generic panel, which shows what a reset reads again.
    const eIFXDSPProgType newProgram =
        Program(hiddenUnit) == IFX_PROG_TWO_TAP_DELAY ? IFX_PROG_TREMOLO : IFX_PROG_TWO_TAP_DELAY;
    ASSERT_NE(cFXGUIIdentity::GetSFXUnitType(newProgram).mType, old->GetFXUnitType());
    SetProgram(hiddenUnit, newProgram);
    SettleAll();
    EXPECT_TRUE(old.isNull()) << "the panel of the old type is gone";
    cFXControlUnitBase* rebuilt = mUnitForm->GetPanel(hiddenUnit);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetFXUnitType(), cFXGUIIdentity::GetSFXUnitType(newProgram).mType);
    EXPECT_FALSE(rebuilt->isVisible()) << "hidden until its unit is current";
    EXPECT_TRUE(mUnitForm->ChildForms().contains(rebuilt));
    EXPECT_EQ(Shown(), mUnitForm->GetPanel(shownUnit));

    // A reload of the same type keeps the panel and resets it.
    auto* generic = dynamic_cast<cTestFXControlUnit*>(rebuilt);
    ASSERT_NE(generic, nullptr);
    generic->GetProgramNameDisplay()->SetText(QStringLiteral("stale"));
    Q_EMIT Unit(hiddenUnit).IFXDSPProgTypeChanged(&Unit(hiddenUnit));
    SettleAll();
    EXPECT_EQ(mUnitForm->GetPanel(hiddenUnit), rebuilt);
    EXPECT_EQ(generic->GetProgramNameDisplay()->GetText(), cFXGUIIdentity::GetNameAsQString(newProgram))
        << "the reset read the program again";

    // The current unit's new panel is shown in place of the old and becomes the active child.
    QPointer<cFXControlUnitBase> shownOld = mUnitForm->GetPanel(shownUnit);
    const eIFXDSPProgType shownProgram = Program(shownUnit) == IFX_PROG_FLANGER ? IFX_PROG_HALL : IFX_PROG_FLANGER;
    SetProgram(shownUnit, shownProgram);
    SettleAll();
    EXPECT_TRUE(shownOld.isNull());
    ASSERT_NE(mUnitForm->GetPanel(shownUnit), nullptr);
    EXPECT_EQ(Shown(), mUnitForm->GetPanel(shownUnit));
    EXPECT_EQ(mUnitForm->ActiveChild(), mUnitForm->GetPanel(shownUnit));
}

TEST_F(FXUnitFormTest, ATypeChangeWaitsForTheSystemBuilderWithoutHoldingTheGUIThread)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    QPointer<cFXControlUnitBase> old = mUnitForm->GetPanel(0);
    ASSERT_FALSE(old.isNull());
    {
        cMessagesPollLocker lock;
        builder->EnterBusy();
    }
    QElapsedTimer clock;
    clock.start();
    const eIFXDSPProgType program = Program(0) == IFX_PROG_FLANGER ? IFX_PROG_HALL : IFX_PROG_FLANGER;
    SetProgram(0, program);
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 50) << "the change returns at once";
    EXPECT_TRUE(mUnitForm->IsWaitingForBuilder());
    QTest::qWait(20);
    EXPECT_FALSE(old.isNull()) << "not replaced while the builder is busy";
    {
        cMessagesPollLocker lock;
        builder->ExitBusy();
    }
    QTest::qWait(20);
    EXPECT_FALSE(mUnitForm->IsWaitingForBuilder());
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(mUnitForm->GetPanel(0), nullptr);
    EXPECT_EQ(mUnitForm->GetPanel(0)->GetFXUnitType(), cFXGUIIdentity::GetSFXUnitType(program).mType);

    // A builder that stays busy holds the old program's panel back only up to the bound.
    QPointer<cFXControlUnitBase> held = mUnitForm->GetPanel(0);
    const eIFXDSPProgType next = program == IFX_PROG_FLANGER ? IFX_PROG_HALL : IFX_PROG_FLANGER;
    {
        cMessagesPollLocker lock;
        builder->EnterBusy();
    }
    Log().Clear();
    SetProgram(0, next);
    QTest::qWait(100);
    EXPECT_FALSE(held.isNull()) << "still waiting";
    // The event loop turns as the program's does: the test's own waits would slow every step.
    QElapsedTimer waited;
    waited.start();
    while (mUnitForm->IsWaitingForBuilder() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(mUnitForm->IsWaitingForBuilder());
    EXPECT_TRUE(held.isNull()) << "followed once the bound is over";
    ASSERT_NE(mUnitForm->GetPanel(0), nullptr);
    EXPECT_EQ(mUnitForm->GetPanel(0)->GetFXUnitType(), cFXGUIIdentity::GetSFXUnitType(next).mType);
    EXPECT_TRUE(Log().HasError("System builder still busy after 2000 ms: FX panels followed anyway"));
    {
        cMessagesPollLocker lock;
        builder->ExitBusy();
    }
}

TEST_F(FXUnitFormTest, AnotherProcessingTabClosesTheLibraryPopup)
{
    cFXLibraryForm* library = mUnitForm->GetLibraryForm();
    library->SetPopupState(true);
    ASSERT_TRUE(library->GetPopupState());
    Q_EMIT mTabs->TabChanged(1);
    EXPECT_FALSE(library->GetPopupState());
}

} // namespace

namespace {

TEST_F(FXUnitFormTest, TheEmbeddedFXPanelsIgnoreUnitsOutsideTheRack)
{
    EXPECT_EQ(cFXForm::CreateFXControlUnit("FXUnitForm", mUnitForm, nullptr), nullptr);

    cFXLibraryForm* library = mUnitForm->GetLibraryForm();
    cFXPEQObject peq(mUnitForm, "Insert A");
    for (UBYTE number : {UBYTE(15), UBYTE(16), UBYTE(255)}) {
        library->SetFXUnit(number);
        peq.SetFXUnit(number);
        EXPECT_EQ(library->GetFXUnit(), 15) << int(number);
        EXPECT_EQ(peq.GetFXUnit(), 15) << int(number);
    }
    EXPECT_FALSE(peq.isVisible()) << "shown only on its owner's PEQ switch";
}

TEST_F(FXUnitFormTest, TheInsertStripsPEQSwitchIsReportedWhenPressedOnly)
{
    cFXInsertControlForm strip(mUnitForm, true);
    EXPECT_EQ(strip.GetPEQSwitchState(), 0) << "before it is built";
    strip.SetPEQSwitchState(1);
    strip.CreateComponents(QStringLiteral("Insert A"));
    strip.setGeometry(145, 388, 640, 162);
    strip.show();
    QSignalSpy pressed(&strip, &cFXInsertControlForm::FXUnitPEQPressed);
    strip.SetPEQSwitchState(1);
    EXPECT_EQ(strip.GetPEQSwitchState(), 1);
    EXPECT_EQ(pressed.count(), 0) << "not for a state set from code";
    cSwitchWidget* peqSwitch = strip.GetPEQSwitch();
    QTest::mouseClick(peqSwitch, Qt::LeftButton, Qt::NoModifier, peqSwitch->rect().center());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(strip.GetPEQSwitchState(), 0);

    strip.SetFXUnit(&Unit(2), Channel(CST_INPUT, 0));
    EXPECT_EQ(strip.GetFXUnit(), &Unit(2));
    EXPECT_EQ(strip.GetChannel(), Channel(CST_INPUT, 0));
}

} // namespace

namespace {

constexpr const char* kReturnEQ01 = "Parametric EQ, FX Return 01 - Intermediate";

UWORD Word(const std::vector<UBYTE>& bytes)
{
    if (bytes.size() == 1)
        return bytes[0];
    return bytes.size() >= 2 ? UWORD((bytes[0] << 8) | bytes[1]) : UWORD(0xFFFF);
}

// The return EQ panels on the unit tab's form, against unit 1's return EQ on the offline rack.
class FXReturnEQTest : public FXUnitFormTest
{
protected:
    // A value set on the rack's return EQ, as the console or a recall makes it, in the width the
    // rack keeps the parameter.
    static void RackSetsReturnEQ(UWORD parameter, UWORD value)
    {
        const cNetObject* eq = RackObject(kReturnEQ01);
        ASSERT_NE(eq, nullptr);
        const size_t width = RackParameter(kReturnEQ01, parameter).size();
        const std::vector<UBYTE> bytes =
            width == 1 ? std::vector<UBYTE>{UBYTE(value)} : std::vector<UBYTE>{UBYTE(value >> 8), UBYTE(value)};
        PostToObject(System().Rack().System(), *eq, parameter, bytes);
    }
};

TEST_F(FXReturnEQTest, ThePanelEditsItsUnitsReturnBothWays)
{
    cFXPEQObject last(mUnitForm, UBYTE(15));
    EXPECT_TRUE(last.GetEQPath().endsWith("Parametric EQ, FX Return 16 - Intermediate")) << last.GetEQPath().constData();
    EXPECT_EQ(last.size(), QSize(700, 256));

    cFXPEQObject peq(mUnitForm, UBYTE(0));
    ASSERT_TRUE(peq.IsLinked());
    EXPECT_TRUE(peq.GetEQPath().endsWith(kReturnEQ01)) << peq.GetEQPath().constData();
    ASSERT_NE(peq.GetFXReturnChannel(), nullptr);
    SettleAll();

    const std::vector<UBYTE> bypass = RackParameter(kReturnEQ01, 0x1005);
    for (const auto& c : {std::pair<UWORD, const char*>{0, "In"}, {1, "Out"}, {0, "In"}}) {
        RackSetsReturnEQ(0x1005, c.first);
        SettleAll();
        EXPECT_EQ(peq.GetInOutSwitch()->GetLabelText(), QString::fromLatin1(c.second)) << c.first;
    }

    // A turn of the LM gain box reaches the rack.
    auto* gain = peq.GetGainBox(1)->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(gain, nullptr);
    const UWORD gainWord = 0x8000 + 6 * 256;
    gain->PostContinuousControllerValue(gainWord);
    SettleAll();
    EXPECT_EQ(Word(RackParameter(kReturnEQ01, 0x100B)), gainWord);

    // A frequency set on the rack moves the LF box.
    const QString before = peq.GetFrequencyBox(0)->GetText();
    RackSetsReturnEQ(0x100E, 0x5000);
    SettleAll();
    EXPECT_NE(peq.GetFrequencyBox(0)->GetText(), before);
    EXPECT_FALSE(peq.GetFrequencyBox(0)->GetText().isEmpty());

    if (bypass.size() == 1)
        RackSetsReturnEQ(0x1005, bypass[0]);
    SettleAll();
}

TEST_F(FXReturnEQTest, ThePanelSwitchesViewsAndWaitsForItsFirstUnit)
{
    cFXPEQObject peq(mUnitForm, "Insert A");
    EXPECT_FALSE(peq.IsLinked());
    EXPECT_TRUE(peq.GetEQPath().isEmpty());
    const QList<cCPRHighlightWidget*> highlights = peq.findChildren<cCPRHighlightWidget*>();
    ASSERT_EQ(highlights.size(), 6);
    for (const cCPRHighlightWidget* highlight : highlights)
        EXPECT_FALSE(highlight->IsChannelLocked()) << "unlocked until a unit is given";

    peq.SetFXUnit(3);
    EXPECT_TRUE(peq.GetEQPath().endsWith("Parametric EQ, FX Return 04 - Intermediate"));
    for (const cCPRHighlightWidget* highlight : highlights) {
        EXPECT_TRUE(highlight->IsChannelLocked());
        EXPECT_EQ(highlight->LockedChannel(), (sChannelStripKey{CST_FX_RETURN, 3}));
    }

    peq.move(45, 160);
    peq.show();
    peq.Show();
    SettleAll();
    EXPECT_FALSE(peq.IsGraphView());
    EXPECT_EQ(peq.GetGraphSwitch()->GetLabelText(), QStringLiteral("Graph"));
    for (int band = 0; band < cFXPEQObject::kBands; ++band)
        EXPECT_TRUE(peq.GetBandPanel(band)->isVisibleTo(&peq)) << band;
    EXPECT_FALSE(peq.GetGraph()->isVisibleTo(&peq));
    SavePicture(&peq, "FXReturnEQParameters");

    peq.GetGraphSwitch()->SetState(1);
    SettleAll();
    EXPECT_TRUE(peq.IsGraphView());
    EXPECT_EQ(peq.GetGraphSwitch()->GetLabelText(), QStringLiteral("Param"));
    EXPECT_TRUE(peq.GetGraph()->isVisibleTo(&peq));
    for (int band = 0; band < cFXPEQObject::kBands; ++band)
        EXPECT_FALSE(peq.GetBandPanel(band)->isVisibleTo(&peq)) << band;
    SavePicture(&peq, "FXReturnEQGraph");

    // The chosen view survives hiding.
    peq.Hide();
    EXPECT_FALSE(peq.GetInOutSwitch()->isVisibleTo(&peq));
    peq.show();
    peq.Show();
    EXPECT_TRUE(peq.GetGraph()->isVisibleTo(&peq));
    EXPECT_TRUE(peq.GetInOutSwitch()->isVisibleTo(&peq));
    EXPECT_FALSE(peq.GetBandPanel(0)->isVisibleTo(&peq));
    peq.GetGraphSwitch()->SetState(0);
}

// The panel is a part of its owning form: it names its drivers for that form's screen, asks that
// form's permission, and lets that form's rotary go from a box it stops showing.
TEST_F(FXReturnEQTest, ThePanelWorksOnItsOwningFormsScreen)
{
    auto* record = new cControlData::cControlDataInternal(
        new cExternalControllerManager(TOUCH_SCREEN_PROCESSING),
        QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_PROCESSING,
        nullptr);
    cExternalControllerManagerBase* rotary = cControlData(record).GetExternalControllerManager();
    {
        cFormBase owner(cControlData(record), mForm);
        owner.setGeometry(0, 0, 790, 598);
        owner.show();
        cFXPEQObject peq(&owner, "Insert B");
        EXPECT_EQ(peq.parentWidget(), &owner);
        EXPECT_EQ(peq.Colour(), QColor(0, 0, 0, 0));
        EXPECT_EQ(peq.GetExternalControllerManager(), rotary);

        auto* gain = peq.GetGainBox(1)->findChild<cUserControlDriverWrapper*>();
        ASSERT_NE(gain, nullptr);
        ASSERT_NE(gain->GetAudioObject(), nullptr);
        EXPECT_STREQ(gain->GetAudioObject()->GetName(), "Pr Insert B FX PEQ LM Gain TFT Edit Box");

        const QList<cPermissionBlockingWidget*> blocks = peq.findChildren<cPermissionBlockingWidget*>();
        ASSERT_EQ(blocks.size(), 1);
        EXPECT_EQ(blocks.first()->GetParentForm(), &owner);
        EXPECT_EQ(blocks.first()->GetPermission(), eUserPermissions(26));
        EXPECT_EQ(blocks.first()->GetCoveredWidget(), peq.GetGraphSwitch()->parentWidget());

        peq.SetFXUnit(0);
        peq.move(45, 160);
        peq.show();
        peq.Show();
        SettleAll();
        const struct
        {
            const char* what;
            void (*act)(cFXPEQObject&);
        } cases[] = {
            {"hidden", [](cFXPEQObject& p) { p.Hide(); }},
            {"shown again", [](cFXPEQObject& p) { p.Show(); }},
            {"graph view", [](cFXPEQObject& p) { p.GetGraphSwitch()->SetState(1); }},
        };
        for (const auto& c : cases) {
            peq.GetGraphSwitch()->SetState(0);
            peq.Show();
            rotary->ConnectWidget(peq.GetGainBox(2), gain->GetAudioObject()->GetName(), 0x1000, 0x1002,
                                  cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
            ASSERT_EQ(rotary->ConnectedWidget(), peq.GetGainBox(2)) << c.what;
            c.act(peq);
            EXPECT_EQ(rotary->ConnectedWidget(), nullptr) << c.what;
        }
        peq.GetGraphSwitch()->SetState(0);
        SettleAll();
    }
    cControlData(record).DestroyControlData();
}

} // namespace

namespace {

TEST_F(FXReturnEQTest, TheInsertControlsLinkTheirUnitsDryWetAndEQStateOnce)
{
    ASSERT_NE(RackObject("FX Manager 01"), nullptr);
    cFXInsertControlForm strip(mUnitForm, true);
    strip.CreateComponents(QStringLiteral("Insert A"));
    EXPECT_EQ(strip.GetFXUnitText()->GetText(), QStringLiteral("FX Unit:")) << "before a unit is bound";
    const cBindingTable* table = strip.GetBindings();
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;

    strip.SetFXUnit(&Unit(0), Channel(CST_INPUT, 0));
    SettleAll();
    EXPECT_EQ(strip.GetFXUnitText()->GetText(), QStringLiteral("FX Unit: 1"));

    // The EQ state follows the return's EQ, whichever side bypasses it.
    const std::vector<UBYTE> bypass = RackParameter(kReturnEQ01, 0x1005);
    for (const auto& c : {std::pair<UWORD, QColor>{1, QColor(180, 180, 180)}, {0, QColor(255, 255, 0)}}) {
        RackSetsReturnEQ(0x1005, c.first);
        SettleAll();
        EXPECT_EQ(strip.GetEQStatePanel()->CurrentColour(), c.second) << c.first;
    }

    // The dry and wet boxes show the unit's gains along the fader law.
    const std::vector<UBYTE> dry = RackParameter("FX Manager 01", 0x1064);
    ASSERT_EQ(dry.size(), 2u);
    for (const auto& c : {std::pair<UWORD, const char*>{0x8000, "0.0 dB"}, {0, "-Inf dB"}}) {
        PostToObject(System().Rack().System(), *RackObject("FX Manager 01"), 0x1064,
                     {UBYTE(c.first >> 8), UBYTE(c.first)});
        SettleAll();
        EXPECT_EQ(strip.GetDryBox()->GetText().simplified(), QString::fromLatin1(c.second)) << c.first;
    }
    PostToObject(System().Rack().System(), *RackObject("FX Manager 01"), 0x1064, dry);

    // The same unit again relinks nothing; another one moves the links to its FX manager.
    auto dryFrom = [&](const char* manager, UWORD gain) {
        PostToObject(System().Rack().System(), *RackObject(manager), 0x1064, {UBYTE(gain >> 8), UBYTE(gain)});
        SettleAll();
        return strip.GetDryBox()->GetText().simplified();
    };
    strip.SetFXUnit(&Unit(0), nullptr);
    SettleAll();
    EXPECT_EQ(dryFrom("FX Manager 01", 0x8000), QStringLiteral("0.0 dB"));
    ASSERT_NE(RackObject("FX Manager 03"), nullptr);
    const std::vector<UBYTE> third = RackParameter("FX Manager 03", 0x1064);
    strip.SetFXUnit(&Unit(2), nullptr);
    SettleAll();
    EXPECT_EQ(dryFrom("FX Manager 03", 0), QStringLiteral("-Inf dB"));
    EXPECT_EQ(dryFrom("FX Manager 01", 0x8000), QStringLiteral("-Inf dB")) << "unit 1's manager let go";
    PostToObject(System().Rack().System(), *RackObject("FX Manager 01"), 0x1064, dry);
    PostToObject(System().Rack().System(), *RackObject("FX Manager 03"), 0x1064, third);
    SettleAll();
    EXPECT_EQ(strip.GetFXUnitText()->GetText(), QStringLiteral("FX Unit: 3"));
    EXPECT_EQ(strip.GetChannel(), nullptr);

    strip.InsertStateChanged(0);
    EXPECT_EQ(strip.GetInsertStateText()->GetText(), QStringLiteral(" ")) << "one blank, not an empty text";
    strip.InsertStateChanged(1);
    EXPECT_EQ(strip.GetInsertStateText()->GetText(), QStringLiteral("Insert Bypassed"));

    // The owner's commands drive the In switches from the insert's bypass, both ways.
    const sParameterLinkingCommand first = strip.CreateInsertLinkingCommand("Input 01 Insert A Intermediate");
    const sParameterLinkingCommand second = strip.CreateInsertSecondLinkingCommand("Input 02 Insert A Intermediate");
    EXPECT_STREQ(first.mSourcePath, "Input 01 Insert A Intermediate");
    EXPECT_EQ(first.mSourceParam, 0x1001);
    EXPECT_EQ(first.mDestParam, 0x1000);
    EXPECT_EQ(first.mBidirect, 1);
    EXPECT_EQ(first.mRemove, 0);
    EXPECT_TRUE(QByteArray(first.mDestinationPath).endsWith("FX Insert Control Insert A In"))
        << first.mDestinationPath;
    EXPECT_TRUE(QByteArray(second.mDestinationPath).endsWith("FX Insert Control Insert A 2nd In"))
        << second.mDestinationPath;

    if (bypass.size() == 1)
        RackSetsReturnEQ(0x1005, bypass[0]);
    SettleAll();
}

TEST_F(FXReturnEQTest, TheInsertControlsShowOneInputOrBothOfADualMonoUnit)
{
    cFXInsertControlForm strip(mUnitForm, false);
    strip.CreateComponents(QStringLiteral("FX Screen 01"));
    strip.setGeometry(0, 0, 640, 162);
    strip.SetFXUnit(&Unit(0), nullptr);
    ASSERT_FALSE(Unit(0).IsFXDualMonoInsert()) << "the offline rack's unit 1 is not inserted";
    EXPECT_EQ(strip.GetInSwitch(0)->pos(), QPoint(39, 65));
    EXPECT_FALSE(strip.GetInSwitch(1)->isVisibleTo(&strip));
    EXPECT_FALSE(strip.GetSendMeter(1)->isVisibleTo(&strip));
    EXPECT_FALSE(strip.GetReturnMeter(1)->isVisibleTo(&strip));
    EXPECT_TRUE(strip.GetInsertStateText()->isVisibleTo(&strip));
    EXPECT_FALSE(strip.GetDualMonoLabel()->isVisibleTo(&strip));
    EXPECT_FALSE(strip.GetDryWetRotary()->isVisibleTo(&strip)) << "linked, never shown";
    EXPECT_TRUE(strip.GetReturnMeterDriver(0)->IsLeftLinked());
    const struct
    {
        cStereoReadyMeterDriverWrapper* mDriver;
        const char* mName;
    } meters[] = {
        {strip.GetSendMeterDriver(0), "FX Insert Control FX Screen 01 Send MeterL-M Ch"},
        {strip.GetSendMeterDriver(1), "FX Insert Control FX Screen 01 2nd Send MeterL-M Ch"},
        {strip.GetReturnMeterDriver(0), "FX Insert Control FX Screen 01 Return MeterL-M Ch"},
        {strip.GetReturnMeterDriver(1), "FX Insert Control FX Screen 01 2nd Return MeterL-M Ch"},
    };
    for (const auto& meter : meters)
        EXPECT_TRUE(meter.mDriver->GetLeftAudioObjectName().endsWith(QLatin1String(meter.mName)))
            << meter.mDriver->GetLeftAudioObjectName().toStdString();
    strip.show();
    SavePicture(&strip, "FXInsertControls");
}

} // namespace

namespace {

TEST_F(FXUnitFormTest, TheLibraryCornerKnowsItsUnitAndFollowsTheSurfaceSwitchOnlyWhileShown)
{
    cFXLibraryForm library("FXForm", 130, 162, *mForm, mForm);
    EXPECT_EQ(library.objectName(), QStringLiteral("FXLibraryForm - FXForm"));
    EXPECT_TRUE(library.GetFXManagerPath().isEmpty());
    EXPECT_FALSE(library.GetStoreNewButton()->isEnabled()) << "nothing to store before a unit";
    EXPECT_EQ(library.GetLibrarySwitch()->geometry(), QRect(10, 30, 110, 30));

    library.SetFXUnit(4);
    EXPECT_TRUE(library.GetFXManagerPath().endsWith(QStringLiteral("FX Manager 05"))) << qPrintable(library.GetFXManagerPath());
    EXPECT_TRUE(library.GetStoreNewButton()->isEnabled());

    EXPECT_EQ(library.GetPopupRect(), QRect(10, 150, 546, 440)) << "factory lists";
    library.SetFactoryMode(false);
    EXPECT_EQ(library.GetPopupRect(), QRect(10, 150, 342, 440)) << "user and USB list";

    // Hidden: the surface's switch is ignored; shown: it opens the popup, and a user change
    // closes it.
    QSignalSpy closed(&library, &cFXLibraryForm::PopupClosedHasChanged);
    library.LibrarySwitchStatusChanged(true);
    EXPECT_FALSE(library.GetPopupState());
    library.show();
    library.AboutToShowForm();
    library.LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(library.GetPopupState());
    EXPECT_EQ(library.GetLibrarySwitch()->GetLabelText(), QStringLiteral("Exit Library"));
    library.UserChanged();
    EXPECT_FALSE(library.GetPopupState());
    EXPECT_EQ(library.GetLibrarySwitch()->GetLabelText(), QStringLiteral("Library"));
    ASSERT_EQ(closed.count(), 2);
    EXPECT_TRUE(closed.at(1).at(0).toBool());
    library.AboutToHideForm();
    EXPECT_TRUE(library.IsLibrarySwitchActionDisabled());
}

} // namespace

namespace {

// A library corner of the test's own on the suite's form; the libraries a case adds to the suite's
// library client are taken out again after it.
class FXLibraryFormTest : public FXUnitFormTest
{
protected:
    void SetUp() override
    {
        FXUnitFormTest::SetUp();
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
            Client().GetLibraries(mKeysBefore, location);
        // The unit tab's own corner: its popups go on the tab's holder's layer.
        mLibrary = mUnitForm->GetLibraryForm();
    }
    void TearDown() override
    {
        mLibrary->SetPopupState(false);
        // The clean-up below runs even if the client is still busy.
        (void)QTest::qWaitFor([] { return ClientIsIdle(); }, 5000);
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB}) {
            QList<sLibraryKey> keys;
            Client().GetLibraries(keys, location);
            for (const sLibraryKey& key : keys)
                if (!mKeysBefore.contains(key))
                    Client().DeleteLibrary(key);
        }
        SettleAll();
    }

    static cLibraryManagerClient& Client() { return *Holder().GetLibraryManagerClient(); }
    static bool ClientIsIdle()
    {
        Settle();
        return Client().GetState() == cLibraryManagerClient::LMC_IDLE && Client().GetNumberOfQueuedCommands() == 0;
    }
    static void Add(const QString& name, eLibraryLocation location)
    {
        auto library = std::make_unique<cLibraryData>(name, location, LIBRARY_TYPE_FX);
        ASSERT_TRUE(Client().AddLibrary(library)) << name.toStdString();
    }
    // Types a name on the corner's keyboard and applies it.
    void StoreNew(const QString& name)
    {
        mLibrary->StoreNewButtonClicked();
        cKeyboardForm* keyboard = mLibrary->GetKeyboard();
        ASSERT_NE(keyboard, nullptr);
        keyboard->SetText(name);
        Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    }
    QString ShownPopupTitle() const
    {
        const cPopupMessage* popup = mLibrary->DisplayedPopup();
        return popup != nullptr ? popup->Title() : QString();
    }

    QList<sLibraryKey> mKeysBefore;
    cFXLibraryForm* mLibrary = nullptr;
};

TEST_F(FXLibraryFormTest, StoresTheUnitsFXManagerAndRecallsItThere)
{
    cPolygonPanel* popup = mLibrary->GetPopupPanel();
    mLibrary->SetFXUnit(4);
    mLibrary->SetPopupState(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 3000));
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "FXLibraryPopup");
    EXPECT_GE(popup->mapTo(popup->window(), QPoint()).x(), 0) << "kept on the screen beside the corner";

    StoreNew(QStringLiteral("Big Hall"));
    const sLibraryKey stored(QStringLiteral("Big Hall"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
    ASSERT_NE(Client().GetLibraryData(stored), nullptr);
    EXPECT_TRUE(Client().GetLibraryData(stored)->IsDataSet()) << "the rack's FX Manager 05 was read";
    EXPECT_EQ(LibraryListing::SelectedKey(mLibrary->GetUserUSBList()), stored);
    SaveWidgetPicture(&mDialog, QStringLiteral(PICTURES_DIR), "FXLibraryPopupWithUserEntry");

    mLibrary->RecallButtonClicked();
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
    EXPECT_FALSE(mLibrary->GetPopupState()) << "the Library switch follows the recall's close";
    EXPECT_EQ(mLibrary->GetLibrarySwitch()->GetLabelText(), QStringLiteral("Library"));
}

TEST_F(FXLibraryFormTest, RefusesEmptyNamesAsksBeforeReplacingAUserEntryAndAddsBesideUSB)
{
    Add(QStringLiteral("Plate"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Slap"), LIBRARY_LOCATION_USB);
    mLibrary->SetFXUnit(0);
    mLibrary->LibrariesChanged();
    ASSERT_GE(mLibrary->GetUserUSBList()->Items().size(), 2);

    StoreNew(QString());
    EXPECT_EQ(ShownPopupTitle(), QStringLiteral("Empty Name"));

    StoreNew(QStringLiteral("Plate"));
    EXPECT_EQ(ShownPopupTitle(), QStringLiteral("Overwrite Library?"));
    EXPECT_EQ(LibraryListing::SelectedKey(mLibrary->GetUserUSBList()), sLibraryKey(QStringLiteral("Plate"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX));

    StoreNew(QStringLiteral("Slap"));
    const sLibraryKey added(QStringLiteral("Slap"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
    EXPECT_NE(Client().GetLibraryData(added), nullptr) << "a USB name makes a new user entry";
    EXPECT_NE(Client().GetLibraryData(sLibraryKey(QStringLiteral("Slap"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_FX)),
              nullptr);

    // Nothing selected: Overwrite explains; without a unit nothing is usable.
    mLibrary->GetUserUSBList()->SetSelectedIndex(-1);
    mLibrary->OverwriteButtonClicked();
    EXPECT_EQ(ShownPopupTitle(), QStringLiteral("Overwrite FX Error"));
}

// A "Yes" overwrites the entry from the unit and names the unit's program after it; a factory
// program is never overwritten.
TEST_F(FXLibraryFormTest, AConfirmedOverwriteStoresTheUnitIntoTheUserEntryAndNamesTheProgram)
{
    Add(QStringLiteral("Plate"), LIBRARY_LOCATION_USER);
    const sLibraryKey plate(QStringLiteral("Plate"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    mLibrary->SetFXUnit(2);
    mLibrary->LibrariesChanged();
    ASSERT_FALSE(Client().GetLibraryData(plate)->IsDataSet());

    mLibrary->SetFactoryMode(true);
    mLibrary->OverwriteButtonClicked();
    EXPECT_EQ(mLibrary->DisplayedPopup(), nullptr) << "the factory lists shown";

    mLibrary->SetFactoryMode(false);
    for (int row = 0; row < mLibrary->GetUserUSBList()->Count(); ++row)
        if (mLibrary->GetUserUSBList()->GetItemDescriptionAtIndex(row) == plate.mName)
            mLibrary->GetUserUSBList()->SetSelectedIndex(row);
    ASSERT_EQ(LibraryListing::SelectedKey(mLibrary->GetUserUSBList()), plate);
    mLibrary->OverwriteButtonClicked();
    ASSERT_EQ(ShownPopupTitle(), QStringLiteral("Overwrite Library?"));
    EXPECT_EQ(mLibrary->DisplayedPopup()->Text(), QStringLiteral("Plate will lose old settings.\nContinue?"));
    mLibrary->DisplayedPopup()->ReportPositiveAction();
    ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
    EXPECT_TRUE(Client().GetLibraryData(plate)->IsDataSet()) << "the rack's FX Manager 03 was read";
    EXPECT_EQ(Holder().GetFXRack()->GetFXUnit(2)->GetProgramName(), QStringLiteral("Plate"));
}

// Only Apply goes on to store; Cancel closes the keyboard, any other answer leaves it open.
TEST_F(FXLibraryFormTest, OnlyTheKeyboardsApplyStoresANewEntry)
{
    mLibrary->SetFXUnit(0);
    const struct
    {
        eMessageResult result;
        bool staysOpen;
    } cases[] = {{POPUP_RESULT_NO_ACTION, false}, {POPUP_RESULT_NEGATIVE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        mLibrary->StoreNewButtonClicked();
        cKeyboardForm* keyboard = mLibrary->GetKeyboard();
        ASSERT_NE(keyboard, nullptr);
        EXPECT_TRUE(keyboard->GetText().isEmpty()) << "each Store New starts from an empty name";
        keyboard->SetText(QStringLiteral("Never"));
        Q_EMIT keyboard->KeyboardResult(keyboard, c.result);
        EXPECT_EQ(keyboard->IsOpen(), c.staysOpen);
        ASSERT_TRUE(QTest::qWaitFor([] { return ClientIsIdle(); }, 5000));
        EXPECT_EQ(Client().GetLibraryData(sLibraryKey(QStringLiteral("Never"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX)),
                  nullptr);
        if (keyboard->IsOpen())
            keyboard->Close();
    }
}

// After a change the user and USB list keeps its entry where it still is, else goes to row 0, not to
// the USB entry of the same name.
TEST_F(FXLibraryFormTest, ALibraryChangeKeepsTheSelectedEntryWhileItIsThere)
{
    Add(QStringLiteral("Aaa"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Room"), LIBRARY_LOCATION_USB);
    Add(QStringLiteral("room"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Room"), LIBRARY_LOCATION_USER);
    mLibrary->LibrariesChanged();
    cQRVListboxWidget* list = mLibrary->GetUserUSBList();
    const sLibraryKey user(QStringLiteral("Room"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    for (int row = 0; row < list->Count() && LibraryListing::SelectedKey(list) != user; ++row)
        list->SetSelectedIndex(row);
    ASSERT_EQ(LibraryListing::SelectedKey(list), user);

    Add(QStringLiteral("Abc"), LIBRARY_LOCATION_USER);
    mLibrary->LibrariesChanged();
    EXPECT_EQ(LibraryListing::SelectedKey(list), user) << "a row more above it";

    Client().DeleteLibrary(user);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClientIsIdle() && Client().GetLibraryData(user) == nullptr; }, 5000));
    mLibrary->LibrariesChanged();
    EXPECT_EQ(list->GetSelectedIndex(), 0);
}

} // namespace
