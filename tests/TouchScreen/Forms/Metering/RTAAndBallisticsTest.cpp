#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "TouchScreen/Forms/Metering/RTAForm.h"
#include "TouchScreen/Forms/SigGenSettingsForm.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

class cFormsOnTheSurfaceTest : public cOfflineFormSuiteTest
{
protected:
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // The driver reads the switch between press and release, as a finger holds it.
    static void Press(cSwitchWidget* button)
    {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        SettleAll();
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        SettleAll();
    }
    static QString Shown(const cValueWidget* widget) { return widget->GetText().simplified(); }
};

// The RTA page in a form of the test's own, beside another RTA display of the surface; every
// case leaves the surface's peak band option off.
class RTAFormTest : public cFormsOnTheSurfaceTest
{
protected:
    RTAFormTest()
        : mShownBefore(RackParameter(cRTAForm::kBankSwitcherManager, cRTAForm::kShowPeakBandParam))
    {
    }
    ~RTAFormTest() override
    {
        if (!mShownBefore.empty())
            ToSurface(mShownBefore[0]);
    }
    static void ToSurface(UBYTE shown)
    {
        const cNetObject* manager = RackObject(cRTAForm::kBankSwitcherManager);
        ASSERT_NE(manager, nullptr);
        PostToObject(System().Rack().System(), *manager, cRTAForm::kShowPeakBandParam, {shown});
        SettleAll();
    }

    const std::vector<UBYTE> mShownBefore;
};

TEST_F(RTAFormTest, ThePeakBandOptionIsTheSurfacesForEveryDisplay)
{
    auto* page = new cRTAForm(cControlData(mRecord), mForm);
    mForm->AddChildForm(page);
    page->show();
    cRTAWidget other{cControlData(mRecord)};
    other.Init(QStringLiteral("Other Screen"), 31);
    SettleAll();
    ASSERT_NE(page->GetRTAWidget(), nullptr);
    EXPECT_EQ(page->GetRTAWidget()->GetBandCount(), 31);
    ASSERT_NE(page->GetRTAWidget()->LeftMeter(30), nullptr);
    ASSERT_NE(page->GetRTAWidget()->RightMeter(30), nullptr);
    EXPECT_EQ(page->GetSetupMenu()->GetTitleLabel()->GetText(), QStringLiteral("RTA Options"));
    // The signal generator's settings beneath, with drivers of this page's own.
    ASSERT_NE(page->GetSigGenSettings(), nullptr);
    EXPECT_EQ(page->GetSigGenSettings()->parentWidget(), page->GetSigGenPanel());
    ASSERT_NE(page->GetSigGenSettings()->GetMuteButton(), nullptr);
    EXPECT_TRUE(page->GetSigGenSettings()->GetMuteButton()->isVisible());
    EXPECT_TRUE(page->GetSigGenSettings()->GetMuteButton()->objectName().contains(QStringLiteral("MeteringScreen")))
        << page->GetSigGenSettings()->GetMuteButton()->objectName().toStdString();
    cSwitchWidget* option = page->GetShowPeakBandSwitch();
    ToSurface(0);
    EXPECT_FALSE(option->GetIsOn());
    EXPECT_FALSE(other.IsPeakBandShown());

    Press(option);
    EXPECT_TRUE(option->GetIsOn());
    EXPECT_EQ(RackParameter(cRTAForm::kBankSwitcherManager, cRTAForm::kShowPeakBandParam),
              (std::vector<UBYTE>{1}));
    EXPECT_TRUE(page->GetRTAWidget()->IsPeakBandShown());
    EXPECT_TRUE(other.IsPeakBandShown()) << "every display follows";

    // Another screen switches it off: the switch moves without a touch.
    ToSurface(0);
    EXPECT_FALSE(option->GetIsOn());
    EXPECT_FALSE(page->GetRTAWidget()->IsPeakBandShown());
    EXPECT_FALSE(other.IsPeakBandShown());
    SavePicture(page, "RTAForm");
}

// The ballistics form on the surface's own repeater, with a probe that hears what the repeater
// is told of attack, peak hold and peak reset (the repeater passes each on). Every case puts the
// repeater's ballistics back as it found them.
class MeteringBallisticsFormTest : public cFormsOnTheSurfaceTest
{
protected:
    static constexpr UWORD kProbeAttack = 0x1000;
    static constexpr UWORD kProbeHold = 0x1001;
    static constexpr UWORD kProbeReset = 0x1002;

