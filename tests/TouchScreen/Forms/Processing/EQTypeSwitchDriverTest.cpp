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
    EXPECT_EQ(tDriver::TypeOfState(tDriver::eEQFrequency(7), 2), 4);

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

// The switches of the PEQ tab on the surface's selector: a press changes the band's type; a type
// the switch cannot show is shown as the first state and is not overwritten by it.
using EQTypeSwitchOnSelectorTest = cSelectorFormTest;

TEST_F(EQTypeSwitchOnSelectorTest, APressSetsTheTypeAndAnUnshownTypeStands)
{
    SelectChannel(CST_INPUT, 0);
    auto* form = new cParametricForm(cControlData(mRecord), false, mForm);
    form->show();
    Settle();
    cSwitchWidget* hf = form->GetBandTypeSwitch(cParametricForm::BAND_HF);
    ASSERT_NE(hf, nullptr);

    // The HF switch set to its pass-filter state as a press does.
    hf->SetState(2);
    Settle();
    EXPECT_EQ(SelectorByte(kHFTypeParameter), 3);

    RackSetsByte(kHFTypeParameter, 5);
    EXPECT_EQ(hf->GetStateProperty(), 0u);
    Settle();
    EXPECT_EQ(SelectorByte(kHFTypeParameter), 5) << "the shown state's type did not go back";

    // A type past the table from a live unit: shown as the first state, and left standing.
    const QByteArray hfDriver = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "Channel PEQ High Shelf Switch").mName;
    SendTo(hfDriver.constData(), PARAMETER_BASE, {12});
    EXPECT_EQ(hf->GetStateProperty(), 0u);
    Settle();
    EXPECT_EQ(SelectorByte(kHFTypeParameter), 12);

    RackSetsByte(kLFTypeParameter, 1);
    EXPECT_EQ(form->GetBandTypeSwitch(cParametricForm::BAND_LF)->GetStateProperty(), 0u);
    RackSetsByte(kLFTypeParameter, 4);
    EXPECT_EQ(form->GetBandTypeSwitch(cParametricForm::BAND_LF)->GetStateProperty(), 2u);
}

} // namespace
