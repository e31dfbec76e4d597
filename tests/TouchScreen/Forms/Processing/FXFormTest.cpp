#include "TouchScreen/Forms/Processing/FXForm.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/WidgetWithValue.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/FXPEQObject.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTest>

#include <memory>

#include <QSignalMapper>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The FX screen on a form of the suite's own, on the offline rack and surface.
class FXFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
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
    FXFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        mFXForm = new cFXForm(*mForm, mForm);
        mForm->AddChildForm(mFXForm);
        mForm->UpdateActiveChildAndInform(mFXForm);
        mFXForm->show();
        SettleAll();
        MakeInsertFormsInTheirTurns();
    }

    // The units' insert controls come in a turn of the event loop after the screen.
    void MakeInsertFormsInTheirTurns()
    {
        for (int turn = 0; turn < 10 && mFXForm->IsMakingInsertForms(); ++turn)
            QCoreApplication::processEvents();
        SettleAll();
    }

    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static UWORD TapTempoOnRack()
    {
        const std::vector<UBYTE> bytes = RackParameter("FX Global Tap Tempo", 0x1000);
        return bytes.size() >= 2 ? UWORD((bytes[0] << 8) | bytes[1]) : 0;
    }
    // The one panel of the screen showing, or null.
    QWidget* ShownPanel() const
    {
        QWidget* shown = nullptr;
        int count = 0;
        for (int n = 0; n < cFXForm::kNumberOfUnits; ++n)
            for (QWidget* panel : {mFXForm->GetFrontPanel(n), mFXForm->GetBackPanel(n)})
                if (panel != nullptr && panel->isVisibleTo(mFXForm)) {
                    shown = panel;
                    ++count;
                }
        return count == 1 ? shown : nullptr;
    }

    // As the rack's object takes a new byte value from the console.
    static void RackSetsByte(const char* object, UWORD parameter, UBYTE value)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr) << object;
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUBYTE(value, 0);
        SyscallSendMessage(message);
        SettleAll();
    }
    static void RackSetsWord(const char* object, UWORD parameter, UWORD value)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr) << object;
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
        SettleAll();
    }
    static int RackWord(const char* object, UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(object, parameter);
        return bytes.size() >= 2 ? (bytes[0] << 8) | bytes[1] : -1;
    }
    static cAudioSendReceivePointManager& Points() { return *Holder().GetAudioSendReceivePointManager(); }
    // Puts a unit into an input channel's first insert, as any editor of the model does.
    void InsertUnit(cChannel* channel, cFXUnit* unit)
    {
        sChannelInsertTargetAndSourcePoints points;
        points.mLeftTarget = unit->GetAudioReceivePoint(0);
        points.mRightTarget = unit->GetAudioReceivePoint(1);
        points.mLeftSource = unit->GetAudioSendPoint(0);
        points.mRightSource = Points().GetDefaultSendPoint();
        channel->SetInserts(points, cChannel::INSERT_A);
        mInserted = channel;
        SettleAll();
    }
    ~FXFormTest() override
    {
        if (mInserted != nullptr) {
            sChannelInsertTargetAndSourcePoints none;
            none.mLeftTarget = none.mRightTarget = Points().GetNullReceivePoint();
            none.mLeftSource = none.mRightSource = Points().GetDefaultSendPoint();
            mInserted->SetInserts(none, cChannel::INSERT_A);
            SettleAll();
        }
    }

    cFXForm* mFXForm = nullptr;
    cChannel* mInserted = nullptr;
};

TEST_F(FXFormTest, TheScreenOpensOnUnitZerosFrontPanelWithSixteenButtonsInAFlickableRow)
{
    EXPECT_EQ(mFXForm->objectName(), QStringLiteral("FXForm"));
    EXPECT_EQ(mFXForm->size(), QSize(790, 598));
    EXPECT_EQ(mFXForm->SelectedUnit(), 0);
    EXPECT_EQ(mFXForm->mHelpTag, QStringLiteral("FX"));
    EXPECT_EQ(mFXForm->mHelpSubTag, QStringLiteral("FXFrontPanel"));
    for (int n = 0; n < cFXForm::kNumberOfUnits; ++n) {
        cFXUnitButton* button = mFXForm->GetUnitButton(n);
        ASSERT_NE(button, nullptr) << n;
        EXPECT_EQ(button->objectName(), QStringLiteral("cFXForm::mFXButton:%1").arg(n));
        EXPECT_EQ(button->pos(), QPoint(97 * n, 0));
        EXPECT_EQ(button->IsOn(), n == 0);
        EXPECT_EQ(mFXForm->findChildren<cFXUnitButton*>(button->objectName()).size(), 1);
    }
    EXPECT_TRUE(mFXForm->GetButtonScrollArea()->mHorizontalFlick);
    ASSERT_NE(mFXForm->GetFrontPanel(0), nullptr);
    EXPECT_EQ(ShownPanel(), mFXForm->GetFrontPanel(0));
    EXPECT_EQ(mFXForm->GetFrontPanel(0)->pos(), QPoint(0, 150));
    EXPECT_EQ(mFXForm->ActiveChild(), mFXForm->GetFrontPanel(0));
    EXPECT_EQ(mFXForm->GetLibraryForm()->geometry(), QRect(10, 428, 130, 162));
    EXPECT_EQ(mFXForm->GetLibraryForm()->GetFXUnit(), 0);
    for (int n = 1; n < cFXForm::kNumberOfUnits; ++n)
        EXPECT_EQ(mFXForm->GetFrontPanel(n), nullptr) << "panels are made on first need";
    SavePicture(&Dialog(), "fx-screen-front-panel");

    // The tap box, the switches and the send fader sit in labelled components with their labels
    // above them; both faders carry their value read-outs.
    EXPECT_NE(qobject_cast<cLabeledComponent*>(mFXForm->GetTapBox()->parentWidget()), nullptr);
    EXPECT_EQ(mFXForm->GetTapBox()->parentWidget()->y(), 2);
    for (cSwitchWidget* button : {mFXForm->GetSendPAFL(0), mFXForm->GetSendMute(0)}) {
        ASSERT_NE(qobject_cast<cLabeledComponent*>(button->parentWidget()), nullptr);
        EXPECT_EQ(button->size(), QSize(40, 28));
        EXPECT_EQ(button->parentWidget()->size(), QSize(40, 47));
    }
    EXPECT_EQ(mFXForm->GetSendPAFL(0)->parentWidget()->pos(), QPoint(13, 110));
    EXPECT_EQ(mFXForm->GetSendMute(0)->parentWidget()->pos(), QPoint(98, 110));
    for (cFaderWidget* fader : {mFXForm->GetSendFader(0), mFXForm->GetReturnFader(0)}) {
        ASSERT_NE(qobject_cast<cWidgetWithValue*>(fader->parentWidget()), nullptr);
        EXPECT_EQ(fader->parentWidget()->size(), QSize(60, 114));
    }
    EXPECT_EQ(mFXForm->GetSendFader(0)->parentWidget()->parentWidget()->geometry(), QRect(150, 22, 60, 132));
}

