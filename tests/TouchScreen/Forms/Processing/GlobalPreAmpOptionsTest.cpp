#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpNetObject.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QFontMetrics>
#include <QWidget>

#include <vector>

#include <gtest/gtest.h>

namespace {

// The options as the Preamp tab's setup menu holds them, in a 400 x 400 panel, with a probe that
// hears what the form's object sends.
class GlobalPreAmpOptionsTest : public cOfflineFormSuiteTest
{
protected:
    // The lists the program builds at start-up: the inputs' entries among them.
    GlobalPreAmpOptionsTest() { cProjectUIUtility::Init(); }
    ~GlobalPreAmpOptionsTest() override
    {
        delete mOptions;
        cMessagesPollLocker lock;
        delete mProbe;
    }
    void SetUp() override
    {
        mPanel = new QWidget(mForm);
        mPanel->setFixedSize(400, 400);
        mOptions = new cGlobalPreAmpOptions(cControlData(mRecord), mPanel);
        mForm->AddChildForm(mOptions);
        mPanel->show();
        mOptions->show();
        {
            cMessagesPollLocker lock;
            mProbe = new cRecordingNetObject("Global PreAmp Probe", 3);
            for (UWORD parameter : {cGlobablPreAmpNetObject::kDisableAllParameter,
                                    cGlobablPreAmpNetObject::kEnableAllParameter,
                                    cGlobablPreAmpNetObject::kGainTrackingParameter})
                CreateAssignmentsUtility(cGlobablPreAmpNetObject::kObjectName, parameter, mProbe->GetName(),
                                         parameter, false, 0, 0);
        }
        Settle();
    }
    std::vector<cKVNetMessage> Heard(UWORD parameter)
    {
        cMessagesPollLocker lock;
        return mProbe->ReceivedWithMethod(parameter);
    }

    QWidget* mPanel = nullptr;
    cGlobalPreAmpOptions* mOptions = nullptr;
    cRecordingNetObject* mProbe = nullptr;
};

TEST_F(GlobalPreAmpOptionsTest, GainTrackingOnARangeIsSentOnlyAfterYes)
{
    EXPECT_EQ(mOptions->objectName(), QStringLiteral("GlobalPreAmpOptions"));
    EXPECT_EQ(mOptions->size(), QSize(400, 400));
    EXPECT_EQ(mOptions->GetStartInput(), 0);
    EXPECT_EQ(mOptions->GetEndInput(), 127) << "the last pair is mono";
    // The heading stands where the screen puts it, on one line of its width.
    const auto* heading = mOptions->findChild<cTextDisplay*>(QStringLiteral("GainTrackingLabel"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->geometry(), QRect(140, 2, 100, 30));
    ASSERT_NE(heading->FontStyle().mFont, nullptr);
    EXPECT_LE(QFontMetrics(heading->FontStyle().mFont->mFont).horizontalAdvance(heading->GetText()),
              heading->width() - 2 * heading->Margin());
    mOptions->GetStart()->PostContinuousControllerValue(mOptions->GetStart()->GetValue(10));
    mOptions->GetEnd()->PostContinuousControllerValue(mOptions->GetEnd()->GetValue(20));
    Settle();

    Touch(mOptions->GetOnButton());
    Settle();
    cPopupMessage* question = mOptions->GetOnPopup();
    EXPECT_TRUE(question->IsDisplaying());
    EXPECT_EQ(question->Text(), QStringLiteral("Set Gain Tracking On for chosen Input channels.\nContinue?"));
    SavePicture(question, "preamp-options-gain-tracking-question");
    SavePicture(&mDialog, "preamp-options");
    question->ReportNegativeAction();
    Settle();
    EXPECT_TRUE(Heard(cGlobablPreAmpNetObject::kGainTrackingParameter).empty()) << "No sends nothing";

    Touch(mOptions->GetOnButton());
    Settle();
    question->ReportPositiveAction();
    Settle();
    const std::vector<cKVNetMessage> heard = Heard(cGlobablPreAmpNetObject::kGainTrackingParameter);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].GetLength(), 4);
    const std::vector<UBYTE> bytes = {heard[0].GetDataBufferUBYTE(0), heard[0].GetDataBufferUBYTE(1),
                                      heard[0].GetDataBufferUBYTE(2), heard[0].GetDataBufferUBYTE(3)};
    EXPECT_EQ(bytes, (std::vector<UBYTE>{1, 10, 20, 1}));

    Touch(mOptions->GetOffButton());
    Settle();
    mOptions->GetOffPopup()->ReportPositiveAction();
    Settle();
    const std::vector<cKVNetMessage> off = Heard(cGlobablPreAmpNetObject::kGainTrackingParameter);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[1].GetDataBufferUBYTE(3), 0);
}

