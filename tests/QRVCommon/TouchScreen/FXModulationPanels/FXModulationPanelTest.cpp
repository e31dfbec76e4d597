#include "QRVCommon/TouchScreen/FXUnits/DimensionControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorChorusControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/ModulatorPhaserControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "KVNet/Core/NetObject.h"
#include "tests/QRVCommon/TouchScreen/FXModulationPanels/FXPanelTestFixture.h"

#include <QSignalSpy>

namespace {

using cModulationPanelTest = cFXPanelTest;

eIFXDSPProgType Program(int n) { return eIFXDSPProgType(n); }

TEST_F(cModulationPanelTest, TheFactoryGivesEachProgramItsPanelAtItsBaseRectangles)
{
    const struct
    {
        int mProgram;
        const char* mClass;
        const char* mHelpKey;
        int mRow;
        QRect mRect;
        UWORD mSlot;
    } cases[] = {
        {8, "cModulatorChorusControlUnit", "FXChorus", 0, QRect(326, 104, 84, 84), 2},
        {9, "cModulatorDoublerControlUnit", "FXDoubler", 1, QRect(416, 174, 68, 32), 4},
        {12, "cModulatorSymphonicControlUnit", "FXSymphonic", 1, QRect(658, 102, 70, 70), 3},
        {16, "cModulatorPhaserControlUnit", "FXModulatorPhaser", 7, QRect(565, 150, 39, 55), 1},
        {39, "cDimensionControlUnit", "FXDimension", 0, QRect(134, 163, 160, 51), 1},
        {7, "cModulatorFlangerControlUnit", "FXFlanger", 2, QRect(383, 44, 92, 92), 3},
        {27, "cRotarySpeakerControlUnit", "FXRotarySpeaker", 10, QRect(640, 50, 65, 65), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mClass);
        LoadProgram(Program(c.mProgram));
        const tFXControlUnitMaker maker = cFXControlUnitFactory::Table().Find(Unit().GetSFXUnitType().mType);
        ASSERT_NE(maker, nullptr);
        auto* panel = qobject_cast<cFXTableControlUnit*>(maker("FXForm", mForm, &Unit()));
        ASSERT_NE(panel, nullptr);
        panel->setParent(mForm);
        panel->show();
        SettleAll();
        EXPECT_STREQ(panel->metaObject()->className(), c.mClass);
        EXPECT_EQ(panel->mHelpTag, QString::fromLatin1(c.mHelpKey));
        EXPECT_EQ(panel->size(), QSize(790, 272));
        ASSERT_NE(panel->GetControl(c.mRow), nullptr);
        EXPECT_EQ(panel->GetControl(c.mRow)->geometry(), c.mRect);
        // Named for the screen, the panel, the unit and the parameter's number.
        const QString expected = QStringLiteral("%1 FXForm %2 1 ParamControl %3")
                                     .arg(QString::fromLatin1(cControlData::GetTouchScreenTypeString(panel->GetTouchScreenType())),
                                          Unit().GetSFXUnitType().mName)
                                     .arg(c.mSlot + 1);
        ASSERT_NE(panel->GetDriver(c.mRow), nullptr);
        EXPECT_EQ(QString::fromLatin1(panel->GetDriver(c.mRow)->GetAudioObject()->GetName()), expected);
        WritePicture(panel, QString::fromLatin1(c.mClass));
        delete panel;
    }
}

// The pulsing LEDs fall at the meters' own pace, not in one step, and the phaser's name stands in
// the middle of its display like every panel's.
TEST_F(cModulationPanelTest, PulsingLEDsKeepTheMeterBallisticsAndThePhaserNameIsCentred)
{
    auto* phaser = Make<cModulatorPhaserControlUnit>(Program(16));
    EXPECT_EQ(phaser->GetNameDisplay()->Alignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    for (const cMeterWidgetDriverWrapper* driver : {phaser->GetLeftLEDDriver(), phaser->GetRightLEDDriver()}) {
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->GetAttackStep(), kMeterAttackStep);
        EXPECT_EQ(driver->GetDecayStep(), kMeterDecayStep);
    }
    delete phaser;
    mPanel = nullptr;
    auto* rotary = Make<cRotarySpeakerControlUnit>(Program(27));
    ASSERT_NE(rotary->GetLevelDriver(), nullptr);
    EXPECT_EQ(rotary->GetLevelDriver()->GetAttackStep(), kMeterAttackStep);
    EXPECT_EQ(rotary->GetLevelDriver()->GetDecayStep(), kMeterDecayStep);
}

// A switch of fewer positions than its parameter has values shows a value between or beyond its
// positions as the position below it, and writes only its own positions.
TEST_F(cModulationPanelTest, SwitchesShowTheirPositionBelowAValueAndWriteOnlyTheirOwn)
{
    auto* chorus = Make<cModulatorChorusControlUnit>(Program(8));
    auto* lfoSelect = static_cast<cUserControlSwitch*>(chorus->GetControl(4));
    const struct
    {
        UWORD mValue;
        UBYTE mState;
    } cases[] = {{0x8010, 1}, {0x8000, 0}, {0x8020, 1}, {0x8040, 1}, {0x8000, 0}, {0x8040, 1}};
    for (const auto& c : cases) {
        SetSlot(0, c.mValue);
        EXPECT_EQ(lfoSelect->GetCurrentState(), c.mState) << std::hex << c.mValue;
    }
    // From the second position a touch steps back to the first: 0x8000, not the 0x8040 shown.
    Click(lfoSelect);
    EXPECT_EQ(Slot(0), 0x8000);
    Click(lfoSelect);
    EXPECT_EQ(Slot(0), 0x8010);
}

TEST_F(cModulationPanelTest, DimensionModeButtonsFollowTheModeAndAFirstOffChangesNothing)
{
    auto* panel = Make<cDimensionControlUnit>(Program(39));
    // Made in the order holder, buttons, insert/send switch, meter: later ones lie above.
    const QObjectList& children = panel->children();
    EXPECT_LT(children.indexOf(panel->GetModeHolder()), children.indexOf(panel->GetModeButton(0)));
    EXPECT_LT(children.indexOf(panel->GetModeButton(5)), children.indexOf(panel->GetControl(0)));
    SetSlot(0, 0x8000);
    QSignalSpy changes(panel->GetModeGroup(), qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged));
    QSignalSpy holderChanges(panel->GetModeHolder(), &cUserControlSwitch::StateChangedSignal);
    SetSlot(0, 0x8000);
    EXPECT_EQ(holderChanges.count(), 0);
    EXPECT_EQ(panel->GetModeButton(0)->GetStateProperty(), 1);