// Every unit has a return EQ panel; each must drive its own unit's return, not only the first.
TEST_F(FXFormTest, EachUnitsReturnEQPanelDrivesItsOwnReturn)
{
    for (const int unit : {0, 5, 15}) {
        cFXPEQObject* peq = mFXForm->GetPEQObject(unit);
        ASSERT_NE(peq, nullptr);
        const QByteArray object = QByteArray("Parametric EQ, FX Return ") + QByteArray::number(unit + 1).rightJustified(2, '0')
                                  + " - Intermediate";
        EXPECT_TRUE(peq->GetEQPath().endsWith(object)) << peq->GetEQPath().constData();
        auto* gain = peq->GetGainBox(1)->findChild<cUserControlDriverWrapper*>();
        ASSERT_NE(gain, nullptr);
        const int before = RackWord(object.constData(), 0x100B);
        const UWORD word = UWORD(before == 0x8600 ? 0x8300 : 0x8600);
        gain->PostContinuousControllerValue(word);
        SettleAll();
        EXPECT_EQ(RackWord(object.constData(), 0x100B), int(word)) << "unit " << unit + 1;
        RackSetsWord(object.constData(), 0x100B, UWORD(before));
    }
}

// A unit's PEQ button and its insert form's PEQ switch both name their unit to the return EQ
// request, through the form's one signal mapper.
TEST_F(FXFormTest, ThePEQButtonsAndInsertFormsNameTheirUnitsThroughOneMapper)
{
    const QList<QSignalMapper*> mappers = mFXForm->findChildren<QSignalMapper*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(mappers.size(), 1);
    QSignalSpy mapped(mappers.first(), &QSignalMapper::mappedInt);
    for (const int unit : {0, 7, 15}) {
        Q_EMIT mFXForm->GetPEQButton(unit)->Pressed();
        ASSERT_NE(mFXForm->GetInsertControlForm(unit), nullptr) << unit;
        Q_EMIT mFXForm->GetInsertControlForm(unit)->FXUnitPEQPressed();
    }
    ASSERT_EQ(mapped.size(), 6);
    const int units[] = {0, 0, 7, 7, 15, 15};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mapped.at(i).at(0).toInt(), units[i]) << i;
}

TEST_F(FXFormTest, SelectingAUnitKeepsTheFrontOrBackChoiceAndClosesTheOldUnitsEQ)
{
    // Unit 0's return EQ open.
    mFXForm->GetPEQButton(0)->SetState(1);
    mFXForm->PEQButtonPressedRequested(0);
    EXPECT_TRUE(mFXForm->IsPEQPopupOpen(0));
    EXPECT_EQ(mFXForm->GetPEQObject(0)->geometry(), QRect(45, 160, 700, 256));
    // The band boxes are plain value read-outs.
    for (int band = 0; band < 4; ++band) {
        for (const cValueWidget* box : {mFXForm->GetPEQObject(0)->GetFrequencyBox(band),
                                        mFXForm->GetPEQObject(0)->GetWidthBox(band),
                                        mFXForm->GetPEQObject(0)->GetGainBox(band)}) {
            ASSERT_NE(box, nullptr) << band;
            EXPECT_EQ(box->DisplayStyle(), cValueWidgetBase::DISPLAY_STYLE_PLAIN) << band;
        }
    }
    SettleAll();
    SavePicture(&Dialog(), "fx-screen-return-peq");

    Touch(mFXForm->GetUnitButton(5));
    SettleAll();
    EXPECT_EQ(mFXForm->SelectedUnit(), 5);
    EXPECT_FALSE(mFXForm->IsPEQPopupOpen(0));
    EXPECT_EQ(mFXForm->GetPEQButton(0)->GetStateProperty(), 0u);
    EXPECT_FALSE(mFXForm->GetUnitButton(0)->IsOn());
    EXPECT_TRUE(mFXForm->GetUnitButton(5)->IsOn());
    EXPECT_EQ(ShownPanel(), mFXForm->GetFrontPanel(5));
    EXPECT_EQ(mFXForm->GetLibraryForm()->GetFXUnit(), 5);

    // A request for a unit not shown is ignored.
    mFXForm->GetPEQButton(3)->SetState(1);
    mFXForm->PEQButtonPressedRequested(3);
    EXPECT_FALSE(mFXForm->IsPEQPopupOpen(3));

    // On the unified screen each panel button closes the help of the panel left.
    const int helpHidden = Dialog().HideHelpCount();
    mFXForm->BackPanelButton();
    EXPECT_EQ(Dialog().HideHelpCount(), helpHidden + 1);
    EXPECT_TRUE(mFXForm->IsShowingBackPanel());
    EXPECT_EQ(mFXForm->mHelpSubTag, QString());
    ASSERT_NE(mFXForm->GetBackPanel(5), nullptr);
    EXPECT_EQ(ShownPanel(), mFXForm->GetBackPanel(5));
    EXPECT_EQ(mFXForm->GetBackPanel(5)->pos(), QPoint(0, 150));
    SavePicture(&Dialog(), "fx-screen-back-panel");

    mFXForm->FXUnitSelected(9, true);
    EXPECT_EQ(ShownPanel(), mFXForm->GetBackPanel(9)) << "the back panel stays chosen";
    mFXForm->FrontPanelButton();
    EXPECT_EQ(Dialog().HideHelpCount(), helpHidden + 2);
    EXPECT_EQ(mFXForm->mHelpSubTag, QStringLiteral("FXFrontPanel"));
    EXPECT_EQ(ShownPanel(), mFXForm->GetFrontPanel(9));

    // The same unit again, and numbers beyond the rack, change nothing.
    for (UBYTE unit : {UBYTE(9), UBYTE(16), UBYTE(255)}) {
        mFXForm->FXUnitSelected(unit, true);
        EXPECT_EQ(mFXForm->SelectedUnit(), 9);
        EXPECT_EQ(ShownPanel(), mFXForm->GetFrontPanel(9));
    }
}

