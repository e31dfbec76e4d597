#include "TouchScreen/Forms/Processing/Compressor/BriskAmpPanel.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QImage>
#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool Shows(const cImageWidget* widget, const QImage& image)
{
    return !image.isNull() && Argb(widget->Pixmap().toImage()) == Argb(image);
}

// The Brisk Limiter panel on a tab-sized form of the offline system, linked to the surface's
// selector as the compressor tab links it; each case puts back the ratio and A/B it changes.
class BriskAmpPanelTest : public cOfflineFormSuiteTest
{
protected:
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetCompImagesMaker(nullptr);
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    BriskAmpPanelTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
        , mKnobRecord(new cControlData::cControlDataInternal(
              new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
              QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
              nullptr))
    {
        if (cCompImages::Instance() == nullptr) {
            cCompImages::InstallInUIManagerHolder();
            Holder().RecreateImageCaches();
        }
    }
    ~BriskAmpPanelTest() override
    {
        delete mBackground;
        delete mPanel;
        cControlData(mKnobRecord).DestroyControlData();
    }
    void SetUp() override
    {
        // As the tab shows it: above the skinned background.
        mBackground = new cImageWidget(mForm);
        mBackground->SetImage(cCompImages::Instance()->GetSkinnedBackground());
        mBackground->setGeometry(5, 5, 780, 390);
        mBackground->show();
        mPanel = new cBriskAmpPanel(cControlData(mKnobRecord), mForm);
        mPanel->CreateStaticAssignments();
        mForm->show();
        mPanel->show();
        Settle();
    }
    void TearDown() override
    {
        RackSetsByte(cBriskAmpPanel::kRatioParameter, 0);
        RackSetsByte(cBriskAmpPanel::kABParameter, 0);
        RackSets(cBriskAmpPanel::kInputParameter, 0x8000);
    }

    void RackSets(UWORD parameter, UWORD value) { SendTo(kSelector, parameter, {UBYTE(value >> 8), UBYTE(value)}); }
    void RackSetsByte(UWORD parameter, UBYTE value) { SendTo(kSelector, parameter, {value}); }
    void SendTo(const char* object, UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr) << object;
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], UWORD(i));
        SyscallSendMessage(message);
        Settle();
    }
    UWORD SelectorWord(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    int SelectorByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    cColouredWidget* Area(const char* name) const { return mPanel->findChild<cColouredWidget*>(name); }
    cSwitchWidget* Button(const char* name) const { return mPanel->findChild<cSwitchWidget*>(name); }
    cImageWidget* Picture(const char* name) const { return mPanel->findChild<cImageWidget*>(name); }
    void Press(const char* area) { Q_EMIT Area(area)->Pressed(QPoint(5, 5)); Settle(); }
    // The level a meter shows for a gain reduction level, through its type and offset.
    static int Shown(cVUMeterWidget* meter, SWORD level)
    {
        meter->NewMeterValueLog(level, level);
        return meter->GetMeterLevelProperty();
    }
    bool OnlyVisible(cVUMeterWidget* meter) const
    {
        int visible = 0;
        for (cVUMeterWidget* m : {mPanel->GainReductionMeter(), mPanel->OutputMeter(), mPanel->OutputPlus8Meter()})
            visible += m->isVisibleTo(mPanel) ? 1 : 0;
        return visible == 1 && meter->isVisibleTo(mPanel);
    }
    bool RatioButtonsShown() const
    {
        bool all = true, none = true;
        for (const char* name : {"BriskAmpSwitch20", "BriskAmpSwitch12", "BriskAmpSwitch8", "BriskAmpSwitch4"}) {
            const bool shown = Button(name)->isVisibleTo(mPanel);
            all = all && shown;
            none = none && !shown;
        }
        EXPECT_TRUE(all || none) << "the four ratio buttons show together";
        return all;
    }

    cControlData::cControlDataInternal* mKnobRecord;
    cImageWidget* mBackground = nullptr;
    cBriskAmpPanel* mPanel = nullptr;
};

