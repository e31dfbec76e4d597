#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "tests/TouchScreen/Forms/Processing/SelectorFormTest.h"
#include "tests/TouchScreen/Forms/Processing/ValueInsideBox.h"
#include "tests/support/TestUserLogin.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr const char* kRackInputPEQ = "Parametric EQ, Input Channel 01";
constexpr UWORD kLFGain = 0x1032;
constexpr UWORD kLFType = 0x1045;
constexpr UWORD kEQBypass = 0x1044;

// The PEQ tab as the processing screen makes it, in channel or FX-unit mode, on the suite's system.
class ParametricFormTest : public cSelectorFormSuiteTest
{
protected:
    cParametricForm* Make(bool fxUnit)
    {
        auto* form = new cParametricForm(cControlData(mRecord), fxUnit, mForm);
        mForm->AddChildForm(form);
        form->show();
        Settle();
        return form;
    }
    static cUserControlDriverWrapper* Driver(cValueWidget* box)
    {
        return box != nullptr ? box->findChild<cUserControlDriverWrapper*>() : nullptr;
    }
    static bool Shown(const QWidget* widget) { return !widget->isHidden(); }
};

TEST_F(ParametricFormTest, TheLFGainBoxEditsInputOnesEQAndShowsTheRacksChanges)
{
    SelectChannel(CST_INPUT, 0);
    cParametricForm* form = Make(false);
    EXPECT_EQ(form->objectName(), QStringLiteral("ChannelParametricForm"));
    EXPECT_EQ(form->size(), QSize(790, 560));
    const cBindingTable* table = form->GetBindings();
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;

    cValueWidget* gain = form->GetBand(cParametricForm::BAND_LF).mGain;
    const QByteArray name = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "Channel PEQ LF Gain TFT Edit Box").mName;
    EXPECT_EQ(gain->objectName(), QString::fromLatin1(name));
    cUserControlDriverWrapper* driver = Driver(gain);
    ASSERT_NE(driver, nullptr);

    // +6 dB on the box reaches the selector and input 1's EQ on the rack.
    KeepRackParameter(kSelector, kLFGain);
    driver->PostContinuousControllerValue(GainToUWORD(6 * 256));
    Settle();
    EXPECT_EQ(SelectorWord(kLFGain), GainToUWORD(6 * 256));
    const auto* rack = dynamic_cast<const cParametricEQ*>(RackObject(kRackInputPEQ));
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->GetBand(0).mGain, 6 * 256);
    EXPECT_EQ(form->GetGraph()->GetGraphGain(0), 6 * 256) << "the graph follows the box";

    // A change on the rack shows on the box and on the graph.
    RackSets(kLFGain, GainToUWORD(-9 * 256));
    EXPECT_EQ(driver->GetValueInterpreter()->GetCurrentValue(), GainToUWORD(-9 * 256));
    EXPECT_EQ(form->GetGraph()->GetGraphGain(0), -9 * 256);
    EXPECT_EQ(rack->GetBand(0).mGain, -9 * 256);
}

// What a band type leaves of the LF boxes, the type arriving as the selector sends it.
TEST_F(ParametricFormTest, TheLFBandTypeDecidesWhichBoxesShow)
{
    SelectChannel(CST_INPUT, 0);
    cParametricForm* form = Make(false);
    const cParametricForm::sBandWidgets& lf = form->GetBand(cParametricForm::BAND_LF);
    const QByteArray visibility = cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "Channel PEQ Low Shelf Visibility Manager").mName;
    const struct
    {
        UBYTE mType;
        bool mWidth;
        bool mGain;
    } cases[] = {
        {0, true, true},   // bell
        {1, false, true},  // shelf
        {4, false, false}, // pass filter
        {5, true, true},
        {3, false, false},
    };
    for (const auto& c : cases) {
        SendTo(visibility.constData(), PARAMETER_BASE, {c.mType});
        EXPECT_TRUE(Shown(lf.mFrequency)) << "type " << int(c.mType);
        EXPECT_EQ(Shown(lf.mWidth), c.mWidth) << "type " << int(c.mType);
        EXPECT_EQ(Shown(lf.mGain), c.mGain) << "type " << int(c.mType);
        EXPECT_EQ(lf.mGainHighlight->isEnabled(), c.mGain) << "type " << int(c.mType);
    }
    // A type past the table from a live unit changes nothing.
    SendTo(visibility.constData(), PARAMETER_BASE, {9});
    EXPECT_FALSE(Shown(lf.mGain));
    EXPECT_FALSE(Shown(lf.mWidth));

    // The pass filter set on the rack: the switch shows its third state, the graph the type.
    RackSetsByte(kLFType, 4);
    EXPECT_EQ(form->GetBandTypeSwitch(cParametricForm::BAND_LF)->GetStateProperty(), 2u);
    EXPECT_EQ(form->GetGraph()->GetEQType(0), 4);
    EXPECT_FALSE(Shown(lf.mGain));
    EXPECT_TRUE(Shown(lf.mFrequency));
}

