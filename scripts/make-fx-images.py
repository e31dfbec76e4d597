#!/usr/bin/env python3
"""Draws the FX screens' stand-in pictures and their eight resource bundles, one per prefix, into
the folder given (the build tree): panel backgrounds at the FX panel's 790 x 272, the unit
button's number plate and labels at the button's layout, square pots, switches, value fields,
LEDs, the echo's VU needle frames and the tap note pickers' note pictures. A front prints the
name of each of its controls at the control (scripts/fx_panel_labels.py).

Run at build time: every picture is a few flat shapes drawn a row span at a time, so the whole set
is written in seconds and compresses to little. Plain Python, no imaging library."""
import math
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png_rows  # noqa: E402
from fx_panel_labels import LABELS, OBSTACLES  # noqa: E402

PREFIXES = ["FXImages", "FXIDigitalDelay", "FXIModulator", "FXISDRAMTest", "FXIMBCompDynEQ", "FXIDistTrans",
            "FXIEchoAndDelay", "FXIDimension"]

# Each folder's pictures by file name and look. The cache's getters name these paths; a picture
# the resources deliberately lack (the logos of the two-tap delay, the memory tests, the
# distortion and the tape delay) is simply not here.
FOLDERS = {
    "FXImages/Null/": [
        ("Null_Logo.png", "logo"),
        ("Null_ON.png", "label"),
        ("Null_OFF.png", "label"),
        ("Number_OFF.png", "number"),
        ("Number_ON.png", "number"),
        ("NullFXUnitBackground.png", "front"),
    ],
    "FXIDigitalDelay/DigitalDelay/": [
        ("2TapDelay_Rear.png", "rear"),
        ("2TapDelay_Rear_02.png", "rear"),
        ("DD_SubTs_Button_OFF.png", "label"),
        ("DD_SubTs_Button_ON.png", "label"),
        ("DigitalDelaySubTsFXUnitBackground.png", "front"),
        ("StereoDelayFXUnitBackground.png", "front"),
        ("Pot_Base_Off.png", "potM"),
        ("Pot_Base_On.png", "potonM"),
        ("AffinePointer.png", "pointerM"),
        ("DDR_Disabled.png", "potdisabledM"),
        ("AffinePointerless.png", "gratingM"),
        ("Scatter_Button_OFF.png", "switch"),
        ("Scatter_Button_ON.png", "switch"),
        ("Link_Button_OFF.png", "switch"),
        ("Link_Button_ON.png", "switch"),
        ("DD_SubTs_TapButton.png", "tapface"),
        ("DD_SubTs_TapButtonActive.png", "tapface"),
        ("DD_SubTs_TapButtonInActive.png", "tapface"),
        ("DD_SubTs_LED.png", "led"),
        ("DD_SubTs_LED_ON.png", "led"),
    ],
    "FXIModulator/Modulator/Symph/": [
        ("ModulatorSymph_Logo.png", "logo"),
        ("ModulatorSymph_Rear.png", "rear"),
        ("ModulatorSymph_Rear_02.png", "rear"),
        ("ModulatorSymphFXUnitButton_OFF.png", "label"),
        ("ModulatorSymphFXUnitButton_ON.png", "label"),
        ("ModulatorSymphFXUnitBackground.png", "front"),
        ("POT_OFF.png", "potM"),
        ("POT_ON.png", "potonM"),
        ("Symphonic_Chorus_Rotary.png", "pointerM"),
    ],
    "FXIModulator/Modulator/Doubler/": [
        ("ADT-Doubler_Logo.png", "logo"),
        ("ADT-Doubler_Rear.png", "rear"),
        ("ADT-Doubler_Rear_02.png", "rear"),
        ("ADT_OFF_But.png", "label"),
        ("ADT_ON_But.png", "label"),
        ("ADT-Doubler_Faceplate.png", "front"),
        ("ADT-Doubler_Red_Rotary.png", "potM"),
        ("ADT-Doubler_Red_ON.png", "potonM"),
        ("ADT-Doubler_Pointer.png", "pointerM"),
        ("ADT-Doubler_Blue_Rotary.png", "potM"),
        ("ADT-Doubler_Blue_ON.png", "potonM"),
        ("ModulatorDoubler_SwitchLeft.png", "switch"),
        ("ModulatorDoubler_SwitchRight.png", "switch"),
    ],
    "FXIModulator/Modulator/Chorus/": [
        ("ModulatorChorus_Logo.png", "logo"),
        ("ModulatorChorus_Rear.png", "rear"),
        ("ModulatorChorus_Rear_02.png", "rear"),
        ("ModulatorChorusFXUnitButton_OFF.png", "label"),
        ("ModulatorChorusFXUnitButton_ON.png", "label"),
        ("ModulatorChorusFXUnitBackground.png", "front"),
        ("Retro_Rotary_Base.png", "potL"),
        ("Retro_Rotary_Base_On.png", "potonL"),
        ("Retro_Large_Surround.png", "pointerL"),
        ("Retro_Small_Base.png", "potS"),
        ("Retro_Small_Base_On.png", "potonS"),
        ("Retro_Small_Surround.png", "pointerS"),
        ("Vertical_Toggle_Off.png", "switch"),
        ("Vertical_Toggle_On.png", "switch"),
        ("Horizontal_Toggle_Off.png", "switch"),
        ("Horizontal_Toggle_On.png", "switch"),
    ],
    "FXIModulator/Modulator/Flanger/": [
        ("ModulatorFlanger_Logo.png", "logo"),
        ("ModulatorFlanger_Rear.png", "rear"),
        ("ModulatorFlanger_Rear_02.png", "rear"),
        ("ModulatorFlangerFXUnitButton_OFF.png", "label"),
        ("ModulatorFlangerFXUnitButton_ON.png", "label"),
        ("ModulatorFlangerFXUnitBackground.png", "front"),
        ("Flange_Rotary_Off.png", "potM"),
        ("Flange_Rotary_On.png", "potonM"),
        ("AffinePointer.png", "pointerM"),
        ("Flange_Button_Off.png", "switch"),
        ("Flange_Button_On.png", "switch"),
        ("Flange_Green_LED_OFF.png", "led"),
        ("Flange_Green_LED_ON.png", "led"),
        ("Flange_Red_LED_OFF.png", "led"),
        ("Flange_Red_LED_ON.png", "led"),
        ("Flange_Yellow_LED_OFF.png", "led"),
        ("Flange_Yellow_LED_ON.png", "led"),
    ],
    "FXImages/RVXA/": [
        ("RVX_Logo.png", "logo"),
        ("RVX_Rear_04.png", "rear"),
        ("RVX_Rear_04_02.png", "rear"),
        ("RVX_Button_OFF.png", "label"),
        ("RVX_Button_ON.png", "label"),
        ("p2.png", "front"),
        ("RVXAExpertButton_light.png", "switch"),
        ("RVXAPageButton_light.png", "switch"),
        ("RVXAPageButtonActive_light.png", "switch"),
        ("RVXAPageButtonDisabled_light.png", "switch"),
        ("RVXAPageNameSpacer_light.png", "spacer"),
        ("RVXATFTControl_light.png", "value"),
        ("RVXATFTControlActive_light.png", "value"),
        ("RVXATFTControlDisabled_light.png", "value"),
        ("RVXATFTControlDarkBackground_light.png", "value"),
        ("RVXATFTControlDarkBackgroundActive_light.png", "value"),
        ("RVXATFTControlDarkBackgroundDisabled_light.png", "value"),
    ],
    "FXImages/SubHarmonic/": [
        ("SubHarmonic_Logo.png", "logo"),
        ("SubHarmonic_Rear.png", "rear"),
        ("SubHarmonic_Rear_02.png", "rear"),
        ("SubHarmonicFXUnitButton_OFF.png", "label"),
        ("SubHarmonicFXUnitButton_ON.png", "label"),
        ("SubHarmonicFXUnitBackground.png", "front"),
        ("Select_TOP_ON.png", "switch"),
        ("Select_BOTTOM_ON.png", "switch"),
        ("LED_OFF.png", "led"),
        ("LED_ON.png", "led"),
    ],
    "FXImages/GatedVerb/": [
        ("GatedVerb_Logo.png", "logo"),
        ("GatedVerb_Rear.png", "rear"),
        ("GatedVerb_Rear_02.png", "rear"),
        ("GatedVerbFXUnitButton_OFF.png", "label"),
        ("GatedVerbFXUnitButton_ON.png", "label"),
        ("GatedVerbFXUnitBackground.png", "front"),
        ("GV_Rotary.png", "potM"),
        ("GV_Rotary_ON.png", "potonM"),
        ("GV_Rotary_Pointer.png", "pointerM"),
        ("Rotary_Grating.png", "gratingM"),
        ("GV_Switch_UP.png", "gvswitch"),
        ("GV_Switch_Down.png", "gvswitch"),
        ("GV_LED_ON.png", "gvled"),
        ("GV_LED_OFF.png", "gvled"),
    ],
    "FXIModulator/Modulator/Phaser/": [
        ("ModulatorPhaser_Logo.png", "logo"),
        ("ModulatorPhaser_Rear.png", "rear"),
        ("ModulatorPhaser_Rear_02.png", "rear"),
        ("ModulatorPhaserFXUnitButton_OFF.png", "label"),
        ("ModulatorPhaserFXUnitButton_ON.png", "label"),
        ("ModulatorPhaserFXUnitBackground.png", "front"),
        ("Phaser_Rotary_Off.png", "potM"),
        ("Phaser_Rotary_On.png", "potonM"),
        ("AffinePointer.png", "pointerM"),
        ("Mono.png", "switch"),
        ("Split.png", "switch"),
        ("LED_Off.png", "led"),
        ("LED_On.png", "led"),
    ],
    "FXImages/FXVersion3/": [
        ("FX_V3_OFF_But.png", "label"),
        ("FX_V3_ON_But.png", "label"),
    ],
    "FXISDRAMTest/SDRAMTest/": [
        ("SDRAM_OFF.png", "label"),
        ("SDRAM_ON.png", "label"),
        ("SDRAMFXUnitBackground.png", "front"),
        ("SDRAM_Blank_Message.png", "message"),
        ("SDRAM_Passed_Message.png", "message"),
        ("SDRAM_Failed_Message.png", "message"),
        ("SDRAM_Finished_Message.png", "message"),
        ("SDRAM_Running_Message.png", "message"),
    ],
    "FXISDRAMTest/SDRAMTestV2/": [
        ("SDRAM_OFF.png", "label"),
        ("SDRAM_ON.png", "label"),
        ("SDRAMFXUnitBackground.png", "front"),
        ("SDRAM_Blank_Message.png", "message"),
        ("SDRAM_Passed_Message.png", "message"),
        ("SDRAM_Failed_Message.png", "message"),
        ("SDRAM_Finished_Message.png", "message"),
        ("SDRAM_Running_Message.png", "message"),
    ],
    "FXISDRAMTest/SDRAMTestV3/": [
        ("SDRAM_OFF.png", "label"),
        ("SDRAM_ON.png", "label"),
        ("SDRAMFXUnitBackground.png", "front"),
        ("SDRAM_Blank_Message.png", "message"),
        ("SDRAM_Passed_Message.png", "message"),
        ("SDRAM_Failed_Message.png", "message"),
        ("SDRAM_Finished_Message.png", "message"),
        ("SDRAM_Running_Message.png", "message"),
    ],
    "FXISDRAMTest/SDRAMTestV4/": [
        ("SDRAM_OFF.png", "label"),
        ("SDRAM_ON.png", "label"),
        ("SDRAMFXUnitBackground.png", "front"),
        ("SDRAM_Blank_Message.png", "message"),
        ("SDRAM_Passed_Message.png", "message"),
        ("SDRAM_Failed_Message.png", "message"),
        ("SDRAM_Finished_Message.png", "message"),
        ("SDRAM_Running_Message.png", "message"),
    ],
    "FXImages/VocalShift/": [
        ("VocalShift_Logo.png", "logo"),
        ("VocalShift_Rear.png", "rear"),
        ("VocalShift_Rear_02.png", "rear"),
        ("VocalShiftFXUnitButton_OFF.png", "label"),
        ("VocalShiftFXUnitButton_ON.png", "label"),
        ("VocalShiftFXUnitBackground.png", "front"),
        # The semitone and cent knobs carry their values on their faces.
        ("Encoder_Off.png", "facepotM"),
        ("Encoder_On.png", "facepotonM"),
        ("Encoder_Pointer.png", "facetickM"),
        ("Small_Encoder_Off.png", "potS"),
        ("Small_Encoder_On.png", "potonS"),
        ("Small_Encoder_Pointer.png", "pointerS"),
        ("Gray_Button_Off.png", "switch"),
        ("Blue_Button_On.png", "switch"),
    ],
    "FXImages/PitchDoubler/": [
        ("PitchDoubler_Logo.png", "logo"),
        ("PitchDoubler_Rear.png", "rear"),
        ("PitchDoubler_Rear_02.png", "rear"),
        ("PitchDoublerFXUnitButton_OFF.png", "label"),
        ("PitchDoublerFXUnitButton_ON.png", "label"),
        ("PitchDoublerFXUnitBackground.png", "front"),
        ("PitchDoubler_Button_Off.png", "switch"),
        ("PitchDoubler_Button_On.png", "switch"),
        ("PitchDoubler_Shade.png", "shade"),
        ("PitchDoubler_Fader.png", "cap"),
        ("PitchDoubler_Fader_Select.png", "capselect"),
    ],
    "FXImages/RotarySpeaker/": [
        ("RotarySpeaker_Logo.png", "logo"),
        ("RotarySpeaker_Rear.png", "rear"),
        ("RotarySpeaker_Rear_02.png", "rear"),
        ("RotarySpeakerFXUnitButton_OFF.png", "label"),
        ("RotarySpeakerFXUnitButton_ON.png", "label"),
        ("RotarySpeakerFXUnitBackground.png", "front"),
        ("RS_Rotary.png", "potM"),
        ("RS_Rotary_ON.png", "potonM"),
        ("RS_Rotary_Pointer.png", "pointerM"),
        ("LED_Off.png", "led"),
        ("LED_On.png", "led"),
        ("SwitchOff.png", "switch"),
        ("SwitchOn.png", "switch"),
        ("Switch50.png", "switch"),
        ("Switch60.png", "switch"),
        ("TriSwitchOne.png", "switch"),
        ("TriSwitchTwo.png", "switch"),
        ("TriSwitchThree.png", "switch"),
        ("SpereationActive.png", "tag"),
    ],
    "FXImages/DeEsser/": [
        ("DeEsser_Logo.png", "logo"),
        ("DeEsser_Rear.png", "rear"),
        ("DeEsser_Rear_02.png", "rear"),
        ("DeEsserFXUnitButton_OFF.png", "label"),
        ("DeEsserFXUnitButton_ON.png", "label"),
        ("DeEsserFXUnitBackground.png", "front"),
        ("LED_OFF.png", "led"),
        ("LED_ON.png", "led"),
        ("Button_Off.png", "wordswitch:LINK"),
        ("Button_On.png", "wordswitch:LINK"),
        ("Listen_Off.png", "wordswitch:LISTEN"),
        ("Listen_On.png", "wordswitch:LISTEN"),
        ("Red_Rotary_Off.png", "potM"),
        ("Red_Rotary_On.png", "potonM"),
        # The left knobs carry their values on their faces: a tick at the rim, clear of the text.
        ("Pointer.png", "tickM"),
        ("Green_Rotary_Off.png", "potM"),
        ("Green_Rotary_On.png", "potonM"),
        ("Black_Rotary_Off.png", "potM"),
        ("Black_Rotary_On.png", "potonM"),
    ],
    "FXIMBCompDynEQ/MultiBandCompressor/": [
        ("MultiBCompThree_Logo.png", "logo"),
        ("MultiBCompThree_Rear.png", "rear"),
        ("MultiBCompThree_Rear_02.png", "rear"),
        ("MultiBCompThreeFXUnitButton_OFF.png", "label"),
        ("MultiBCompThreeFXUnitButton_ON.png", "label"),
        ("MultiBCompThreeFXUnitBackground.png", "controlsfront"),
        ("MultiBCompFour_Logo.png", "logo"),
        ("MultiBCompFour_Rear.png", "rear"),
        ("MultiBCompFour_Rear_02.png", "rear"),
        ("MultiBCompFourFXUnitButton_OFF.png", "label"),
        ("MultiBCompFourFXUnitButton_ON.png", "label"),
        ("MultiBCompFourFXUnitBackground.png", "controlsfront"),
        ("MultiBCompGreyButton.png", "labelswitch"),
        ("MultiBCompGreenButton.png", "labelswitch"),
        ("MultiBCompRedButton.png", "labelswitch"),
        ("MultiBCompPFLButtonOff.png", "wordswitch:PFL"),
        ("MultiBCompPFLButtonOn.png", "wordswitch:PFL"),
        ("MultiBCompInButtonOff.png", "wordswitch:IN"),
        ("MultiBCompInButtonOn.png", "wordswitch:IN"),
        ("LinkButtonOff.png", "wordswitch:LINK"),
        ("LinkButtonOn.png", "wordswitch:LINK"),
        ("RelativeButtonOff.png", "wordswitch:REL"),
        ("RelativeButtonOn.png", "wordswitch:REL"),
        ("FrequencyTFTControl.png", "litvalue"),
        ("FrequencyTFTControlActive.png", "litvalue"),
        ("SmallTFTControl.png", "litvalue"),
        ("SmallTFTControlActive.png", "litvalue"),
        ("ThresholdTFTControl.png", "litvalue"),
        ("ThresholdTFTControlActive.png", "litvalue"),
        ("AttackRelTFTControl.png", "litvalue"),
        ("AttackRelTFTControlActive.png", "litvalue"),
        ("AttackRelTFTControlDisabled.png", "litvalue"),
        ("TrimTFTControl.png", "litvalue"),
        ("TrimTFTControlActive.png", "litvalue"),
        ("AttackRelPanelFade.png", "fade"),
        ("BandPanelFade.png", "fade"),
        ("HFAttackBox.png", "box"),
        ("HMAttackBox.png", "box"),
        ("LFAttackBox.png", "box"),
        ("LMAttackBox.png", "box"),
        ("MFAttackBox.png", "box"),
        ("LargeGraphBackground.png", "graph"),
    ],
    "FXIMBCompDynEQ/DynamicEQ/": [
        ("DynamicEQ_Logo.png", "logo"),
        ("DynamicEQ_Rear.png", "rear"),
        ("DynamicEQ_Rear_02.png", "rear"),
        ("DynamicEQFXUnitButton_OFF.png", "label"),
        ("DynamicEQFXUnitButton_ON.png", "label"),
        ("DynamicEQFXUnitBackground.png", "front"),
        ("TFTControl.png", "litvalue"),
        ("TFTControlActive.png", "litvalue"),
        ("Small/TFTControl.png", "litvalue"),
        ("Small/TFTControlActive.png", "litvalue"),
        ("Square/TFTControl.png", "litvalue"),
        ("Square/TFTControlActive.png", "litvalue"),
        ("DynEQGreyButton.png", "labelswitch"),
        ("DynEQGreenButton.png", "labelswitch"),
        ("DynEQRedButton.png", "labelswitch"),
        ("DynEQInButtonOff.png", "labelswitch"),
        ("DynEQInButtonOn.png", "labelswitch"),
        ("ReleaseButtonUp.png", "labelswitch"),
        ("ReleaseButtonDown.png", "labelswitch"),
        ("Above.png", "switch"),
        ("Below.png", "switch"),
        ("Pot/Base_Off.png", "potM"),
        ("Pot/Base_On.png", "potonM"),
        ("Pot/AffinePointer.png", "pointerM"),
        ("Fade.png", "fade"),
        ("Pot/Marks.png", "marks"),
        ("LargeGraphBackground.png", "graph"),
    ],
    "FXIDistTrans/Distortion/": [
        ("Distortion_Rear.png", "rear"),
        ("Distortion_Rear_02.png", "rear"),
        ("DistortionFXUnitButton_OFF.png", "label"),
        ("DistortionFXUnitButton_ON.png", "label"),
        ("DistortionFXUnitBackground.png", "front"),
    ],
    "FXIDistTrans/TransientDesigner/": [
        ("Transient_Logo.png", "logo"),
        ("Transient_Rear.png", "rear"),
        ("Transient_Rear_02.png", "rear"),
        ("TransientFXUnitButton_OFF.png", "label"),
        ("TransientFXUnitButton_ON.png", "label"),
        ("TransientFXUnitBackground.png", "front"),
        ("Switch_Green_Up.png", "switch"),
        ("Switch_Green_Down.png", "switch"),
        ("Switch_Yellow_Up.png", "wordswitch:LINK"),
        ("Switch_Yellow_Down.png", "wordswitch:LINK"),
        ("Toggle_Switch_Down.png", "wordswitch:IN"),
        ("Toggle_Switch_Up.png", "wordswitch:IN"),
        ("Large_Rotary_Off.png", "potL"),
        ("Large_Rotary_On.png", "potonL"),
        ("Large_Rotary_Pointer.png", "pointerL"),
        ("Small_Rotary_Off.png", "potS"),
        ("Small_Rotary_On.png", "potonS"),
        ("Small_Rotary_Pointer.png", "pointerS"),
        ("Led_Red_Off.png", "led"),
        ("Led_Red_On.png", "led"),
        ("Led_Green_Off.png", "led"),
        ("Led_Green_On.png", "led"),
        ("Led_Yellow_On.png", "led"),
        ("Led_Orange_On.png", "led"),
        ("ShadowAlpha.png", "fade"),
    ],
    "FXIEchoAndDelay/BeatDelay/": [
        ("BeatDelay_Logo.png", "logo"),
        ("BeatDelay_Rear.png", "rear"),
        ("BeatDelay_Rear_02.png", "rear"),
        ("BeatDelayFXUnitButton_OFF.png", "label"),
        ("BeatDelayFXUnitButton_ON.png", "label"),
        ("BeatDelayFXUnitBackground.png", "front"),
        ("Label_L.png", "tag"),
        ("Label_R.png", "tag"),
        ("Label_L_TAP.png", "tag"),
        ("Label_R_TAP.png", "tag"),
        ("Label_TAP.png", "tag"),
        ("Label_Fraction.png", "tag"),
        ("Label_Note.png", "tag"),
        ("RotaryOff.png", "potM"),
        ("RotaryOn.png", "potonM"),
        ("RotaryPointer.png", "pointerM"),
        ("LinkButtonOff.png", "switch"),
        ("LinkButtonOn.png", "switch"),
        ("ScatterButtonOff.png", "switch"),
        ("ScatterButtonOn.png", "switch"),
        ("SwitchVerticalDown.png", "switch"),
        ("SwitchVerticalUp.png", "switch"),
        ("TapScreenOff.png", "value"),
        ("TapScreenOn.png", "value"),
        ("TapLEDOff.png", "led"),
        ("TapLEDOn.png", "led"),
    ],
    "FXIEchoAndDelay/BucketBrigade/": [
        ("BucketBrigade_Logo.png", "logo"),
        ("BucketBrigade_Rear.png", "rear"),
        ("BucketBrigade_Rear_02.png", "rear"),
        ("BucketBrigadeFXUnitButton_OFF.png", "label"),
        ("BucketBrigadeFXUnitButton_ON.png", "label"),
        ("BucketBrigadeFXUnitBackground.png", "front"),
        ("SmallRotaryOff.png", "potS"),
        ("SmallRotaryOn.png", "potonS"),
        ("SmallRotaryPointer.png", "pointerS"),
        ("LargeRotaryOff.png", "potL"),
        ("LargeRotaryOn.png", "potonL"),
        ("LargeRotaryPointer.png", "pointerL"),
        ("Screen.png", "value"),
        ("ScreenOn.png", "value"),
        ("SquareButtonOff.png", "switch"),
        ("SquareButtonOn.png", "switch"),
        ("VerticalSwitch2Up.png", "switch"),
        ("VerticalSwitch2Down.png", "switch"),
        ("VerticalSwitch3Up.png", "switch"),
        ("VerticalSwitch3Mid.png", "switch"),
        ("VerticalSwitch3Down.png", "switch"),
        ("TapLEDOff.png", "led"),
        ("TapLEDOn.png", "led"),
        ("Label_L.png", "tag"),
        ("Label_R.png", "tag"),
        ("Label_L_TAP.png", "tag"),
        ("Label_R_TAP.png", "tag"),
        ("Label_TAP.png", "tag"),
        ("Label_ms.png", "tag"),
        ("Label_BPM.png", "tag"),
        ("Label_Fraction.png", "tag"),
        ("Label_Note.png", "tag"),
    ],
    "FXIEchoAndDelay/TapeDelay/": [
        ("TapeDelay_Rear.png", "rear"),
        ("TapeDelay_Rear_02.png", "rear"),
        ("TapeDelayFXUnitButton_OFF.png", "label"),
        ("TapeDelayFXUnitButton_ON.png", "label"),
        ("TapeDelayFXUnitBackground.png", "front"),
    ],
    "FXIEchoAndDelay/Echo/": [
        ("Echo_Logo.png", "logo"),
        ("Echo_Rear.png", "rear"),
        ("Echo_Rear_02.png", "rear"),
        ("EchoFXUnitButton_OFF.png", "label"),
        ("EchoFXUnitButton_ON.png", "label"),
        ("EchoFXUnitBackground.png", "front"),
        ("RotaryOff.png", "potM"),
        ("RotaryOn.png", "potonM"),
        ("RotaryPointer.png", "pointerM"),
        ("LargeRotaryOff.png", "potL"),
        ("LargeRotaryOn.png", "potonL"),
        ("LargeRotaryPointer.png", "pointerL"),
        ("VUCompoundBackground.png", "vuback"),
        ("LEDOff.png", "led"),
        ("LEDOn.png", "led"),
        ("Noise_Switch_On.png", "switch"),
        ("Noise_Switch_Off.png", "switch"),
    ],
    "FXIDimension/Dimension/": [
        ("Dimension_Logo.png", "logo"),
        ("Dimension_OFF_But.png", "label"),
        ("Dimension_ON_But.png", "label"),
        ("Front.png", "front"),
        ("Rear1.png", "rear"),
        ("Rear2.png", "rear"),
        ("Button_1_off.png", "switch"),
        ("Button_1_on.png", "switch"),
        ("Button_2_off.png", "switch"),
        ("Button_2_on.png", "switch"),
        ("Button_3_off.png", "switch"),
        ("Button_3_on.png", "switch"),
        ("Button_4_off.png", "switch"),
        ("Button_4_on.png", "switch"),
        ("E_off.png", "switch"),
        ("E_on.png", "switch"),
        ("Button_Off_off.png", "switch"),
        ("Button_Off_on.png", "switch"),
        ("Switch_Insert.png", "switch"),
        ("Switch_Send.png", "switch"),
        ("Meter_off.png", "led"),
        ("Meter_on.png", "led"),
    ],
}

