#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/FXBackPanelFixture.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A unit's back panel on a form of its own, on the suite's offline rack and surface.
class cFXBackPanelFixture : public cOfflineFormSuiteTest
{
protected:
    cFXBackPanelFixture()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        // The channel number tables, as the program's start makes them.
        cProjectUIUtility::Init();
    }
    ~cFXBackPanelFixture() override
    {
        delete mPanel.data();
        Settle();
        cProjectUIUtility::CleanUp();
    }

    static cFXUnit& Unit(UBYTE number) { return *Holder().GetFXRack()->GetFXUnit(number); }

    cTestBackPanel& Panel(UBYTE unit)
    {
        mPanel = new cTestBackPanel(mForm, &Unit(unit));
        mPanel->move(0, 0);
        // Shown as the FX form shows its active panel, so its popups have a layer to appear on.
        mForm->AddChildForm(mPanel);
        mForm->UpdateActiveChildAndInform(mPanel);
        mPanel->show();
        Settle();
        return *mPanel;
    }

    // Both sides' messages, the controls' ticks and the GUI's queued calls, a few rounds over.
    void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            cOfflineFormSuiteTest::Settle();
            QApplication::sendPostedEvents();
        }
    }

    // What the rack's channel mapper holds for an entry of a patch table: its source.
    sAudioSource RackPatch(UWORD method, int entry)
    {
        const std::vector<UBYTE> table = RackParameter("Channel Mapper", method);
        const size_t at = size_t(entry) * 3;
        if (table.size() < at + 3)
            return MakeSource(SOURCE_RESERVED_10, 0xFFFF);
        return MakeSource(eAudioSourceType(table[at]), UWORD((table[at + 1] << 8) | table[at + 2]));
    }

    QPointer<cTestBackPanel> mPanel;
};

// Cases that look at a panel, change choices they do not apply and give back the permissions they
// take, or look at it while the rack's pairs of inputs or mixer configuration change: one system
// and dialog serve them all. A case gets the rack's pairs and configuration back when it ends, the
// panel gone first, then what it applied with them (KeepPatch).
class FXBackPanelViewTest : public cFXBackPanelFixture
{
protected:
    ~FXBackPanelViewTest() override
    {
        delete mPanel.data();
        Settle();
        if (mMixerBefore) {
            ConfigureTheRack(*mMixerBefore);
            EXPECT_EQ(cProjectUIUtility::CurrentMixerConfiguration(), *mMixerBefore) << "the rack's mixer is back";
        }
        if (mPairsBefore) {
            PairOnTheRack(*mPairsBefore);
            EXPECT_EQ(cProjectUIUtility::CurrentInputConfiguration(), *mPairsBefore) << "the rack's pairs are back";
        }
    }

    // The rack takes the pairs or the configuration as a set from outside it, and reports it to the
    // holder.
    void PairOnTheRack(const sInputConfigurationSettings& pairs)
    {
        if (!mPairsBefore)
            mPairsBefore = cProjectUIUtility::CurrentInputConfiguration();
        SetOnTheRack(cRKIdentification::kSetInputStereoConfiguration, pairs);
    }
    void ConfigureTheRack(const sMixerConfigurationSettings& mixer)
    {
        if (!mMixerBefore)
            mMixerBefore = cProjectUIUtility::CurrentMixerConfiguration();
        SetOnTheRack(cRKIdentification::kSetMixerConfiguration, mixer);
    }

private:
    // The settings' bytes and a zero flag (not from a scene).
    template <class tSettings>
    void SetOnTheRack(UWORD method, const tSettings& settings)
    {
        const UWORD length = tSettings::GetKVNetMessageLength();
        cKVNetMessage message(UWORD(length + 1));
        settings.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, length);
        cOfflineSystem& system = System();
        PostToObject(system.Rack().System(), *system.Rack().Root().GetIdentification(), method,
                     std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + length + 1));
        system.Rack().DeliverAll();
        system.PassReportsToTheHolder();
        Settle();
    }

    std::optional<sInputConfigurationSettings> mPairsBefore;
    std::optional<sMixerConfigurationSettings> mMixerBefore;
};