    MeteringBallisticsFormTest()
        : mAttackBefore(Repeater(cMeteringBallisticsForm::kRepeaterAttack))
        , mReleaseBefore(Repeater(cMeteringBallisticsForm::kRepeaterRelease))
        , mHoldBefore(Repeater(cMeteringBallisticsForm::kRepeaterPeakHold))
    {
        {
            cMessagesPollLocker lock;
            mProbe = std::make_unique<cRecordingNetObject>("Ballistics Probe", 3);
        }
        const struct
        {
            UWORD mRepeater;
            UWORD mProbe;
        } links[] = {{cMeteringBallisticsForm::kRepeaterAttack, kProbeAttack},
                     {cMeteringBallisticsForm::kRepeaterPeakHold, kProbeHold},
                     {cMeteringBallisticsForm::kRepeaterPeakReset, kProbeReset}};
        for (const auto& link : links)
            CreateAssignmentsUtility(cMeteringBallisticsForm::kRepeater, link.mRepeater, "Ballistics Probe",
                                     link.mProbe, false, 0, 0);
        SettleAll();
    }
    ~MeteringBallisticsFormTest() override
    {
        delete mBallistics;
        {
            cMessagesPollLocker lock;
            mProbe.reset();
        }
        SetRepeater(cMeteringBallisticsForm::kRepeaterAttack, mAttackBefore);
        SetRepeater(cMeteringBallisticsForm::kRepeaterRelease, mReleaseBefore);
        SetRepeater(cMeteringBallisticsForm::kRepeaterPeakHold, mHoldBefore);
    }
    static UWORD Repeater(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(cMeteringBallisticsForm::kRepeater, parameter);
        EXPECT_EQ(bytes.size(), 2u);
        return bytes.size() == 2 ? UWORD(bytes[0] << 8 | bytes[1]) : 0;
    }
    // A change made on another screen.
    static void SetRepeater(UWORD parameter, UWORD value)
    {
        const cNetObject* repeater = RackObject(cMeteringBallisticsForm::kRepeater);
        ASSERT_NE(repeater, nullptr);
        PostToObject(System().Rack().System(), *repeater, parameter, {UBYTE(value >> 8), UBYTE(value & 0xFF)});
        SettleAll();
    }
    cMeteringBallisticsForm* Make()
    {
        mBallistics = new cMeteringBallisticsForm(cControlData(mRecord), mForm);
        mBallistics->show();
        return mBallistics;
    }
    // What the repeater was told, oldest first.
    std::vector<UWORD> Sent(UWORD probeParameter) const
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : mProbe->ReceivedWithMethod(probeParameter))
            values.push_back(message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        return values;
    }
    static void Move(cUserControlDriverWrapper* driver, UWORD position)
    {
        driver->PostContinuousControllerValue(position);
        SettleAll();
    }

    const UWORD mAttackBefore;
    const UWORD mReleaseBefore;
    const UWORD mHoldBefore;
    std::unique_ptr<cRecordingNetObject> mProbe;
    cMeteringBallisticsForm* mBallistics = nullptr;
};

TEST_F(MeteringBallisticsFormTest, NothingIsSentBeforeTheRepeatersValuesArrive)
{
    SetRepeater(cMeteringBallisticsForm::kRepeaterAttack, 43008);
    SetRepeater(cMeteringBallisticsForm::kRepeaterPeakHold, 25);
    mProbe->ClearReceived();
    cMeteringBallisticsForm* form = Make();
    form->GetAttackDriver()->PostContinuousControllerValue(cMeteringBallisticsForm::kSlowestAttack);
    form->GetPeakHoldDriver()->PostContinuousControllerValue(cMeteringBallisticsForm::kPeakHoldTop);
    QCoreApplication::processEvents();
    SettleAll();
    EXPECT_TRUE(Sent(kProbeAttack).empty());
    EXPECT_TRUE(Sent(kProbeHold).empty());
    // Then the repeater's own values are shown, and not sent back.
    EXPECT_EQ(form->GetAttackDriver()->GetValueInterpreter()->GetCurrentValue(),
              cMeteringBallisticsForm::kFastestAttack);
    EXPECT_EQ(form->GetPeakHoldDriver()->GetValueInterpreter()->GetCurrentValue(), 24);
    EXPECT_EQ(Shown(form->GetPeakHoldWidget()), QStringLiteral("500 ms"));
    EXPECT_TRUE(Sent(kProbeAttack).empty());
    EXPECT_TRUE(Sent(kProbeHold).empty());
}