LIGHT_PLATE = (200, 200, 206, 255)
DARK_PLATE = (12, 12, 14, 255)

# Light plates on the fronts whose panels write the program and receive-point names in a dark
# font, at the names' place (x0, y0, x1, y1).
NAME_PLATES = {
    "MultiBCompThreeFXUnitBackground": [(683, 178, 785, 235)],
    "MultiBCompFourFXUnitBackground": [(683, 178, 785, 235)],
    "DeEsserFXUnitBackground": [(332, 195, 459, 243)],
    "TransientFXUnitBackground": [(33, 120, 173, 175)],
}

# The other fronts whose panels write those names in a colour their stand-in does not set off:
# per plate, its tone (light under a dark font, dark under a light or a red one) and the places
# (x, y, width and height at the panel's 790 x 272) of the texts it lies under, as the panel puts
# its name display and library strip.
TEXT_PLATES = {
    # The reverbs share one front; the program's own name beside the library reads already.
    "FXImages/RVXA/p2.png": [(LIGHT_PLATE, [(10, 79, 290, 21)])],
    "FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png": [
        (LIGHT_PLATE, [(55, 55, 220, 28), (55, 101, 220, 25)])],
    "FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png": [
        (LIGHT_PLATE, [(485, 206, 220, 36)]), (DARK_PLATE, [(227, 126, 200, 22)])],
    "FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png": [
        (DARK_PLATE, [(306, 213, 200, 23), (326, 243, 184, 23)])],
    "FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitBackground.png": [
        (DARK_PLATE, [(30, 111, 128, 20), (30, 132, 128, 21)])],
    # The name runs over the tops of the two delay displays, which cover the plate but between them.
    "FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png": [
        (DARK_PLATE, [(278, 56, 233, 20)]), (DARK_PLATE, [(47, 147, 205, 29)])],
    "FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png": [
        (DARK_PLATE, [(278, 56, 233, 20)]), (DARK_PLATE, [(46, 177, 205, 29)])],
    "FXImages/VocalShift/VocalShiftFXUnitBackground.png": [
        (LIGHT_PLATE, [(539, 21, 134, 28), (539, 43, 134, 23)])],
    # Each channel's delay, cents and level read-outs lie across the front's rule: dark strips
    # under their white texts.
    "FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png": [
        (LIGHT_PLATE, [(338, 206, 115, 24), (338, 227, 115, 23)]),
        (DARK_PLATE, [(32, 224, 64, 24), (129, 224, 44, 24), (191, 224, 76, 24)]),
        (DARK_PLATE, [(483, 224, 64, 24), (579, 224, 44, 24), (641, 224, 76, 24)])],
    "FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitBackground.png": [
        (DARK_PLATE, [(54, 210, 135, 23), (54, 240, 135, 24)])],
    # Only the name is dark; the library under it is white.
    "FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitBackground.png": [(LIGHT_PLATE, [(56, 165, 186, 33)])],
    "FXIEchoAndDelay/Echo/EchoFXUnitBackground.png": [(DARK_PLATE, [(586, 58, 122, 23), (586, 84, 122, 21)])],
    "FXIDimension/Dimension/Front.png": [(DARK_PLATE, [(532, 192, 148, 20), (532, 217, 148, 18)])],
}

