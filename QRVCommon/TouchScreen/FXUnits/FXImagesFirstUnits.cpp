#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QPainter>
#include <QPixmap>
#include <QPoint>

// The empty slot, the delays and modulators, the reverbs, the test units, the vocal shifter, the
// pitch doubler and the rotary speaker, in the resources' order.

QImage cFXImages::GetNullUnitLogo()
{
    return Plain(mNullUnitLogo, ":/FXImages/Null/Null_Logo.png");
}

QImage cFXImages::GetNullUnitLabelOn()
{
    return Plain(mNullUnitLabelOn, ":/FXImages/Null/Null_ON.png");
}

QImage cFXImages::GetNullUnitLabelOff()
{
    return Plain(mNullUnitLabelOff, ":/FXImages/Null/Null_OFF.png");
}

QImage cFXImages::GetFXUnitLabelNumberOff()
{
    return Plain(mFXUnitLabelNumberOff, ":/FXImages/Null/Number_OFF.png");
}

QImage cFXImages::GetFXUnitLabelNumberOn()
{
    return Plain(mFXUnitLabelNumberOn, ":/FXImages/Null/Number_ON.png");
}

QImage cFXImages::GetNullFXUnitBackground()
{
    return Plain(mNullFXUnitBackground, ":/FXImages/Null/NullFXUnitBackground.png");
}

QImage cFXImages::GetDDSubTsLogo()
{
    return Plain(mDDSubTsLogo, ":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png");
}

QImage cFXImages::GetDigitalDelaySubTsBackpanelSystemFXBackground()
{
    return Plain(mDigitalDelaySubTsBackpanelSystemFXBackground, ":/FXIDigitalDelay/DigitalDelay/2TapDelay_Rear.png");
}

QImage cFXImages::GetDigitalDelaySubTsBackpanelInsertFXBackground()
{
    return Plain(mDigitalDelaySubTsBackpanelInsertFXBackground, ":/FXIDigitalDelay/DigitalDelay/2TapDelay_Rear_02.png");
}

