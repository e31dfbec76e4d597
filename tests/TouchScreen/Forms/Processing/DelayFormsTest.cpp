#include "TouchScreen/Forms/Processing/MixDelayForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "TouchScreen/Forms/Processing/InputDelayForm.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The delay tabs on a form of the case's own, on the suite's offline rack and surface: every case
// gets the selected channel and the rack's delay units and temperature back as they were.
class DelayFormsTest : public cOfflineFormSuiteTest
{
protected:
    DelayFormsTest()
        : mSelectedBefore(Holder().GetCurrentlySelectedChannel())
    {
        for (UWORD parameter : {cDelayUnitsForm::kInputUnitsParam, cDelayUnitsForm::kMixUnitsParam,
                                cDelayUnitsForm::kTemperatureParam})
            KeepRackParameter(kSettings, parameter);
    }
    ~DelayFormsTest() override
    {
        Select(mSelectedBefore);
        SettleAll();
    }

    static constexpr const char* kSettings = "Delay Settings";

    void SettleAll()
    {
        for (int round = 0; round < 5; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    cMixDelayForm* MakeMixForm()
    {
        auto* form = new cMixDelayForm(*mForm, mForm);
        mForm->AddChildForm(form);
        mForm->UpdateActiveChildAndInform(form);
        form->show();
        SettleAll();
        return form;
    }
    void SendToRack(const char* object, UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr);
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], UWORD(i));
        SyscallSendMessage(message);
        SettleAll();
    }
    static QString ActiveLabel(cMixDelayForm* form)
    {
        cTab* tab = form->GetTabWidget()->GetActiveTab();
        return tab != nullptr ? tab->GetLabel() : QString();
    }

    cChannel* const mSelectedBefore;
};

TEST_F(DelayFormsTest, TheMixTabShowsTheLastMixOutputWithDelays)
{
    Select(Channel(CST_MONO_GROUP, 0));
    cMixDelayForm* form = MakeMixForm();
    QStringList labels;
    for (int tab = 0; tab < cMixDelayForm::DELAY_TAB_COUNT; ++tab)
        labels << form->GetTab(cMixDelayForm::eDelayTab(tab))->GetLabel();
    EXPECT_EQ(labels, (QStringList{"Group Delays", "Aux Delays", "Main Delays", "Matrix Delays"}));
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Group Delays"));
    SavePicture(&mDialog, "delay-mix");

    // The offline mixer has mono auxes only; stereo auxes take the same tab.
    cChannel* aux0 = Channel(CST_MONO_AUX, 0);
    ASSERT_NE(aux0, nullptr);
    ASSERT_TRUE(aux0->HasDelays());
    Select(aux0);
    SettleAll();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Aux Delays"));
    EXPECT_EQ(form->ActiveChild(), form->GetDelayForm(cMixDelayForm::AUX_DELAYS));
    cChannel* aux = form->GetSelectedMixChannel();

    // Channels without a mix delay leave the tab and the stored channel alone.
    for (cChannel* other : {Channel(CST_MONO_FX_SEND, 0), Channel(CST_INPUT, 0), Channel(CST_DCA, 0)}) {
        Select(other);
        SettleAll();
        EXPECT_EQ(ActiveLabel(form), QStringLiteral("Aux Delays"));
        EXPECT_EQ(form->GetSelectedMixChannel(), aux);
    }
    Select(Channel(CST_MAIN, 0));
    SettleAll();
    EXPECT_EQ(ActiveLabel(form), QStringLiteral("Main Delays"));
}

TEST_F(DelayFormsTest, AUnitFromTheSetupMenuReachesEveryMixTab)
{
    cMixDelayForm* form = MakeMixForm();
    cDelayUnitsForm* units = form->GetDelayUnitsForm();
    ASSERT_NE(units, nullptr);
    EXPECT_FALSE(units->GetInputUnitsList()->isEnabled()) << "the mix menu shows the input units disabled";
    QSignalSpy unitSpy(units, &cDelayUnitsForm::DelayUnitsChanged);
    units->GetMixUnitsList()->SetCurrentIndex(cDelayUnitsForm::UNITS_FEET);
    SettleAll();
    ASSERT_FALSE(unitSpy.isEmpty());
    EXPECT_EQ(unitSpy.last().at(0).value<UBYTE>(), UBYTE(cDelayUnitsForm::UNITS_FEET));
    EXPECT_TRUE(units->GetTemperatureField()->isEnabled());
    for (int tab = 0; tab < cMixDelayForm::DELAY_TAB_COUNT; ++tab)
        EXPECT_EQ(form->GetDelayForm(cMixDelayForm::eDelayTab(tab))->GetContainer()->GetDelayUnits(),
                  UBYTE(cDelayUnitsForm::UNITS_FEET))
            << tab;
    units->GetMixUnitsList()->SetCurrentIndex(cDelayUnitsForm::UNITS_SAMPLES);
    SettleAll();
    EXPECT_FALSE(units->GetTemperatureField()->isEnabled());

    ASSERT_TRUE(form->GetSetupMenu()->Open() || form->GetSetupMenu()->RequestOpen());
    SettleAll();
    SavePicture(&mDialog, "delay-mix-setup-menu");
}

