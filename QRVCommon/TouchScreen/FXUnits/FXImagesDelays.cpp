#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidgetImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <QString>

#include <vector>

namespace {

constexpr int kEchoVUFrames = 63;

// The note values of the tap-tempo pickers, shortest first: a final t is a triplet, dot dotted.
constexpr int kTapNoteStates = 15;
const char* const kTapNoteFiles[kTapNoteStates] = {
    "A-1-16t.png", "B-1-16.png", "C-1-8t.png", "D-1-16dot.png", "E-1-8.png",  "F-1-4t.png", "G-1-8dot.png", "H-1-4.png",
    "I-1-2t.png",  "J-1-4dot.png", "K-1-2.png", "L-1t.png",     "M-1-2dot.png", "N-1.png", "O-1dot.png",
};
// Their greyed looks, shown while a note is too long for the tempo; only the quarter note to the
// whole note have greyed pictures of their own.
const char* const kTapNoteGreyedFiles[kTapNoteStates] = {
    "A-1-16t.png", "B-1-16.png",  "C-1-8t.png",  "D-1-16dot.png", "E-1-8.png",     "F-1-4t.png", "G-1-8dot.png", "HM-1-4.png",
    "IM-1-2t.png", "JM-1-4dot.png", "KM-1-2.png", "LM-1t.png",     "MM-1-2dot.png", "NM-1.png",   "O-1dot.png",
};

// One level per needle frame, rising; a level above the last shows the last frame.
const SWORD kEchoVUMeterLevels[kEchoVUFrames] = {
    -32767, -16640, -11520, -7680, -6400, -5120, -4480, -3840, -3712, -3584, -3496, -3412, -3328,
    -3240,  -3156,  -3072,  -2944, -2816, -2728, -2644, -2560, -2472, -2388, -2304, -2176, -2048,
    -1960,  -1876,  -1792,  -1704, -1620, -1536, -1408, -1280, -1192, -1108, -1024, -936,  -852,
    -768,   -640,   -512,   -424,  -340,  -256,  -168,  -84,   0,     84,    168,   256,   340,
    424,    512,    640,    768,   896,   1024,  1152,  1280,  1408,  1536,  1664,
};

} // namespace

cVUMeterLookup ECHO_VU_METER_LOOKUP(kEchoVUMeterLevels, kEchoVUFrames - 1);

// The stereo tap, bucket brigade and tape delays, the echo and the dimension chorus.

QImage cFXImages::GetBeatDelayLogo()
{
    return Plain(mBeatDelayLogo, ":/FXIEchoAndDelay/BeatDelay/BeatDelay_Logo.png");
}

QImage cFXImages::GetBeatDelayBackpanelSystemFXBackground()
{
    return Plain(mBeatDelayBackpanelSystemFXBackground, ":/FXIEchoAndDelay/BeatDelay/BeatDelay_Rear.png");
}

QImage cFXImages::GetBeatDelayBackpanelInsertFXBackground()
{
    return Plain(mBeatDelayBackpanelInsertFXBackground, ":/FXIEchoAndDelay/BeatDelay/BeatDelay_Rear_02.png");
}

QImage cFXImages::GetBeatDelayButtonOFF()
{
    return Plain(mBeatDelayButtonOFF, ":/FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitButton_OFF.png");
}

QImage cFXImages::GetBeatDelayButtonON()
{
    return Plain(mBeatDelayButtonON, ":/FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitButton_ON.png");
}

QImage cFXImages::GetBeatDelayFXUnitBackground()
{
    return Plain(mBeatDelayFXUnitBackground, ":/FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitBackground.png");
}

QImage cFXImages::GetBeatDelayLabel_L()
{
    return Plain(mBeatDelayLabel_L, ":/FXIEchoAndDelay/BeatDelay/Label_L.png");
}

QImage cFXImages::GetBeatDelayLabel_R()
{
    return Plain(mBeatDelayLabel_R, ":/FXIEchoAndDelay/BeatDelay/Label_R.png");
}

QImage cFXImages::GetBeatDelayLabel_L_TAP()
{
    return Plain(mBeatDelayLabel_L_TAP, ":/FXIEchoAndDelay/BeatDelay/Label_L_TAP.png");
}

QImage cFXImages::GetBeatDelayLabel_R_TAP()
{
    return Plain(mBeatDelayLabel_R_TAP, ":/FXIEchoAndDelay/BeatDelay/Label_R_TAP.png");
}

