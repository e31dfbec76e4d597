#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QRVCommon/TouchScreen/FXModulationPanels/FXPanelTestFixture.h"

#include <QEvent>
#include <QSignalSpy>

#include <algorithm>
#include <vector>

namespace {

using cPitchPanelTest = cFXPanelTest;

const sIFXDSPParameterType& Type(ULONG program, UWORD slot)
{
    return cFXProgramDefine::GetParameterType(program, slot);
}

int StackIndex(const QWidget* panel, const QWidget* child)
{
    return panel->children().indexOf(const_cast<QWidget*>(child));
}

// Notes whether the other widget was still visible each time the watched one was shown, so a
// flicker of both sets at once shows.
class cShownBesides : public QObject
{
public:
    cShownBesides(QWidget* watched, const QWidget* other) : mOther(other) { watched->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            mOtherVisible.push_back(mOther->isVisible());
        return QObject::eventFilter(watched, event);
    }
    std::vector<bool> mOtherVisible;

private:
    const QWidget* mOther;
};

TEST_F(cPitchPanelTest, PitchDoublerShadeCoversTheModulationOfAChannelWithoutItButLetsPressesThrough)
{
    auto* panel = Make<cPitchDoublerControlUnit>(IFX_PROG_PITCH_DOUBLER);
    const auto& left = panel->GetChannel(cPitchDoublerControlUnit::kLeft);
    const auto& right = panel->GetChannel(cPitchDoublerControlUnit::kRight);
    SetSlot(10, Type(IFX_PROG_PITCH_DOUBLER, 10).mMax);
    SetSlot(11, Type(IFX_PROG_PITCH_DOUBLER, 11).mMax);
    EXPECT_FALSE(left.mShade->isVisible());
    SetSlot(10, Type(IFX_PROG_PITCH_DOUBLER, 10).mMin);
    EXPECT_TRUE(left.mShade->isVisible());
    EXPECT_FALSE(right.mShade->isVisible());

    // Over the LFO rotaries and the top of the level rotary, under the switch and its caption.
    EXPECT_TRUE(left.mShade->geometry().contains(left.mLFOSpeed->geometry()));
    EXPECT_TRUE(left.mShade->geometry().contains(left.mLFODepth->geometry()));
    EXPECT_TRUE(left.mShade->geometry().intersects(left.mLevel->geometry()));
    for (const QWidget* below : {static_cast<const QWidget*>(left.mLFOSpeed), static_cast<const QWidget*>(left.mLFODepth),
                                 static_cast<const QWidget*>(left.mLevel)})
        EXPECT_LT(StackIndex(panel, below), StackIndex(panel, left.mShade));
    EXPECT_GT(StackIndex(panel, left.mModulation), StackIndex(panel, left.mShade));
    EXPECT_EQ(panel->childAt(left.mModulation->geometry().center()), left.mModulation);
    // A press on a shaded rotary reaches the rotary.
    EXPECT_EQ(panel->childAt(left.mLFOSpeed->geometry().center()), left.mLFOSpeed);

    Click(left.mModulation);
    SettleAll();
    EXPECT_EQ(Slot(10), Type(IFX_PROG_PITCH_DOUBLER, 10).mMax);
    EXPECT_FALSE(left.mShade->isVisible());
    SetSlot(11, Type(IFX_PROG_PITCH_DOUBLER, 11).mMin);
    WritePicture(panel, QStringLiteral("cPitchDoublerControlUnit"));
}

TEST_F(cPitchPanelTest, PitchDoublerReadOutsHandTheirControlToTheSurfaceAndTheLevelFollowsTheFaderLaw)
{
    auto* panel = MakeConnectable<cPitchDoublerControlUnit>(IFX_PROG_PITCH_DOUBLER);
    const auto& right = panel->GetChannel(cPitchDoublerControlUnit::kRight);
    const struct
    {
        QWidget* mReadOut;
        cUserControl* mControl;
        cUserControl::eContinuousControllerType mKind;
    } cases[] = {
        {right.mDelayReadOut, right.mDelayFader, cUserControl::DELTA},
        {right.mCentsReadOut, right.mCentsFader, cUserControl::DELTA},
        {right.mLevelReadOut, right.mLevel, cUserControl::NON_LINEAR},
    };
    for (const auto& c : cases) {
        QSignalSpy toggles(c.mControl, &cUserControl::ToggleConnection);
        Click(c.mReadOut);
        EXPECT_EQ(toggles.count(), 1);
        const auto* driver = c.mControl->findChild<cUserControlDriverWrapper*>();
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->GetControllerType(), c.mKind);
    }
    // The delay and cents read-outs at the design's places; the level ones as wide as the widest
    // level in their fonts, which the design's 44 pixels cut, about the design's centre.
    EXPECT_EQ(right.mDelayReadOut->geometry(), QRect(483, 224, 64, 24));
    EXPECT_EQ(right.mCentsReadOut->geometry(), QRect(579, 224, 44, 24));
    const sIFXDSPParameterType& level = Type(IFX_PROG_PITCH_DOUBLER, 3);
    const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(level.mFormat);
    cTextDisplay value(QString(), right.mLevelReadOut->ValueDisplay()->FontStyle());
    cTextDisplay units(QString(), right.mLevelReadOut->UnitsDisplay()->FontStyle());
    int widest = 0;
    for (int raw = level.mMin; raw <= level.mMax; ++raw) {
        value.SetText(format->interpretValue(UWORD(raw)));
        units.SetText(format->interpretUnits(UWORD(raw)));
        widest = std::max(widest, value.sizeHint().width() + units.sizeHint().width());
    }
    EXPECT_GT(widest, 44);
    EXPECT_EQ(right.mLevelReadOut->width(), widest);
    EXPECT_NEAR(right.mLevelReadOut->geometry().left() + right.mLevelReadOut->width() / 2.0, 657 + 22, 0.5);

