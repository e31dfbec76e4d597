#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Processing/SelectorFormTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr const char* kInputAttributes = "Input Type PEQ Attributes";
constexpr const char* kMixAttributes = "Mix Type PEQ Attributes";
constexpr UWORD kFillCurvesPreference = 0x1005;

// The PEQ options as the PEQ tab's setup menu holds them, shown on their own, on the suite's
// system: every case gets back the rack's PEQ attributes and the surface's fill preference, which
// its switches and the rack change.
class PEQOptionsFormTest : public cSelectorFormSuiteTest
{
protected:
    PEQOptionsFormTest()
    {
        KeepRackParameter(kInputAttributes, PARAMETER_BASE);
        KeepRackParameter(kMixAttributes, PARAMETER_BASE);
        KeepRackParameter("Preferences Manager", kFillCurvesPreference);
    }

    cPEQOptionsForm* Make()
    {
        auto* form = new cPEQOptionsForm(cControlData(mRecord), mForm);
        mForm->AddChildForm(form);
        form->move(20, 20);
        form->show();
        Settle();
        return form;
    }
    int Attribute(const char* object)
    {
        const std::vector<UBYTE> bytes = RackParameter(object, PARAMETER_BASE);
        return bytes.empty() ? -1 : bytes[0];
    }
    // The rack's setting turned on elsewhere, as a show recall would.
    void RackTurnsOn(const char* object) { SendTo(object, PARAMETER_BASE, {1}); }
    static cPreferencesManagerClient* Preferences() { return Holder().GetPreferencesManagerClient(); }
};

TEST_F(PEQOptionsFormTest, FillCurvesIsTheSurfacesPreferenceBothWays)
{
    ASSERT_NE(Preferences(), nullptr);
    cPEQOptionsForm* form = Make();
    EXPECT_EQ(form->objectName(), QStringLiteral("PEQOptionsForm"));
    EXPECT_EQ(form->GetFillCurves(), Preferences()->GetFillPEQGraphSeparateCurves());
    QSignalSpy changes(form, &cPEQOptionsForm::FillCurvesOptionChanged);

    const bool before = form->GetFillCurves();
    Touch(form->GetFillCurvesSwitch());
    Settle();
    EXPECT_EQ(Preferences()->GetFillPEQGraphSeparateCurves(), !before);
    EXPECT_EQ(form->GetFillCurves(), !before);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().at(0).toBool(), !before);
    const std::vector<UBYTE> surface = RackParameter("Preferences Manager", kFillCurvesPreference);
    ASSERT_FALSE(surface.empty());
    EXPECT_EQ(surface[0] != 0, !before) << "the surface keeps the preference";

    // Changed on the surface: the switch and the graph's signal follow.
    SendTo("Preferences Manager", kFillCurvesPreference, {UBYTE(before ? 1 : 0)});
    EXPECT_EQ(form->GetFillCurves(), before);
    EXPECT_EQ(form->GetFillCurvesSwitch()->GetIsOn(), before);
    EXPECT_EQ(changes.last().at(0).toBool(), before);
}

// Turning full range off asks first, and only Yes turns it off; turning it on does not ask.
TEST_F(PEQOptionsFormTest, TurningFullRangeOffNeedsAYes)
{
    SelectChannel(CST_INPUT, 0);
    cPEQOptionsForm* form = Make();
    cSwitchWidget* input = form->GetInputFullRangeSwitch();
    cPopupMessage* question = form->GetConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Text(), QStringLiteral("Disabling this option will force bands into range immediately.\nContinue?"));
    EXPECT_EQ(Attribute(kInputAttributes), 0);

    Touch(input);
    Settle();
    EXPECT_FALSE(question->IsDisplaying()) << "off to on needs no question";
    EXPECT_EQ(Attribute(kInputAttributes), 1);

    const struct
    {
        eMessageResult mAnswer;
        int mAfter;
    } answers[] = {{POPUP_RESULT_NEGATIVE, 1}, {POPUP_RESULT_POSITIVE, 0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(int(a.mAnswer));
        Touch(input);
        Settle();
        EXPECT_TRUE(question->IsDisplaying());
        EXPECT_EQ(form->GetWaitingSwitch(), input);
        EXPECT_TRUE(input->GetIsOn()) << "the switch stays on while asked";
        EXPECT_EQ(Attribute(kInputAttributes), 1);
        if (a.mAnswer == POPUP_RESULT_POSITIVE)
            SavePicture(&mDialog, "peq-options-question");
        if (a.mAnswer == POPUP_RESULT_POSITIVE)
            question->ReportPositiveAction();
        else
            question->ReportNegativeAction();
        Settle();
        EXPECT_FALSE(question->IsDisplaying());
        EXPECT_EQ(Attribute(kInputAttributes), a.mAfter);
        EXPECT_EQ(form->GetWaitingSwitch(), nullptr);
    }
    EXPECT_EQ(Attribute(kMixAttributes), 0) << "the mix setting is not touched";
}

TEST_F(PEQOptionsFormTest, TheChannelsKindEnablesItsSwitch)
{
    cPEQOptionsForm* form = Make();
    const struct
    {
        eChannelStripType mType;
        bool mInput;
        bool mMix;
    } cases[] = {
        {CST_INPUT, true, false},
        {CST_MONO_AUX, false, true},
        {CST_MONO_GROUP, false, true},
        {CST_FX_RETURN, true, false},
    };
    for (const auto& c : cases) {
        SelectChannel(c.mType, 0);
        EXPECT_EQ(form->GetInputFullRangeSwitch()->isEnabled(), c.mInput) << int(c.mType);
        EXPECT_EQ(form->GetMixFullRangeSwitch()->isEnabled(), c.mMix) << int(c.mType);
    }
    // A disabled switch that is on is not asked about.
    SelectChannel(CST_MONO_AUX, 0);
    RackTurnsOn(kInputAttributes);
    ASSERT_TRUE(form->GetInputFullRangeSwitch()->GetIsOn());
    Touch(form->GetInputFullRangeSwitch());
    EXPECT_FALSE(form->GetConfirmation()->IsDisplaying());
}

TEST_F(PEQOptionsFormTest, WithoutAudioSettingsOnlyFillCurvesIsFree)
{
    cPEQOptionsForm* form = Make();
    EXPECT_FALSE(form->GetPermissionBlock()->IsBlocking());
    TakePermission(0);
    EXPECT_TRUE(form->GetPermissionBlock()->IsBlocking());
    const bool before = form->GetFillCurves();
    Touch(form->GetFillCurvesSwitch());
    Settle();
    EXPECT_EQ(form->GetFillCurves(), !before);
    SavePicture(&mDialog, "peq-options-blocked");
}

} // namespace