// Yes to either "Preamp on Surface" command goes out once, on the next tick, with 1.
TEST_F(GlobalPreAmpOptionsTest, PreampOnSurfaceForAllGoesOutOnTheNextTick)
{
    const struct
    {
        cSwitchWidget* mButton;
        cPopupMessage* mQuestion;
        UWORD mParameter;
        const char* mPicture;
    } commands[] = {
        {mOptions->GetEnableButton(), mOptions->GetEnablePopup(), cGlobablPreAmpNetObject::kEnableAllParameter,
         "preamp-options-enable-question"},
        {mOptions->GetDisableButton(), mOptions->GetDisablePopup(), cGlobablPreAmpNetObject::kDisableAllParameter,
         nullptr},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.mParameter);
        Touch(c.mButton);
        Settle();
        ASSERT_TRUE(c.mQuestion->IsDisplaying());
        if (c.mPicture != nullptr)
            SavePicture(c.mQuestion, c.mPicture);
        c.mQuestion->ReportNegativeAction();
        Settle();
        EXPECT_TRUE(Heard(c.mParameter).empty());
        Touch(c.mButton);
        Settle();
        c.mQuestion->ReportPositiveAction();
        Settle();
        const std::vector<cKVNetMessage> heard = Heard(c.mParameter);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].GetLength(), 1);
        EXPECT_EQ(heard[0].GetDataBufferUBYTE(0), 1);
    }
    // The rack put every input's preamp back on the surface, then took it off.
    const std::vector<UBYTE> option = RackParameter("PreAmp Option Manager", 0x1000 + 5);
    ASSERT_FALSE(option.empty());
    EXPECT_EQ(option[0], 1);
    // Put back for the other suites' cases.
    mOptions->GetNetObject()->RequestEnableAll();
    Settle();
}

// On the rotary, each end drags the other so that the range never runs backwards; an end set by
// the program moves only itself.
TEST_F(GlobalPreAmpOptionsTest, TheEndTurnedOnTheRotaryDragsTheOther)
{
    cControlData::cControlDataInternal* rotaryRecord = new cControlData::cControlDataInternal(
        new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
        QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED, nullptr);
    // One form of the screen at a time: its objects' names are the screen's.
    delete mOptions;
    mOptions = nullptr;
    {
        auto* options = new cGlobalPreAmpOptions(cControlData(rotaryRecord), mPanel);
        options->GetStart()->PostContinuousControllerValue(options->GetStart()->GetValue(10));
        options->GetEnd()->PostContinuousControllerValue(options->GetEnd()->GetValue(20));
        Settle();
        options->GetStart()->PostContinuousControllerValue(options->GetStart()->GetValue(30));
        Settle();
        EXPECT_EQ(options->GetEndInput(), 20) << "set by the program: the end stays";

        options->GetStartValue()->PublicRequestConnection();
        Settle();
        ASSERT_TRUE(options->GetStartValue()->IsControlConnected());
        // A turn of the rotary, as its driver hands it on.
        options->GetStart()->PostContinuousControllerValue(options->GetStart()->GetValue(40));
        Settle();
        EXPECT_EQ(options->GetEndInput(), 40) << "the start dragged the end";

        options->GetEndValue()->PublicRequestConnection();
        Settle();
        ASSERT_TRUE(options->GetEndValue()->IsControlConnected());
        options->GetEnd()->PostContinuousControllerValue(options->GetEnd()->GetValue(5));
        Settle();
        EXPECT_EQ(options->GetStartInput(), 5) << "the end dragged the start";
        delete options;
    }
    cControlData(rotaryRecord).DestroyControlData();
}

// Two requests before one tick send once.
TEST_F(GlobalPreAmpOptionsTest, ARepeatedRequestSendsOnce)
{
    cGlobablPreAmpNetObject* object = mOptions->GetNetObject();
    {
        cMessagesPollLocker lock;
        object->RequestEnableAll();
        object->RequestEnableAll();
        EXPECT_TRUE(object->IsEnableAllRequested());
    }
    Settle();
    EXPECT_FALSE(object->IsEnableAllRequested());
    EXPECT_EQ(Heard(cGlobablPreAmpNetObject::kEnableAllParameter).size(), 1u);
}

// The end starts on the last input that is a channel of its own: the left leg of a stereo last
// pair.
TEST_F(GlobalPreAmpOptionsTest, TheEndStartsOnTheLastPairsFirstInputWhenItIsStereo)
{
    const auto rack = [] { return cDiscovery::Instance()->GetStageBoxDiscoveryObject(); };
    ASSERT_NE(rack(), nullptr);
    const sInputConfigurationSettings before = rack()->GetInputConfiguration();
    const auto configure = [&](const sInputConfigurationSettings& inputs) {
        {
            cMessagesPollLocker lock;
            rack()->SendInputConfigurationSetMessage(&inputs, false);
        }
        Settle();
    };
    sInputConfigurationSettings stereo = before;
    stereo.mIsStereo[NUMBER_OF_INPUT_PAIRS - 1] = 1;
    configure(stereo);
    ASSERT_NE(rack()->GetInputConfiguration().mIsStereo[NUMBER_OF_INPUT_PAIRS - 1], 0) << "the rack took the pair";
    // The range is chosen when the options are built.
    const auto rebuild = [this] {
        delete mOptions;
        // The old object's name is free once the registry has heard of its going.
        Settle();
        mOptions = new cGlobalPreAmpOptions(cControlData(mRecord), mPanel);
        return mOptions->GetEndInput();
    };
    EXPECT_EQ(rebuild(), 126);
    configure(before);
    EXPECT_EQ(rebuild(), 127);
}

} // namespace