TEST_F(FXFormTest, AProgramChangeOfTheSameUnitTypeOnlyResetsTheFrontPanel)
{
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(0);
    QPointer<QWidget> panel = mFXForm->GetFrontPanel(0);
    ASSERT_FALSE(panel.isNull());
    Q_EMIT unit->IFXDSPProgTypeChanged(unit);
    SettleAll();
    EXPECT_EQ(mFXForm->GetFrontPanel(0), panel.data()) << "the same type only resets its panel";

    // A unit without a front panel is left alone until it is shown.
    cFXUnit* other = Holder().GetFXRack()->GetFXUnit(7);
    Q_EMIT other->IFXDSPProgTypeChanged(other);
    EXPECT_EQ(mFXForm->GetFrontPanel(7), nullptr);

    // A busy builder is asked again from a timer: the window goes on meanwhile.
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    {
        cMessagesPollLocker lock;
        builder->EnterBusy();
    }
    QElapsedTimer clock;
    clock.start();
    Q_EMIT unit->IFXDSPProgTypeChanged(unit);
    EXPECT_LT(clock.elapsed(), 50) << "the call returns at once";
    EXPECT_TRUE(mFXForm->IsWaitingForBuilder());
    QTest::qWait(10);
    EXPECT_TRUE(mFXForm->IsWaitingForBuilder());
    {
        cMessagesPollLocker lock;
        builder->ExitBusy();
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !mFXForm->IsWaitingForBuilder(); }, 1000));
    EXPECT_EQ(mFXForm->GetFrontPanel(0), panel.data());

    // A builder that stays busy holds the panel back only up to the bound.
    {
        cMessagesPollLocker lock;
        builder->EnterBusy();
    }
    Log().Clear();
    Q_EMIT unit->IFXDSPProgTypeChanged(unit);
    // The event loop turns as the program's does: the test's own waits would slow every step.
    QElapsedTimer waited;
    waited.start();
    while (mFXForm->IsWaitingForBuilder() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(mFXForm->IsWaitingForBuilder());
    EXPECT_TRUE(Log().HasError("System builder still busy after 2000 ms: FX front panels followed anyway"));
    EXPECT_EQ(mFXForm->GetFrontPanel(0), panel.data());
    {
        cMessagesPollLocker lock;
        builder->ExitBusy();
    }
}

// A program of another unit type while the unit's back panel shows: the new front panel waits
// hidden behind the back panel and shows, as the form's active child, once the front is chosen.
TEST_F(FXFormTest, AProgramOfAnotherTypeUnderTheBackPanelWaitsForTheFrontToBeChosen)
{
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(0);
    const eIFXDSPProgType start = unit->GetIFXDSPProgType();
    const eIFXDSPProgType other = start == IFX_PROG_ECHO ? IFX_PROG_FLANGER : IFX_PROG_ECHO;
    const auto setProgram = [&](eIFXDSPProgType program) {
        {
            cMessagesPollLocker lock;
            unit->UpdateProgramType(program);
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return !mFXForm->IsWaitingForBuilder(); }, 5000));
        SettleAll();
    };
    mFXForm->BackPanelButton();
    ASSERT_EQ(ShownPanel(), mFXForm->GetBackPanel(0));
    QPointer<QWidget> old = mFXForm->GetFrontPanel(0);
    ASSERT_FALSE(old.isNull());
    setProgram(other);
    auto* front = qobject_cast<cFXControlUnitBase*>(mFXForm->GetFrontPanel(0));
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(old.isNull()) << "a panel of the old type goes";
    EXPECT_EQ(front->GetFXUnitType(), unit->GetSFXUnitType().mType);
    EXPECT_EQ(ShownPanel(), mFXForm->GetBackPanel(0));
    mFXForm->FrontPanelButton();
    EXPECT_EQ(ShownPanel(), front);
    EXPECT_EQ(mFXForm->ActiveChild(), front);
    setProgram(start);
}

TEST_F(FXFormTest, TapsPostTheirIntervalWithinTheTempoRangeAndTheNextMeasuresFromTheLast)
{
    const UWORD before = TapTempoOnRack();
    struct sTap
    {
        long at;
        UWORD expected; // on the rack afterwards
    };
    // The first tap arms; 3000 ms is past the longest tempo but within its overrun and posts
    // 2700; 3300 ms is a fresh start; 500 then measures from the tap before.
    const UWORD unchanged = before;
    const sTap taps[] = {{1000, unchanged}, {4000, 2700}, {7300, 2700}, {7800, 500}, {7802, 500}};
    for (const sTap& tap : taps) {
        mFXForm->GlobalTapPressed(tap.at);
        SettleAll();
        EXPECT_EQ(TapTempoOnRack(), tap.expected) << "tap at " << tap.at;
    }
    // A show disarms: the next tap only starts a measurement.
    mFXForm->AboutToHideForm();
    mFXForm->AboutToShowForm();
    mFXForm->GlobalTapPressed(9000);
    SettleAll();
    EXPECT_EQ(TapTempoOnRack(), 500);
}

TEST_F(FXFormTest, AUnitUsedAsAnInsertShowsItsInsertControlsInPlaceOfTheStrip)
{
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(3);
    InsertUnit(Channel(CST_INPUT, 0), unit);
    ASSERT_NE(unit->GetSendPointForFirstAudioReceivePoint(), nullptr);
    mFXForm->FXUnitSelected(3, true);
    SettleAll();
    EXPECT_TRUE(mFXForm->GetInsertControlForm(3)->isVisible());
    EXPECT_EQ(mFXForm->GetInsertControlForm(3)->geometry(), QRect(145, 428, 640, 162));
    EXPECT_EQ(mFXForm->GetInsertControlForm(3)->GetFXUnit(), unit);
    for (QWidget* panel : {static_cast<QWidget*>(mFXForm->GetSendPanel(3)), static_cast<QWidget*>(mFXForm->GetUnitPanel(3)),
                           static_cast<QWidget*>(mFXForm->GetReturnPanel(3)),
                           static_cast<QWidget*>(mFXForm->GetCurrentMixPanel(3))})
        EXPECT_FALSE(panel->isVisible()) << qPrintable(panel->objectName());
    SavePicture(&Dialog(), "fx-screen-insert-strip");

    // Another unit hides the first one's strip.
    mFXForm->FXUnitSelected(4, true);
    EXPECT_FALSE(mFXForm->GetInsertControlForm(3)->isVisible());
}

TEST_F(FXFormTest, TheSendPanelShowsWhatTheUnitsSourceKindCanBeDrivenBy)
{
    cFXRack* rack = Holder().GetFXRack();
    cAudioReceivePoint* input = rack->GetFXUnit(2)->GetAudioReceivePoint(0);
    const struct
    {
        const char* what;
        cAudioSendPoint* source;
        QPoint meter;
        bool directOutTexts;
        const char* faderLabel;
    } cases[] = {
        {"input 1's direct output", Points().GetSendPoint(SOURCE_DIRECT_OUT, 0), QPoint(130, 22), true, "Trim"},
        {"unit 1's output", rack->GetFXUnit(0)->GetAudioSendPoint(0), QPoint(67, 22), false, " "},
    };
    mFXForm->FXUnitSelected(2, true);
    for (const auto& c : cases) {
        ASSERT_NE(c.source, nullptr) << c.what;
        Points().PerformTaskSetTargetToHaveSource(input, c.source);
        SettleAll();
        ASSERT_TRUE(mFXForm->GetSendPanel(2)->isVisible()) << c.what;
        ASSERT_NE(mFXForm->GetInsertControlForm(2), nullptr) << c.what << ": made in the turns after the screen";
        EXPECT_FALSE(mFXForm->GetInsertControlForm(2)->isVisible()) << c.what;
        EXPECT_TRUE(mFXForm->GetSendMeter(2)->isVisible()) << c.what;
        EXPECT_EQ(mFXForm->GetSendMeter(2)->pos(), c.meter) << c.what;
        EXPECT_EQ(mFXForm->GetSourceText(2)->isVisible(), c.directOutTexts) << c.what;
        EXPECT_EQ(mFXForm->GetFaderLabel(2)->GetText(), QString::fromLatin1(c.faderLabel)) << c.what;
        if (c.directOutTexts)
            SavePicture(&Dialog(), "fx-screen-direct-output-strip");
    }
    Points().PerformTaskSetTargetToHaveSource(input, Points().GetDefaultSendPoint());
    SettleAll();
    EXPECT_FALSE(mFXForm->GetSendPanel(2)->isVisible()) << "an unassigned input shows no strip";
}