// The input units list is one name on every screen; the mix list carries the screen's prefix.
TEST_F(DelayFormsTest, TheUnitsListsDriversAreNamedForTheirScreen)
{
    cMixDelayForm* form = MakeMixForm();
    cDelayUnitsForm* units = form->GetDelayUnitsForm();
    ASSERT_NE(units, nullptr);
    const struct
    {
        cListboxControlDriverWrapper* mDriver;
        std::string mName;
    } drivers[] = {
        {units->GetInputUnitsDriver(), "Mix Delay Input Units Combo"},
        {units->GetMixUnitsDriver(),
         cControlData::ApplyPrefix(units->GetTouchScreenType(), "Mix Delay Mix Units Combo").mName},
    };
    for (const auto& driver : drivers) {
        ASSERT_NE(driver.mDriver, nullptr) << driver.mName;
        ASSERT_NE(driver.mDriver->SwitchDriver(), nullptr) << driver.mName;
        ASSERT_NE(driver.mDriver->SwitchDriver()->GetAudioObject(), nullptr) << driver.mName;
        EXPECT_EQ(std::string(driver.mDriver->SwitchDriver()->GetAudioObject()->GetName()), driver.mName);
    }
}

TEST_F(DelayFormsTest, TheRacksTemperatureArrivesInDegreesCelsius)
{
    EXPECT_FLOAT_EQ(cDelayUnitsForm::TemperatureOf(0x9400), 20.0f);
    EXPECT_FLOAT_EQ(cDelayUnitsForm::TemperatureOf(cDelayUnitsForm::kLowestTemperature), -20.0f);
    EXPECT_FLOAT_EQ(cDelayUnitsForm::TemperatureOf(cDelayUnitsForm::kHighestTemperature), 40.0f);

    auto* form = new cInputDelayForm(*mForm, mForm);
    mForm->AddChildForm(form);
    mForm->UpdateActiveChildAndInform(form);
    form->show();
    SettleAll();
    EXPECT_EQ(form->GetDelayForm()->GetContainer()->GetChannels().size(), 128);
    EXPECT_FLOAT_EQ(form->GetDelayForm()->GetContainer()->GetTemperature(), 20.0f)
        << "the rack's stored temperature reaches every delay panel";
    SavePicture(&mDialog, "delay-input");
}

