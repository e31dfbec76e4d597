#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpNetObject.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QWidget>

#include <vector>

#include <gtest/gtest.h>

namespace {

// The options as the Preamp tab's setup menu holds them, in a 400 x 400 panel, with a probe that
// hears what the form's object sends.
class GlobalPreAmpOptionsTest : public cOfflineFormSuiteTest
{
protected:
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
    EXPECT_EQ(mOptions->GetStart()->GetSelectedData(), 0);
    EXPECT_EQ(mOptions->GetEnd()->GetSelectedData(), 127) << "the last pair is mono";
    mOptions->GetStart()->SetSelectedData(10);
    mOptions->GetEnd()->SetSelectedData(20);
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

} // namespace