TEST_F(FXFormTest, TheDirectOutputTextsAndReturnEQStateFollowTheRack)
{
    const std::vector<UBYTE> source = RackParameter("Global Direct Outputs", 0x1000);
    const std::vector<UBYTE> follow = RackParameter("Global Direct Outputs", 0x1001);
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(follow.empty());
    RackSetsByte("Global Direct Outputs", 0x1000, 7);
    RackSetsByte("Global Direct Outputs", 0x1001, 1);
    EXPECT_EQ(mFXForm->GetSourceText(0)->GetText(), QStringLiteral("Source: Post Delay"));
    EXPECT_EQ(mFXForm->GetFollowFaderText(15)->GetText(), QStringLiteral("Follow Fader: ON"));
    EXPECT_EQ(mFXForm->GetFollowMuteText(15)->GetText(), QStringLiteral("Follow Mute: OFF"));
    RackSetsByte("Global Direct Outputs", 0x1000, source.back());
    RackSetsByte("Global Direct Outputs", 0x1001, follow.back());

    // The unit panel's EQ frame is yellow while the return's EQ is in, grey while it is bypassed.
    const QColor in(255, 255, 0);
    const QColor bypassed(180, 180, 180);
    EXPECT_EQ(mFXForm->GetEQStatePanel(15)->CurrentColour(), in);
    RackSetsByte("Parametric EQ, FX Return 16 - Intermediate", 0x1005, 1);
    EXPECT_EQ(mFXForm->GetReturnEQState(15), 1);
    EXPECT_EQ(mFXForm->GetReturnEQState(0), 0);
    EXPECT_EQ(mFXForm->GetEQStatePanel(15)->CurrentColour(), bypassed);
    EXPECT_EQ(mFXForm->GetEQStatePanel(0)->CurrentColour(), in);
    RackSetsByte("Parametric EQ, FX Return 16 - Intermediate", 0x1005, 0);
    EXPECT_EQ(mFXForm->GetReturnEQState(15), 0);
    EXPECT_EQ(mFXForm->GetEQStatePanel(15)->CurrentColour(), in);
}

TEST_F(FXFormTest, DirectOutputTextsNameTheSourceAndItsFollowSettings)
{
    struct sCase
    {
        UBYTE value;
        const char* source;
        const char* follow;
    };
    const sCase cases[] = {{0, "Source: Post Preamp", "OFF"}, {7, "Source: Post Delay", "ON"}, {8, "Source: ", "ON"}};
    for (const sCase& c : cases) {
        mFXForm->DirectOutSource(c.value);
        mFXForm->DirectOutFollowFader(c.value);
        mFXForm->DirectOutFollowMute(c.value);
        for (int n : {0, 15}) {
            EXPECT_EQ(mFXForm->GetSourceText(n)->GetText(), QString::fromLatin1(c.source)) << int(c.value);
            EXPECT_EQ(mFXForm->GetFollowFaderText(n)->GetText(), QStringLiteral("Follow Fader: %1").arg(c.follow));
            EXPECT_EQ(mFXForm->GetFollowMuteText(n)->GetText(), QStringLiteral("Follow Mute: %1").arg(c.follow));
        }
    }
}

TEST_F(FXFormTest, SelectingEveryUnitAndFlippingThePanelsThenDeletingTheFormLeavesNothingBehind)
{
    QPointer<cFXForm> form(mFXForm);
    for (UBYTE unit = 0; unit < cFXForm::kNumberOfUnits; ++unit) {
        mFXForm->FXUnitSelected(unit, true);
        mFXForm->BackPanelButton();
        mFXForm->FrontPanelButton();
        EXPECT_EQ(ShownPanel(), mFXForm->GetFrontPanel(unit)) << int(unit);
    }
    SettleAll();
    mForm->RemoveChildForm(mFXForm);
    delete mFXForm;
    mFXForm = nullptr;
    SettleAll();
    EXPECT_TRUE(form.isNull());
}

// Which rack parameters the send controls of unit 2 follow, by the kind of its source: the fader
// (first), the PAFL and the mute.
TEST_F(FXFormTest, TheSendControlsLinkToWhatFeedsTheUnitAndFollowThePAFLNumber)
{
    cFXRack* rack = Holder().GetFXRack();
    constexpr int kUnit = 2;
    cAudioReceivePoint* input = rack->GetFXUnit(kUnit)->GetAudioReceivePoint(0);
    KeepPatch(input);
    const struct
    {
        const char* what;
        cAudioSendPoint* source;
        const char* object;
        std::vector<int> parameters; // fader, PAFL, mute; a mix's offset by the mix number
        bool perMix;
    } cases[] = {
        {"input 1's direct output", Points().GetSendPoint(SOURCE_DIRECT_OUT, 0), "Direct Output, Input Channel 01", {0x1001}, false},
        {"FX send 3", Points().GetSendPoint(SOURCE_FX_SEND, kUnit), "FX Send Mixer", {0x1002, 0x1020 + 10 * kUnit, 0x1012}, false},
        {"aux 1", Points().GetSendPoint(SOURCE_MONO_AUX, 0), "Mix Mixer", {0x2000, 0xA280, 0x2040}, true},
        {"nothing", Points().GetDefaultSendPoint(), "", {}, false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.source, nullptr) << c.what;
        Points().PerformTaskSetTargetToHaveSource(input, c.source);
        SettleAll();
        const QList<sParameterLinkingCommand>& links = mFXForm->GetSendLinks(kUnit);
        ASSERT_EQ(links.size(), int(c.parameters.size())) << c.what;
        // The fader's parameter gives the mix number.
        const int m = c.perMix ? links[0].mSourceParam - 0x2000 : 0;
        for (int i = 0; i < links.size(); ++i) {
            const int offset = c.perMix ? (i == 1 ? 10 * m : m) : 0;
            EXPECT_STREQ(links[i].mSourcePath, RackObjectPath(c.object).c_str()) << c.what;
            EXPECT_EQ(links[i].mSourceParam, c.parameters[size_t(i)] + offset) << c.what << " link " << i;
            EXPECT_EQ(links[i].mDestParam, 0x1000) << c.what;
            EXPECT_TRUE(links[i].mBidirect != 0 && links[i].mSync != 0) << c.what;
        }
        if (c.perMix) {
            // A new PAFL number moves the PAFL link by one and keeps the rest.
            mFXForm->SurfacePAFLChanged(1);
            ASSERT_EQ(mFXForm->GetSendLinks(kUnit).size(), 3);
            EXPECT_EQ(mFXForm->GetSendLinks(kUnit)[0].mSourceParam, 0x2000 + m);
            EXPECT_EQ(mFXForm->GetSendLinks(kUnit)[1].mSourceParam, 0xA280 + 10 * m + 1);
            mFXForm->SurfacePAFLChanged(0);
            EXPECT_EQ(mFXForm->GetSendLinks(kUnit)[1].mSourceParam, 0xA280 + 10 * m);
        }
    }
}