QImage cFXImages::GetBeatDelayLabel_TAP()
{
    return Plain(mBeatDelayLabel_TAP, ":/FXIEchoAndDelay/BeatDelay/Label_TAP.png");
}

QImage cFXImages::GetBeatDelayLabel_Fraction()
{
    return Plain(mBeatDelayLabel_Fraction, ":/FXIEchoAndDelay/BeatDelay/Label_Fraction.png");
}

QImage cFXImages::GetBeatDelayLabel_Note()
{
    return Plain(mBeatDelayLabel_Note, ":/FXIEchoAndDelay/BeatDelay/Label_Note.png");
}

sAffinePotImages* cFXImages::GetBeatDelayTFTControlAffinePot()
{
    return AffinePot(mBeatDelayTFTControlAffinePot, {":/FXIEchoAndDelay/BeatDelay/RotaryOff.png", ":/FXIEchoAndDelay/BeatDelay/RotaryOn.png", ":/FXIEchoAndDelay/BeatDelay/RotaryOff.png", ":/FXIEchoAndDelay/BeatDelay/RotaryPointer.png"}, {135, 225, 0, 0, 2});
}

cSwitchImages* cFXImages::GetBeatDelayLinkSwitch()
{
    return Switch(mBeatDelayLinkSwitch, {{":/FXIEchoAndDelay/BeatDelay/LinkButtonOff.png"}, {":/FXIEchoAndDelay/BeatDelay/LinkButtonOn.png"}});
}

cSwitchImages* cFXImages::GetBeatDelayScatterSwitch()
{
    return Switch(mBeatDelayScatterSwitch, {{":/FXIEchoAndDelay/BeatDelay/ScatterButtonOff.png"}, {":/FXIEchoAndDelay/BeatDelay/ScatterButtonOn.png"}});
}

cSwitchImages* cFXImages::GetBeatDelayVerticalSwitch()
{
    return Switch(mBeatDelayVerticalSwitch, {{":/FXIEchoAndDelay/BeatDelay/SwitchVerticalDown.png"}, {":/FXIEchoAndDelay/BeatDelay/SwitchVerticalUp.png"}});
}

sValueWidgetImages* cFXImages::GetBeatDelayTapImages()
{
    return ValueImages(mBeatDelayTapImages, ":/FXIEchoAndDelay/BeatDelay/TapScreenOff.png", ":/FXIEchoAndDelay/BeatDelay/TapScreenOn.png", ":/FXIEchoAndDelay/BeatDelay/TapScreenOff.png");
}

sMeterWidgetImages* cFXImages::GetBeatDelayMeterImages()
{
    return MeterPair(mBeatDelayMeterImages, ":/FXIEchoAndDelay/BeatDelay/TapLEDOff.png", ":/FXIEchoAndDelay/BeatDelay/TapLEDOn.png");
}

cFXTapNoteWidgetImages* cFXImages::TapNotes(std::unique_ptr<cFXTapNoteWidgetImages>& member, const char* folder)
{
    if (member)
        return member.get();
    const QString stem = QString::fromLatin1(folder);
    QString normal[kTapNoteStates];
    QString greyed[kTapNoteStates];
    for (int state = 0; state < kTapNoteStates; ++state) {
        normal[state] = stem + QLatin1String(kTapNoteFiles[state]);
        greyed[state] = stem + QLatin1String(kTapNoteGreyedFiles[state]);
    }
    ++mResourceReads;
    const QPixmap overlay(stem + QLatin1String("overlay.png"));
    // The set loads each note picture itself as it is first shown.
    member = std::make_unique<cFXTapNoteWidgetImages>(kTapNoteStates, overlay, normal, greyed, true);
    return member.get();
}

cFXTapNoteWidgetImages* cFXImages::GetBeatDelayNoteImages()
{
    return TapNotes(mBeatDelayNoteImages, ":/FXIEchoAndDelay/BeatDelay/NoteControl/");
}

cFXTapNoteWidgetImages* cFXImages::GetBeatDelayFractionImages()
{
    return TapNotes(mBeatDelayFractionImages, ":/FXIEchoAndDelay/BeatDelay/FractionControl/");
}

QImage cFXImages::GetBucketBrigadeLogo()
{
    return Plain(mBucketBrigadeLogo, ":/FXIEchoAndDelay/BucketBrigade/BucketBrigade_Logo.png");
}