QImage cFXImages::GetDDSubTsButtonOFF()
{
    return Plain(mDDSubTsButtonOFF, ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_OFF.png");
}

QImage cFXImages::GetDDSubTsButtonON()
{
    return Plain(mDDSubTsButtonON, ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_Button_ON.png");
}

QImage cFXImages::GetDigitalDelaySubTsFXUnitBackground()
{
    return Plain(mDigitalDelaySubTsFXUnitBackground, ":/FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png");
}

QImage cFXImages::GetStereoDelayFXUnitBackground()
{
    return Plain(mStereoDelayFXUnitBackground, ":/FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetDigitalDelayTFTControlAffinePot()
{
    return AffinePot(mDigitalDelayTFTControlAffinePot, {":/FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png", ":/FXIDigitalDelay/DigitalDelay/Pot_Base_On.png", ":/FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png", ":/FXIDigitalDelay/DigitalDelay/AffinePointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetDigitalDelayTFTControlAffineRotary()
{
    return AffinePot(mDigitalDelayTFTControlAffineRotary, {":/FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png", ":/FXIDigitalDelay/DigitalDelay/Pot_Base_On.png", ":/FXIDigitalDelay/DigitalDelay/DDR_Disabled.png", ":/FXIDigitalDelay/DigitalDelay/AffinePointerless.png"}, {180, 0, 0, 0, 2});
}

cSwitchImages* cFXImages::GetDigitalDelayScatterSwitch()
{
    return Switch(mDigitalDelayScatterSwitch, {{":/FXIDigitalDelay/DigitalDelay/Scatter_Button_OFF.png"}, {":/FXIDigitalDelay/DigitalDelay/Scatter_Button_ON.png"}});
}

cSwitchImages* cFXImages::GetDigitalDelayLinkSwitch()
{
    return Switch(mDigitalDelayLinkSwitch, {{":/FXIDigitalDelay/DigitalDelay/Link_Button_OFF.png"}, {":/FXIDigitalDelay/DigitalDelay/Link_Button_ON.png"}});
}

sValueWidgetImages* cFXImages::GetDigitalDelayTapImages()
{
    return ValueImages(mDigitalDelayTapImages, ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButton.png", ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButtonActive.png", ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_TapButtonInActive.png");
}

sMeterWidgetImages* cFXImages::GetDigitalDelayMeterImages()
{
    return MeterPair(mDigitalDelayMeterImages, ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_LED.png", ":/FXIDigitalDelay/DigitalDelay/DD_SubTs_LED_ON.png");
}

QImage cFXImages::GetModulatorSymphLogo()
{
    return Plain(mModulatorSymphLogo, ":/FXIModulator/Modulator/Symph/ModulatorSymph_Logo.png");
}

QImage cFXImages::GetModulatorSymphBackpanelSystemFXBackground()
{
    return Plain(mModulatorSymphBackpanelSystemFXBackground, ":/FXIModulator/Modulator/Symph/ModulatorSymph_Rear.png");
}

QImage cFXImages::GetModulatorSymphBackpanelInsertFXBackground()
{
    return Plain(mModulatorSymphBackpanelInsertFXBackground, ":/FXIModulator/Modulator/Symph/ModulatorSymph_Rear_02.png");
}

QImage cFXImages::GetModulatorSymphButtonOFF()
{
    return Plain(mModulatorSymphButtonOFF, ":/FXIModulator/Modulator/Symph/ModulatorSymphFXUnitButton_OFF.png");
}

QImage cFXImages::GetModulatorSymphButtonON()
{
    return Plain(mModulatorSymphButtonON, ":/FXIModulator/Modulator/Symph/ModulatorSymphFXUnitButton_ON.png");
}

QImage cFXImages::GetModulatorSymphFXUnitBackground()
{
    return Plain(mModulatorSymphFXUnitBackground, ":/FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetModulatorSymphAffinePot()
{
    return AffinePot(mModulatorSymphAffinePot, {":/FXIModulator/Modulator/Symph/POT_OFF.png", ":/FXIModulator/Modulator/Symph/POT_ON.png", ":/FXIModulator/Modulator/Symph/POT_OFF.png", ":/FXIModulator/Modulator/Symph/Symphonic_Chorus_Rotary.png"}, {135, 225, 0, 0, 2});
}

QImage cFXImages::GetModulatorDoublerLogo()
{
    return Plain(mModulatorDoublerLogo, ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Logo.png");
}

QImage cFXImages::GetModulatorDoublerBackpanelSystemFXBackground()
{
    return Plain(mModulatorDoublerBackpanelSystemFXBackground, ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Rear.png");
}

QImage cFXImages::GetModulatorDoublerBackpanelInsertFXBackground()
{
    return Plain(mModulatorDoublerBackpanelInsertFXBackground, ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Rear_02.png");
}

QImage cFXImages::GetModulatorDoublerButtonOFF()
{
    return Plain(mModulatorDoublerButtonOFF, ":/FXIModulator/Modulator/Doubler/ADT_OFF_But.png");
}

QImage cFXImages::GetModulatorDoublerButtonON()
{
    return Plain(mModulatorDoublerButtonON, ":/FXIModulator/Modulator/Doubler/ADT_ON_But.png");
}

QImage cFXImages::GetModulatorDoublerFXUnitBackground()
{
    return Plain(mModulatorDoublerFXUnitBackground, ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Faceplate.png");
}

sAffinePotImages* cFXImages::GetModulatorDoublerRedAffinePot()
{
    return AffinePot(mModulatorDoublerRedAffinePot, {":/FXIModulator/Modulator/Doubler/ADT-Doubler_Red_Rotary.png", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Red_ON.png", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Red_Rotary.png", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Pointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetModulatorDoublerBlueAffinePot()
{
    return AffinePot(mModulatorDoublerBlueAffinePot, {":/FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_Rotary.png", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_ON.png", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Blue_Rotary.png", ":/FXIModulator/Modulator/Doubler/ADT-Doubler_Pointer.png"}, {135, 225, 0, 0, 2});
}

cSwitchImages* cFXImages::GetDoublerHorizontalSwitch()
{
    return Switch(mDoublerHorizontalSwitch, {{":/FXIModulator/Modulator/Doubler/ModulatorDoubler_SwitchLeft.png"}, {":/FXIModulator/Modulator/Doubler/ModulatorDoubler_SwitchRight.png"}});
}

QImage cFXImages::GetModulatorChorusLogo()
{
    return Plain(mModulatorChorusLogo, ":/FXIModulator/Modulator/Chorus/ModulatorChorus_Logo.png");
}

QImage cFXImages::GetModulatorChorusBackpanelSystemFXBackground()
{
    return Plain(mModulatorChorusBackpanelSystemFXBackground, ":/FXIModulator/Modulator/Chorus/ModulatorChorus_Rear.png");
}

QImage cFXImages::GetModulatorChorusBackpanelInsertFXBackground()
{
    return Plain(mModulatorChorusBackpanelInsertFXBackground, ":/FXIModulator/Modulator/Chorus/ModulatorChorus_Rear_02.png");
}

QImage cFXImages::GetModulatorChorusButtonOFF()
{
    return Plain(mModulatorChorusButtonOFF, ":/FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitButton_OFF.png");
}

QImage cFXImages::GetModulatorChorusButtonON()
{
    return Plain(mModulatorChorusButtonON, ":/FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitButton_ON.png");
}

QImage cFXImages::GetModulatorChorusFXUnitBackground()
{
    return Plain(mModulatorChorusFXUnitBackground, ":/FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetModulatorChorusBigAffinePot()
{
    return AffinePot(mModulatorChorusBigAffinePot, {":/FXIModulator/Modulator/Chorus/Retro_Rotary_Base.png", ":/FXIModulator/Modulator/Chorus/Retro_Rotary_Base_On.png", ":/FXIModulator/Modulator/Chorus/Retro_Rotary_Base.png", ":/FXIModulator/Modulator/Chorus/Retro_Large_Surround.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetModulatorChorusSmallAffinePot()
{
    return AffinePot(mModulatorChorusSmallAffinePot, {":/FXIModulator/Modulator/Chorus/Retro_Small_Base.png", ":/FXIModulator/Modulator/Chorus/Retro_Small_Base_On.png", ":/FXIModulator/Modulator/Chorus/Retro_Small_Base.png", ":/FXIModulator/Modulator/Chorus/Retro_Small_Surround.png"}, {135, 225, 0, 0, 2});
}

cSwitchImages* cFXImages::GetChorusVerticalSwitch()
{
    return Switch(mChorusVerticalSwitch, {{":/FXIModulator/Modulator/Chorus/Vertical_Toggle_Off.png"}, {":/FXIModulator/Modulator/Chorus/Vertical_Toggle_On.png"}});
}

cSwitchImages* cFXImages::GetChorusHorizontalSwitch()
{
    return Switch(mChorusHorizontalSwitch, {{":/FXIModulator/Modulator/Chorus/Horizontal_Toggle_Off.png"}, {":/FXIModulator/Modulator/Chorus/Horizontal_Toggle_On.png"}});
}

QImage cFXImages::GetModulatorFlangerLogo()
{
    return Plain(mModulatorFlangerLogo, ":/FXIModulator/Modulator/Flanger/ModulatorFlanger_Logo.png");
}

QImage cFXImages::GetModulatorFlangerBackpanelSystemFXBackground()
{
    return Plain(mModulatorFlangerBackpanelSystemFXBackground, ":/FXIModulator/Modulator/Flanger/ModulatorFlanger_Rear.png");
}

QImage cFXImages::GetModulatorFlangerBackpanelInsertFXBackground()
{
    return Plain(mModulatorFlangerBackpanelInsertFXBackground, ":/FXIModulator/Modulator/Flanger/ModulatorFlanger_Rear_02.png");
}

QImage cFXImages::GetModulatorFlangerButtonOFF()
{
    return Plain(mModulatorFlangerButtonOFF, ":/FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitButton_OFF.png");
}

QImage cFXImages::GetModulatorFlangerButtonON()
{
    return Plain(mModulatorFlangerButtonON, ":/FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitButton_ON.png");
}

QImage cFXImages::GetModulatorFlangerFXUnitBackground()
{
    return Plain(mModulatorFlangerFXUnitBackground, ":/FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetModulatorFlangerAffinePot()
{
    return AffinePot(mModulatorFlangerAffinePot, {":/FXIModulator/Modulator/Flanger/Flange_Rotary_Off.png", ":/FXIModulator/Modulator/Flanger/Flange_Rotary_On.png", ":/FXIModulator/Modulator/Flanger/Flange_Rotary_Off.png", ":/FXIModulator/Modulator/Flanger/AffinePointer.png"}, {135, 225, 0, 0, 2});
}

cSwitchImages* cFXImages::GetModulatorFlangerSwitch()
{
    return Switch(mModulatorFlangerSwitch, {{":/FXIModulator/Modulator/Flanger/Flange_Button_Off.png"}, {":/FXIModulator/Modulator/Flanger/Flange_Button_On.png"}});
}

sLEDImages* cFXImages::GetModulatorFlangerGreenLED()
{
    return LEDPair(mModulatorFlangerGreenLED, ":/FXIModulator/Modulator/Flanger/Flange_Green_LED_OFF.png", ":/FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png");
}

sLEDImages* cFXImages::GetModulatorFlangerRedLED()
{
    return LEDPair(mModulatorFlangerRedLED, ":/FXIModulator/Modulator/Flanger/Flange_Red_LED_OFF.png", ":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png");
}

sLEDImages* cFXImages::GetModulatorFlangerYellowLED()
{
    return LEDPair(mModulatorFlangerYellowLED, ":/FXIModulator/Modulator/Flanger/Flange_Yellow_LED_OFF.png", ":/FXIModulator/Modulator/Flanger/Flange_Yellow_LED_ON.png");
}

sLEDImages* cFXImages::GetModulatorFlangerRedGreenLED()
{
    return LEDPair(mModulatorFlangerRedGreenLED, ":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png", ":/FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png");
}

QImage cFXImages::GetRVXALogo()
{
    return Plain(mRVXALogo, ":/FXImages/RVXA/RVX_Logo.png");
}

QImage cFXImages::GetRVXABackpanelSystemFXBackground()
{
    return Plain(mRVXABackpanelSystemFXBackground, ":/FXImages/RVXA/RVX_Rear_04.png");
}

QImage cFXImages::GetRVXABackpanelInsertFXBackground()
{
    return Plain(mRVXABackpanelInsertFXBackground, ":/FXImages/RVXA/RVX_Rear_04_02.png");
}

QImage cFXImages::GetRVXAButtonOFF()
{
    return Plain(mRVXAButtonOFF, ":/FXImages/RVXA/RVX_Button_OFF.png");
}

QImage cFXImages::GetRVXAButtonON()
{
    return Plain(mRVXAButtonON, ":/FXImages/RVXA/RVX_Button_ON.png");
}

QImage cFXImages::GetRVXAFXUnitBackground()
{
    return Plain(mRVXAFXUnitBackground, ":/FXImages/RVXA/p2.png");
}

cSwitchImages* cFXImages::GetRVXAExpertSwitch()
{
    return Switch(mRVXAExpertSwitch, {{":/FXImages/RVXA/RVXAExpertButton_light.png"}, {":/FXImages/RVXA/RVXAExpertButton_light.png"}});
}

cSwitchImages* cFXImages::GetRVXAPageSwitch()
{
    return SwitchWithDisabledFiles(mRVXAPageSwitch, {{":/FXImages/RVXA/RVXAPageButton_light.png", ":/FXImages/RVXA/RVXAPageButtonActive_light.png", ":/FXImages/RVXA/RVXAPageButtonDisabled_light.png"}});
}

QImage cFXImages::GetRVXAPageNameSpacer()
{
    return Plain(mRVXAPageNameSpacer, ":/FXImages/RVXA/RVXAPageNameSpacer_light.png");
}

sValueWidgetImages* cFXImages::GetRVXAMainTFTControlImages()
{
    return ValueImages(mRVXAMainTFTControlImages, ":/FXImages/RVXA/RVXATFTControl_light.png", ":/FXImages/RVXA/RVXATFTControlActive_light.png", ":/FXImages/RVXA/RVXATFTControlDisabled_light.png");
}

sValueWidgetImages* cFXImages::GetRVXADarkTFTControlImages()
{
    return ValueImages(mRVXADarkTFTControlImages, ":/FXImages/RVXA/RVXATFTControlDarkBackground_light.png", ":/FXImages/RVXA/RVXATFTControlDarkBackgroundActive_light.png", ":/FXImages/RVXA/RVXATFTControlDarkBackgroundDisabled_light.png");
}

QImage cFXImages::GetSubHarmonicLogo()
{
    return Plain(mSubHarmonicLogo, ":/FXImages/SubHarmonic/SubHarmonic_Logo.png");
}

QImage cFXImages::GetSubHarmonicBackpanelSystemFXBackground()
{
    return Plain(mSubHarmonicBackpanelSystemFXBackground, ":/FXImages/SubHarmonic/SubHarmonic_Rear.png");
}

QImage cFXImages::GetSubHarmonicBackpanelInsertFXBackground()
{
    return Plain(mSubHarmonicBackpanelInsertFXBackground, ":/FXImages/SubHarmonic/SubHarmonic_Rear_02.png");
}

QImage cFXImages::GetSubHarmonicButtonOFF()
{
    return Plain(mSubHarmonicButtonOFF, ":/FXImages/SubHarmonic/SubHarmonicFXUnitButton_OFF.png");
}

QImage cFXImages::GetSubHarmonicButtonON()
{
    return Plain(mSubHarmonicButtonON, ":/FXImages/SubHarmonic/SubHarmonicFXUnitButton_ON.png");
}

QImage cFXImages::GetSubHarmonicFXUnitBackground()
{
    return Plain(mSubHarmonicFXUnitBackground, ":/FXImages/SubHarmonic/SubHarmonicFXUnitBackground.png");
}

cSwitchImages* cFXImages::GetSubHarmonicSwitch()
{
    return Switch(mSubHarmonicSwitch, {{":/FXImages/SubHarmonic/Select_TOP_ON.png", ":/FXImages/SubHarmonic/Select_BOTTOM_ON.png"}, {":/FXImages/SubHarmonic/Select_BOTTOM_ON.png", ":/FXImages/SubHarmonic/Select_TOP_ON.png"}});
}

sMeterWidgetImages* cFXImages::GetSubHarmonicMeterImages()
{
    return MeterPair(mSubHarmonicMeterImages, ":/FXImages/SubHarmonic/LED_OFF.png", ":/FXImages/SubHarmonic/LED_ON.png");
}

QImage cFXImages::GetGatedVerbLogo()
{
    return Plain(mGatedVerbLogo, ":/FXImages/GatedVerb/GatedVerb_Logo.png");
}

QImage cFXImages::GetGatedVerbBackpanelSystemFXBackground()
{
    return Plain(mGatedVerbBackpanelSystemFXBackground, ":/FXImages/GatedVerb/GatedVerb_Rear.png");
}

QImage cFXImages::GetGatedVerbBackpanelInsertFXBackground()
{
    return Plain(mGatedVerbBackpanelInsertFXBackground, ":/FXImages/GatedVerb/GatedVerb_Rear_02.png");
}

QImage cFXImages::GetGatedVerbButtonOFF()
{
    return Plain(mGatedVerbButtonOFF, ":/FXImages/GatedVerb/GatedVerbFXUnitButton_OFF.png");
}

QImage cFXImages::GetGatedVerbButtonON()
{
    return Plain(mGatedVerbButtonON, ":/FXImages/GatedVerb/GatedVerbFXUnitButton_ON.png");
}

QImage cFXImages::GetGatedVerbFXUnitBackground()
{
    return Plain(mGatedVerbFXUnitBackground, ":/FXImages/GatedVerb/GatedVerbFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetGatedVerbAffinePot()
{
    return AffinePot(mGatedVerbAffinePot, {":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/GV_Rotary_ON.png", ":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/GV_Rotary_Pointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetGatedVerb360AffinePot()
{
    return AffinePot(mGatedVerb360AffinePot, {":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/GV_Rotary_ON.png", ":/FXImages/GatedVerb/GV_Rotary.png", ":/FXImages/GatedVerb/Rotary_Grating.png"}, {180, 225, 0, 0, 2});
}

cSwitchImages* cFXImages::GetGatedVerbSwitch()
{
    if (mGatedVerbSwitch)
        return mGatedVerbSwitch.get();
    // A three-position switch whose picture carries a column of three LEDs, the current one lit.
    mGatedVerbSwitch = std::make_unique<cSwitchImages>(3);
    const QImage ledOff = Load(":/FXImages/GatedVerb/GV_LED_OFF.png");
    const QImage ledOn = Load(":/FXImages/GatedVerb/GV_LED_ON.png");
    const QImage down = Load(":/FXImages/GatedVerb/GV_Switch_Down.png");
    const QImage up = Load(":/FXImages/GatedVerb/GV_Switch_UP.png");
    const QPoint ledPoints[3] = {QPoint(25, 5), QPoint(25, 22), QPoint(25, 39)};
    for (UBYTE lit = 0; lit < 3; ++lit) {
        for (cSwitchImages::eDisplayState face : {cSwitchImages::DISPLAY_STATE_UP, cSwitchImages::DISPLAY_STATE_DOWN}) {
            QImage picture = face == cSwitchImages::DISPLAY_STATE_UP ? up : down;
            if (!picture.isNull()) {
                QPainter painter(&picture);
                cDrawingUtility::SetHighQuality(painter);
                for (UBYTE led = 0; led < 3; ++led)
                    painter.drawImage(ledPoints[led], led == lit ? ledOn : ledOff);
            }
            mGatedVerbSwitch->SetPixmap(lit, face, QPixmap::fromImage(picture));
        }
    }
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(mGatedVerbSwitch.get());
    return mGatedVerbSwitch.get();
}

QImage cFXImages::GetModulatorPhaserLogo()
{
    return Plain(mModulatorPhaserLogo, ":/FXIModulator/Modulator/Phaser/ModulatorPhaser_Logo.png");
}

QImage cFXImages::GetModulatorPhaserBackpanelSystemFXBackground()
{
    return Plain(mModulatorPhaserBackpanelSystemFXBackground, ":/FXIModulator/Modulator/Phaser/ModulatorPhaser_Rear.png");
}

QImage cFXImages::GetModulatorPhaserBackpanelInsertFXBackground()
{
    return Plain(mModulatorPhaserBackpanelInsertFXBackground, ":/FXIModulator/Modulator/Phaser/ModulatorPhaser_Rear_02.png");
}

QImage cFXImages::GetModulatorPhaserButtonOFF()
{
    return Plain(mModulatorPhaserButtonOFF, ":/FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitButton_OFF.png");
}

QImage cFXImages::GetModulatorPhaserButtonON()
{
    return Plain(mModulatorPhaserButtonON, ":/FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitButton_ON.png");
}

QImage cFXImages::GetModulatorPhaserFXUnitBackground()
{
    return Plain(mModulatorPhaserFXUnitBackground, ":/FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetModulatorPhaserAffinePot()
{
    return AffinePot(mModulatorPhaserAffinePot, {":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_On.png", ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/AffinePointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetModulatorPhaser180AffinePot()
{
    return AffinePot(mModulatorPhaser180AffinePot, {":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_On.png", ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/AffinePointer.png"}, {3, 271, 0, 0, 60});
}

sAffinePotImages* cFXImages::GetModulatorPhaser150AffinePot()
{
    return AffinePot(mModulatorPhaser150AffinePot, {":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_On.png", ":/FXIModulator/Modulator/Phaser/Phaser_Rotary_Off.png", ":/FXIModulator/Modulator/Phaser/AffinePointer.png"}, {5, 285, 0, 0, 30});
}

cSwitchImages* cFXImages::GetModulatorPhaserSwitch()
{
    return Switch(mModulatorPhaserSwitch, {{":/FXIModulator/Modulator/Phaser/Mono.png"}, {":/FXIModulator/Modulator/Phaser/Split.png"}});
}

sPulsingLEDImages* cFXImages::GetModulatorPhaserLED()
{
    return PulsingLED(mModulatorPhaserLED, ":/FXIModulator/Modulator/Phaser/LED_Off.png", ":/FXIModulator/Modulator/Phaser/LED_On.png", 40);
}

QImage cFXImages::GetFXVersion3FXUnitLabelTextOff()
{
    return Plain(mFXVersion3FXUnitLabelTextOff, ":/FXImages/FXVersion3/FX_V3_OFF_But.png");
}

QImage cFXImages::GetFXVersion3FXUnitLabelTextOn()
{
    return Plain(mFXVersion3FXUnitLabelTextOn, ":/FXImages/FXVersion3/FX_V3_ON_But.png");
}

QImage cFXImages::GetSDRAMTestLogo()
{
    return Plain(mSDRAMTestLogo, ":/FXISDRAMTest/SDRAMTest/SDRAM_Logo.png");
}

QImage cFXImages::GetSDRAMTestButtonOFF()
{
    return Plain(mSDRAMTestButtonOFF, ":/FXISDRAMTest/SDRAMTest/SDRAM_OFF.png");
}

QImage cFXImages::GetSDRAMTestButtonON()
{
    return Plain(mSDRAMTestButtonON, ":/FXISDRAMTest/SDRAMTest/SDRAM_ON.png");
}

QImage cFXImages::GetSDRAMTestFXUnitBackground()
{
    return Plain(mSDRAMTestFXUnitBackground, ":/FXISDRAMTest/SDRAMTest/SDRAMFXUnitBackground.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestPassedMeterImages()
{
    return MeterPair(mSDRAMTestPassedMeterImages, ":/FXISDRAMTest/SDRAMTest/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTest/SDRAM_Passed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestFailedMeterImages()
{
    return MeterPair(mSDRAMTestFailedMeterImages, ":/FXISDRAMTest/SDRAMTest/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTest/SDRAM_Failed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestRunningMeterImages()
{
    return MeterPair(mSDRAMTestRunningMeterImages, ":/FXISDRAMTest/SDRAMTest/SDRAM_Finished_Message.png", ":/FXISDRAMTest/SDRAMTest/SDRAM_Running_Message.png");
}

QImage cFXImages::GetSDRAMTestV2Logo()
{
    return Plain(mSDRAMTestV2Logo, ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Logo.png");
}

QImage cFXImages::GetSDRAMTestV2ButtonOFF()
{
    return Plain(mSDRAMTestV2ButtonOFF, ":/FXISDRAMTest/SDRAMTestV2/SDRAM_OFF.png");
}

QImage cFXImages::GetSDRAMTestV2ButtonON()
{
    return Plain(mSDRAMTestV2ButtonON, ":/FXISDRAMTest/SDRAMTestV2/SDRAM_ON.png");
}

QImage cFXImages::GetSDRAMTestV2FXUnitBackground()
{
    return Plain(mSDRAMTestV2FXUnitBackground, ":/FXISDRAMTest/SDRAMTestV2/SDRAMFXUnitBackground.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV2PassedMeterImages()
{
    return MeterPair(mSDRAMTestV2PassedMeterImages, ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Passed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV2FailedMeterImages()
{
    return MeterPair(mSDRAMTestV2FailedMeterImages, ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Failed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV2RunningMeterImages()
{
    return MeterPair(mSDRAMTestV2RunningMeterImages, ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Finished_Message.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Running_Message.png");
}

QImage cFXImages::GetSDRAMTestV3Logo()
{
    return Plain(mSDRAMTestV3Logo, ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Logo.png");
}

QImage cFXImages::GetSDRAMTestV3ButtonOFF()
{
    return Plain(mSDRAMTestV3ButtonOFF, ":/FXISDRAMTest/SDRAMTestV3/SDRAM_OFF.png");
}

QImage cFXImages::GetSDRAMTestV3ButtonON()
{
    return Plain(mSDRAMTestV3ButtonON, ":/FXISDRAMTest/SDRAMTestV3/SDRAM_ON.png");
}

QImage cFXImages::GetSDRAMTestV3FXUnitBackground()
{
    return Plain(mSDRAMTestV3FXUnitBackground, ":/FXISDRAMTest/SDRAMTestV3/SDRAMFXUnitBackground.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV3PassedMeterImages()
{
    return MeterPair(mSDRAMTestV3PassedMeterImages, ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Passed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV3FailedMeterImages()
{
    return MeterPair(mSDRAMTestV3FailedMeterImages, ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Failed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV3RunningMeterImages()
{
    return MeterPair(mSDRAMTestV3RunningMeterImages, ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Finished_Message.png", ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Running_Message.png");
}

QImage cFXImages::GetSDRAMTestV4Logo()
{
    return Plain(mSDRAMTestV4Logo, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Logo.png");
}

QImage cFXImages::GetSDRAMTestV4ButtonOFF()
{
    return Plain(mSDRAMTestV4ButtonOFF, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_OFF.png");
}

QImage cFXImages::GetSDRAMTestV4ButtonON()
{
    return Plain(mSDRAMTestV4ButtonON, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_ON.png");
}

QImage cFXImages::GetSDRAMTestV4FXUnitBackground()
{
    return Plain(mSDRAMTestV4FXUnitBackground, ":/FXISDRAMTest/SDRAMTestV4/SDRAMFXUnitBackground.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV4PassedMeterImages()
{
    return MeterPair(mSDRAMTestV4PassedMeterImages, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Passed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV4FailedMeterImages()
{
    return MeterPair(mSDRAMTestV4FailedMeterImages, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Blank_Message.png", ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Failed_Message.png");
}

sMeterWidgetImages* cFXImages::GetSDRAMTestV4RunningMeterImages()
{
    return MeterPair(mSDRAMTestV4RunningMeterImages, ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Finished_Message.png", ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Running_Message.png");
}

QImage cFXImages::GetVocalShiftLogo()
{
    return Plain(mVocalShiftLogo, ":/FXImages/VocalShift/VocalShift_Logo.png");
}

QImage cFXImages::GetVocalShiftBackpanelSystemFXBackground()
{
    return Plain(mVocalShiftBackpanelSystemFXBackground, ":/FXImages/VocalShift/VocalShift_Rear.png");
}

QImage cFXImages::GetVocalShiftBackpanelInsertFXBackground()
{
    return Plain(mVocalShiftBackpanelInsertFXBackground, ":/FXImages/VocalShift/VocalShift_Rear_02.png");
}

QImage cFXImages::GetVocalShiftButtonOFF()
{
    return Plain(mVocalShiftButtonOFF, ":/FXImages/VocalShift/VocalShiftFXUnitButton_OFF.png");
}

QImage cFXImages::GetVocalShiftButtonON()
{
    return Plain(mVocalShiftButtonON, ":/FXImages/VocalShift/VocalShiftFXUnitButton_ON.png");
}

QImage cFXImages::GetVocalShiftFXUnitBackground()
{
    return Plain(mVocalShiftFXUnitBackground, ":/FXImages/VocalShift/VocalShiftFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetVocalShiftAffinePot()
{
    return AffinePot(mVocalShiftAffinePot, {":/FXImages/VocalShift/Encoder_Off.png", ":/FXImages/VocalShift/Encoder_On.png", ":/FXImages/VocalShift/Encoder_Off.png", ":/FXImages/VocalShift/Encoder_Pointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetVocalShiftSmallAffinePot()
{
    return AffinePot(mVocalShiftSmallAffinePot, {":/FXImages/VocalShift/Small_Encoder_Off.png", ":/FXImages/VocalShift/Small_Encoder_On.png", ":/FXImages/VocalShift/Small_Encoder_Off.png", ":/FXImages/VocalShift/Small_Encoder_Pointer.png"}, {135, 225, 0, 0, 2});
}

cSwitchImages* cFXImages::GetVocalShiftSwitch()
{
    return Switch(mVocalShiftSwitch, {{":/FXImages/VocalShift/Gray_Button_Off.png"}, {":/FXImages/VocalShift/Blue_Button_On.png"}});
}

QImage cFXImages::GetPitchDoublerLogo()
{
    return Plain(mPitchDoublerLogo, ":/FXImages/PitchDoubler/PitchDoubler_Logo.png");
}

QImage cFXImages::GetPitchDoublerBackpanelSystemFXBackground()
{
    return Plain(mPitchDoublerBackpanelSystemFXBackground, ":/FXImages/PitchDoubler/PitchDoubler_Rear.png");
}

QImage cFXImages::GetPitchDoublerBackpanelInsertFXBackground()
{
    return Plain(mPitchDoublerBackpanelInsertFXBackground, ":/FXImages/PitchDoubler/PitchDoubler_Rear_02.png");
}

QImage cFXImages::GetPitchDoublerButtonOFF()
{
    return Plain(mPitchDoublerButtonOFF, ":/FXImages/PitchDoubler/PitchDoublerFXUnitButton_OFF.png");
}

QImage cFXImages::GetPitchDoublerButtonON()
{
    return Plain(mPitchDoublerButtonON, ":/FXImages/PitchDoubler/PitchDoublerFXUnitButton_ON.png");
}

QImage cFXImages::GetPitchDoublerFXUnitBackground()
{
    return Plain(mPitchDoublerFXUnitBackground, ":/FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png");
}

cSwitchImages* cFXImages::GetPitchDoublerSwitch()
{
    return Switch(mPitchDoublerSwitch, {{":/FXImages/PitchDoubler/PitchDoubler_Button_Off.png"}, {":/FXImages/PitchDoubler/PitchDoubler_Button_On.png"}});
}

QImage cFXImages::GetPitchDoublerBlockingImage()
{
    return Plain(mPitchDoublerBlockingImage, ":/FXImages/PitchDoubler/PitchDoubler_Shade.png");
}

QImage cFXImages::GetPitchDoublerFaderImage()
{
    return Plain(mPitchDoublerFaderImage, ":/FXImages/PitchDoubler/PitchDoubler_Fader.png");
}

QImage cFXImages::GetPitchDoublerFaderTFTImage()
{
    return Plain(mPitchDoublerFaderTFTImage, ":/FXImages/PitchDoubler/PitchDoubler_Fader_Select.png");
}

QImage cFXImages::GetRotarySpeakerLogo()
{
    return Plain(mRotarySpeakerLogo, ":/FXImages/RotarySpeaker/RotarySpeaker_Logo.png");
}

QImage cFXImages::GetRotarySpeakerBackpanelSystemFXBackground()
{
    return Plain(mRotarySpeakerBackpanelSystemFXBackground, ":/FXImages/RotarySpeaker/RotarySpeaker_Rear.png");
}

QImage cFXImages::GetRotarySpeakerBackpanelInsertFXBackground()
{
    return Plain(mRotarySpeakerBackpanelInsertFXBackground, ":/FXImages/RotarySpeaker/RotarySpeaker_Rear_02.png");
}

QImage cFXImages::GetRotarySpeakerButtonOFF()
{
    return Plain(mRotarySpeakerButtonOFF, ":/FXImages/RotarySpeaker/RotarySpeakerFXUnitButton_OFF.png");
}

QImage cFXImages::GetRotarySpeakerButtonON()
{
    return Plain(mRotarySpeakerButtonON, ":/FXImages/RotarySpeaker/RotarySpeakerFXUnitButton_ON.png");
}

QImage cFXImages::GetRotarySpeakerFXUnitBackground()
{
    return Plain(mRotarySpeakerFXUnitBackground, ":/FXImages/RotarySpeaker/RotarySpeakerFXUnitBackground.png");
}

sAffinePotImages* cFXImages::GetRotarySpeakerAffinePot()
{
    return AffinePot(mRotarySpeakerAffinePot, {":/FXImages/RotarySpeaker/RS_Rotary.png", ":/FXImages/RotarySpeaker/RS_Rotary_ON.png", ":/FXImages/RotarySpeaker/RS_Rotary.png", ":/FXImages/RotarySpeaker/RS_Rotary_Pointer.png"}, {135, 225, 0, 0, 2});
}

sPulsingLEDImages* cFXImages::GetRotarySpeakerLED()
{
    return PulsingLED(mRotarySpeakerLED, ":/FXImages/RotarySpeaker/LED_Off.png", ":/FXImages/RotarySpeaker/LED_On.png", 40);
}

cSwitchImages* cFXImages::GetRotarySpeakerOnOffSwitch()
{
    return Switch(mRotarySpeakerOnOffSwitch, {{":/FXImages/RotarySpeaker/SwitchOff.png"}, {":/FXImages/RotarySpeaker/SwitchOn.png"}});
}

cSwitchImages* cFXImages::GetRotarySpeakerCurrentSwitch()
{
    return Switch(mRotarySpeakerCurrentSwitch, {{":/FXImages/RotarySpeaker/Switch50.png"}, {":/FXImages/RotarySpeaker/Switch60.png"}});
}

cSwitchImages* cFXImages::GetRotarySpeakerThreeStateSwitch()
{
    return Switch(mRotarySpeakerThreeStateSwitch, {{":/FXImages/RotarySpeaker/TriSwitchOne.png"}, {":/FXImages/RotarySpeaker/TriSwitchTwo.png"}, {":/FXImages/RotarySpeaker/TriSwitchThree.png"}});
}

QImage cFXImages::GetRotarySpeakerSeperationActiveImage()
{
    return Plain(mRotarySpeakerSeperationActiveImage, ":/FXImages/RotarySpeaker/SpereationActive.png");
}