// A screen made while the surface's PAFL number is not 0 links its PAFL switches with that number
// from the start, before its driver has told it anything.
TEST_F(FXFormTest, AScreenMadeAfterAPAFLNumberChangeLinksWithTheSurfacesNumber)
{
    constexpr int kUnit = 2;
    cAudioReceivePoint* input = Holder().GetFXRack()->GetFXUnit(kUnit)->GetAudioReceivePoint(0);
    KeepPatch(input);
    Points().PerformTaskSetTargetToHaveSource(input, Points().GetSendPoint(SOURCE_MONO_AUX, 0));
    // The surface's PAFL number is kept by its discovery, which the program makes.
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    ASSERT_NE(surface, nullptr);
    for (int i = 0; i < 200 && surface->GetUnitType() == UNIT_TYPE_NONE; ++i)
        Settle();
    surface->SetPAFLNumber(1);
    SettleAll();
    mForm->RemoveChildForm(mFXForm);
    delete mFXForm;
    mFXForm = new cFXForm(*mForm, mForm);
    EXPECT_EQ(mFXForm->GetPAFLNumber(), 1);
    const QList<sParameterLinkingCommand>& links = mFXForm->GetSendLinks(kUnit);
    ASSERT_EQ(links.size(), 3);
    const int m = links[0].mSourceParam - 0x2000;
    EXPECT_EQ(links[1].mSourceParam, 0xA280 + 10 * m + 1);
    mForm->AddChildForm(mFXForm);
    surface->SetPAFLNumber(0);
    SettleAll();
    cSurfaceDiscovery::DeleteInstance();
}

// The tap box measures presses: a drag across it neither moves the tempo nor takes the external
// controller.
TEST_F(FXFormTest, TheTapBoxTakesPressesOnly)
{
    const UWORD before = TapTempoOnRack();
    DragBy(mFXForm->GetTapBox(), QPoint(0, -80));
    DragBy(mFXForm->GetTapBox(), QPoint(80, 0));
    SettleAll();
    EXPECT_EQ(TapTempoOnRack(), before);
    EXPECT_FALSE(mFXForm->GetTapBox()->IsControlConnected());
}

// Which rack parameters the return controls of unit 2 follow, by what its first output feeds.
TEST_F(FXFormTest, TheReturnControlsLinkToWhatTheUnitFeeds)
{
    constexpr int kUnit = 2;
    cAudioSendPoint* output = Holder().GetFXRack()->GetFXUnit(kUnit)->GetAudioSendPoint(0);
    const struct
    {
        const char* what;
        cAudioReceivePoint* target;
        const char* object;
        std::vector<int> parameters; // fader, PAFL, mute
    } cases[] = {
        {"input 3", Points().GetReceivePoint(INPUT_CHANNEL_TARGET, 2), "Input Mixer", {0x3002, 0x3500 + 20, 0x3182}},
        {"the unit's FX return", Points().GetReceivePoint(FX_RETURN_CHANNEL_TARGET, 2 * kUnit), "FX Return Mixer",
         {0x1800 + 2 * kUnit, 0x1940 + 20 * kUnit, 0x1860 + 2 * kUnit}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.target, nullptr) << c.what;
        KeepPatch(c.target);
        Points().PerformTaskSetTargetToHaveSource(c.target, output);
        SettleAll();
        const QList<sParameterLinkingCommand>& links = mFXForm->GetReturnLinks(kUnit);
        ASSERT_EQ(links.size(), int(c.parameters.size())) << c.what;
        for (int i = 0; i < links.size(); ++i) {
            EXPECT_STREQ(links[i].mSourcePath, RackObjectPath(c.object).c_str()) << c.what;
            EXPECT_EQ(links[i].mSourceParam, c.parameters[size_t(i)]) << c.what << " link " << i;
        }
        Points().PerformTaskSetTargetToHaveSource(c.target, Points().GetDefaultSendPoint());
        SettleAll();
    }
}