# How far a plate reaches round its texts, where no control of the front stands closer.
PLATE_MARGIN = 4


def text_plate(texts, controls, width, height):
    """The plate (x0, y0, x1, y1) round the texts: their places grown by the margin, cut back short
    of any control beside them and kept inside the front's frame. A control the texts themselves
    run over draws over the plate too, so it cuts nothing."""
    tx0, ty0 = min(x for x, _, _, _ in texts), min(y for _, y, _, _ in texts)
    tx1, ty1 = max(x + w for x, _, w, _ in texts), max(y + h for _, y, _, h in texts)
    x0, y0, x1, y1 = tx0 - PLATE_MARGIN, ty0 - PLATE_MARGIN, tx1 + PLATE_MARGIN, ty1 + PLATE_MARGIN
    for cx, cy, cw, ch in controls:
        c = (cx, cy, cx + cw, cy + ch)
        if not overlaps((x0, y0, x1, y1), c) or overlaps((tx0, ty0, tx1, ty1), c):
            continue
        if c[3] <= ty0:
            y0 = max(y0, c[3])
        elif c[1] >= ty1:
            y1 = min(y1, c[1])
        elif c[2] <= tx0:
            x0 = max(x0, c[2])
        else:
            x1 = min(x1, c[0])
    return max(4, x0), max(4, y0), min(width - 4, x1), min(height - 4, y1)