TEST_F(BriskAmpPanelTest, TheGainKnobsStepThroughTheLimitersLaw)
{
    EXPECT_EQ(mPanel->pos(), QPoint(5, 35));
    EXPECT_EQ(mPanel->size(), QSize(780, 335));
    // The names GUI tests find the controls by, drivers bound or not.
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("BriskAmpPanel"));
    EXPECT_EQ(mPanel->ABSwitch()->objectName(), QStringLiteral("BriskAmpABSwitch"));
    EXPECT_EQ(Button("BriskAmpGRSwitch")->objectName(), QStringLiteral("BriskAmpGRSwitch"));
    EXPECT_EQ(mPanel->InputRotary()->objectName(), QStringLiteral("Un Comp BriskAmp Input Rotary"));
    QStringList names;
    for (const QWidget* parent : {static_cast<const QWidget*>(mPanel), static_cast<const QWidget*>(mPanel->MeterFrame())})
        for (const QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            names << child->objectName();
    EXPECT_EQ(names.size(), 28);
    EXPECT_FALSE(names.contains(QString())) << names.join(", ").toStdString();
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();
    cUserControlDriverWrapper* input = mPanel->InputRotary()->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetControllerType(), cUserControl::NON_LINEAR);
    const struct
    {
        int mPosition;
        UWORD mSent;
    } cases[] = {{63, 32768}, {126, 37376}, {0, 12288}, {2, 32768 - 50 * 256}, {3, 32768 - 40 * 256},
                 {125, 32768 + 4548}};
    for (const auto& c : cases) {
        mPanel->InputRotary()->SetCurrentPos(float(c.mPosition) / 126.0f);
        Settle();
        EXPECT_EQ(SelectorWord(cBriskAmpPanel::kInputParameter), c.mSent) << "position " << c.mPosition;
    }
    // The output knob on the same law; a value from the surface between two positions shows at the
    // position the law gives, anything at or above +18 dB at the top.
    mPanel->OutputRotary()->SetCurrentPos(0.5f);
    Settle();
    EXPECT_EQ(SelectorWord(cBriskAmpPanel::kOutputParameter), 32768);
    RackSets(cBriskAmpPanel::kInputParameter, 32700);
    EXPECT_FLOAT_EQ(mPanel->InputRotary()->CurrentPosition(), 63.0f / 126.0f);
    RackSets(cBriskAmpPanel::kInputParameter, 0xFFFF);
    EXPECT_FLOAT_EQ(mPanel->InputRotary()->CurrentPosition(), 1.0f);
}

TEST_F(BriskAmpPanelTest, AllAndSingleRatiosSwapButtonsFrameAndMeterScale)
{
    cCompImages* images = cCompImages::Instance();
    cVUMeterWidget* gr = mPanel->GainReductionMeter();
    cMeterWidgetDriverWrapper* grDriver = mPanel->GainReductionMeterDriver();
    ASSERT_NE(grDriver, nullptr);
    // The panel starts on all, gain reduction, revision A: the blue frame.
    EXPECT_EQ(mPanel->GetRatio(), BRISK_AMP_RATIO_ALL);
    EXPECT_TRUE(Shows(mPanel->MeterFrame(), images->GetBriskAmpBlueCompoundBackground()));

    Press("BriskAmpRatio4PressArea");
    EXPECT_EQ(SelectorByte(cBriskAmpPanel::kRatioParameter), BRISK_AMP_RATIO_4);
    EXPECT_TRUE(RatioButtonsShown());
    EXPECT_TRUE(Picture("BriskAmpAllOffImage")->isVisibleTo(mPanel));
    EXPECT_FALSE(Picture("BriskAmpAllOnImage")->isVisibleTo(mPanel));
    EXPECT_TRUE(Shows(mPanel->MeterFrame(), images->GetBriskAmpSilverCompoundBackground()));
    EXPECT_TRUE(OnlyVisible(gr));
    EXPECT_EQ(Shown(gr, -256), -256) << "gain reduction read as it comes";
    EXPECT_EQ(grDriver->GetAttackStep(), 64);
    EXPECT_EQ(grDriver->GetDecayStep(), -256);

    Press("BriskAmpRatioAllPressArea");
    EXPECT_EQ(SelectorByte(cBriskAmpPanel::kRatioParameter), BRISK_AMP_RATIO_ALL);
    EXPECT_FALSE(RatioButtonsShown());
    EXPECT_FALSE(Picture("BriskAmpAllOffImage")->isVisibleTo(mPanel));
    EXPECT_TRUE(Picture("BriskAmpAllOnImage")->isVisibleTo(mPanel));
    EXPECT_TRUE(Shows(mPanel->MeterFrame(), images->GetBriskAmpBlueCompoundBackground()));
    EXPECT_EQ(Shown(gr, -256), (-256 - 384) * 5 + 6144) << "the stretched scale, offset 6144";
    EXPECT_EQ(grDriver->GetAttackStep(), 32767);
    EXPECT_EQ(grDriver->GetDecayStep(), -128);

    // Revision B with a single ratio: the old frame; with all, blue whatever A/B says.
    RackSetsByte(cBriskAmpPanel::kABParameter, 1);
    EXPECT_TRUE(mPanel->IsRevisionB());
    EXPECT_TRUE(Shows(mPanel, images->GetBriskAmpBackgroundOld()));
    EXPECT_TRUE(Shows(mPanel->MeterFrame(), images->GetBriskAmpBlueCompoundBackground()));
    Press("BriskAmpRatio20PressArea");
    EXPECT_EQ(SelectorByte(cBriskAmpPanel::kRatioParameter), BRISK_AMP_RATIO_20);
    EXPECT_TRUE(Shows(mPanel->MeterFrame(), images->GetBriskAmpOldCompoundBackground()));
    EXPECT_EQ(Button("BriskAmpSwitch20")->SwitchImages(), images->GetBriskAmpSwitch20Old());
    EXPECT_EQ(Button("BriskAmpSwitch20")->mCurrentState.load(), 1);
}