// The send level from the current mix into what unit 2 returns to, by the kind of the current
// mix and of the return: shown and linked for an aux or FX send only.
TEST_F(FXFormTest, TheCurrentMixSendLevelFollowsTheCurrentAuxOrFXSendIntoTheUnitsReturn)
{
    constexpr int kUnit = 2;
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(kUnit);
    KeepPatch(unit->GetAudioReceivePoint(0));
    Points().PerformTaskSetTargetToHaveSource(unit->GetAudioReceivePoint(0), Points().GetSendPoint(SOURCE_DIRECT_OUT, 0));
    mFXForm->FXUnitSelected(kUnit, true);
    cChannel* const before = Holder().GetCurrentMixChannel();
    const sMixerConfigurationSettings& mixes = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
    const struct
    {
        eChannelStripType mix;
        cAudioReceivePoint* target;
        const char* object; // empty: no link, the rotary hidden
        int base;
        int perTarget;
    } cases[] = {
        {CST_MONO_AUX, Points().GetReceivePoint(INPUT_CHANNEL_TARGET, 2), "Input Mixer", 0x9A00, 64 * 2},
        {CST_MONO_AUX, Points().GetReceivePoint(FX_RETURN_CHANNEL_TARGET, 2 * kUnit), "FX Return Mixer", 0x3280,
         128 * kUnit},
        {CST_MONO_GROUP, Points().GetReceivePoint(INPUT_CHANNEL_TARGET, 2), "", 0, 0},
        {CST_NONE, Points().GetReceivePoint(INPUT_CHANNEL_TARGET, 2), "", 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.target, nullptr);
        KeepPatch(c.target);
        Points().PerformTaskSetTargetToHaveSource(c.target, unit->GetAudioSendPoint(0));
        cChannel* mix = c.mix == CST_NONE ? nullptr : Channel(c.mix, 0);
        ASSERT_TRUE(c.mix == CST_NONE || mix != nullptr) << int(c.mix);
        Holder().SetCurrentMixChannel(mix);
        SettleAll();
        const bool linked = *c.object != 0;
        const QString what = QStringLiteral("mix type %1 into %2").arg(int(c.mix)).arg(c.object);
        EXPECT_TRUE(mFXForm->GetCurrentMixPanel(kUnit)->isVisible()) << qPrintable(what);
        EXPECT_EQ(mFXForm->GetCurrentMixSendLevel(kUnit)->isVisible(), linked) << qPrintable(what);
        EXPECT_EQ(mFXForm->GetCurrentMixName(kUnit)->GetText(), linked ? mix->GetName() : QString()) << qPrintable(what);
        if (linked) {
            // Titled in the strip's label font, whole.
            cTextDisplay* title = mFXForm->findChild<cTextDisplay*>(QStringLiteral("CurrentMixTitle[%1]").arg(kUnit));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->FontStyle(), mFXForm->findChild<cTextDisplay*>(QStringLiteral("UnitTitle[%1]").arg(kUnit))->FontStyle());
            EXPECT_EQ(title->ShownText(), title->GetText());
        }
        const QList<sParameterLinkingCommand>& links = mFXForm->GetCurrentMixLinks(kUnit);
        ASSERT_EQ(links.size(), linked ? 1 : 0) << qPrintable(what);
        if (!linked)
            continue;
        EXPECT_EQ(mFXForm->GetCurrentMixType(kUnit)->GetText(), QStringLiteral("%1 1").arg(mix->GetChannelTypeShortName()));
        const int bus = mixes.GetBusNumberForMix(mix->GetChannelStripKey());
        EXPECT_STREQ(links[0].mSourcePath, RackObjectPath(c.object).c_str()) << qPrintable(what);
        EXPECT_EQ(links[0].mSourceParam, c.base + c.perTarget + bus) << qPrintable(what);
        EXPECT_TRUE(links[0].mBidirect != 0 && links[0].mSync != 0);
        // Both ways through the rack.
        const UWORD parameter = links[0].mSourceParam;
        RackSetsWord(c.object, parameter, 0x8000);
        const float high = mFXForm->GetCurrentMixSendLevel(kUnit)->CurrentPosition();
        RackSetsWord(c.object, parameter, 0x6000);
        EXPECT_LT(mFXForm->GetCurrentMixSendLevel(kUnit)->CurrentPosition(), high) << qPrintable(what);
        mFXForm->GetCurrentMixSendLevel(kUnit)->SetCurrentPos(1.0f);
        SettleAll();
        EXPECT_EQ(RackWord(c.object, parameter), 0x8A00) << qPrintable(what) << ": the rotary's top reaches the rack";
        if (c.perTarget == 64 * 2)
            SavePicture(&Dialog(), "fx-screen-send-fed-unit");
        Points().PerformTaskSetTargetToHaveSource(c.target, Points().GetDefaultSendPoint());
    }
    Holder().SetCurrentMixChannel(before);
    SettleAll();
}

// The send and return meters meter what feeds the unit and what it feeds, and drop their links
// when the unit is repatched to nothing.
TEST_F(FXFormTest, TheSendAndReturnMetersFollowTheUnitsPatching)
{
    constexpr int kUnit = 2;
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(kUnit);
    cAudioReceivePoint* input = unit->GetAudioReceivePoint(0);
    cAudioReceivePoint* target = Points().GetReceivePoint(INPUT_CHANNEL_TARGET, 2);
    ASSERT_NE(target, nullptr);
    KeepPatch(input);
    KeepPatch(target);
    const struct
    {
        const char* what;
        cAudioSendPoint* source;
        bool linked;
    } cases[] = {
        {"a direct output", Points().GetSendPoint(SOURCE_DIRECT_OUT, 0), true},
        {"aux 1", Points().GetSendPoint(SOURCE_MONO_AUX, 0), true},
        {"unit 1's output", Holder().GetFXRack()->GetFXUnit(0)->GetAudioSendPoint(0), true},
        {"nothing", Points().GetDefaultSendPoint(), false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.source, nullptr) << c.what;
        Points().PerformTaskSetTargetToHaveSource(input, c.source);
        SettleAll();
        EXPECT_EQ(mFXForm->GetSendMeterDriver(kUnit)->IsLeftLinked(), c.linked) << c.what;
        EXPECT_EQ(mFXForm->GetSendMeterDriver(kUnit)->IsStereo(),
                  cFXUnit::TreatSourceAsStereo(unit->GetAudioSourceForFirstAudioReceivePoint()))
            << c.what;
    }
    EXPECT_TRUE(mFXForm->GetSendLinks(kUnit).isEmpty()) << "an unassigned input drives nothing";

    // The return meter watches the channel the first output feeds, whichever it is.
    const auto returnFeedsAChannel = [unit] {
        const cAudioReceivePoint* fed = unit->GetReceivePointForFirstAudioSendPoint();
        return fed != nullptr && dynamic_cast<const cChannel*>(fed->GetParent()) != nullptr;
    };
    EXPECT_EQ(mFXForm->GetReturnMeterDriver(kUnit)->IsLeftLinked(), returnFeedsAChannel());
    Points().PerformTaskSetTargetToHaveSource(target, unit->GetAudioSendPoint(0));
    SettleAll();
    ASSERT_EQ(unit->GetReceivePointForFirstAudioSendPoint(), target);
    EXPECT_TRUE(mFXForm->GetReturnMeterDriver(kUnit)->IsLeftLinked()) << "input 3's meter";
    EXPECT_EQ(mFXForm->GetReturnMeterDriver(kUnit)->IsStereo(),
              cFXUnit::TreatTargetAsStereo(unit->GetAudioTargetForFirstAudioSendPoint()));
    Points().PerformTaskSetTargetToHaveSource(target, Points().GetDefaultSendPoint());
    SettleAll();
    EXPECT_EQ(mFXForm->GetReturnMeterDriver(kUnit)->IsLeftLinked(), returnFeedsAChannel());
}