    const struct
    {
        UWORD mValue;
        int mButton;
    } cases[] = {{0x8020, 2}, {0x8060, 5}, {0x8080, 5}, {0x8010, 1}, {0x8050, 5}};
    for (const auto& c : cases) {
        SetSlot(0, c.mValue);
        for (int n = 0; n < cDimensionControlUnit::kModeButtons; ++n)
            EXPECT_EQ(panel->GetModeButton(n)->GetStateProperty(), n == c.mButton ? 1 : 0) << std::hex << c.mValue << " " << n;
    }
    Click(panel->GetModeButton(3));
    EXPECT_EQ(Slot(0), 0x8030);
    SetSlot(0, 0x8000);
}

TEST_F(cModulationPanelTest, FlangerManualLFOSwapsTheRotaryAndOnlyAPressAsksForTheSurface)
{
    auto* panel = MakeConnectable<cModulatorFlangerControlUnit>(Program(7));
    cUserControl* speed = panel->GetControl(cModulatorFlangerControlUnit::kLFOSpeed);
    cUserControl* manual = panel->GetControl(cModulatorFlangerControlUnit::kManualLFO);
    SetSlot(0, 0x8000);
    EXPECT_TRUE(speed->isVisible());
    EXPECT_FALSE(manual->isVisible());

    QSignalSpy speedAsks(speed, &cUserControl::ConnectionRequested);
    QSignalSpy manualAsks(manual, &cUserControl::ConnectionRequested);
    SetSlot(0, 0x8040);
    EXPECT_EQ(panel->GetLFOButton(4)->GetStateProperty(), 1);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_FALSE(speed->isVisible());
    EXPECT_TRUE(panel->GetManualIndicator()->GetState());
    EXPECT_EQ(speedAsks.count() + manualAsks.count(), 0);

    Click(panel->GetLFOButton(2));
    SettleAll();
    EXPECT_EQ(Slot(0), 0x8020);
    EXPECT_TRUE(speed->isVisible());
    EXPECT_FALSE(manual->isVisible());
    EXPECT_FALSE(panel->GetManualIndicator()->GetState());
    EXPECT_EQ(speedAsks.count(), 1);
    EXPECT_EQ(manualAsks.count(), 0);

    // Three predelay buttons over a twenty-valued parameter: a larger value shows the third.
    SetSlot(11, 0x8140);
    EXPECT_EQ(panel->GetPredelayButton(2)->GetStateProperty(), 1);
    Click(panel->GetPredelayButton(0));
    EXPECT_EQ(Slot(11), 0x8010);
    SetSlot(0, 0x8000);
}

TEST_F(cModulationPanelTest, RotarySpeakerSeparationShowsOnlyInTheThirdMicrophonePosition)
{
    auto* panel = MakeConnectable<cRotarySpeakerControlUnit>(Program(27));
    cUserControl* separation = panel->GetControl(cRotarySpeakerControlUnit::kSeparation);
    SetSlot(7, 0x8010);
    EXPECT_FALSE(separation->isVisible());

    QSignalSpy releases(separation, &cUserControl::DisconnectionRequested);
    const struct
    {
        UWORD mValue;
        bool mShown;
    } cases[] = {{0x8030, true}, {0x8028, false}, {0x8030, true}, {0x8010, false}, {0xFFF0, true}};
    for (const auto& c : cases) {
        SetSlot(7, c.mValue);
        EXPECT_EQ(separation->isVisible(), c.mShown) << std::hex << c.mValue;
        EXPECT_EQ(panel->GetSeparationImage()->isVisible(), c.mShown) << std::hex << c.mValue;
    }
    EXPECT_EQ(releases.count(), 2);
    // The mains depth switch's three positions are the three lowest of its twenty values.
    SetSlot(2, 0x8140);
    auto* mains = static_cast<cUserControlSwitch*>(panel->GetControl(cRotarySpeakerControlUnit::kMainsDepth));
    EXPECT_EQ(mains->GetCurrentState(), 2);
    Click(mains);
    EXPECT_EQ(Slot(2), 0x8010);
    SetSlot(7, 0x8010);
}

} // namespace
