#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class cUserControlSwitchTest : public testing::Test
{
protected:
    void SetUp() override { cFXGUIFontManager::Init(1.0f); }
    void TearDown() override { cFXGUIFontManager::Cleanup(); }
};

const QPoint kInside(10, 10);
// More than 20 pixels beyond the 40 x 20 switch.
const QPoint kFarAway(100, 10);

void Click(cUserControlSwitch& button, Qt::MouseButton mouseButton, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), mouseButton, mouseButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), mouseButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

struct sGestureCase
{
    const char* mName;
    UBYTE mStates;
    bool mMomentary;
    bool mPressActivated;
    bool mRadio;
    bool mMouseSuspended;
    UBYTE mStart;
    QPoint mRelease;
    UBYTE mAfterPress;
    UBYTE mAfterRelease;
    int mStateChanges;
    int mReleased;
};

const sGestureCase kGestures[] = {
    {"toggle on press", 2, false, true, false, false, 0, kInside, 1, 1, 1, 1},
    {"toggle on press, released far away", 2, false, true, false, false, 1, kFarAway, 0, 0, 1, 0},
    {"toggle on release", 2, false, false, false, false, 0, kInside, 0, 1, 1, 1},
    {"release far away does not toggle", 2, false, false, false, false, 0, kFarAway, 0, 0, 0, 0},
    {"momentary", 2, true, true, false, false, 0, kInside, 1, 0, 2, 1},
    {"one-state momentary", 1, true, true, false, false, 0, kInside, 0, 0, 0, 1},
    {"radio stays on", 2, false, true, true, false, 1, kInside, 1, 1, 0, 1},
    {"radio turns on", 2, false, true, true, false, 0, kInside, 1, 1, 1, 1},
    {"three states wrap", 3, false, true, false, false, 2, kInside, 0, 0, 1, 1},
    {"mouse control forced despite suspension", 2, false, true, false, true, 0, kInside, 1, 1, 1, 1},
};

TEST_F(cUserControlSwitchTest, PressAndReleaseFollowTheSwitchKind)
{
    for (const sGestureCase& entry : kGestures) {
        SCOPED_TRACE(entry.mName);
        cUserControlSwitch button(entry.mStates, {});
        button.resize(40, 20);
        button.SetMomentary(entry.mMomentary);
        button.SetPressActivated(entry.mPressActivated);
        button.SetRadioSwitch(entry.mRadio);
        button.SetMouseControlSuspended(entry.mMouseSuspended);
        button.SetState(entry.mStart);
        QSignalSpy changes(&button, &cUserControlSwitch::StateChangedSignal);
        QSignalSpy pressed(&button, &cUserControlSwitch::Pressed);
        QSignalSpy released(&button, &cUserControlSwitch::Released);

        button.BeginGesture(kInside);
        EXPECT_EQ(button.GetCurrentState(), entry.mAfterPress);
        EXPECT_TRUE(button.IsPressed());
        EXPECT_EQ(button.DisplayState(), cSwitchImages::DISPLAY_STATE_DOWN);
        button.EndGesture(entry.mRelease);
        EXPECT_EQ(button.GetCurrentState(), entry.mAfterRelease);
        EXPECT_FALSE(button.IsPressed());
        EXPECT_EQ(changes.count(), entry.mStateChanges);
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_EQ(released.count(), entry.mReleased);
    }
}

TEST_F(cUserControlSwitchTest, MouseControlOnlyWhenForcedOrNotSuspended)
{
    cUserControlSwitch button(UBYTE(2), {});
    button.resize(40, 20);
    button.SetMouseControlForced(false);
    button.SetMouseControlSuspended(true);
    QSignalSpy pressed(&button, &cUserControlSwitch::Pressed);
    QSignalSpy released(&button, &cUserControlSwitch::Released);
    Click(button, Qt::LeftButton, kInside);
    EXPECT_EQ(button.GetCurrentState(), 0);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);

    button.SetMouseControlSuspended(false);
    Click(button, Qt::RightButton, kInside);
    EXPECT_EQ(button.GetCurrentState(), 0);
    EXPECT_EQ(pressed.count(), 1);
    for (UBYTE expected : {1, 0, 1}) {
        Click(button, Qt::LeftButton, kInside);
        EXPECT_EQ(button.GetCurrentState(), expected);
    }
}

TEST_F(cUserControlSwitchTest, ADisabledSwitchIgnoresGesturesAndShowsItsDisabledStyle)
{
    const cFXGUIFontManager* fonts = cFXGUIFontManager::Instance();
    cUserControlSwitch button(UBYTE(2), {});
    button.resize(40, 20);
    button.SetFonts(fonts->mReverbSwitchOffStyle, fonts->mReverbSwitchOnStyle, fonts->mMultiBandSwitchStyle);
    button.SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    button.setEnabled(false);
    QSignalSpy pressed(&button, &cUserControlSwitch::Pressed);
    QSignalSpy released(&button, &cUserControlSwitch::Released);
    Click(button, Qt::LeftButton, kInside);
    EXPECT_EQ(button.GetCurrentState(), 0);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(button.DisplayState(), cSwitchImages::DISPLAY_STATE_DISABLED);
    EXPECT_EQ(button.Label()->FontStyle(), fonts->mMultiBandSwitchStyle);

    button.setEnabled(true);
    EXPECT_EQ(button.Label()->FontStyle(), fonts->mReverbSwitchOffStyle);
}

