#include "TouchScreen/Forms/Setup/Utility/CalibrateForm.h"
#include "TouchScreen/Forms/Setup/Utility/FaderCalibrationClient.h"

#include "KVNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Setup/Utility/UtilityFormInWindow.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the client sent, as (request, point); the point is -1 for requests without one.
using tRequests = std::vector<std::pair<UWORD, int>>;

// The calibration form in a holder of the running window, driving the offline surface's
// calibration manager, which answers every point; a recorder hears every request the form's client
// sends beside the manager.
class CalibrateFormTest : public cUtilityFormInWindowTest
{
protected:
    CalibrateFormTest()
    {
        mForm = Show(new cCalibrateForm(Window(), nullptr), QSize(790, 614), "CalibrateTestHolder");
        mRecorder = std::make_unique<cRecordingNetObject>("Fader Calibration Test Recorder", 5);
        for (UWORD method = cFaderCalibrationClient::kEnter; method <= cFaderCalibrationClient::kCalibrate; ++method)
            AddListener(System().Rack().System(), *mForm->GetClient(), method, *mRecorder, method, false);
    }
    ~CalibrateFormTest() override
    {
        delete mHolder;
        mHolder = nullptr;
        mRecorder.reset();
        RebuildWindow();
    }

    tRequests Requests() const
    {
        tRequests requests;
        for (const cKVNetMessage& message : mRecorder->Received()) {
            // The link requests the recorder took part in are not the client's.
            if (message.mMethod < cFaderCalibrationClient::kEnter)
                continue;
            const std::vector<UBYTE> payload = PayloadOf(message);
            requests.emplace_back(message.mMethod, payload.empty() ? -1 : int(payload[0]));
        }
        return requests;
    }
    void PressNext()
    {
        Touch(mForm->GetFaderNextButton());
        Settle();
    }
    bool ReachesStep(int step)
    {
        return SettleUntil([&] { return mForm->GetStep() == step; });
    }

    cCalibrateForm* mForm = nullptr;
    std::unique_ptr<cRecordingNetObject> mRecorder;
};

constexpr UWORD kEnter = cFaderCalibrationClient::kEnter;
constexpr UWORD kCancel = cFaderCalibrationClient::kCancel;
constexpr UWORD kExit = cFaderCalibrationClient::kExit;
constexpr UWORD kCalibrate = cFaderCalibrationClient::kCalibrate;

// A whole run: enter, the five points each after the manager's answer to the one before, with
// each point's instruction and "Finish" at the last, then exit and no cancel. Next pressed twice
// sends the same point again without skipping one.
TEST_F(CalibrateFormTest, AFullRunCalibratesTheFivePointsInTurnAndExits)
{
    EXPECT_EQ(mForm->objectName(), "CalibrateForm");
    EXPECT_EQ(mForm->mHelpTag, "ScreenCalibration");
    EXPECT_NE(gRegistryRouter->FindObjectByName(mForm->GetClient()->GetName()), nullptr);
    EXPECT_EQ(mForm->GetTouchscreenLabel()->GetText(), "Calibration not available on this OS");
    EXPECT_FALSE(mForm->GetTouchscreenStartButton()->isVisibleTo(mForm));
    EXPECT_FALSE(mForm->GetFaderNextButton()->isVisibleTo(mForm));
    EXPECT_FALSE(mForm->GetFaderLabel()->isVisibleTo(mForm));
    SavePicture(&Window(), "CalibrateForm");
    PressNext();
    EXPECT_TRUE(Requests().empty()) << "Next sends nothing while no run goes on";

    Touch(mForm->GetFaderStartButton());
    Settle();
    EXPECT_EQ(mForm->GetStep(), 1);
    EXPECT_FALSE(mForm->GetFaderStartButton()->isVisibleTo(mForm));
    EXPECT_TRUE(mForm->GetFaderNextButton()->isVisibleTo(mForm));
    EXPECT_EQ(mForm->GetFaderLabel()->GetText(), "Move all faders to +10dB and press Next");
    SavePicture(&Window(), "CalibrateFormFirstPoint");

    // Twice before the answer: the same point twice, and the second answer moves nothing on.
    Touch(mForm->GetFaderNextButton());
    PressNext();
    ASSERT_TRUE(ReachesStep(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetStep(), 2);
    EXPECT_EQ(mForm->GetFaderLabel()->GetText(), "Move all faders to 0dB and press Next");
    const char* const instructions[] = {"Move all faders to GEQ line and press Next",
                                        "Move all faders to -30dB and press Next",
                                        "Move all faders to -Inf and press Finish to exit"};
    for (int step = 3; step <= 5; ++step) {
        PressNext();
        ASSERT_TRUE(ReachesStep(step)) << step;
        EXPECT_EQ(mForm->GetFaderLabel()->GetText(), instructions[step - 3]);
    }
    EXPECT_EQ(mForm->GetFaderNextButton()->GetLabelText(), "Finish");
    PressNext();
    ASSERT_TRUE(ReachesStep(0));
    Settle();
    const tRequests expected = {{kEnter, -1},    {kCalibrate, 0}, {kCalibrate, 0}, {kCalibrate, 1},
                                {kCalibrate, 2}, {kCalibrate, 3}, {kCalibrate, 4}, {kExit, -1}};
    EXPECT_EQ(Requests(), expected);
    EXPECT_TRUE(mForm->GetFaderStartButton()->isVisibleTo(mForm));
    EXPECT_FALSE(mForm->GetFaderNextButton()->isVisibleTo(mForm));
}

// Hiding or deleting the form half-way cancels and exits; reports of another point than the one asked for,
// or of no point at all, move nothing on.
TEST_F(CalibrateFormTest, LeavingHalfWayCancelsAndStrayReportsAreIgnored)
{
    Touch(mForm->GetFaderStartButton());
    Settle();
    PressNext();
    ASSERT_TRUE(ReachesStep(2));
    PressNext();
    ASSERT_TRUE(ReachesStep(3));

    for (std::initializer_list<UBYTE> report : {std::initializer_list<UBYTE>{4}, {9}, {2}, {0}}) {
        SendParameterBytes(System().Rack().System(), *mForm->GetClient(), cFaderCalibrationClient::kCalibrated,
                           report);
        QCoreApplication::processEvents();
        EXPECT_EQ(mForm->GetStep(), 3) << int(*report.begin());
    }
    EXPECT_EQ(mForm->GetFaderLabel()->GetText(), "Move all faders to GEQ line and press Next");

    mRecorder->ClearReceived();
    mForm->AboutToHideForm();
    Settle();
    EXPECT_EQ(Requests(), (tRequests{{kCancel, -1}, {kExit, -1}}));
    EXPECT_EQ(mForm->GetStep(), 0);
    EXPECT_TRUE(mForm->GetFaderStartButton()->isVisibleTo(mForm));
    EXPECT_EQ(mForm->GetTouchscreenLabel()->GetText(), "Calibration not available on this OS");

    // A form deleted during a run, without being hidden, ends the run too.
    Touch(mForm->GetFaderStartButton());
    Settle();
    mRecorder->ClearReceived();
    delete mHolder;
    mHolder = nullptr;
    Settle();
    EXPECT_EQ(Requests(), (tRequests{{kCancel, -1}, {kExit, -1}}));
}

} // namespace