def front_plates(folder, name, width, height):
    """Every name plate of a front, as (x0, y0, x1, y1, fill)."""
    stem = name.rsplit(".", 1)[0].split("/")[-1]
    plates = [plate + (LIGHT_PLATE,) for plate in NAME_PLATES.get(stem, [])]
    controls = [label[1:5] for label in LABELS.get(folder + name, [])] + OBSTACLES.get(folder + name, [])
    for tone, texts in TEXT_PLATES.get(folder + name, []):
        plates.append(text_plate(texts, controls, width, height) + (tone,))
    return plates


# The back panel writes the name of the source feeding the unit, and its patching labels, in the
# unit's own fonts; where those are dark, its rear pictures carry light plates behind them: one at
# the name's place, and one round the column of patching controls and their labels, in the
# mix-return picture (_Rear) and in the insert one (_02).
REAR_NAME_PLATE = (18, 82, 194, 112)
# The sockets' centres: two under the name at the left, two under Apply and Cancel at the right.
REAR_SOCKET_Y = 205
REAR_INPUT_SOCKETS = (62, 152)
REAR_OUTPUT_SOCKETS = (640, 730)
REAR_LABEL_PLATES = [(215, 50, 391, 222)]
REAR_INSERT_LABEL_PLATES = [(409, 36, 581, 227)]
# Each rear whose name is dark, with whether its labels are dark too.
DARK_REARS = {
    "RVX_Rear_04": False,
    "ModulatorChorus_Rear": True,
    "ModulatorSymph_Rear": False,
    "VocalShift_Rear": False,
    "PitchDoubler_Rear": False,
    "DeEsser_Rear": False,
    "Transient_Rear": False,
    "MultiBCompThree_Rear": True,
    "MultiBCompFour_Rear": True,
    "Distortion_Rear": True,
    "BeatDelay_Rear": False,
}