TEST_F(DelayFormsTest, AMixerChangeWaitsForTheSystemBuilderWithoutHoldingTheGUIThread)
{
    cMixDelayForm* form = MakeMixForm();
    cChannelDelayForm* groups = form->GetDelayForm(cMixDelayForm::GROUP_DELAYS);
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    {
        cMessagesPollLocker lock;
        builder->EnterBusy();
    }
    QElapsedTimer clock;
    clock.start();
    form->MixerConfigurationChanged();
    EXPECT_LT(clock.elapsed(), 50) << "the call returns at once";
    EXPECT_TRUE(form->IsWaitingForBuilder());
    EXPECT_EQ(groups->RebuildCount(), 0);
    QTest::qWait(20);
    EXPECT_EQ(groups->RebuildCount(), 0) << "not while the builder is busy";
    {
        cMessagesPollLocker lock;
        builder->ExitBusy();
    }
    QTest::qWait(20);
    EXPECT_FALSE(form->IsWaitingForBuilder());
    for (int tab = 0; tab < cMixDelayForm::DELAY_TAB_COUNT; ++tab)
        EXPECT_EQ(form->GetDelayForm(cMixDelayForm::eDelayTab(tab))->RebuildCount(), 1) << tab;

    // A builder that stays busy holds the grids back only up to the bound.
    {
        cMessagesPollLocker lock;
        builder->EnterBusy();
    }
    Log().Clear();
    form->MixerConfigurationChanged();
    // The event loop turns as the program's does: the test's own waits would slow every step.
    QElapsedTimer waited;
    waited.start();
    while (form->IsWaitingForBuilder() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(form->IsWaitingForBuilder());
    EXPECT_TRUE(Log().HasError("System builder still busy after 5000 ms: delays rebuilt"));
    for (int tab = 0; tab < cMixDelayForm::DELAY_TAB_COUNT; ++tab)
        EXPECT_EQ(form->GetDelayForm(cMixDelayForm::eDelayTab(tab))->RebuildCount(), 2) << tab;
    {
        cMessagesPollLocker lock;
        builder->ExitBusy();
    }
}

// The holder's configuration reports reach the grids: the input grid at once, the mix grids
// once the builder is idle.
TEST_F(DelayFormsTest, TheHoldersConfigurationChangesRebuildTheGrids)
{
    cMixDelayForm* mix = MakeMixForm();
    auto* input = new cInputDelayForm(*mForm, mForm);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    Q_EMIT holder->InputConfigurationChanged();
    EXPECT_EQ(input->GetDelayForm()->RebuildCount(), 1);
    EXPECT_EQ(mix->GetDelayForm(cMixDelayForm::GROUP_DELAYS)->RebuildCount(), 0);
    Q_EMIT holder->MixerConfigurationChanged(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { SettleAll(); return !mix->IsWaitingForBuilder(); }, 5000));
    for (int tab = 0; tab < cMixDelayForm::DELAY_TAB_COUNT; ++tab)
        EXPECT_EQ(mix->GetDelayForm(cMixDelayForm::eDelayTab(tab))->RebuildCount(), 1) << tab;
    EXPECT_EQ(input->GetDelayForm()->RebuildCount(), 1);
}

TEST_F(DelayFormsTest, TheInputMenusUnitsSetTheTemperatureFieldAndReachTheGrid)
{
    auto* form = new cInputDelayForm(*mForm, mForm);
    mForm->AddChildForm(form);
    mForm->UpdateActiveChildAndInform(form);
    form->show();
    SettleAll();
    cDelayUnitsForm* units = form->GetDelayUnitsForm();
    ASSERT_NE(units, nullptr);
    EXPECT_FALSE(units->GetMixUnitsList()->isEnabled()) << "the input menu shows the mix units disabled";
    QSignalSpy unitSpy(units, &cDelayUnitsForm::DelayUnitsChanged);
    const struct
    {
        int mRow;
        bool mTemperature;
    } rows[] = {{cDelayUnitsForm::UNITS_FEET, true},
                {cDelayUnitsForm::UNITS_SAMPLES, false},
                {cDelayUnitsForm::UNITS_MILLISECONDS, false},
                {cDelayUnitsForm::UNITS_METRES, true}};
    for (const auto& row : rows) {
        units->GetInputUnitsList()->SetCurrentIndex(row.mRow);
        SettleAll();
        ASSERT_FALSE(unitSpy.isEmpty()) << row.mRow;
        EXPECT_EQ(unitSpy.last().at(0).value<UBYTE>(), UBYTE(row.mRow));
        EXPECT_EQ(units->GetTemperatureField()->isEnabled(), row.mTemperature) << row.mRow;
        EXPECT_EQ(form->GetDelayForm()->GetContainer()->GetDelayUnits(), UBYTE(row.mRow));
        EXPECT_EQ(RackParameter("Delay Settings", cDelayUnitsForm::kInputUnitsParam), std::vector<UBYTE>{UBYTE(row.mRow)});
        if (row.mRow == cDelayUnitsForm::UNITS_FEET)
            EXPECT_TRUE(units->GetTemperatureField()->GetText().startsWith(QStringLiteral("68.0")))
                << units->GetTemperatureField()->GetText().toStdString() << ": 20 degrees Celsius";
        if (row.mTemperature)
            EXPECT_EQ(units->GetTemperatureDriver()->GetValueInterpreter()->Format()->Type(),
                      row.mRow == cDelayUnitsForm::UNITS_FEET ? cKVCCFormat::TEMP_F : cKVCCFormat::TEMP_C);
    }
    ASSERT_TRUE(form->GetSetupMenu()->Open() || form->GetSetupMenu()->RequestOpen());
    SettleAll();
    SavePicture(&mDialog, "delay-input-setup-menu");
}