// A unit in the first insert of two mono input channels drives both inserts' In switches.
TEST_F(FXFormTest, ADualMonoInsertLinksOneInSwitchPerInput)
{
    constexpr int kUnit = 6;
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(kUnit);
    cChannel* first = Channel(CST_INPUT, 4);
    cChannel* second = Channel(CST_INPUT, 5);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    ASSERT_FALSE(first->IsStereo() || second->IsStereo()) << "inputs 5 and 6 are a mono pair offline";
    Points().PerformTasks(unit->CreateDualMonoChannelInsertTasks(first, second, cChannel::INSERT_A));
    SettleAll();
    ASSERT_TRUE(unit->IsFXDualMonoInsert());
    // Its In switches are linked to both inserts before the unit is ever shown.
    cFXInsertControlForm* insert = mFXForm->GetInsertControlForm(kUnit);
    ASSERT_NE(insert, nullptr);
    EXPECT_FALSE(insert->isVisible());
    const QList<sParameterLinkingCommand>& links = mFXForm->GetInsertInLinks(kUnit);
    ASSERT_EQ(links.size(), 2);
    EXPECT_STREQ(links[0].mSourcePath, RackObjectPath("Insert 1, Input Channel 05 - Intermediate").c_str());
    EXPECT_STREQ(links[1].mSourcePath, RackObjectPath("Insert 1, Input Channel 06 - Intermediate").c_str());
    EXPECT_STREQ(links[0].mDestinationPath, insert->CreateInsertLinkingCommand("x").mDestinationPath);
    EXPECT_STREQ(links[1].mDestinationPath, insert->CreateInsertSecondLinkingCommand("x").mDestinationPath);
    mFXForm->FXUnitSelected(kUnit, true);
    SettleAll();
    EXPECT_EQ(mFXForm->GetInsertControlForm(kUnit), insert) << "shown, not made again";
    EXPECT_TRUE(insert->isVisible());
    EXPECT_TRUE(insert->GetInSwitch(1)->isVisible()) << "both In switches of a dual-mono unit";
    EXPECT_TRUE(insert->GetSendMeterDriver(1)->IsLeftLinked()) << "its meters follow the inserts it was made for";

    Points().PerformTasks(unit->CreateFullyUnassignTasks());
    for (cChannel* channel : {first, second}) {
        sChannelInsertTargetAndSourcePoints none;
        none.mLeftTarget = none.mRightTarget = Points().GetNullReceivePoint();
        none.mLeftSource = none.mRightSource = Points().GetDefaultSendPoint();
        channel->SetInserts(none, cChannel::INSERT_A);
    }
    SettleAll();
    EXPECT_TRUE(mFXForm->GetInsertInLinks(kUnit).isEmpty()) << "out of the inserts, nothing to drive";
}

// The screen is made without the units' insert controls: they come in a turn of the event loop
// after it, each with its In switch and meter links, and a unit shown as an insert before then
// makes its own at once.
TEST_F(FXFormTest, InsertControlsAreMadeInATurnAfterTheScreen)
{
    constexpr int kUnit = 9;
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(kUnit);
    InsertUnit(Channel(CST_INPUT, 2), unit);
    mForm->RemoveChildForm(mFXForm);
    delete mFXForm;
    mFXForm = new cFXForm(*mForm, mForm);
    mForm->AddChildForm(mFXForm);
    for (int n = 0; n < cFXForm::kNumberOfUnits; ++n)
        ASSERT_EQ(mFXForm->GetInsertControlForm(n), nullptr) << n;
    EXPECT_TRUE(mFXForm->IsMakingInsertForms());

    mFXForm->FXUnitSelected(kUnit, true);
    cFXInsertControlForm* insert = mFXForm->GetInsertControlForm(kUnit);
    ASSERT_NE(insert, nullptr) << "shown before their turn: made at once";
    EXPECT_EQ(mFXForm->GetInsertControlForm(kUnit - 1), nullptr);
    mForm->UpdateActiveChildAndInform(mFXForm);
    mFXForm->show();
    SettleAll();
    EXPECT_TRUE(insert->isVisible());
    ASSERT_EQ(mFXForm->GetInsertInLinks(kUnit).size(), 1);
    EXPECT_STREQ(mFXForm->GetInsertInLinks(kUnit)[0].mSourcePath,
                 RackObjectPath("Insert 1, Input Channel 03 - Intermediate").c_str());
    EXPECT_TRUE(insert->GetSendMeterDriver(0)->IsLeftLinked());

    MakeInsertFormsInTheirTurns();
    EXPECT_FALSE(mFXForm->IsMakingInsertForms());
    for (int n = 0; n < cFXForm::kNumberOfUnits; ++n)
        EXPECT_NE(mFXForm->GetInsertControlForm(n), nullptr) << n;
    EXPECT_EQ(mFXForm->GetInsertControlForm(kUnit), insert) << "not made again";
}

// Each unit panel carries its own copy/paste/reset frame for the return's EQ, and the return's
// title shows its name and the multiple-targets note side by side.
TEST_F(FXFormTest, EachUnitPanelHasItsReturnEQFrameAndATwoPartReturnTitle)
{
    for (int n = 0; n < cFXForm::kNumberOfUnits; ++n) {
        cCPRHighlightWidget* frame = mFXForm->GetPEQHighlight(n);
        ASSERT_NE(frame, nullptr);
        // Given as "mCPRFXUnitPEQHighlightWidget[n]": a squishable widget drops the member's "m".
        const QString name = QStringLiteral("CPRFXUnitPEQHighlightWidget[%1]").arg(n);
        EXPECT_EQ(frame->objectName(), name);
        EXPECT_EQ(mFXForm->findChildren<cCPRHighlightWidget*>(name).size(), 1);
        EXPECT_EQ(frame->parentWidget(), mFXForm->GetUnitPanel(n));
        EXPECT_EQ(frame->size(), QSize(80, 162));
        EXPECT_EQ(frame->Target(), FX_UNIT_PEQ_TARGET);
        EXPECT_EQ(mFXForm->GetReturnTitle(n)->geometry(), QRect(5, 3, 208, 18));
        EXPECT_NE(qobject_cast<cTwinTextLayout*>(mFXForm->GetReturnTitle(n)->layout()), nullptr);
    }
}

TEST_F(FXFormTest, TheSendFaderMovesTheDirectOutputLevelBothWays)
{
    cAudioReceivePoint* input = Holder().GetFXRack()->GetFXUnit(2)->GetAudioReceivePoint(0);
    KeepPatch(input);
    Points().PerformTaskSetTargetToHaveSource(input, Points().GetSendPoint(SOURCE_DIRECT_OUT, 0));
    SettleAll();
    const char* object = "Direct Output, Input Channel 01";
    const cNetObject* target = RackObject(object);
    ASSERT_NE(target, nullptr);
    const auto rackSets = [target](UWORD value) {
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = 0x1001;
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
        SettleAll();
    };
    const auto rackLevel = [object] {
        const std::vector<UBYTE> bytes = RackParameter(object, 0x1001);
        return bytes.size() >= 2 ? UWORD((bytes[0] << 8) | bytes[1]) : UWORD(0xFFFF);
    };
    const UWORD before = rackLevel();
    // The strip's faders run along the console's fader law: 0 dB stands at step 196 of 255, off
    // at the bottom, +10 dB at the top.
    cFaderWidget* fader = mFXForm->GetSendFader(2);
    rackSets(0x8000);
    EXPECT_NEAR(fader->CurrentPosition(), 196.0f / 255.0f, 0.5f / 255.0f) << "0 dB";
    rackSets(0x0000);
    EXPECT_NEAR(fader->CurrentPosition(), 0.0f, 0.5f / 255.0f) << "off";

    const auto move = [fader](float position) {
        // The driver reads the position on the syscall thread's tick, under the lock.
        cMessagesPollLocker lock;
        fader->SetCurrentPos(position);
    };
    move(1.0f);
    SettleAll();
    EXPECT_EQ(rackLevel(), 0x8A00) << "the fader's top reaches the rack as +10 dB";
    move(196.0f / 255.0f);
    SettleAll();
    EXPECT_EQ(rackLevel(), 0x8000) << "and step 196 as 0 dB";
    rackSets(before);
}

