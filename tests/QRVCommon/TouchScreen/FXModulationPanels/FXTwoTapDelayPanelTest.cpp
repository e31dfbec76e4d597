#include "KVNet/Core/NetObject.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "tests/QRVCommon/TouchScreen/FXModulationPanels/FXPanelTestFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

using cTwoTapDelayPanelTest = cFXPanelTest;
using eSide = cTwoTapDelayControlUnit::eSide;

constexpr UWORD kLeftSlot = 5;
constexpr UWORD kRightSlot = 7;
// A value no tap of these cases gives: the cases put it on the rack to see whether a tap posted.
constexpr UWORD kUntouched = 31584;

// The time a code stands for, in microseconds, worked out here rather than by the conversions the
// panel uses.
double Microseconds(UWORD code)
{
    return std::pow(10.0, (double(code) - 1.0) * 11.0 / 65536.0);
}

// The code whose time span holds the interval: its time at or below, the next code's above.
void ExpectCodeOfInterval(UWORD code, double milliseconds)
{
    EXPECT_LE(Microseconds(code), milliseconds * 1000.0 * (1 + 1e-12)) << code;
    EXPECT_GT(Microseconds(UWORD(code + 1)), milliseconds * 1000.0) << code;
}

UWORD LinkOn(ULONG program)
{
    return cFXProgramDefine::GetParameterType(program, 6).mMax;
}

// Writes over the stack below the caller, where a panel's construction kept its locals.
__attribute__((noinline)) void ScribbleOverTheStack()
{
    volatile SWORD scratch[32768];
    for (int i = 0; i < 32768; ++i)
        scratch[i] = 32767;
}

// Whether a one-step LED is lit at a level, as the meter driver hands it over.
bool IsLit(cMeterWidget* led, SWORD level)
{
    led->NewMeterValueLog(level, level);
    return led->BasicMeter()->LevelInPixels() > 0;
}

TEST_F(cTwoTapDelayPanelTest, TapsPostTheirIntervalInRangeAndNothingElse)
{
    auto* panel = Make<cDigitalDelaySubTsControlUnit>(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(IFX_PROG_TWO_TAP_DELAY_SUB_TS, kLeftSlot);
    const struct
    {
        long mStep;
        UWORD mPosted;  // 0: nothing posted
    } cases[] = {
        {0, 0},         // the first press only starts the measurement
        {500, 33954},
        {2, 0},         // below 5 ms
        {300, 32632},   // measured from the press before, which posted nothing
        {1400, 36543},  // above the maximum by less than 1.3 % of its code: the maximum
        {3000, 0},
        {0, 0},         // two presses at once
        {-100, 0},      // a clock set back
        {500, 33954},
        {70000, 0},
    };
    long time = 1700000000000L;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mStep);
        SetSlot(kLeftSlot, kUntouched);
        time += c.mStep;
        panel->LeftTapPressed(time);
        const UWORD value = Slot(kLeftSlot);
        if (c.mPosted == 0) {
            EXPECT_EQ(value, kUntouched);
            continue;
        }
        EXPECT_EQ(value, c.mPosted);
        if (c.mPosted < type.mMax)
            ExpectCodeOfInterval(value, double(c.mStep));
        else
            EXPECT_LT(Microseconds(type.mMax), c.mStep * 1000.0);
    }
    EXPECT_EQ(type.mMax, 36543);
}

TEST_F(cTwoTapDelayPanelTest, EachSideTimesItsOwnPressesAndAResetKeepsTheMeasurement)
{
    auto* panel = Make<cStereoDelayControlUnit>(IFX_PROG_STEREO_DELAY);
    SetSlot(kLeftSlot, kUntouched);
    SetSlot(kRightSlot, kUntouched);
    panel->RightTapPressed(10000);
    panel->LeftTapPressed(10100);
    panel->ResetControlUnit();
    panel->RightTapPressed(10500);
    EXPECT_EQ(Slot(kRightSlot), 33954);
    EXPECT_EQ(Slot(kLeftSlot), kUntouched);
    // The stereo delay reaches 2699 ms: 3 s snaps to it.
    panel->LeftTapPressed(13100);
    EXPECT_EQ(Slot(kLeftSlot), 38317);
    ExpectCodeOfInterval(38317, 2699.1);

    // A new panel (after the unit's type changed and back) starts with no press.
    delete mPanel;
    panel = Make<cStereoDelayControlUnit>(IFX_PROG_STEREO_DELAY);
    SetSlot(kRightSlot, kUntouched);
    panel->RightTapPressed(11000);
    EXPECT_EQ(Slot(kRightSlot), kUntouched);
}