TEST_F(ParametricFormTest, ABoxOnTheRotarySelectsItsBandOnTheGraph)
{
    SelectChannel(CST_INPUT, 0);
    std::unique_ptr<cParametricForm> form(new cParametricForm(cControlData(mRotaryRecord), false, mForm));
    form->show();
    Settle();
    cValueWidget* hmGain = form->GetBand(cParametricForm::BAND_HM).mGain;
    hmGain->PublicRequestConnection();
    Settle();
    ASSERT_EQ(Rotary()->ConnectedWidget(), hmGain);
    EXPECT_EQ(form->GetGraph()->Selection(), 2);
    // Released from the rotary: the selection stays.
    Q_EMIT form->GetBand(cParametricForm::BAND_LF).mWidth->ConnectionChanged(false);
    EXPECT_EQ(form->GetGraph()->Selection(), 2);
    Q_EMIT form->GetBand(cParametricForm::BAND_LF).mWidth->ConnectionChanged(true);
    EXPECT_EQ(form->GetGraph()->Selection(), 0);
    Q_EMIT form->GetBand(cParametricForm::BAND_HF).mFrequency->ConnectionChanged(true);
    EXPECT_EQ(form->GetGraph()->Selection(), 3);
    // A call that no value box sent selects nothing.
    form->GraphRepresentedTextFieldSelected(true);
    EXPECT_EQ(form->GetGraph()->Selection(), 3);

    // Blocked for the next channel: the form lets the rotary go.
    TakePermission(12);
    SelectChannel(CST_MONO_GROUP, 0);
    ASSERT_TRUE(form->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->ConnectedWidget(), nullptr);
}

TEST_F(ParametricFormTest, TheBypassedEQReadsOutUnlit)
{
    SelectChannel(CST_INPUT, 0);
    cParametricForm* form = Make(false);
    cSwitchWidget* inOut = form->GetInOutSwitch();
    RackSetsByte(kEQBypass, 0);
    EXPECT_EQ(inOut->GetLabelText(), QStringLiteral("In"));
    EXPECT_NE(inOut->DisplayedState(), 0);
    RackSetsByte(kEQBypass, 1);
    EXPECT_EQ(inOut->GetLabelText(), QStringLiteral("Out"));
    EXPECT_EQ(inOut->DisplayedState(), 0);
    EXPECT_TRUE(form->GetGraph()->IsBypassed());
    SavePicture(&mDialog, "peq-form-bypassed");
}

TEST_F(ParametricFormTest, TheFormFollowsChannelsWithAnEQOnly)
{
    SelectChannel(CST_INPUT, 0);
    cParametricForm* form = Make(false);
    ASSERT_NE(form->GetChannel(), nullptr);
    EXPECT_EQ(form->mHelpSubTag, QStringLiteral("PEQInput"));
    EXPECT_TRUE(form->GetGraph()->GetPreampHPFBand()->IsVisible());
    EXPECT_TRUE(form->GetGraph()->GetPreampLPFBand()->IsVisible());

    SelectChannel(CST_MONO_AUX, 0);
    EXPECT_EQ(form->GetChannel(), Channel(CST_MONO_AUX, 0));
    EXPECT_TRUE(form->mHelpSubTag.isEmpty());
    EXPECT_FALSE(form->GetGraph()->GetPreampHPFBand()->IsVisible()) << "an aux has no filters";
    EXPECT_FALSE(form->GetGraph()->GetPreampLPFBand()->IsVisible());

    SelectChannel(CST_DCA, 0);
    EXPECT_EQ(form->GetChannel(), Channel(CST_MONO_AUX, 0)) << "a DCA has no EQ";
}

// The permission that guards the form for each kind of channel, and the block once it is taken.
TEST_F(ParametricFormTest, EachKindOfChannelIsGuardedByItsOwnPermission)
{
    cParametricForm* channelForm = Make(false);
    cParametricForm* fxForm = Make(true);
    EXPECT_FALSE(channelForm->GetPermissionBlock()->IsBlocking()) << "no channel yet";
    const struct
    {
        eChannelStripType mType;
        int mPermission;
        bool mFXUnit;
    } cases[] = {
        {CST_INPUT, 12, false},     {CST_MONO_GROUP, 12, false}, {CST_MONO_AUX, 18, false},
        {CST_MAIN, 18, false}, {CST_FX_RETURN, 26, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mType));
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        SelectChannel(c.mType, 0);
        cParametricForm* form = c.mFXUnit ? fxForm : channelForm;
        ASSERT_EQ(form->GetChannel(), Channel(c.mType, 0));
        EXPECT_EQ(int(form->GetPermissionBlock()->GetPermission()), c.mPermission);
        EXPECT_FALSE(form->GetPermissionBlock()->IsBlocking());
        TakePermission(c.mPermission);
        EXPECT_TRUE(form->GetPermissionBlock()->IsBlocking());
    }
}