    // The level takes the rack's value without a range of its own.
    SetSlot(3, Type(IFX_PROG_PITCH_DOUBLER, 3).mMax);
    EXPECT_FLOAT_EQ(right.mLevel->CurrentPosition(), 1.0f);
    SetSlot(3, Type(IFX_PROG_PITCH_DOUBLER, 3).mMin);
    EXPECT_LT(right.mLevel->CurrentPosition(), 0.01f);
}

TEST_F(cPitchPanelTest, VocalShifterLinkShowsTheLeftChannelOnTheRightAndReleasesTheRightRotaries)
{
    auto* panel = MakeConnectable<cVocalShifterControlUnit>(IFX_PROG_VOCAL_SHIFT);
    const auto& left = panel->GetChannel(cVocalShifterControlUnit::kLeft);
    const auto& right = panel->GetChannel(cVocalShifterControlUnit::kRight);
    const auto& mirror = panel->GetMirror();
    SetSlot(7, Type(IFX_PROG_VOCAL_SHIFT, 7).mMin);
    EXPECT_FALSE(mirror.mSemitone->isVisible());
    EXPECT_TRUE(right.mSemitone->isVisible());

    cShownBesides mirrorShown(mirror.mFlatten, right.mSemitone);
    cShownBesides rightShown(right.mFlatten, mirror.mSemitone);
    QSignalSpy semitoneReleases(right.mSemitone, &cUserControl::DisconnectionRequested);
    QSignalSpy centReleases(right.mCent, &cUserControl::DisconnectionRequested);
    SetSlot(7, Type(IFX_PROG_VOCAL_SHIFT, 7).mMax);
    for (const QWidget* hidden : {static_cast<const QWidget*>(right.mSemitone), static_cast<const QWidget*>(right.mCent),
                                  static_cast<const QWidget*>(right.mOctave), static_cast<const QWidget*>(right.mFlatten)})
        EXPECT_FALSE(hidden->isVisible());
    for (const QWidget* shown : {static_cast<const QWidget*>(mirror.mSemitone), static_cast<const QWidget*>(mirror.mCent),
                                 static_cast<const QWidget*>(mirror.mOctave), static_cast<const QWidget*>(mirror.mFlatten)})
        EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(mirror.mSemitone->geometry(), right.mSemitone->geometry());
    EXPECT_EQ(semitoneReleases.count(), 1);
    EXPECT_EQ(centReleases.count(), 1);

    // The mirrors follow the left channel, not the right one.
    SetSlot(1, Type(IFX_PROG_VOCAL_SHIFT, 1).mMax);
    SetSlot(4, Type(IFX_PROG_VOCAL_SHIFT, 4).mMin);
    EXPECT_FLOAT_EQ(mirror.mSemitone->CurrentPosition(), left.mSemitone->CurrentPosition());
    EXPECT_NE(mirror.mSemitone->CurrentPosition(), right.mSemitone->CurrentPosition());
    SetSlot(2, Type(IFX_PROG_VOCAL_SHIFT, 2).mMin);
    EXPECT_EQ(mirror.mOctave->GetCurrentState(), left.mOctave->GetCurrentState());

    // The mirrored flatten button flattens the left channel.
    SetSlot(0, Type(IFX_PROG_VOCAL_SHIFT, 0).mMin);
    Click(mirror.mFlatten);
    EXPECT_EQ(Slot(1), 0x8000);
    EXPECT_EQ(Slot(0), 0x8000);
    EXPECT_EQ(Slot(2), 0x8000);
    EXPECT_EQ(Slot(4), Type(IFX_PROG_VOCAL_SHIFT, 4).mMin);
    WritePicture(panel, QStringLiteral("cVocalShifterControlUnit-linked"));

    SetSlot(7, Type(IFX_PROG_VOCAL_SHIFT, 7).mMin);
    EXPECT_TRUE(right.mSemitone->isVisible());
    EXPECT_FALSE(mirror.mSemitone->isVisible());
    // Either way, one set goes before the other comes.
    EXPECT_EQ(mirrorShown.mOtherVisible, std::vector<bool>{false});
    EXPECT_EQ(rightShown.mOtherVisible, std::vector<bool>{false});
}

TEST_F(cPitchPanelTest, VocalShifterFlattenAndOctave)
{
    auto* panel = Make<cVocalShifterControlUnit>(IFX_PROG_VOCAL_SHIFT);
    const auto& right = panel->GetChannel(cVocalShifterControlUnit::kRight);
    for (UWORD slot : {3, 4, 5})
        SetSlot(slot, Type(IFX_PROG_VOCAL_SHIFT, slot).mMax);
    SetSlot(6, Type(IFX_PROG_VOCAL_SHIFT, 6).mMax);
    panel->FlattenRight();
    for (UWORD slot : {3, 4, 5})
        EXPECT_EQ(Slot(slot), 0x8000) << slot;
    EXPECT_EQ(Slot(6), Type(IFX_PROG_VOCAL_SHIFT, 6).mMax);

    // Two positions: the bottom and the middle of the octave range; the top shows the middle.
    const sIFXDSPParameterType& octave = Type(IFX_PROG_VOCAL_SHIFT, 5);
    SetSlot(5, octave.mMax);
    EXPECT_EQ(right.mOctave->GetCurrentState(), 1);
    Click(right.mOctave);
    EXPECT_EQ(Slot(5), octave.mMin);
    Click(right.mOctave);
    EXPECT_EQ(Slot(5), 0x8000);
    EXPECT_EQ(UWORD(octave.mMin + 16), 0x8000);
    WritePicture(panel, QStringLiteral("cVocalShifterControlUnit"));
}

} // namespace