// Cases that patch the units, in inserts of the inputs or on buses, rename inputs and change a
// unit's program: one system and dialog serve them, each case keeping every unit's inputs and the
// targets of its outputs, the inputs' insert returns and the inputs' names, and the programs it
// changes (KeepProgram), which it gets back when it ends.
class FXBackPanelPatchTest : public cFXBackPanelFixture
{
protected:
    FXBackPanelPatchTest()
    {
        for (UBYTE unit = 0; unit < cFXUnit::kNumberOfFXUnits; ++unit) {
            for (UBYTE point = 0; point < 2; ++point) {
                KeepPatch(Unit(unit).GetAudioReceivePoint(point));
                for (cAudioReceivePoint* target : Unit(unit).GetAudioSendPoint(point)->GetReceivePoints())
                    KeepPatch(target);
            }
        }
        for (cChannel* input : Holder().GetChannelManager()->GetAllInputChannels()) {
            for (cChannel::eInsertPoint insert : {cChannel::INSERT_A, cChannel::INSERT_B})
                if (cAudioReceivePoint* back = input->GetInsertReturnPoint(insert))
                    KeepPatch(back);
            mInputNames.push_back({input->GetChannelStripKey(), Names().GetName(input->GetChannelStripKey())});
        }
    }
    ~FXBackPanelPatchTest() override
    {
        // The programs first: a unit's I/O shape decides which of its patches are valid.
        for (auto kept = mPrograms.rbegin(); kept != mPrograms.rend(); ++kept) {
            cMessagesPollLocker lock;
            Unit(kept->first).UpdateProgramType(kept->second);
        }
        Settle();
        for (const auto& [key, name] : mInputNames)
            if (Names().GetName(key) != name)
                Names().SetName(key, name);
    }

    static cUINameColourManager& Names() { return *Holder().GetNameColourManager(); }
    // A unit whose program the case is about to change: given its program back when the case ends.
    void KeepProgram(UBYTE unit) { mPrograms.emplace_back(unit, Unit(unit).GetIFXDSPProgType()); }

private:
    std::vector<std::pair<sChannelStripKey, QString>> mInputNames;
    std::vector<std::pair<UBYTE, eIFXDSPProgType>> mPrograms;
};

constexpr UWORD kFXUnitInputPatch = 0x10A0;
constexpr UWORD kInsertAReturnPatch = 0x1089;

TEST_F(FXBackPanelPatchTest, AnInsertOnInputFiveFeedsTheUnitAndReturnsToTheInput)
{
    cTestBackPanel& panel = Panel(0);
    // The rack's start: every unit a system FX on its own FX send bus.
    ASSERT_EQ(panel.PatchingType()->CurrentIndex(), int(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX));
    EXPECT_EQ(panel.GetSelectedSystemFXAudioSource(), MakeSource(SOURCE_FX_SEND, 0));
    EXPECT_FALSE(panel.Apply()->isEnabled());
    EXPECT_FALSE(panel.Cancel()->isEnabled());

    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    EXPECT_EQ(panel.InsertType()->CurrentIndex(), 0) << "an input's insert A first";
    panel.InsertNumber()->SetSelectedData(4);
    Settle();
    EXPECT_EQ(panel.GetSelectedInsertFXAudioSource(false, true), MakeSource(SOURCE_INSERT_A_SEND, 4));
    EXPECT_TRUE(panel.Apply()->isEnabled());
    EXPECT_TRUE(panel.DualMono()->isVisible()) << "a mono input may be half of a dual mono insert";

    Touch(panel.Apply());
    Settle();
    EXPECT_EQ(FeedOf(Unit(0), 0), MakeSource(SOURCE_INSERT_A_SEND, 4));
    EXPECT_EQ(FeedOf(Unit(0), 1), MakeSource(SOURCE_INSERT_A_SEND, 4));
    EXPECT_EQ(RackPatch(kFXUnitInputPatch, 0), MakeSource(SOURCE_INSERT_A_SEND, 4));
    EXPECT_EQ(RackPatch(kFXUnitInputPatch, 1), MakeSource(SOURCE_INSERT_A_SEND, 4));
    EXPECT_EQ(RackPatch(kInsertAReturnPatch, 4), MakeSource(SOURCE_FX_RETURN, 0));
    EXPECT_EQ(panel.PatchingType()->CurrentIndex(), int(cFXControlUnitBackPanelBase::PATCHING_INSERT));
    EXPECT_EQ(panel.InsertNumber()->GetSelectedData(), 4);
    EXPECT_FALSE(panel.Apply()->isEnabled()) << "the choice is what the unit now has";
    EXPECT_FALSE(panel.Cancel()->isEnabled());
    EXPECT_FALSE(panel.ApplyCross()->isVisible());
    EXPECT_NE(panel.OutputDescription(0)->GetText(), Unit(0).GetAudioSendPoint(1)->GetConcatenatedReceivePointDescriptions())
        << "output 1 feeds the input's insert return";
    SavePicture(&panel, "fx-back-panel-insert");
}