TEST_F(cTwoTapDelayPanelTest, FineRotaryMovesTheTimeByMillisecondsWithinTheRange)
{
    auto* panel = Make<cDigitalDelaySubTsControlUnit>(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(IFX_PROG_TWO_TAP_DELAY_SUB_TS, kLeftSlot);
    const struct
    {
        eSide mSide;
        UWORD mFrom;
        short mDelta;
        UWORD mPosted;
    } cases[] = {
        {eSide::kLeft, 31584, 3, 31622},
        {eSide::kRight, 31584, -3, 31544},
        {eSide::kLeft, 22038, -10, 22038},   // held at the minimum
        {eSide::kLeft, 36500, 500, 36543},   // held at the maximum
        {eSide::kRight, 22100, -30000, 22038},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mDelta);
        const UWORD slot = c.mSide == eSide::kLeft ? kLeftSlot : kRightSlot;
        SetSlot(slot, c.mFrom);
        panel->DeltaChanged(panel->GetFineRotary(c.mSide), c.mDelta);
        const UWORD value = Slot(slot);
        EXPECT_EQ(value, c.mPosted);
        if (value > type.mMin && value < type.mMax)
            ExpectCodeOfInterval(value, Microseconds(c.mFrom) / 1000.0 + c.mDelta);
    }
    // No turn, or a turn from a rotary not the panel's, posts nothing.
    SetSlot(kLeftSlot, kUntouched);
    panel->DeltaChanged(panel->GetFineRotary(eSide::kLeft), 0);
    panel->DeltaChanged(nullptr, 5);
    EXPECT_EQ(Slot(kLeftSlot), kUntouched);
}