def rear_plates(stem):
    insert = stem.endswith("_02")
    labels_dark = DARK_REARS.get(stem[:-3] if insert else stem)
    if labels_dark is None:
        return []
    if not labels_dark:
        return [REAR_NAME_PLATE]
    return [REAR_NAME_PLATE] + (REAR_INSERT_LABEL_PLATES if insert else REAR_LABEL_PLATES)

# Pot sides by size letter: the rotary fixes its size to the base picture, and the pointer's width
# sets its diameter, so all four pictures of a pot share one side.
POT_SIDES = {"S": 30, "M": 40, "L": 60}

SIZES = {
    "front": (790, 272), "controlsfront": (790, 272), "rear": (790, 272), "label": (67, 78), "number": (25, 78),
    "logo": (120, 40),
    "switch": (40, 30), "labelswitch": (40, 30), "value": (80, 28), "litvalue": (80, 28), "tapface": (82, 133), "led": (12, 12), "message": (120, 20), "tag": (40, 14),
    "box": (80, 40), "fade": (200, 100), "graph": (300, 150), "marks": (50, 50), "spacer": (10, 30),
    "shade": (200, 120), "cap": (60, 29), "capselect": (60, 29), "vuback": (240, 90),
    # The gated verb switch carries its three LEDs at (25, 5), (25, 22) and (25, 39).
    "gvswitch": (50, 60), "gvled": (12, 12),
}