TEST_F(FXBackPanelViewTest, CancelShowsThePatchingTheUnitStillHas)
{
    cTestBackPanel& panel = Panel(10);
    const sAudioSource before = FeedOf(Unit(10), 0);
    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    panel.InsertNumber()->SetSelectedData(3);
    Settle();
    EXPECT_TRUE(panel.Apply()->isEnabled());
    EXPECT_TRUE(panel.Cancel()->isEnabled()) << "the unit's patching is consistent";

    Touch(panel.Cancel());
    Settle();
    EXPECT_EQ(FeedOf(Unit(10), 0), before);
    EXPECT_EQ(panel.PatchingType()->CurrentIndex(), int(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX));
    EXPECT_FALSE(panel.Apply()->isEnabled());
    EXPECT_FALSE(panel.Cancel()->isEnabled());
}

TEST_F(FXBackPanelPatchTest, ADualMonoInsertFeedsEachInputFromItsOwnChannel)
{
    cTestBackPanel& panel = Panel(1);
    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    panel.InsertNumber()->SetSelectedData(2);
    Settle();
    panel.DualMono()->SetState(1);
    Settle();
    EXPECT_EQ(panel.LeftNumber()->GetSelectedData(), 2) << "both sides start from the single number";
    EXPECT_EQ(panel.RightNumber()->GetSelectedData(), 2);
    panel.RightNumber()->SetSelectedData(7);
    Settle();
    ASSERT_TRUE(panel.Apply()->isEnabled());
    Touch(panel.Apply());
    Settle();
    EXPECT_EQ(FeedOf(Unit(1), 0), MakeSource(SOURCE_INSERT_A_SEND, 2));
    EXPECT_EQ(FeedOf(Unit(1), 1), MakeSource(SOURCE_INSERT_A_SEND, 7));
    EXPECT_TRUE(panel.DualMono()->GetIsOn()) << "read back as a dual mono insert";
    EXPECT_FALSE(panel.Apply()->isEnabled());

    panel.DualMono()->SetState(0);
    Settle();
    EXPECT_EQ(panel.InsertNumber()->GetSelectedData(), 2) << "the left number goes back to the single one";
}

TEST_F(FXBackPanelPatchTest, RenamingAWatchedStripRenewsItsDescriptionOnly)
{
    cTestBackPanel& panel = Panel(7);
    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    panel.InsertNumber()->SetSelectedData(4);
    Settle();
    cUINameColourManager* names = Holder().GetNameColourManager();
    const QString before = panel.LeftDescription()->GetText();
    EXPECT_EQ(before, names->GetName(sChannelStripKey{CST_INPUT, 4}));

    names->SetName(sChannelStripKey{CST_INPUT, 5}, QStringLiteral("Keys"));
    Settle();
    EXPECT_EQ(panel.LeftDescription()->GetText(), before) << "another strip";
    names->SetName(sChannelStripKey{CST_INPUT, 4}, QStringLiteral("Vox"));
    Settle();
    EXPECT_EQ(panel.LeftDescription()->GetText(), QStringLiteral("Vox"));

    // Another choice stops listening to the strip it leaves.
    panel.InsertNumber()->SetSelectedData(6);
    Settle();
    names->SetName(sChannelStripKey{CST_INPUT, 4}, QStringLiteral("Lead"));
    Settle();
    EXPECT_EQ(panel.LeftDescription()->GetText(), names->GetName(sChannelStripKey{CST_INPUT, 6}));
}