QImage cFXImages::GetBucketBrigadeBackpanelSystemFXBackground()
{
    return Plain(mBucketBrigadeBackpanelSystemFXBackground, ":/FXIEchoAndDelay/BucketBrigade/BucketBrigade_Rear.png");
}

QImage cFXImages::GetBucketBrigadeBackpanelInsertFXBackground()
{
    return Plain(mBucketBrigadeBackpanelInsertFXBackground, ":/FXIEchoAndDelay/BucketBrigade/BucketBrigade_Rear_02.png");
}

QImage cFXImages::GetBucketBrigadeButtonOFF()
{
    return Plain(mBucketBrigadeButtonOFF, ":/FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitButton_OFF.png");
}

QImage cFXImages::GetBucketBrigadeButtonON()
{
    return Plain(mBucketBrigadeButtonON, ":/FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitButton_ON.png");
}

QImage cFXImages::GetBucketBrigadeFXUnitBackground()
{
    return Plain(mBucketBrigadeFXUnitBackground, ":/FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetBucketBrigadeSmallTFTControlAffinePot()
{
    return AffinePot(mBucketBrigadeSmallTFTControlAffinePot, {":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOn.png", ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryPointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetBucketBrigadeLargeTFTControlAffinePot()
{
    return AffinePot(mBucketBrigadeLargeTFTControlAffinePot, {":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOn.png", ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryPointer.png"}, {135, 225, 0, 0, 2});
}

sValueWidgetImages* cFXImages::GetBucketBrigadeTapImages()
{
    return ValueImages(mBucketBrigadeTapImages, ":/FXIEchoAndDelay/BucketBrigade/Screen.png", ":/FXIEchoAndDelay/BucketBrigade/ScreenOn.png", ":/FXIEchoAndDelay/BucketBrigade/Screen.png");
}

cSwitchImages* cFXImages::GetBucketBrigadeSquareSwitch()
{
    return Switch(mBucketBrigadeSquareSwitch, {{":/FXIEchoAndDelay/BucketBrigade/SquareButtonOff.png"}, {":/FXIEchoAndDelay/BucketBrigade/SquareButtonOn.png"}});
}

cSwitchImages* cFXImages::GetBucketBrigadeVerticalTwoSwitch()
{
    return Switch(mBucketBrigadeVerticalTwoSwitch, {{":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Up.png"}, {":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Down.png"}});
}

cSwitchImages* cFXImages::GetBucketBrigadeVerticalThreeSwitch()
{
    return Switch(mBucketBrigadeVerticalThreeSwitch, {{":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Up.png"}, {":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Mid.png"}, {":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Down.png"}});
}

sMeterWidgetImages* cFXImages::GetBucketBrigadeMeterImages()
{
    return MeterPair(mBucketBrigadeMeterImages, ":/FXIEchoAndDelay/BucketBrigade/TapLEDOff.png", ":/FXIEchoAndDelay/BucketBrigade/TapLEDOn.png");
}

QImage cFXImages::GetBucketBrigadeLabel_L()
{
    return Plain(mBucketBrigadeLabel_L, ":/FXIEchoAndDelay/BucketBrigade/Label_L.png");
}

QImage cFXImages::GetBucketBrigadeLabel_R()
{
    return Plain(mBucketBrigadeLabel_R, ":/FXIEchoAndDelay/BucketBrigade/Label_R.png");
}

QImage cFXImages::GetBucketBrigadeLabel_L_TAP()
{
    return Plain(mBucketBrigadeLabel_L_TAP, ":/FXIEchoAndDelay/BucketBrigade/Label_L_TAP.png");
}

QImage cFXImages::GetBucketBrigadeLabel_R_TAP()
{
    return Plain(mBucketBrigadeLabel_R_TAP, ":/FXIEchoAndDelay/BucketBrigade/Label_R_TAP.png");
}

QImage cFXImages::GetBucketBrigadeLabel_TAP()
{
    return Plain(mBucketBrigadeLabel_TAP, ":/FXIEchoAndDelay/BucketBrigade/Label_TAP.png");
}

QImage cFXImages::GetBucketBrigadeLabel_ms()
{
    return Plain(mBucketBrigadeLabel_ms, ":/FXIEchoAndDelay/BucketBrigade/Label_ms.png");
}

QImage cFXImages::GetBucketBrigadeLabel_BPM()
{
    return Plain(mBucketBrigadeLabel_BPM, ":/FXIEchoAndDelay/BucketBrigade/Label_BPM.png");
}

QImage cFXImages::GetBucketBrigadeLabel_Fraction()
{
    return Plain(mBucketBrigadeLabel_Fraction, ":/FXIEchoAndDelay/BucketBrigade/Label_Fraction.png");
}

QImage cFXImages::GetBucketBrigadeLabel_Note()
{
    return Plain(mBucketBrigadeLabel_Note, ":/FXIEchoAndDelay/BucketBrigade/Label_Note.png");
}

cFXTapNoteWidgetImages* cFXImages::GetBucketBrigadeFractionImages()
{
    return TapNotes(mBucketBrigadeFractionImages, ":/FXIEchoAndDelay/BucketBrigade/FractionControl/");
}

cFXTapNoteWidgetImages* cFXImages::GetBucketBrigadeNoteImages()
{
    return TapNotes(mBucketBrigadeNoteImages, ":/FXIEchoAndDelay/BucketBrigade/NoteControl/");
}

QImage cFXImages::GetTapeDelayLogo()
{
    return Plain(mTapeDelayLogo, ":/FXIEchoAndDelay/TapeDelay/TapeDelay_Logo.png");
}

QImage cFXImages::GetTapeDelayBackpanelSystemFXBackground()
{
    return Plain(mTapeDelayBackpanelSystemFXBackground, ":/FXIEchoAndDelay/TapeDelay/TapeDelay_Rear.png");
}

QImage cFXImages::GetTapeDelayBackpanelInsertFXBackground()
{
    return Plain(mTapeDelayBackpanelInsertFXBackground, ":/FXIEchoAndDelay/TapeDelay/TapeDelay_Rear_02.png");
}

QImage cFXImages::GetTapeDelayButtonOFF()
{
    return Plain(mTapeDelayButtonOFF, ":/FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitButton_OFF.png");
}

QImage cFXImages::GetTapeDelayButtonON()
{
    return Plain(mTapeDelayButtonON, ":/FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitButton_ON.png");
}

QImage cFXImages::GetTapeDelayFXUnitBackground()
{
    return Plain(mTapeDelayFXUnitBackground, ":/FXIEchoAndDelay/TapeDelay/TapeDelayFXUnitBackground.png");
}

QImage cFXImages::GetEchoLogo()
{
    return Plain(mEchoLogo, ":/FXIEchoAndDelay/Echo/Echo_Logo.png");
}

QImage cFXImages::GetEchoBackpanelSystemFXBackground()
{
    return Plain(mEchoBackpanelSystemFXBackground, ":/FXIEchoAndDelay/Echo/Echo_Rear.png");
}

QImage cFXImages::GetEchoBackpanelInsertFXBackground()
{
    return Plain(mEchoBackpanelInsertFXBackground, ":/FXIEchoAndDelay/Echo/Echo_Rear_02.png");
}

QImage cFXImages::GetEchoButtonOFF()
{
    return Plain(mEchoButtonOFF, ":/FXIEchoAndDelay/Echo/EchoFXUnitButton_OFF.png");
}

QImage cFXImages::GetEchoButtonON()
{
    return Plain(mEchoButtonON, ":/FXIEchoAndDelay/Echo/EchoFXUnitButton_ON.png");
}

QImage cFXImages::GetEchoFXUnitBackground()
{
    return Plain(mEchoFXUnitBackground, ":/FXIEchoAndDelay/Echo/EchoFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetEchoAffinePot()
{
    return AffinePot(mEchoAffinePot, {":/FXIEchoAndDelay/Echo/RotaryOff.png", ":/FXIEchoAndDelay/Echo/RotaryOn.png", ":/FXIEchoAndDelay/Echo/RotaryOff.png", ":/FXIEchoAndDelay/Echo/RotaryPointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetEchoLargeAffinePot()
{
    return AffinePot(mEchoLargeAffinePot, {":/FXIEchoAndDelay/Echo/LargeRotaryOff.png", ":/FXIEchoAndDelay/Echo/LargeRotaryOn.png", ":/FXIEchoAndDelay/Echo/LargeRotaryOff.png", ":/FXIEchoAndDelay/Echo/LargeRotaryPointer.png"}, {6, 215, 0, 0, 48});
}

sVUMeterImages* cFXImages::GetEchoVUImages()
{
    if (mEchoVUImages)
        return mEchoVUImages.get();
    // The set loads its frames itself, as it first shows each one.
    std::vector<QString> names;
    names.reserve(kEchoVUFrames);
    for (int frame = 1; frame <= kEchoVUFrames; ++frame)
        names.push_back(QStringLiteral(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_%1.png").arg(frame));
    mEchoVUImages = std::make_unique<sVUMeterImages>(UWORD(kEchoVUFrames), &ECHO_VU_METER_LOOKUP, names.data());
    return mEchoVUImages.get();
}

QImage cFXImages::GetEchoVUCompoundBackground()
{
    return Plain(mEchoVUCompoundBackground, ":/FXIEchoAndDelay/Echo/VUCompoundBackground.png");
}

sMeterWidgetImages* cFXImages::GetEchoLEDMeterImages()
{
    return MeterPair(mEchoLEDMeterImages, ":/FXIEchoAndDelay/Echo/LEDOff.png", ":/FXIEchoAndDelay/Echo/LEDOn.png");
}

cSwitchImages* cFXImages::GetEchoNoiseSwitch()
{
    return Switch(mEchoNoiseSwitch, {{":/FXIEchoAndDelay/Echo/Noise_Switch_On.png"}, {":/FXIEchoAndDelay/Echo/Noise_Switch_Off.png"}});
}

QImage cFXImages::GetDimensionLogo()
{
    return Plain(mDimensionLogo, ":/FXIDimension/Dimension/Dimension_Logo.png");
}

QImage cFXImages::GetDimensionButtonOFF()
{
    return Plain(mDimensionButtonOFF, ":/FXIDimension/Dimension/Dimension_OFF_But.png");
}

QImage cFXImages::GetDimensionButtonON()
{
    return Plain(mDimensionButtonON, ":/FXIDimension/Dimension/Dimension_ON_But.png");
}

QImage cFXImages::GetDimensionFXUnitBackground()
{
    return Plain(mDimensionFXUnitBackground, ":/FXIDimension/Dimension/Front.png");
}

QImage cFXImages::GetDimensionBackpanelSystemFXBackground()
{
    return Plain(mDimensionBackpanelSystemFXBackground, ":/FXIDimension/Dimension/Rear1.png");
}

QImage cFXImages::GetDimensionBackpanelInsertFXBackground()
{
    return Plain(mDimensionBackpanelInsertFXBackground, ":/FXIDimension/Dimension/Rear2.png");
}

cSwitchImages* cFXImages::GetDimensionSwitch1()
{
    return Switch(mDimensionSwitch1, {{":/FXIDimension/Dimension/Button_1_off.png"}, {":/FXIDimension/Dimension/Button_1_on.png"}});
}

cSwitchImages* cFXImages::GetDimensionSwitch2()
{
    return Switch(mDimensionSwitch2, {{":/FXIDimension/Dimension/Button_2_off.png"}, {":/FXIDimension/Dimension/Button_2_on.png"}});
}

cSwitchImages* cFXImages::GetDimensionSwitch3()
{
    return Switch(mDimensionSwitch3, {{":/FXIDimension/Dimension/Button_3_off.png"}, {":/FXIDimension/Dimension/Button_3_on.png"}});
}

cSwitchImages* cFXImages::GetDimensionSwitch4()
{
    return Switch(mDimensionSwitch4, {{":/FXIDimension/Dimension/Button_4_off.png"}, {":/FXIDimension/Dimension/Button_4_on.png"}});
}

cSwitchImages* cFXImages::GetDimensionSwitchE()
{
    return Switch(mDimensionSwitchE, {{":/FXIDimension/Dimension/E_off.png"}, {":/FXIDimension/Dimension/E_on.png"}});
}

cSwitchImages* cFXImages::GetDimensionOffSwitch()
{
    return Switch(mDimensionOffSwitch, {{":/FXIDimension/Dimension/Button_Off_off.png"}, {":/FXIDimension/Dimension/Button_Off_on.png"}});
}

cSwitchImages* cFXImages::GetDimensionInsertSendSwitch()
{
    return Switch(mDimensionInsertSendSwitch, {{":/FXIDimension/Dimension/Switch_Insert.png"}, {":/FXIDimension/Dimension/Switch_Send.png"}});
}

sMeterWidgetImages* cFXImages::GetDimensionMeterImages()
{
    return MeterPair(mDimensionMeterImages, ":/FXIDimension/Dimension/Meter_off.png", ":/FXIDimension/Dimension/Meter_on.png");
}
