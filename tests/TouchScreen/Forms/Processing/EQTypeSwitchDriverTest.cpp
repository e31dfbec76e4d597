#include "KVNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "tests/TouchScreen/Forms/Processing/SelectorFormTest.h"

#include <gtest/gtest.h>

namespace {

constexpr UWORD kLFTypeParameter = 0x1045;
constexpr UWORD kHFTypeParameter = 0x1046;

TEST(EQTypeSwitchDriverTest, EachStateStandsForItsBandsType)
{
    using tDriver = cEQTypeSwitchDriver;
    const struct
    {
        tDriver::eEQFrequency mBand;
        UBYTE mTypes[tDriver::kStates];
    } cases[] = {
        {tDriver::EQ_FREQUENCY_LF, {1, 0, 4}},
        {tDriver::EQ_FREQUENCY_HF, {2, 0, 3}},
    };
    for (const auto& c : cases) {
        for (UBYTE state = 0; state < tDriver::kStates; ++state) {
            EXPECT_EQ(tDriver::TypeOfState(c.mBand, state), c.mTypes[state]) << int(c.mBand) << "/" << int(state);
            EXPECT_EQ(tDriver::StateOfType(c.mBand, c.mTypes[state]), state);
        }
        for (UBYTE type : {5, 6, 7, 200})
            EXPECT_EQ(tDriver::StateOfType(c.mBand, type), tDriver::kNoState) << int(type);
    }
    EXPECT_EQ(tDriver::StateOfType(tDriver::EQ_FREQUENCY_LF, 2), tDriver::kNoState) << "the HF shelf";
    EXPECT_EQ(tDriver::StateOfType(tDriver::EQ_FREQUENCY_HF, 4), tDriver::kNoState) << "the LF pass filter";
    // A state past the switch, and a band past the two, are traced and taken as the first.
    EXPECT_EQ(tDriver::TypeOfState(tDriver::EQ_FREQUENCY_LF, 3), 1);
    // A band kind without a table reads type 0 and shows its first state.
    EXPECT_EQ(tDriver::TypeOfState(tDriver::eEQFrequency(7), 2), 0);
    EXPECT_EQ(tDriver::StateOfType(tDriver::eEQFrequency(7), 1), tDriver::kNoState);

    // The side-chain filters' switches have two states, each a pass filter; a bell is not theirs.
    const struct
    {
        tDriver::eEQFrequency mBand;
        UBYTE mTypes[2];
    } sideChain[] = {
        {tDriver::EQ_FREQUENCY_SC_HPF, {4, 6}},
        {tDriver::EQ_FREQUENCY_SC_LPF, {3, 7}},
    };
    for (const auto& c : sideChain) {
        for (UBYTE state = 0; state < 2; ++state) {
            EXPECT_EQ(tDriver::TypeOfState(c.mBand, state), c.mTypes[state]) << int(c.mBand) << "/" << int(state);
            EXPECT_EQ(tDriver::StateOfType(c.mBand, c.mTypes[state]), state);
        }
        EXPECT_EQ(tDriver::StateOfType(c.mBand, 0), tDriver::kNoState) << int(c.mBand);
        EXPECT_EQ(tDriver::TypeOfState(c.mBand, 2), c.mTypes[0]) << "past the switch: the first";
    }
}

// The switches of the PEQ tab on the surface's selector: a press sends the state's band type; a
// type the switch cannot show is shown as the first state, whose type goes back on the next tick.
// On the suite's system, which gets back the band types a case's presses change.
using EQTypeSwitchOnSelectorTest = cSelectorFormSuiteTest;

TEST_F(EQTypeSwitchOnSelectorTest, APressSetsTheTypeAndAnUnshownTypeGivesWayToTheFirstState)
{
    SelectChannel(CST_INPUT, 0);
    KeepRackParameter(kSelector, kLFTypeParameter);
    KeepRackParameter(kSelector, kHFTypeParameter);
    auto* form = new cParametricForm(cControlData(mRecord), false, mForm);
    form->show();
    Settle();
    cSwitchWidget* lf = form->GetBandTypeSwitch(cParametricForm::BAND_LF);
    cSwitchWidget* hf = form->GetBandTypeSwitch(cParametricForm::BAND_HF);
    ASSERT_NE(lf, nullptr);
    ASSERT_NE(hf, nullptr);

    // Each state as a press sets it, read as the band's type.
    const struct
    {
        cSwitchWidget* mSwitch;
        UWORD mParameter;
        UBYTE mState;
        int mType;
    } presses[] = {{lf, kLFTypeParameter, 0, 1}, {lf, kLFTypeParameter, 1, 0}, {lf, kLFTypeParameter, 2, 4},
                   {hf, kHFTypeParameter, 2, 3}, {hf, kHFTypeParameter, 1, 0}};
    for (const auto& p : presses) {
        p.mSwitch->SetState(p.mState);
        Settle();
        EXPECT_EQ(SelectorByte(p.mParameter), p.mType) << p.mParameter << "/" << int(p.mState);
    }

    // Types from the rack, and what the switch leaves on the selector after the next tick.
    const struct
    {
        cSwitchWidget* mSwitch;
        UWORD mParameter;
        UBYTE mType;
        UBYTE mShown;
        int mAfterTick;
    } written[] = {
        {lf, kLFTypeParameter, 4, 2, 4}, {lf, kLFTypeParameter, 0, 1, 0}, {lf, kLFTypeParameter, 1, 0, 1},
        // The HF shelf on the LF switch, and a type no band has.
        {lf, kLFTypeParameter, 2, 0, 1}, {hf, kHFTypeParameter, 5, 0, 2},
        {hf, kHFTypeParameter, 2, 0, 2}, {hf, kHFTypeParameter, 3, 2, 3},
    };
    for (const auto& w : written) {
        RackSetsByte(w.mParameter, w.mType);
        EXPECT_EQ(w.mSwitch->GetStateProperty(), w.mShown) << w.mParameter << "/" << int(w.mType);
        Settle();
        EXPECT_EQ(SelectorByte(w.mParameter), w.mAfterTick) << w.mParameter << "/" << int(w.mType);
    }

    // A type past the table from a live unit straight at the driver: shown as the first state.
    const QByteArray hfDriver = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "Channel PEQ High Shelf Switch").mName;
    const int errors = Log().CountErrors("EQ band type");
    SendTo(hfDriver.constData(), PARAMETER_BASE, {12});
    EXPECT_EQ(hf->GetStateProperty(), 0u);
    EXPECT_EQ(Log().CountErrors("EQ band type"), errors) << "an unshown type is no error";
}

TEST_F(EQTypeSwitchOnSelectorTest, DeletingTheSwitchTakesItsDriverFirst)
{
    const char* name = "Test Side Chain LPF Type Switch";
    auto* widget = new cSwitchWidget(mForm);
    widget->SetNumberOfStates(2);
    new cEQTypeSwitchDriverWrapper(widget, name, cEQTypeSwitchDriver::EQ_FREQUENCY_SC_LPF);
    ASSERT_NE(gRegistryRouter->FindObjectByName(name), nullptr);
    SendTo(name, PARAMETER_BASE, {7});
    EXPECT_EQ(widget->GetStateProperty(), 1u);
    SendTo(name, PARAMETER_BASE, {3});
    EXPECT_EQ(widget->GetStateProperty(), 0u);
    delete widget;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(name), nullptr);
    Settle();
}

} // namespace