TEST_F(FXBackPanelViewTest, AStereoPairChosenByItsSecondInputIsInsertedAsThePair)
{
    // Inputs 5 and 6 (0-based 4 and 5) become a stereo pair on the rack.
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[2] = 1;
    PairOnTheRack(pairs);
    ASSERT_TRUE(cProjectUIUtility::CurrentInputConfiguration().mIsStereo[2]);

    for (UBYTE point = 0; point < 2; ++point)
        KeepPatch(Unit(8).GetAudioReceivePoint(point));
    cTestBackPanel& panel = Panel(8);
    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    panel.InsertNumber()->SetSelectedData(5);
    Settle();
    panel.DualMono()->SetState(1);
    panel.RightNumber()->SetSelectedData(9);
    Settle();
    ASSERT_TRUE(panel.Apply()->isEnabled());
    Touch(panel.Apply());
    Settle();
    EXPECT_EQ(FeedOf(Unit(8), 0), MakeSource(SOURCE_INSERT_A_SEND, 4)) << "whatever the Dual Mono switch showed";
    EXPECT_EQ(FeedOf(Unit(8), 1), MakeSource(SOURCE_INSERT_A_SEND, 5));
    EXPECT_FALSE(panel.DualMono()->GetIsOn());
    EXPECT_FALSE(panel.Apply()->isEnabled()) << "the pair (4, 5) is what input 5 stands for";
}

TEST_F(FXBackPanelViewTest, AUserWithoutThePatchbayPermissionIsBlocked)
{
    cTestBackPanel& panel = Panel(9);
    auto* block = panel.findChild<cPermissionBlockingWidget*>(QStringLiteral("PatchbayPermissionBlock"));
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->IsBlocking());
    tUserPermissions permissions = AllPermissions();
    permissions[31] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    Settle();
    EXPECT_TRUE(block->IsBlocking()) << "Output and FX Patchbay";
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    Settle();
    EXPECT_FALSE(block->IsBlocking());
}

TEST_F(FXBackPanelPatchTest, TheUnitsOwnBusIsOfferedOnlyWithinTheFXSendCount)
{
    const sMixerConfigurationSettings configuration = cProjectUIUtility::CurrentMixerConfiguration();
    const int sends = configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends;
    ASSERT_LT(sends, int(cFXUnit::kNumberOfFXUnits)) << "the rack leaves a unit without a bus";
    const UBYTE unit = UBYTE(cFXUnit::kNumberOfFXUnits - 1);
    Feed(Unit(unit), 0, MakeSource(SOURCE_MONO_GROUP, 0));
    Feed(Unit(unit), 1, MakeSource(SOURCE_MONO_GROUP, 0));
    cTestBackPanel& panel = Panel(unit);
    EXPECT_EQ(panel.SystemFXType()->CurrentIndex(), 1) << "a mono group";
    EXPECT_FALSE(panel.Apply()->isEnabled());
    panel.SystemFXType()->SetCurrentIndex(0);
    Settle();
    EXPECT_EQ(panel.SystemFXType()->GetSelectedItemText(), QStringLiteral("Bus Unavailable"));
    EXPECT_EQ(panel.GetSelectedSystemFXAudioSource(), MakeSource(SOURCE_FX_SEND, unit));
    SavePicture(&panel, "fx-back-panel-mix-return");

    ASSERT_TRUE(panel.Apply()->isEnabled());
    Touch(panel.Apply());
    Settle();
    EXPECT_EQ(FeedOf(Unit(unit), 0), MakeSource(SOURCE_FX_SEND, unit));
    EXPECT_EQ(FeedOf(Unit(unit), 1), MakeSource(SOURCE_FX_SEND, unit));
    EXPECT_EQ(panel.PatchingType()->CurrentIndex(), int(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX));
}