TEST_F(ParametricFormTest, TheFXReturnFormHasNoMenuAndNoFilters)
{
    SelectChannel(CST_FX_RETURN, 0);
    cParametricForm* form = Make(true);
    EXPECT_EQ(form->objectName(), QStringLiteral("FXParametricForm"));
    EXPECT_EQ(form->GetSetupMenu(), nullptr);
    EXPECT_EQ(form->GetOptionsForm(), nullptr);
    ASSERT_NE(form->GetLibrary(), nullptr);
    EXPECT_EQ(form->GetLibrary()->GetLibraryType(), LIBRARY_TYPE_FX_PEQ);
    EXPECT_EQ(form->GetGraph()->Mode(), PEQ_MODE_FOUR_BANDS);
    EXPECT_EQ(form->GetGraph()->GetPreampHPFBand(), nullptr);
    EXPECT_TRUE(form->GetGraph()->FillsSeparateCurves());
    const cBindingTable* table = form->GetBindings();
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;

    // The FX return's EQ through the same selector parameters.
    cUserControlDriverWrapper* driver = Driver(form->GetBand(cParametricForm::BAND_HF).mGain);
    ASSERT_NE(driver, nullptr);
    KeepRackParameter(kSelector, 0x1041);
    driver->PostContinuousControllerValue(GainToUWORD(-3 * 256));
    Settle();
    EXPECT_EQ(SelectorWord(0x1041), GainToUWORD(-3 * 256));
    EXPECT_EQ(form->GetGraph()->GetGraphGain(3), -3 * 256);
    SavePicture(&mDialog, "peq-form-fx-return");
}

TEST_F(ParametricFormTest, TheChannelFormCarriesTheOptionsMenu)
{
    SelectChannel(CST_INPUT, 0);
    cParametricForm* form = Make(false);
    cFormContextMenu* menu = form->GetSetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(form->GetSetupPopupSize(), QSize(250, 380));
    EXPECT_EQ(menu->mHelpTag, QStringLiteral("PEQOptions"));
    ASSERT_NE(form->GetLibrary(), nullptr);
    EXPECT_EQ(form->GetLibrary()->GetLibraryType(), LIBRARY_TYPE_PEQ);
    ASSERT_NE(form->GetOptionsForm(), nullptr);
    EXPECT_EQ(form->GetGraph()->FillsSeparateCurves(), form->GetOptionsForm()->GetFillCurves());
    // The preference changed on the surface reaches the graph.
    KeepRackParameter("Preferences Manager", 0x1005);
    for (UBYTE fill : {1, 0, 1}) {
        SendTo("Preferences Manager", 0x1005, {fill});
        EXPECT_EQ(form->GetGraph()->FillsSeparateCurves(), fill != 0);
    }
    SavePicture(&mDialog, "peq-form-input-1");
    // The bands' values as the rack starts them, "10.00 kHz" the widest.
    for (int band = 0; band < cParametricForm::kBands; ++band) {
        const auto& boxes = form->GetBand(cParametricForm::eBand(band));
        for (cValueWidget* box : {boxes.mFrequency, boxes.mWidth, boxes.mGain})
            EXPECT_TRUE(ValueShowsInsideItsBox(box)) << "band " << band;
    }

    // Opened over the tab: the options in its panel.
    ASSERT_TRUE(menu->Open());
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->GetOptionsForm()->isVisibleTo(&mDialog));
    SavePicture(&mDialog, "peq-options-menu");
}

// With the full 20 Hz to 20 kHz option on, a band's frequency outside its limited range shows as
// it is on a form made while it stands there: the box takes the band's range before its value.
TEST_F(ParametricFormTest, ABandOutsideItsLimitedRangeShowsItsOwnFrequency)
{
    constexpr const char* kInputAttributes = "Input Type PEQ Attributes";
    constexpr UWORD kLFFrequency = 0x1031;
    constexpr UWORD kOneKilohertz = 36707;
    KeepRackParameter(kInputAttributes, PARAMETER_BASE);
    SelectChannel(CST_INPUT, 0);
    SendTo(kInputAttributes, PARAMETER_BASE, {1});
    RackSets(kLFFrequency, kOneKilohertz);
    cParametricForm* form = Make(false);
    cUserControlDriverWrapper* driver = Driver(form->GetBand(cParametricForm::BAND_LF).mFrequency);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetValueInterpreter()->GetCurrentValue(), kOneKilohertz) << "not held at 200 Hz";
    EXPECT_EQ(SelectorWord(kLFFrequency), kOneKilohertz);
}

} // namespace