TEST_F(cUserControlSwitchTest, TheLabelFollowsTheStateInItsStyles)
{
    const cFXGUIFontManager* fonts = cFXGUIFontManager::Instance();
    cUserControlSwitch button(UBYTE(3), {});
    button.resize(60, 30);
    button.show();
    button.SetFonts(fonts->mReverbSwitchOffStyle, fonts->mReverbSwitchOnStyle);
    button.SetLabelText(QStringLiteral("Bypass"), QStringLiteral("Active"));
    ASSERT_NE(button.Label(), nullptr);
    EXPECT_EQ(button.Label()->geometry(), QRect(2, 1, 56, 28));
    EXPECT_EQ(button.Label()->GetText(), QStringLiteral("Bypass"));
    EXPECT_EQ(button.Label()->FontStyle().mColour->rgb(), qRgb(190, 190, 190));
    button.SetState(2);
    EXPECT_EQ(button.Label()->GetText(), QStringLiteral("Active"));
    EXPECT_EQ(button.Label()->FontStyle().mColour->rgb(), qRgb(230, 230, 230));
    button.resize(80, 40);
    EXPECT_EQ(button.Label()->geometry(), QRect(2, 1, 76, 38));
}

TEST_F(cUserControlSwitchTest, ALabelTextBeforeItsFontsTakesDefaultStyles)
{
    cRecordingEventLogger log;
    cUserControlSwitch button(UBYTE(2), {});
    button.SetLabelText(QStringLiteral("Listen"));
    EXPECT_TRUE(log.HasError("Call to SetLabelText() for unconstructed label!"));
    ASSERT_NE(button.Label(), nullptr);
    EXPECT_EQ(button.Label()->GetText(), QStringLiteral("Listen"));
    EXPECT_NE(button.Label()->FontStyle().mFont, nullptr);
}

TEST_F(cUserControlSwitchTest, AStateBeyondTheLastIsTracedAndChangesNothing)
{
    cRecordingEventLogger log;
    cUserControlSwitch button(UBYTE(2), {});
    button.SetState(1);
    QSignalSpy changes(&button, &cUserControlSwitch::StateChangedSignal);
    button.SetState(2);
    EXPECT_TRUE(log.HasError("SwitchValue out of range (2)"));
    EXPECT_EQ(button.GetCurrentState(), 1);
    EXPECT_EQ(button.CurrentPosition(), 1.0f);
    EXPECT_EQ(changes.count(), 0);
    button.AdvanceState();
    EXPECT_EQ(button.GetCurrentState(), 0);
}

TEST_F(cUserControlSwitchTest, PositionsMapToTheHighestStateNotAboveThem)
{
    const cStateMapable twoStates(2);
    const struct
    {
        float mPosition;
        UBYTE mState;
    } cases[] = {{-0.1f, 0}, {0.0f, 0}, {0.5f, 0}, {0.99f, 0}, {1.0f, 1}, {1.5f, 1}};
    for (const auto& entry : cases)
        EXPECT_EQ(twoStates.GetCurrentIndex(entry.mPosition), entry.mState) << entry.mPosition;

    cStateMapable fiveStates(5);
    EXPECT_EQ(fiveStates.GetStatePosition(2), 0.5f);
    EXPECT_EQ(fiveStates.GetCurrentIndex(0.74f), 2);
    const float custom[] = {0.0f, 0.1f, 0.2f, 0.8f, 0.9f};
    fiveStates.SetStateMap(custom);
    EXPECT_EQ(fiveStates.GetCurrentIndex(0.74f), 2);
    EXPECT_EQ(fiveStates.GetCurrentIndex(0.85f), 3);

    EXPECT_EQ(cStateMapable(1).GetCurrentIndex(0.7f), 0);
}