TEST_F(FXBackPanelPatchTest, TheSourceChoicesAndButtonLabelsKeepToOneLine)
{
    // A text fits when one line of it lies inside its display's margins.
    const auto fits = [](const cTextDisplay* display, const QString& text) {
        const QFontMetrics metrics(display->FontStyle().mFont->mFont);
        return metrics.horizontalAdvance(text) <= display->width() - 2 * display->Margin() &&
               metrics.height() <= display->height();
    };
    // The last unit, fed from a mix, has no FX send bus of its own: its first choice is
    // "Bus Unavailable".
    const UBYTE unit = UBYTE(cFXUnit::kNumberOfFXUnits - 1);
    Feed(Unit(unit), 0, MakeSource(SOURCE_MONO_GROUP, 0));
    Feed(Unit(unit), 1, MakeSource(SOURCE_MONO_GROUP, 0));
    cTestBackPanel& panel = Panel(unit);
    cListSelectionWidget* list = panel.SystemFXType();
    ASSERT_GT(list->Count(), 0);
    for (int index = 0; index < list->Count(); ++index) {
        list->SetCurrentIndex(index);
        Settle();
        EXPECT_TRUE(fits(list->GetTextDisplay(), list->GetSelectedItemText())) << list->GetSelectedItemText().toStdString();
    }
    // The buttons the system FX patching shows.
    for (cSwitchWidget* button : {panel.ViewOutputs(), panel.UnassignOutputs(), panel.Apply(), panel.Cancel()}) {
        ASSERT_TRUE(button->isVisibleTo(&panel));
        for (UBYTE state : {UBYTE(0), UBYTE(1)}) {
            button->SetState(state);
            Settle();
            EXPECT_TRUE(fits(button->Label(), button->GetLabelText())) << button->GetLabelText().toStdString();
        }
        button->SetState(0);
    }
    Settle();
}

// Answers the bus item, in the back panel's context and with its note, with the two numbers
// turned round.
class cBusItemTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        if (QLatin1String(context) != QLatin1String("cFXControlUnitBackPanelBase")
            || QLatin1String(sourceText) != QLatin1String("%1 FX%2 Bus") || disambiguation == nullptr
            || QLatin1String(disambiguation) != QLatin1String("%1:'Mono'/'Stereo', %2:FX number"))
            return QString();
        return QStringLiteral("FX%2 (%1)");
    }
};

TEST_F(FXBackPanelViewTest, ANewMixerConfigurationRebuildsTheBusChoice)
{
    sMixerConfigurationSettings configuration = cProjectUIUtility::CurrentMixerConfiguration();
    ASSERT_EQ(configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends, 0)
        << "the offline rack starts without FX sends";
    cTestBackPanel& panel = Panel(1);
    ASSERT_EQ(panel.SystemFXType()->CurrentIndex(), 0);
    EXPECT_EQ(panel.SystemFXType()->GetSelectedItemText(), QStringLiteral("Bus Unavailable"));

    // A mono and a stereo FX send: the second unit's bus is the stereo one.
    configuration.mNumberOfMonoFXSends = 1;
    configuration.mNumberOfStereoFXSends = 1;
    ConfigureTheRack(configuration);
    ASSERT_EQ(cProjectUIUtility::CurrentMixerConfiguration().mNumberOfStereoFXSends, 1);
    EXPECT_EQ(panel.SystemFXType()->Count(), 9);
    EXPECT_EQ(panel.PatchingType()->CurrentIndex(), int(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX))
        << "the patching is read again";
    EXPECT_EQ(panel.SystemFXType()->GetSelectedItemText(),
              QStringLiteral("%1 FX2 Bus").arg(cProjectUIUtility::GetChannelTypeFullStereoPrefix()));

    // The bus item goes to the translators with its note on the two numbers' meaning.
    cBusItemTranslator translator;
    QCoreApplication::installTranslator(&translator);
    panel.MixerConfigurationChanged(false);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(panel.SystemFXType()->GetSelectedItemText(),
              QStringLiteral("FX2 (%1)").arg(cProjectUIUtility::GetChannelTypeFullStereoPrefix()));
    panel.MixerConfigurationChanged(false);
}

TEST_F(FXBackPanelPatchTest, AHalfPatchedSystemFXAsksForApply)
{
    Feed(Unit(2), 0, MakeSource(SOURCE_MONO_AUX, 1));
    Feed(Unit(2), 1, MakeSource(SOURCE_MONO_AUX, 3));
    cTestBackPanel& panel = Panel(2);
    EXPECT_EQ(panel.PatchingType()->CurrentIndex(), int(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX));
    EXPECT_EQ(panel.GetSelectedSystemFXAudioSource(), MakeSource(SOURCE_MONO_AUX, 1));
    EXPECT_TRUE(panel.ConfigurationChanged()->isVisible());
    EXPECT_EQ(panel.ConfigurationChanged()->GetText(), QStringLiteral("Configuration changed, please press Apply"));
    EXPECT_TRUE(panel.Apply()->isEnabled()) << "although input 0 is already right";
    EXPECT_FALSE(panel.Cancel()->isEnabled());

    Touch(panel.Apply());
    Settle();
    EXPECT_EQ(FeedOf(Unit(2), 1), MakeSource(SOURCE_MONO_AUX, 1));
    EXPECT_FALSE(panel.ConfigurationChanged()->isVisible());
    EXPECT_FALSE(panel.Apply()->isEnabled());
}