// Each kind of the form alone on the test's form, against the rack's global delay settings.
TEST_F(DelayFormsTest, EachKindsListSetsItsRackUnitsAndTheTemperatureFollowsTheUnits)
{
    const struct
    {
        cDelayUnitsForm::eDelayUnitsChannelType mKind;
        UWORD mParameter;
    } kinds[] = {{cDelayUnitsForm::DELAY_UNITS_INPUT, cDelayUnitsForm::kInputUnitsParam},
                 {cDelayUnitsForm::DELAY_UNITS_MIX, cDelayUnitsForm::kMixUnitsParam},
                 {cDelayUnitsForm::DELAY_UNITS_PAFL, cDelayUnitsForm::kMixUnitsParam}};
    for (const auto& k : kinds) {
        auto* units = new cDelayUnitsForm(k.mKind, *mForm, mForm);
        // The temperature's label is whole in the label font, about the layout's centre.
        auto* label = units->findChild<cLabeledComponent*>(QStringLiteral("Temperature"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry().center().x(), QRect(105, 210, 90, 65).center().x());
        auto* text = label->findChild<cTextDisplay*>();
        ASSERT_NE(text, nullptr);
        EXPECT_LE(QFontMetrics(text->FontStyle().mFont->mFont).horizontalAdvance(text->GetText()), label->width());
        QSignalSpy temperature(units, &cDelayUnitsForm::TemperatureChanged);
        units->show();
        SettleAll();
        ASSERT_FALSE(temperature.isEmpty()) << k.mKind;
        EXPECT_FLOAT_EQ(temperature.last().at(0).toFloat(), 20.0f) << "the rack's default 0x9400";
        cListSelectionWidget* active =
            k.mKind == cDelayUnitsForm::DELAY_UNITS_INPUT ? units->GetInputUnitsList() : units->GetMixUnitsList();
        active->SetCurrentIndex(cDelayUnitsForm::UNITS_FEET);
        SettleAll();
        EXPECT_EQ(RackParameter(kSettings, k.mParameter), std::vector<UBYTE>{2}) << k.mKind;
        EXPECT_TRUE(units->GetTemperatureField()->isEnabled());
        const cKVCCValueInterpreterQObject* interpreter = units->GetTemperatureDriver()->GetValueInterpreter();
        EXPECT_EQ(interpreter->Format()->Type(), cKVCCFormat::TEMP_F);
        EXPECT_EQ(interpreter->GetCurrentValue(), 0x9400) << "still held in degrees Celsius";
        if (k.mKind == cDelayUnitsForm::DELAY_UNITS_PAFL) {
            EXPECT_EQ(units->GetInputUnitsList(), nullptr);
            EXPECT_NE(units->findChild<QWidget*>(QStringLiteral("PAFLDelayUnits")), nullptr);
            // On the dark panel of the set-up menu that holds it.
            QPalette palette = units->palette();
            palette.setColor(QPalette::Window, QColor(45, 48, 52));
            units->setPalette(palette);
            units->setAutoFillBackground(true);
            SavePicture(units, "delay-units-pafl");
        }
        active->SetCurrentIndex(cDelayUnitsForm::UNITS_MILLISECONDS);
        SettleAll();
        EXPECT_EQ(RackParameter(kSettings, k.mParameter), std::vector<UBYTE>{0}) << k.mKind;
        delete units;
    }
}

// Values past the form's from a live unit: shown at the nearest the form offers.
TEST_F(DelayFormsTest, ALiveUnitsValuesPastTheRangeShowRangeLimited)
{
    auto* units = new cDelayUnitsForm(cDelayUnitsForm::DELAY_UNITS_INPUT, *mForm, mForm);
    QSignalSpy rows(units, &cDelayUnitsForm::DelayUnitsChanged);
    QSignalSpy temperature(units, &cDelayUnitsForm::TemperatureChanged);
    units->show();
    SettleAll();
    const std::vector<UBYTE> oldTemperature = RackParameter(kSettings, cDelayUnitsForm::kTemperatureParam);
    SendToRack(kSettings, cDelayUnitsForm::kInputUnitsParam, {7});
    SendToRack(kSettings, cDelayUnitsForm::kTemperatureParam, {0xB0, 0x00});
    SettleAll();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().at(0).value<UBYTE>(), UBYTE(cDelayUnitsForm::UNITS_SAMPLES));
    ASSERT_FALSE(temperature.isEmpty());
    EXPECT_LE(temperature.last().at(0).toFloat(), 40.0f);
    SendToRack(kSettings, cDelayUnitsForm::kInputUnitsParam, {0});
    SendToRack(kSettings, cDelayUnitsForm::kTemperatureParam, oldTemperature);
    SettleAll();
    delete units;
}

} // namespace