TEST_F(BriskAmpPanelTest, TheMeterModeShowsOneMeterOnItsOffset)
{
    const struct
    {
        const char* mButton;
        cVUMeterWidget* mMeter;
        int mShownFor0dB;
    } modes[] = {
        {"BriskAmpOutPlus8Switch", mPanel->OutputPlus8Meter(), 2560},
        {"BriskAmpOutSwitch", mPanel->OutputMeter(), 4608},
        // With every ratio in, on the stretched scale.
        {"BriskAmpGRSwitch", mPanel->GainReductionMeter(), 6144},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mButton);
        mPanel->VUModeGroup()->RadioButtonInteraction(Button(m.mButton));
        EXPECT_TRUE(OnlyVisible(m.mMeter));
        EXPECT_EQ(Shown(m.mMeter, 0), m.mShownFor0dB);
    }
    // Nothing of the mode reaches the surface.
    EXPECT_EQ(Log().ErrorCount(), 0);
}

TEST_F(BriskAmpPanelTest, ValuesOutOfRangeAreTracedAndChangeNothing)
{
    Press("BriskAmpRatio8PressArea");
    // From the surface: the group refuses an index it lacks.
    RackSetsByte(cBriskAmpPanel::kRatioParameter, 9);
    EXPECT_EQ(mPanel->GetRatio(), BRISK_AMP_RATIO_8);
    EXPECT_TRUE(RatioButtonsShown());
    // Called with one: traced with the panel's own words, buttons and meters as they were.
    mPanel->SetBriskAmpToRatio(eBriskAmpRatio(7));
    EXPECT_TRUE(Log().HasError("Unahndled Ratio: 7"));
    EXPECT_TRUE(RatioButtonsShown());
    EXPECT_TRUE(OnlyVisible(mPanel->GainReductionMeter()));
    mPanel->SetBriskAmpVUMode(3);
    EXPECT_TRUE(Log().HasError("Unahndled State: 3"));
    EXPECT_TRUE(OnlyVisible(mPanel->GainReductionMeter()));
    EXPECT_EQ(mPanel->GetVUMode(), BRISK_AMP_VU_GAIN_REDUCTION);
}

TEST_F(BriskAmpPanelTest, ALitKnobLabelStaysLitAcrossAB)
{
    cCompImages* images = cCompImages::Instance();
    cImageWidget* label = Picture("BriskAmpInputLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(Shows(label, images->GetBriskAmpInputOffSilver()));
    mPanel->InputRotary()->PublicRequestConnection();
    Settle();
    ASSERT_TRUE(mPanel->InputRotary()->IsControlConnected());
    EXPECT_TRUE(Shows(label, images->GetBriskAmpInputOnSilver()));
    RackSetsByte(cBriskAmpPanel::kABParameter, 1);
    EXPECT_TRUE(Shows(label, images->GetBriskAmpInputOnOld()));
    EXPECT_TRUE(Shows(Picture("BriskAmpAttackLabel"), images->GetBriskAmpAttackOffOld()));

    // A model switch takes the external control away, and the label goes out.
    mPanel->ReleaseExternalControls();
    Settle();
    EXPECT_FALSE(mPanel->InputRotary()->IsControlConnected());
    EXPECT_TRUE(Shows(label, images->GetBriskAmpInputOffOld()));
}

#ifdef PICTURES_DIR
TEST_F(BriskAmpPanelTest, Pictures)
{
    Press("BriskAmpRatio12PressArea");
    mPanel->AttackRotary()->PublicRequestConnection();
    Settle();
    SavePicture(mForm, "BriskAmpPanelSilverRatio12");
    Press("BriskAmpRatioAllPressArea");
    RackSetsByte(cBriskAmpPanel::kABParameter, 1);
    mPanel->VUModeGroup()->RadioButtonInteraction(Button("BriskAmpOutSwitch"));
    Settle();
    SavePicture(mForm, "BriskAmpPanelOldAll");
    mPanel->AttackRotary()->PublicRequestDisconnection();
    Settle();
}
#endif

} // namespace