VU_FRAMES = 63
VU_SIZE = (120, 70)
NOTE_SIZE = (70, 30)
NOTE_NAMES = ["A-1-16t", "B-1-16", "C-1-8t", "D-1-16dot", "E-1-8", "F-1-4t", "G-1-8dot", "H-1-4", "I-1-2t",
              "J-1-4dot", "K-1-2", "L-1t", "M-1-2dot", "N-1", "O-1dot"]
# Greyed pictures of the notes too long for slow tempos; the others reuse the normal ones.
GREYED_NOTE_NAMES = ["HM-1-4", "IM-1-2t", "JM-1-4dot", "KM-1-2", "LM-1t", "MM-1-2dot", "NM-1"]
TAP_FOLDERS = ["FXIEchoAndDelay/BeatDelay/", "FXIEchoAndDelay/BucketBrigade/"]

# 3 x 5 capitals and digits for the stand-ins' lettering.
GLYPHS = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    "-": "000000111000000", "/": "001001010100100", " ": "000000000000000",
}


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.rows = [bytearray(bytes(fill) * width) for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        y0, y1 = max(0, int(y0)), min(self.height, int(y1))
        if x1 <= x0:
            return
        span = bytes(colour) * (x1 - x0)
        for y in range(y0, y1):
            self.rows[y][x0 * 4:x1 * 4] = span

    def frame(self, x0, y0, x1, y1, colour, thickness=1):
        self.rect(x0, y0, x1, y0 + thickness, colour)
        self.rect(x0, y1 - thickness, x1, y1, colour)
        self.rect(x0, y0, x0 + thickness, y1, colour)
        self.rect(x1 - thickness, y0, x1, y1, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(max(0, int(cy - radius)), min(self.height, int(cy + radius) + 1)):
            dy = y + 0.5 - cy
            if abs(dy) <= radius:
                half = math.sqrt(radius * radius - dy * dy)
                self.rect(round(cx - half), y, round(cx + half), y + 1, colour)

    def line(self, x0, y0, x1, y1, colour, width=2):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(x - width / 2, y - width / 2, x + width / 2, y + width / 2, colour)

    def text(self, x, y, text, colour, scale=2):
        for ch in text.upper():
            glyph = GLYPHS.get(ch, GLYPHS[" "])
            for i, bit in enumerate(glyph):
                if bit == "1":
                    gx, gy = i % 3, i // 3
                    self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, colour)
            x += 4 * scale

    def centred_text(self, text, colour, scale=2, y=None):
        width = len(text) * 4 * scale - scale
        if width > self.width - 2 and scale > 1:
            return self.centred_text(text, colour, scale - 1, y)
        top = (self.height - 5 * scale) // 2 if y is None else y
        self.text((self.width - width) // 2, top, text, colour, scale)

    def save(self, path):
        write_png_rows(path, self.width, self.height, b"".join(b"\x00" + bytes(row) for row in self.rows))


def unit_colour(folder):
    # A steady colour per unit folder, so every picture of a unit reads as one family.
    seed = zlib.crc32(folder.encode())
    hue = (seed % 360) / 360.0
    r, g, b = [max(0.0, min(1.0, abs(((hue * 6 + k) % 6) - 3) - 1)) for k in (0, 4, 2)]
    return (int(60 + 140 * r), int(60 + 140 * g), int(60 + 140 * b), 255)


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour[:3]) + (colour[3],)


# The empty rack slot's pictures name it as the unit type table does, its button's label by the
# first word alone, which the label's width takes whole.
UNIT_WORDS = {"FXImages/Null/": ("EMPTY RACK", "EMPTY")}


def unit_word(folder):
    return UNIT_WORDS.get(folder, (folder.rstrip("/").split("/")[-1],))[0]


def label_word(folder):
    words = UNIT_WORDS.get(folder)
    return words[1] if words is not None else unit_word(folder)[:8]


def is_lit(name):
    stem = name.rsplit(".", 1)[0]
    return any(word in stem for word in ("_ON", "_On", "On.", "_on", "On", "Active", "Down", "Green", "Red", "Blue",
                                         "Send", "Select")) and "Off" not in stem and "OFF" not in stem


WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
DARK = (28, 28, 32, 255)
FACE = (232, 232, 226, 255)
TICK = (230, 90, 40, 255)


# The panel's own title strip, which no name may cover.
TITLE_BOTTOM = 36


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def label_places(x, y, w, h, width, height, canvas_width, sides):
    left = min(max(6, x + (w - width) // 2), canvas_width - 6 - width)
    middle = y + (h - height) // 2
    if sides:
        return [(x - width - 4, middle, x - 4, middle + height), (x + w + 4, middle, x + w + 4 + width, middle + height)]
    return [(left, y - height - 3, left + width, y - 3), (left, y + h + 3, left + width, y + h + 3 + height)]


def print_label(canvas, text, x, y, scale):
    canvas.text(x + 1, y + 1, text, BLACK, scale)
    canvas.text(x, y, text, WHITE, scale)
    return x, y, x + len(text) * 4 * scale - scale, y + 5 * scale


def print_labels(canvas, labels, obstacles):
    """Each control's name centred above or below it, where it covers neither the title, another
    control, a widget of the panel's own nor a name already printed; else nearer, in the margin round
    what the controls draw (a rotary's turn, a switch's offsets); else beside it; else smaller. A
    name given its own place (where a panel is too full for these rules) is printed there."""
    def drawn(x, y, w, h):
        inset = min(w, h) // 6
        return x + inset, y + inset, w - 2 * inset, h - 2 * inset

    blocked = [(x, y, x + w, y + h) for x, y, w, h in obstacles]
    placed = [print_label(canvas, label[0], label[5], label[6], 2) for label in labels if len(label) == 7]
    rects = [label[1:5] for label in labels]
    for text, x, y, w, h in [label for label in labels if label[0] and len(label) == 5]:
        free = []
        for scale, sides, margin in ((2, False, False), (2, False, True), (2, True, False), (2, True, True),
                                     (1, False, True), (1, True, True)):
            others = [(cx, cy, cx + cw, cy + ch) for cx, cy, cw, ch in (drawn(*r) if margin else r for r in rects)]
            width, height = len(text) * 4 * scale - scale, 5 * scale
            cx, cy, cw, ch = drawn(x, y, w, h) if margin else (x, y, w, h)
            free = [r for r in label_places(cx, cy, cw, ch, width, height, canvas.width, sides)
                    if r[1] >= TITLE_BOTTOM and r[3] <= canvas.height - 4 and r[0] >= 6 and r[2] <= canvas.width - 6
                    and not any(overlaps(r, o) for o in others + blocked) and not any(overlaps(r, p) for p in placed)]
            if free:
                break
        if not free:
            raise ValueError("no room for the name %s at %d, %d" % (text, x, y))
        placed.append(print_label(canvas, text, free[0][0], free[0][1], scale))


def draw(shape, folder, name):
    colour = unit_colour(folder)
    word = unit_word(folder)
    stem = name.rsplit(".", 1)[0].split("/")[-1]
    if shape[:-1] in ("pot", "poton", "facepot", "facepoton", "potdisabled", "pointer", "tick", "facetick",
                      "grating"):
        side = POT_SIDES[shape[-1]]
        c = Canvas(side, side)
        kind = shape[:-1]
        r = side / 2
        if kind == "pointer":
            # Upright at no turn: the rotary turns it by the set's start angle and steps.
            c.line(r, r, r, 3, WHITE, max(2, side // 14))
        elif kind == "tick":
            # The same, on the ring alone: a knob's value text stands on its face. Orange, so that
            # a white read-out beside the knob reads where the ring passes under it too.
            c.line(r, side / 6, r, 2, TICK, max(2, side // 14))
        elif kind == "facetick":
            # Dark across the ring and the light face's rim, short of the value text in its middle.
            c.line(r, side / 9 + 2, r, 1, DARK, max(2, side // 14))
        elif kind == "grating":
            c.disc(r, 3 + side // 20, side / 14, WHITE)
        elif kind == "potdisabled":
            c.disc(r, r, r - 1, (90, 90, 90, 160))
        else:
            if kind in ("poton", "facepoton"):
                c.disc(r, r, r, (255, 200, 60, 255))
            c.disc(r, r, r - 2, shade(colour, 0.8))
            # A light face, wide for a knob's own grey value text, or a dark one.
            if kind.startswith("face"):
                c.disc(r, r, r - side / 9, FACE)
            else:
                c.disc(r, r, r - side / 6, DARK)
        return c
    word_on_switch = None
    if shape.startswith("wordswitch:"):
        # A switch whose picture names it, the panel giving it no label of its own.
        shape, word_on_switch = "labelswitch", shape.split(":", 1)[1]
    width, height = SIZES[shape]
    lit = is_lit(stem)
    if shape in ("front", "rear", "controlsfront"):
        c = Canvas(width, height, shade(colour, 0.45 if shape == "rear" else 0.7))
        c.frame(0, 0, width, height, shade(colour, 0.3), 4)
        c.rect(4, 4, width - 4, 34, shade(colour, 0.35))
        if shape != "controlsfront":
            # The panel that puts its controls along the top row and the bottom edge gets no
            # title and no rule.
            # The back panel puts its patching list at the top left, under which a title there would
            # vanish: a rear picture, and the empty unit's that the back panel shows too, name the
            # unit right of that list.
            title_x = 200 if shape == "rear" or stem == "NullFXUnitBackground" else 16
            c.text(title_x, 12, word + (" REAR" if shape == "rear" else ""), WHITE, 3)
            if shape == "front":
                c.rect(20, height - 30, width - 20, height - 26, shade(colour, 0.45))
        plates = front_plates(folder, name, width, height)
        print_labels(c, LABELS.get(folder + name, []),
                     OBSTACLES.get(folder + name, []) + [(x0, y0, x1 - x0, y1 - y0) for x0, y0, x1, y1, _ in plates])
        for x0, y0, x1, y1, fill in plates:
            c.rect(x0, y0, x1, y1, fill)
            c.frame(x0, y0, x1, y1, shade(colour, 0.3), 2)
        if shape == "rear":
            # The unit's two input and two output sockets, in the corners below the name and the
            # Apply and Cancel buttons that the back panel leaves free of its controls.
            for title, xs in (("INPUTS", REAR_INPUT_SOCKETS), ("OUTPUTS", REAR_OUTPUT_SOCKETS)):
                c.text((xs[0] + xs[1]) // 2 - (len(title) * 8 - 2) // 2, REAR_SOCKET_Y - 38, title, WHITE, 2)
                for x in xs:
                    c.disc(x, REAR_SOCKET_Y, 22, DARK)
                    c.disc(x, REAR_SOCKET_Y, 10, (150, 150, 150, 255))
            for x0, y0, x1, y1 in rear_plates(stem):
                c.rect(x0, y0, x1, y1, LIGHT_PLATE)
                c.frame(x0, y0, x1, y1, shade(colour, 0.3), 2)
        return c
    if shape == "label":
        c = Canvas(width, height, shade(colour, 1.0 if lit else 0.45))
        c.frame(0, 0, width, height, BLACK)
        c.centred_text(label_word(folder), BLACK if lit else WHITE, 2, 14)
        return c
    if shape == "number":
        c = Canvas(width, height, (235, 235, 235, 255) if lit else (150, 150, 150, 255))
        c.frame(0, 0, width, height, BLACK)
        return c
    if shape == "logo":
        c = Canvas(width, height, DARK)
        c.rect(0, 0, height, height, colour)
        c.frame(0, 0, width, height, colour, 2)
        c.centred_text(word if folder in UNIT_WORDS else word[:9], WHITE, 2)
        return c
    if shape in ("switch", "gvswitch", "labelswitch"):
        # A label switch carries its state's text: plain, its brightness alone tells the states apart.
        c = Canvas(width, height)
        # A toggle's lever is on when up; any other button when down or lit.
        down = "Up" in stem if "Toggle" in stem else lit or "DOWN" in stem.upper()
        if shape == "labelswitch":
            # The red and green buttons light in their own colour.
            on = (200, 60, 50, 255) if "Red" in stem else (80, 190, 90, 255) if "Green" in stem else shade(colour, 1.15)
            c.rect(2, 2, width - 2, height - 2, on if down else shade(colour, 0.8))
        else:
            c.rect(2, 2, width - 2, height - 2, shade(colour, 1.1 if down else 0.55))
        c.frame(2, 2, width - 2, height - 2, BLACK, 2)
        if word_on_switch is not None:
            c.centred_text(word_on_switch, BLACK if down else WHITE, 2)
        if shape == "switch":
            # A notch whose place tells the states of one switch apart.
            place = zlib.crc32(stem.encode()) % max(1, width - 16)
            c.rect(6 + place, height // 2 - 3, 12 + place, height // 2 + 3, WHITE if lit else DARK)
        return c
    if shape in ("led", "gvled"):
        c = Canvas(width, height)
        hue = (255, 60, 40, 255) if "Red" in stem else (60, 220, 60, 255) if "Green" in stem else \
            (250, 220, 40, 255) if "Yellow" in stem else (255, 150, 30, 255) if "Orange" in stem else colour
        c.disc(width / 2, height / 2, width / 2 - 1, hue if lit else shade(hue, 0.3))
        return c
    if shape == "message":
        c = Canvas(width, height, DARK)
        text = stem.replace("SDRAM_", "").replace("_Message", "")
        if text != "Blank":
            c.centred_text(text, (120, 255, 120, 255) if "Passed" in text else (255, 90, 90, 255), 2)
        return c
    if shape in ("value", "litvalue"):
        # A lit field for the panels whose read-outs are written in black.
        disabled = "Disabled" in stem or "InActive" in stem
        edge = (255, 200, 60, 255) if "Active" in stem and not disabled else shade(colour, 0.9)
        if shape == "litvalue":
            # Inset from the top and bottom, as a bezel would, so that a label just above or below
            # the field keeps its distance.
            c = Canvas(width, height)
            c.rect(0, 3, width, height - 3, (120, 124, 118, 255) if disabled else (196, 214, 190, 255))
            c.frame(0, 3, width, height - 3, edge, 2)
            return c
        c = Canvas(width, height, (70, 70, 70, 255) if disabled else DARK)
        c.frame(0, 0, width, height, edge, 2)
        return c
    if shape == "tapface":
        # The two-tap delays' tap faces, 82 x 133 on the panel: the source name's strip runs
        # across their tops (11 to 31 from the top) and lies below them, so they leave it clear.
        disabled = "InActive" in stem
        edge = (255, 200, 60, 255) if "Active" in stem and not disabled else shade(colour, 0.9)
        c = Canvas(width, height)
        c.rect(0, 33, width, height, (70, 70, 70, 255) if disabled else DARK)
        c.frame(0, 33, width, height, edge, 2)
        return c
    if shape in ("cap", "capselect"):
        c = Canvas(width, height)
        c.rect(4, 2, width - 4, height - 2, (200, 200, 205, 255) if shape == "cap" else (255, 200, 60, 255))
        c.frame(4, 2, width - 4, height - 2, BLACK)
        c.rect(4, height // 2 - 1, width - 4, height // 2 + 1, BLACK)
        return c
    if shape == "tag":
        c = Canvas(width, height)
        c.centred_text(stem.replace("Label_", "").replace("_", " "), WHITE, 2)
        return c
    if shape == "fade":
        c = Canvas(width, height)
        for y in range(height):
            c.rect(0, y, width, y + 1, (0, 0, 0, int(200 * y / height)))
        return c
    if shape == "shade":
        return Canvas(width, height, (0, 0, 0, 150))
    if shape in ("box", "graph", "vuback"):
        c = Canvas(width, height, DARK)
        c.frame(0, 0, width, height, shade(colour, 0.9), 2)
        if shape == "graph":
            for x in range(0, width, 30):
                c.rect(x, 0, x + 1, height, (60, 60, 66, 255))
            for y in range(0, height, 30):
                c.rect(0, y, width, y + 1, (60, 60, 66, 255))
        return c
    if shape == "marks":
        c = Canvas(width, height)
        for step in range(9):
            a = math.radians(225 + step * 36)
            c.line(25 + 20 * math.sin(a), 25 - 20 * math.cos(a), 25 + 24 * math.sin(a), 25 - 24 * math.cos(a), WHITE, 2)
        return c
    if shape == "spacer":
        return Canvas(width, height, shade(colour, 0.4))
    raise ValueError(shape)


def vu_frame(frame):
    width, height = VU_SIZE
    c = Canvas(width, height, (235, 220, 170, 255))
    c.frame(0, 0, width, height, BLACK, 2)
    angle = math.radians(-50 + 100 * (frame - 1) / (VU_FRAMES - 1))
    px, py = width / 2, height - 6
    c.line(px, py, px + 55 * math.sin(angle), py - 55 * math.cos(angle), BLACK, 2)
    return c


def note_picture(name, greyed):
    width, height = NOTE_SIZE
    c = Canvas(width, height, (70, 70, 70, 255) if greyed else DARK)
    c.frame(0, 0, width, height, (120, 120, 120, 255))
    c.centred_text(name.split("-", 1)[1].replace("-", "/"), (140, 140, 140, 255) if greyed else WHITE, 2)
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.getcwd(), "FXImageResources")
    written = {prefix: [] for prefix in PREFIXES}

    def save(path, canvas):
        canvas.save(os.path.join(out, path))
        written[path.split("/", 1)[0]].append(path)

    for folder, pictures in FOLDERS.items():
        for name, shape in pictures:
            save(folder + name, draw(shape, folder, name))
    for frame in range(1, VU_FRAMES + 1):
        save("FXIEchoAndDelay/Echo/VUMeter/VUMeter_%d.png" % frame, vu_frame(frame))
    for folder in TAP_FOLDERS:
        for control in ("NoteControl/", "FractionControl/"):
            overlay = Canvas(*NOTE_SIZE)
            overlay.frame(0, 0, NOTE_SIZE[0], NOTE_SIZE[1], (255, 200, 60, 255), 2)
            save(folder + control + "overlay.png", overlay)
            for name in NOTE_NAMES:
                save(folder + control + name + ".png", note_picture(name, False))
            for name in GREYED_NOTE_NAMES:
                save(folder + control + name + ".png", note_picture(name, True))
    for prefix, paths in written.items():
        with open(os.path.join(out, prefix + ".qrc"), "w") as qrc:
            qrc.write("<RCC>\n  <qresource prefix=\"/\">\n")
            for path in sorted(paths):
                qrc.write(f"    <file>{path}</file>\n")
            qrc.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