// The corner's panel holds its two buttons only, at their places at every screen scale.
TEST_F(FXFormTest, TheLibraryCornerHoldsItsTwoButtonsAtEveryScale)
{
    const double before = cScreenScaling::GetScalingFactor();
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        cScreenScaling::SetScalingFactor(scale);
        cFXLibraryForm corner("Scaled", 130, 162, *mForm, nullptr);
        corner.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(corner.GetLibrarySwitch()->geometry(), cQRVScreenScaling::GetScaledGeometry(10, 30, 110, 30));
        EXPECT_EQ(corner.GetStoreNewButton()->geometry(), cQRVScreenScaling::GetScaledGeometry(10, 100, 110, 30));
        EXPECT_TRUE(corner.GetLibrarySwitch()->parentWidget()->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    }
    cScreenScaling::SetScalingFactor(before);
}

// The library corner's popup: factory programs sorted into the effect classes, the user and USB
// entries on their own, and a shape that wraps around the corner, wider for the factory lists.
TEST_F(FXFormTest, TheLibraryPopupListsFactoryProgramsByClassAndWrapsAroundItsCorner)
{
    cLibraryManagerClient& client = *Holder().GetLibraryManagerClient();
    const struct
    {
        const char* name;
        int program; // -1: no data
        int classIndex;
    } programs[] = {{"Hall B", IFX_PROG_HALL, 0}, {"hall a", IFX_PROG_HALL, 0}, {"Flanger X", IFX_PROG_FLANGER, 6},
                    {"Odd", -1, FX_EMPTY_RACK_CLASS_INDEX}};
    QList<sLibraryKey> added;
    for (const auto& p : programs) {
        auto library = std::make_unique<cLibraryData>(QString::fromLatin1(p.name), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_FX);
        if (p.program >= 0)
            library->AddLibraryData({0, 0, UBYTE(p.program)}, LIBRARY_OBJECT_FX_UNIT);
        added.append(library->GetKey());
        ASSERT_TRUE(client.AddLibrary(library)) << p.name;
    }
    auto user = std::make_unique<cLibraryData>(QStringLiteral("Mine"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    added.append(user->GetKey());
    ASSERT_TRUE(client.AddLibrary(user));
    // The factory lists are filled as the screen is built.
    mForm->RemoveChildForm(mFXForm);
    delete mFXForm;
    mFXForm = new cFXForm(*mForm, mForm);
    mForm->AddChildForm(mFXForm);
    mForm->UpdateActiveChildAndInform(mFXForm);
    mFXForm->show();
    SettleAll();
    MakeInsertFormsInTheirTurns();

    cFXLibraryForm* library = mFXForm->GetLibraryForm();
    cPolygonPanel* popup = library->GetPopupPanel();
    ASSERT_EQ(library->GetClassList()->Count(), cFXLibraryForm::kNumberOfClasses);
    EXPECT_EQ(library->GetClassList()->GetItemDescriptionAtIndex(0), QStringLiteral("Reverbs"));
    EXPECT_EQ(library->GetClassList()->GetItemDescriptionAtIndex(FX_EMPTY_RACK_CLASS_INDEX), QStringLiteral("Empty Rack"));
    const auto names = [](const cQRVListboxWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->Count(); ++row)
            texts.append(list->GetItemDescriptionAtIndex(row));
        return texts;
    };
    EXPECT_EQ(names(library->GetFactoryList(0)), QStringList({"hall a", "Hall B"})) << "sorted ignoring case";
    EXPECT_EQ(names(library->GetFactoryList(6)), QStringList({"Flanger X"}));
    EXPECT_EQ(names(library->GetFactoryList(FX_EMPTY_RACK_CLASS_INDEX)), QStringList({"Odd"}));
    EXPECT_FALSE(names(library->GetUserUSBList()).contains(QStringLiteral("Hall B"))) << "factory programs list apart";
    EXPECT_TRUE(names(library->GetUserUSBList()).contains(QStringLiteral("Mine")));

    library->SetPopupState(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 3000));
    // Factory mode: 546 wide, its bottom on the corner's, the corner left uncovered.
    const QPoint corner = library->mapToGlobal(QPoint());
    EXPECT_EQ(QRect(popup->mapToGlobal(QPoint()), popup->size()), QRect(corner.x(), corner.y() + 162 - 440, 546, 440));
    EXPECT_FALSE(popup->Polygon().containsPoint(QPoint(60, 440 - 80), Qt::OddEvenFill));
    EXPECT_TRUE(popup->Polygon().containsPoint(QPoint(400, 440 - 80), Qt::OddEvenFill));
    library->GetClassList()->SetSelectedIndex(6);
    SettleAll();
    for (int n = 0; n < cFXLibraryForm::kNumberOfClasses; ++n)
        EXPECT_EQ(library->GetFactoryList(n)->isVisible(), n == 6) << n;
    EXPECT_TRUE(library->GetRecallButton()->isEnabled());
    EXPECT_FALSE(library->GetOverwriteButton()->isEnabled()) << "factory programs stay as they are";
    library->OverwriteButtonClicked();
    EXPECT_EQ(library->DisplayedPopup(), nullptr);
    SavePicture(&Dialog(), "fx-screen-library-factory");
    // The factory mark on both sides of the Factory label.
    const auto* leftMark = library->GetFactoryButton()->findChild<cImageWidget*>(QStringLiteral("FACTORYIcon"));
    const auto* rightMark = library->GetFactoryButton()->findChild<cImageWidget*>(QStringLiteral("FACTORYRightIcon"));
    ASSERT_NE(leftMark, nullptr);
    ASSERT_NE(rightMark, nullptr);
    EXPECT_EQ(leftMark->geometry(), cQRVScreenScaling::GetScaledGeometry(6, 7, 16, 16));
    EXPECT_EQ(rightMark->geometry(), cQRVScreenScaling::GetScaledGeometry(88, 7, 16, 16));

    Touch(library->GetUserUSBButton());
    SettleAll();
    EXPECT_FALSE(library->IsFactoryMode());
    EXPECT_EQ(popup->width(), 342);
    EXPECT_EQ(library->GetPopupRect().width(), 342);
    EXPECT_TRUE(library->GetUserUSBList()->isVisible());
    EXPECT_FALSE(library->GetClassList()->isVisible());
    SavePicture(&Dialog(), "fx-screen-library-user");

    library->SetPopupState(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, 3000));
    for (const sLibraryKey& key : added)
        client.DeleteLibrary(key);
    SettleAll();
}

} // namespace