TEST_F(FXBackPanelPatchTest, UnassignedWhileOnlyTheSecondInputIsFedUnassignsTheUnit)
{
    Unfeed(Unit(3), 0);
    Feed(Unit(3), 1, MakeSource(SOURCE_MONO_GROUP, 0));
    ASSERT_EQ(FeedOf(Unit(3), 0).mSourceType, SOURCE_MUTED_CHANNEL);
    cTestBackPanel& panel = Panel(3);
    EXPECT_EQ(panel.PatchingType()->CurrentIndex(), int(cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED));
    EXPECT_TRUE(panel.ApplyCross()->isVisible());
    EXPECT_TRUE(panel.Apply()->isEnabled());
    SavePicture(&panel, "fx-back-panel-unassigned");

    Touch(panel.Apply());
    Settle();
    EXPECT_EQ(FeedOf(Unit(3), 0).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(FeedOf(Unit(3), 1).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_FALSE(panel.ApplyCross()->isVisible());
    EXPECT_FALSE(panel.Apply()->isEnabled());
}

TEST_F(FXBackPanelPatchTest, UnassignOutputsAsksFirstAndYesRemovesEveryTarget)
{
    cTestBackPanel& panel = Panel(0);
    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    panel.InsertNumber()->SetSelectedData(4);
    Settle();
    Touch(panel.Apply());
    Settle();
    cAudioSendPoint* output = Unit(0).GetAudioSendPoint(0);
    ASSERT_FALSE(output->GetReceivePoints().isEmpty());
    const QString fed = panel.OutputDescription(0)->GetText();

    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX);
    Settle();
    Touch(panel.ViewOutputs());
    Settle();
    EXPECT_TRUE(panel.OutputsView()->isVisible());
    SavePicture(&panel, "fx-back-panel-outputs");
    Touch(panel.ViewOutputs());
    Settle();
    EXPECT_FALSE(panel.OutputsView()->isVisible());
    Touch(panel.UnassignOutputs());
    Settle();
    ASSERT_NE(panel.Question(), nullptr);
    EXPECT_TRUE(panel.Question()->IsDisplaying());
    EXPECT_EQ(panel.Question()->Title(), QStringLiteral("Unassign Outputs?"));
    EXPECT_EQ(panel.Question()->Text(), QStringLiteral("Unassign all outputs from FX Unit 1.\nContinue?"));
    SavePicture(&mDialog, "fx-back-panel-unassign-question");

    panel.Question()->ReportNegativeAction();
    Settle();
    EXPECT_FALSE(output->GetReceivePoints().isEmpty()) << "No changes nothing";
    EXPECT_EQ(panel.OutputDescription(0)->GetText(), fed);

    // Another popup's answer, or the question's other answers, are not the question's Yes.
    panel.Answer(nullptr, POPUP_RESULT_POSITIVE);
    panel.Answer(panel.Question(), POPUP_RESULT_NO_ACTION);
    EXPECT_FALSE(output->GetReceivePoints().isEmpty());

    Touch(panel.UnassignOutputs());
    Settle();
    panel.Question()->ReportPositiveAction();
    Settle();
    // Every target goes; a unit that then feeds nothing takes its own FX return back.
    for (int i = 0; i < 2; ++i) {
        for (cAudioReceivePoint* target : Unit(0).GetAudioSendPoint(UBYTE(i))->GetReceivePoints())
            EXPECT_EQ(target->GetTargetType(), FX_RETURN_CHANNEL_TARGET) << "output " << i;
    }
    EXPECT_NE(RackPatch(kInsertAReturnPatch, 4), MakeSource(SOURCE_FX_RETURN, 0));
    EXPECT_NE(panel.OutputDescription(0)->GetText(), fed) << "the description follows";
}

TEST_F(FXBackPanelPatchTest, APanelDeletedWithItsQuestionOpenLeavesNothingBehind)
{
    const struct
    {
        cFXControlUnitBackPanelBase::ePatchingType mChoice;
        UBYTE mUnit;
    } choices[] = {
        {cFXControlUnitBackPanelBase::PATCHING_INSERT, 4},
        {cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX, 5},
        {cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED, 4},
    };
    for (const auto& entry : choices) {
        SCOPED_TRACE(int(entry.mChoice));
        cTestBackPanel& panel = Panel(entry.mUnit);
        panel.PatchingType()->SetCurrentIndex(entry.mChoice);
        if (entry.mChoice == cFXControlUnitBackPanelBase::PATCHING_INSERT)
            panel.InsertNumber()->SetSelectedData(entry.mUnit);
        Settle();
        if (panel.Apply()->isEnabled())
            Touch(panel.Apply());
        Settle();
        Touch(panel.UnassignOutputs());
        QPointer<cPopupMessage> question = panel.Question();
        if (question != nullptr)
            question->Display(UI_LAYER_13);
        Settle();

        delete mPanel.data();
        EXPECT_TRUE(question.isNull()) << "the question goes with its panel";
        EXPECT_TRUE(mForm->LocalLayerWidgets().isEmpty() || !mForm->LocalLayerWidgets().contains(question.data()));
        // The unit's points change after the panel is gone, as a patch from another screen or the
        // syscall thread would change them.
        Feed(Unit(entry.mUnit), 0, MakeSource(SOURCE_MONO_GROUP, 1));
        cAudioSendReceivePointManager* manager = Holder().GetAudioSendReceivePointManager();
        manager->PerformTasks(Unit(entry.mUnit).CreateFullyUnassignTasks());
        Settle();
    }
}

TEST_F(FXBackPanelViewTest, TheBackgroundFollowsThePatchingTypeAndTheStyleTheUnitType)
{
    cTestBackPanel& panel = Panel(6);
    const int styled = panel.mStyleCount;
    const auto band = [&panel] { return panel.grab().toImage().pixelColor(395, 268).rgb(); };
    EXPECT_EQ(band(), cTestBackPanel::BandOf(0).rgb());
    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    Settle();
    EXPECT_EQ(band(), cTestBackPanel::BandOf(1).rgb());
    Q_EMIT Unit(6).EFXUnitTypeChanged(&Unit(6));
    Settle();
    EXPECT_EQ(panel.mStyleCount, styled + 1);
}

TEST_F(FXBackPanelPatchTest, AnExpandedUnitShowsItsOwnBackgroundAndKeepsItsButtons)
{
    cTestBackPanel& panel = Panel(11);
    KeepProgram(11);
    {
        cMessagesPollLocker lock;
        Unit(11).UpdateProgramType(eIFXDSPProgType(17));
    }
    Settle();
    ASSERT_TRUE(Unit(11).IsExpandedIO()) << "the speaker matrix";
    EXPECT_EQ(panel.grab().toImage().pixelColor(395, 268).rgb(), cTestBackPanel::BandOf(2).rgb());
    const bool applyEnabled = panel.Apply()->isEnabled();
    const bool cancelEnabled = panel.Cancel()->isEnabled();
    panel.PatchingType()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
    panel.InsertNumber()->SetSelectedData(3);
    Settle();
    EXPECT_EQ(panel.Apply()->isEnabled(), applyEnabled);
    EXPECT_EQ(panel.Cancel()->isEnabled(), cancelEnabled);
    EXPECT_FALSE(panel.ApplyCross()->isVisible());
}

TEST_F(FXBackPanelViewTest, ControlsAndDriversAreNamedOnce)
{
    cTestBackPanel& panel = Panel(0);
    EXPECT_EQ(panel.objectName(), QStringLiteral("FXControlUnitBackPanelBase: 1"));
    EXPECT_EQ(panel.mHelpTag, QStringLiteral("FXBackPanel"));
    QStringList names;
    for (QWidget* child : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            names << child->objectName();
    }
    for (const QString& name : names) {
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
    }
    EXPECT_EQ(panel.PatchingType()->GetListbox()->objectName(), QStringLiteral("Un FX Unit 1 Patching Type List"));
    EXPECT_EQ(panel.InsertType()->GetListbox()->objectName(), QStringLiteral("Un FX Unit 1 Insert FX Channel Type List"));
    ASSERT_NE(panel.InsertNumber()->GetAudioObject(), nullptr);
    EXPECT_STREQ(panel.InsertNumber()->GetAudioObject()->GetName(), "Un FXUnit 1 Insert FX Channel Number");
}

} // namespace