TEST_F(cTwoTapDelayPanelTest, LinkGreysOutAndReleasesTheRightTap)
{
    auto* panel = MakeConnectable<cDigitalDelaySubTsControlUnit>(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    cValueWidget* right = panel->GetTapDisplay(eSide::kRight);
    cInfiniteRotaryWidget* fine = panel->GetFineRotary(eSide::kRight);
    QSignalSpy rightAsks(right, &cUserControl::ConnectionRequested);
    QSignalSpy fineAsks(fine, &cInfiniteRotaryWidget::ConnectionRequested);
    QSignalSpy leftAsks(panel->GetTapDisplay(eSide::kLeft), &cUserControl::ConnectionRequested);

    SetSlot(6, LinkOn(IFX_PROG_TWO_TAP_DELAY_SUB_TS));
    EXPECT_EQ(panel->GetLinkSwitch()->GetCurrentState(), 1);
    EXPECT_FALSE(right->isEnabled());
    EXPECT_FALSE(fine->isEnabled());
    EXPECT_FALSE(panel->GetTapLED(eSide::kRight)->isEnabled());
    EXPECT_TRUE(panel->GetTapDisplay(eSide::kLeft)->isEnabled());
    right->PublicRequestConnection();
    fine->PublicRequestConnection();
    panel->GetTapDisplay(eSide::kLeft)->PublicRequestConnection();
    EXPECT_EQ(rightAsks.count() + fineAsks.count(), 0);
    EXPECT_EQ(leftAsks.count(), 1);

    SetSlot(6, cFXProgramDefine::GetParameterType(IFX_PROG_TWO_TAP_DELAY_SUB_TS, 6).mMin);
    EXPECT_TRUE(right->isEnabled());
    EXPECT_TRUE(fine->isEnabled());
    EXPECT_TRUE(panel->GetTapLED(eSide::kRight)->isEnabled());
    right->PublicRequestConnection();
    fine->PublicRequestConnection();
    EXPECT_EQ(rightAsks.count(), 1);
    EXPECT_EQ(fineAsks.count(), 1);
}

TEST_F(cTwoTapDelayPanelTest, BothPanelsUsePlainNamesAndTheirOwnPlaces)
{
    const struct
    {
        bool mStereo;
        const char* mPicture;
        const char* mTapDriver;
        const char* mMeter;
        QRect mLeftTap;
        QRect mLibrary;
        const sFont* mTapValueFont;
    } cases[] = {
        {false, "cDigitalDelaySubTsControlUnit", "FXForm 2Tap Digital Delay 1 ParamControl 6",
         "FXForm 2Tap Digital Delay 1 Left Tap Meter", QRect(274, 45, 82, 133), QRect(47, 145, 205, 33),
         &cFontManager::Instance()->mArial16},
        {true, "cStereoDelayControlUnit", "FXForm Stereo Delay 1 ParamControl 6", "FXForm Stereo Delay 1 Left Tap Meter",
         QRect(259, 45, 112, 133), QRect(46, 175, 205, 33), &cFontManager::Instance()->mArial15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mPicture);
        delete mPanel;
        cTwoTapDelayControlUnit* panel = c.mStereo ? static_cast<cTwoTapDelayControlUnit*>(
                                                         Make<cStereoDelayControlUnit>(IFX_PROG_STEREO_DELAY))
                                                   : Make<cDigitalDelaySubTsControlUnit>(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
        EXPECT_EQ(QString::fromLatin1(panel->GetTapDriver(eSide::kLeft)->GetAudioObject()->GetName()),
                  QString::fromLatin1(c.mTapDriver));
        EXPECT_EQ(panel->GetTapLED(eSide::kLeft)->findChild<cMeterWidgetDriverWrapper*>()->GetObjectName(),
                  QString::fromLatin1(c.mMeter));
        EXPECT_EQ(panel->GetTapDisplay(eSide::kLeft)->geometry(), c.mLeftTap);
        // The tap time in its 16- or 15-point font, the units in 13 point on both panels.
        EXPECT_EQ(panel->GetTapDisplay(eSide::kLeft)->ValueTextFontStyle().mFont, c.mTapValueFont);
        EXPECT_EQ(panel->GetTapDisplay(eSide::kLeft)->UnitsTextFontStyle().mFont, &cFontManager::Instance()->mArial13);
        EXPECT_EQ(panel->GetLibraryScroller()->geometry(), c.mLibrary);
        // The stereo delay hides its scatter switch, yet the switch follows its parameter.
        EXPECT_EQ(panel->GetScatterSwitch()->isVisible(), !c.mStereo);
        const ULONG program = c.mStereo ? IFX_PROG_STEREO_DELAY : IFX_PROG_TWO_TAP_DELAY_SUB_TS;
        SetSlot(4, cFXProgramDefine::GetParameterType(program, 4).mMax);
        EXPECT_EQ(panel->GetScatterSwitch()->GetCurrentState(), 1);
        SetSlot(kLeftSlot, 33954);
        // The source name runs across the tops of the tap faces and lies below them; the faces
        // leave its strip clear, and a touch there still taps the face.
        QWidget* name = panel->GetNameDisplay();
        cValueWidget* left = panel->GetTapDisplay(eSide::kLeft);
        const QPoint onBoth(left->geometry().right() - 10, name->geometry().center().y());
        QWidget* touched = panel->childAt(onBoth);
        EXPECT_TRUE(touched == left || left->isAncestorOf(touched));
        const QImage& face = cFXPanelBuilding::Images()->GetDigitalDelayTapImages()->mInactiveImage;
        const QPoint strip = left->mapFrom(panel, onBoth);
        const auto alphaAt = [&](int x, int y) {
            return qAlpha(face.pixel(x * face.width() / left->width(), y * face.height() / left->height()));
        };
        EXPECT_EQ(alphaAt(strip.x(), strip.y()), 0) << "the face under the name";
        EXPECT_EQ(alphaAt(strip.x(), left->height() / 2), 255) << "the face below the name";
        QSignalSpy presses(left, &cValueWidgetBase::MousePressTime);
        QTest::mouseClick(left, Qt::LeftButton, Qt::NoModifier, strip);
        EXPECT_EQ(presses.count(), 1);
        WritePicture(panel, QString::fromLatin1(c.mPicture));
    }
}

TEST_F(cTwoTapDelayPanelTest, TapLEDsLightFromTheirThresholdLongAfterThePanelIsBuilt)
{
    for (bool stereo : {false, true}) {
        SCOPED_TRACE(stereo ? "stereo delay" : "2tap digital delay");
        delete mPanel;
        cTwoTapDelayControlUnit* panel = stereo ? static_cast<cTwoTapDelayControlUnit*>(
                                                      Make<cStereoDelayControlUnit>(IFX_PROG_STEREO_DELAY))
                                                : Make<cDigitalDelaySubTsControlUnit>(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
        ScribbleOverTheStack();
        for (eSide side : {eSide::kLeft, eSide::kRight}) {
            cMeterWidget* led = panel->GetTapLED(side);
            EXPECT_TRUE(IsLit(led, -1536));
            EXPECT_TRUE(IsLit(led, 0));
            EXPECT_FALSE(IsLit(led, -1537));
            EXPECT_FALSE(IsLit(led, -12288));
        }
    }
}

} // namespace