TEST_F(MeteringBallisticsFormTest, TheWidgetsSendTheRepeatersUnits)
{
    SetRepeater(cMeteringBallisticsForm::kRepeaterAttack, 43008);
    SetRepeater(cMeteringBallisticsForm::kRepeaterPeakHold, 25);
    mProbe->ClearReceived();
    cMeteringBallisticsForm* form = Make();
    SettleAll();

    // 300 ms per 10 dB is 0.66 dB per frame: 170 / 256 dB truncated.
    Move(form->GetAttackDriver(), cMeteringBallisticsForm::kSlowestAttack);
    EXPECT_EQ(Sent(kProbeAttack), (std::vector<UWORD>{32938}));
    Move(form->GetPeakHoldDriver(), 49);
    EXPECT_EQ(Shown(form->GetPeakHoldWidget()), QStringLiteral("1.00 s"));
    Move(form->GetPeakHoldDriver(), cMeteringBallisticsForm::kPeakHoldTop);
    EXPECT_EQ(Shown(form->GetPeakHoldWidget()), QStringLiteral("Inf"));
    EXPECT_EQ(Sent(kProbeHold), (std::vector<UWORD>{50, 0}));

    // A hold for ever from the repeater puts the widget at its top.
    SetRepeater(cMeteringBallisticsForm::kRepeaterPeakHold, 7);
    SettleAll();
    EXPECT_EQ(form->GetPeakHoldDriver()->GetValueInterpreter()->GetCurrentValue(), 6);
    SetRepeater(cMeteringBallisticsForm::kRepeaterPeakHold, 0);
    SettleAll();
    EXPECT_EQ(form->GetPeakHoldDriver()->GetValueInterpreter()->GetCurrentValue(),
              cMeteringBallisticsForm::kPeakHoldTop);
    SavePicture(form, "MeteringBallisticsForm");

    // The labels in the screen's 12-point label font, but those our 12-point face would cut at
    // 10 points: each whole within its field.
    const int labelSize = cFontManager::Instance()->mArial12.mFont.pointSize();
    const struct
    {
        const char* mName;
        int mSizeDown;
    } labels[] = {{"Attack", 0}, {"Release", 0}, {"PeakHold", 2}, {"PeakHoldReset", 2}};
    for (const auto& expected : labels) {
        auto* field = form->findChild<QWidget*>(QString::fromLatin1(expected.mName));
        ASSERT_NE(field, nullptr) << expected.mName;
        auto* label = field->findChild<cTextDisplay*>(QString::fromLatin1(expected.mName) + QStringLiteral("Label"));
        ASSERT_NE(label, nullptr) << expected.mName;
        EXPECT_EQ(label->FontStyle().mFont->mFont.pointSize(), labelSize - expected.mSizeDown) << expected.mName;
        EXPECT_LE(label->sizeHint().width(), field->width()) << expected.mName;
    }
}

// The reset clears held peaks on the repeater and touches no setting.
TEST_F(MeteringBallisticsFormTest, TheResetWritesOnlyThePeakReset)
{
    SetRepeater(cMeteringBallisticsForm::kRepeaterAttack, 43008);
    SetRepeater(cMeteringBallisticsForm::kRepeaterPeakHold, 25);
    mProbe->ClearReceived();
    cMeteringBallisticsForm* form = Make();
    SettleAll();
    const UWORD release = Repeater(cMeteringBallisticsForm::kRepeaterRelease);
    mProbe->ClearReceived();
    Press(form->GetPeakHoldResetSwitch());
    EXPECT_FALSE(Sent(kProbeReset).empty());
    EXPECT_TRUE(Sent(kProbeAttack).empty());
    EXPECT_TRUE(Sent(kProbeHold).empty());
    EXPECT_EQ(Repeater(cMeteringBallisticsForm::kRepeaterAttack), 43008);
    EXPECT_EQ(Repeater(cMeteringBallisticsForm::kRepeaterRelease), release);
    EXPECT_EQ(Repeater(cMeteringBallisticsForm::kRepeaterPeakHold), 25);
    EXPECT_EQ(form->GetLibrarySwitch()->objectName(), QStringLiteral("Library Button"));
    EXPECT_EQ(Shown(form->GetAttackWidget()), QStringLiteral("5.00 ms"));
    EXPECT_EQ(Shown(form->GetPeakHoldWidget()), QStringLiteral("500 ms"));
}

// Attacks the widget cannot show sit at its nearer end, and are not written back.
TEST_F(MeteringBallisticsFormTest, AnAttackOutsideTheRangeIsShownAtItsNearerEnd)
{
    const struct
    {
        const char* mWhat;
        UWORD mCode;
        UWORD mPosition;
    } cases[] = {
        {"immediate", 0xFFFF, cMeteringBallisticsForm::kFastestAttack},
        {"+80 dB per frame", 32768 + 80 * 256, cMeteringBallisticsForm::kFastestAttack},
        {"+0.1 dB per frame", 32768 + 26, cMeteringBallisticsForm::kSlowestAttack},
        {"no rise", 32768, cMeteringBallisticsForm::kSlowestAttack},
        {"a fall", 32768 - 256, cMeteringBallisticsForm::kSlowestAttack},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cMeteringBallisticsForm::AttackPositionOf(c.mCode), c.mPosition) << c.mWhat;
    EXPECT_EQ(cMeteringBallisticsForm::AttackCodeOf(cMeteringBallisticsForm::kSlowestAttack), 32938);

    SetRepeater(cMeteringBallisticsForm::kRepeaterAttack, 0xFFFF);
    mProbe->ClearReceived();
    cMeteringBallisticsForm* form = Make();
    SettleAll();
    EXPECT_EQ(form->GetAttackDriver()->GetValueInterpreter()->GetCurrentValue(),
              cMeteringBallisticsForm::kFastestAttack);
    EXPECT_TRUE(Sent(kProbeAttack).empty());
    EXPECT_EQ(Repeater(cMeteringBallisticsForm::kRepeaterAttack), 0xFFFF) << "the immediate attack stays";
}

} // namespace