TEST_F(cUserControlSwitchTest, LinearOffsetTablesPutStateKOnStepK)
{
    cRecordingEventLogger log;
    cStateMapable table(21);
    table.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR_OFFSET, 32768, 33088, 26);
    for (UBYTE k = 0; k <= 20; ++k)
        EXPECT_FLOAT_EQ(table.GetStatePosition(k), k / 20.0f) << int(k);
    EXPECT_EQ(log.ErrorCount(), 0);

    // Fewer states than steps cover only the lowest values; more run past the top.
    cStateMapable few(3);
    few.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR_OFFSET, 32768 - 32, 32768 + 32, 7);
    EXPECT_FLOAT_EQ(few.GetStatePosition(2), 0.5f);
    cStateMapable many(4);
    many.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR_OFFSET, 32768, 32800, 7);
    EXPECT_FLOAT_EQ(many.GetStatePosition(3), 1.5f);

    sIFXDSPParameterType gain;
    gain.mParamType = 124;
    gain.mFormat = eIFXDSPParamFormat(9);
    gain.mMin = 32768;
    gain.mMax = 32800;
    table.SetStateMapForLinearOffsetParam(gain);
    EXPECT_TRUE(log.HasError("SetStateMapForParam cannot handle eIFXDSPParamFormat: 9  for eIFXDSPParamType: 124"));
    EXPECT_FLOAT_EQ(table.GetStatePosition(1), 0.5f);

    const sPelmoParameterType selector{ePelmoParamType(3), "Selector", 32768, 32816, IFX_FORMAT_LINEAR_OFFSET};
    const int errors = log.ErrorCount();
    table.SetStateMapForLinearOffsetParam(selector);
    EXPECT_EQ(log.ErrorCount(), errors);
    EXPECT_FLOAT_EQ(table.GetStatePosition(3), 1.0f);

    // No whole step in the range leaves every state on the minimum.
    table.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR_OFFSET, 32768, 32770, 7);
    EXPECT_EQ(table.GetStatePosition(20), 0.0f);
}

TEST_F(cUserControlSwitchTest, ADriverPositionChangesTheStateOnlyAcrossAnEntry)
{
    cUserControlSwitch button(UBYTE(21), {});
    button.SetStateMapForLinearOffsetParam(IFX_FORMAT_LINEAR_OFFSET, 32768, 33088, 26);
    std::vector<int> changes;
    QObject::connect(&button, &cUserControlSwitch::StateChangedSignal, [&changes](UBYTE state) { changes.push_back(state); });
    button.UpdateToPos(0.5f);
    EXPECT_EQ(button.GetCurrentState(), 10);
    button.UpdateToPos(0.52f);
    EXPECT_EQ(button.CurrentPosition(), 0.52f);
    EXPECT_EQ(changes, std::vector<int>{10});
    button.SetState(20);
    EXPECT_FLOAT_EQ(button.CurrentPosition(), 1.0f);
}

TEST_F(cUserControlSwitchTest, ADriverOnAnotherThreadIsShownOnTheGuiThread)
{
    const cFXGUIFontManager* fonts = cFXGUIFontManager::Instance();
    cUserControlSwitch button(UBYTE(2), {});
    button.SetFonts(fonts->mReverbSwitchOffStyle, fonts->mReverbSwitchOnStyle);
    button.SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    std::vector<bool> onGuiThread;
    QObject::connect(&button, &cUserControlSwitch::StateChangedSignal,
                     [&onGuiThread](UBYTE) { onGuiThread.push_back(QThread::currentThread() == qApp->thread()); });
    std::thread driver([&button] { button.UpdateToPos(1.0f); });
    driver.join();
    EXPECT_EQ(button.GetCurrentState(), 1);
    EXPECT_TRUE(onGuiThread.empty()) << "queued to the GUI thread";
    QApplication::processEvents();
    EXPECT_EQ(onGuiThread, std::vector<bool>{true});
    EXPECT_EQ(button.Label()->GetText(), QStringLiteral("On"));
}

TEST_F(cUserControlSwitchTest, AnInvertedSwitchDrawsTheNextStatesImage)
{
    cSwitchImages images(2);
    const QColor colours[] = {Qt::red, Qt::green};
    for (UBYTE state = 0; state < 2; ++state) {
        for (auto display : {cSwitchImages::DISPLAY_STATE_UP, cSwitchImages::DISPLAY_STATE_DOWN,
                             cSwitchImages::DISPLAY_STATE_DISABLED}) {
            QPixmap pixmap(40, 20);
            pixmap.fill(colours[state]);
            images.SetPixmap(state, display, pixmap);
        }
    }
    cUserControlSwitch button(&images, {});
    EXPECT_EQ(button.GetNumberOfStates(), 2);
    button.resize(40, 20);
    EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor(Qt::red));
    button.SetFonts(cFXGUIFontManager::Instance()->mReverbSwitchOffStyle,
                    cFXGUIFontManager::Instance()->mReverbSwitchOnStyle);
    button.SetLabelText(QStringLiteral(""), QStringLiteral(""));
    button.SetInverted(true);
    EXPECT_EQ(button.ShownState(), 1);
    EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor(Qt::green));
    EXPECT_EQ(button.GetCurrentState(), 0);
    EXPECT_EQ(button.Label()->FontStyle(), cFXGUIFontManager::Instance()->mReverbSwitchOffStyle);
}

TEST_F(cUserControlSwitchTest, TwoOffsetsAreHorizontalThenVertical)
{
    cUserControlSwitch button(UBYTE(2), {});
    button.SetOffsets(3, 5);
    EXPECT_EQ(button.TopOffset(), 5);
    EXPECT_EQ(button.RightOffset(), 3);
    EXPECT_EQ(button.BottomOffset(), 5);
    EXPECT_EQ(button.LeftOffset(), 3);
}

} // namespace
