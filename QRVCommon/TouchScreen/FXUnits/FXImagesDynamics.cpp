#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"

#include <iterator>

// The de-esser, the multiband compressors, the dynamic EQ, the distortion and the transient
// designer.

QImage cFXImages::GetDeEsserLogo()
{
    return Plain(mDeEsserLogo, ":/FXImages/DeEsser/DeEsser_Logo.png");
}

QImage cFXImages::GetDeEsserBackpanelSystemFXBackground()
{
    return Plain(mDeEsserBackpanelSystemFXBackground, ":/FXImages/DeEsser/DeEsser_Rear.png");
}

QImage cFXImages::GetDeEsserBackpanelInsertFXBackground()
{
    return Plain(mDeEsserBackpanelInsertFXBackground, ":/FXImages/DeEsser/DeEsser_Rear_02.png");
}

QImage cFXImages::GetDeEsserButtonOFF()
{
    return Plain(mDeEsserButtonOFF, ":/FXImages/DeEsser/DeEsserFXUnitButton_OFF.png");
}

QImage cFXImages::GetDeEsserButtonON()
{
    return Plain(mDeEsserButtonON, ":/FXImages/DeEsser/DeEsserFXUnitButton_ON.png");
}

QImage cFXImages::GetDeEsserFXUnitBackground()
{
    return Plain(mDeEsserFXUnitBackground, ":/FXImages/DeEsser/DeEsserFXUnitBackground.png");
}

sMeterWidgetImages* cFXImages::GetDeEsserMeterImages()
{
    return MeterPair(mDeEsserMeterImages, ":/FXImages/DeEsser/LED_OFF.png", ":/FXImages/DeEsser/LED_ON.png");
}

cSwitchImages* cFXImages::GetDeEsserSwitch()
{
    return Switch(mDeEsserSwitch, {{":/FXImages/DeEsser/Button_Off.png"}, {":/FXImages/DeEsser/Button_On.png"}});
}

cSwitchImages* cFXImages::GetDeEsserListenSwitch()
{
    return Switch(mDeEsserListenSwitch, {{":/FXImages/DeEsser/Listen_Off.png"}, {":/FXImages/DeEsser/Listen_On.png"}});
}

sAffinePotImages* cFXImages::GetDeEsserRedAffinePot()
{
    return AffinePot(mDeEsserRedAffinePot, {":/FXImages/DeEsser/Red_Rotary_Off.png", ":/FXImages/DeEsser/Red_Rotary_On.png", ":/FXImages/DeEsser/Red_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetDeEsserGreenAffinePot()
{
    return AffinePot(mDeEsserGreenAffinePot, {":/FXImages/DeEsser/Green_Rotary_Off.png", ":/FXImages/DeEsser/Green_Rotary_On.png", ":/FXImages/DeEsser/Green_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetDeEsserBlackAffinePot()
{
    return AffinePot(mDeEsserBlackAffinePot, {":/FXImages/DeEsser/Black_Rotary_Off.png", ":/FXImages/DeEsser/Black_Rotary_On.png", ":/FXImages/DeEsser/Black_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png"}, {135, 225, 0, 0, 2});
}

QImage cFXImages::GetMultiBCompThreeLogo()
{
    return Plain(mMultiBCompThreeLogo, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Logo.png");
}

QImage cFXImages::GetMultiBCompThreeBackpanelSystemFXBackground()
{
    return Plain(mMultiBCompThreeBackpanelSystemFXBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Rear.png");
}

QImage cFXImages::GetMultiBCompThreeBackpanelInsertFXBackground()
{
    return Plain(mMultiBCompThreeBackpanelInsertFXBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThree_Rear_02.png");
}

QImage cFXImages::GetMultiBCompThreeButtonOFF()
{
    return Plain(mMultiBCompThreeButtonOFF, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitButton_OFF.png");
}

QImage cFXImages::GetMultiBCompThreeButtonON()
{
    return Plain(mMultiBCompThreeButtonON, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitButton_ON.png");
}

QImage cFXImages::GetMultiBCompThreeFXUnitBackground()
{
    return Plain(mMultiBCompThreeFXUnitBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitBackground.png");
}

QImage cFXImages::GetMultiBCompFourLogo()
{
    return Plain(mMultiBCompFourLogo, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Logo.png");
}

QImage cFXImages::GetMultiBCompFourBackpanelSystemFXBackground()
{
    return Plain(mMultiBCompFourBackpanelSystemFXBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Rear.png");
}

QImage cFXImages::GetMultiBCompFourBackpanelInsertFXBackground()
{
    return Plain(mMultiBCompFourBackpanelInsertFXBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFour_Rear_02.png");
}

QImage cFXImages::GetMultiBCompFourButtonOFF()
{
    return Plain(mMultiBCompFourButtonOFF, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitButton_OFF.png");
}

QImage cFXImages::GetMultiBCompFourButtonON()
{
    return Plain(mMultiBCompFourButtonON, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitButton_ON.png");
}

QImage cFXImages::GetMultiBCompFourFXUnitBackground()
{
    return Plain(mMultiBCompFourFXUnitBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompFourFXUnitBackground.png");
}

cSwitchImages* cFXImages::GetMBCGreyGreenMomentrySwitch()
{
    return Switch(mMBCGreyGreenMomentrySwitch, {{":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png"}});
}

cSwitchImages* cFXImages::GetMBCGreyGreenLatchingSwitch()
{
    return Switch(mMBCGreyGreenLatchingSwitch, {{":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png"}, {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png"}});
}

cSwitchImages* cFXImages::GetMBCGreyRedLatchingSwitch()
{
    return Switch(mMBCGreyRedLatchingSwitch, {{":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png"}, {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompRedButton.png"}});
}

cSwitchImages* cFXImages::GetMBCPFLSwitch()
{
    return Switch(mMBCPFLSwitch, {{":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOff.png"}, {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOn.png"}});
}

cSwitchImages* cFXImages::GetMBCInSwitch()
{
    return Switch(mMBCInSwitch, {{":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOff.png"}, {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOn.png"}});
}

cSwitchImages* cFXImages::GetMBCLinkSwitch()
{
    return Switch(mMBCLinkSwitch, {{":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOff.png"}, {":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOn.png"}});
}

cSwitchImages* cFXImages::GetMBCRelativeSwitch()
{
    return Switch(mMBCRelativeSwitch, {{":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOff.png"}, {":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOn.png"}});
}

sValueWidgetImages* cFXImages::GetMBCFrequencyTFTControlImages()
{
    return ValueImages(mMBCFrequencyTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl.png");
}

sValueWidgetImages* cFXImages::GetMBCSmallTFTControlImages()
{
    return ValueImages(mMBCSmallTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl.png");
}

sValueWidgetImages* cFXImages::GetMBCSquareTFTControlImages()
{
    return ValueImages(mMBCSquareTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl.png");
}

sValueWidgetImages* cFXImages::GetMBCAttackRelTFTControlImages()
{
    return ValueImages(mMBCAttackRelTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlDisabled.png");
}

sValueWidgetImages* cFXImages::GetMBCTrimTFTControlImages()
{
    return ValueImages(mMBCTrimTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl.png");
}

QImage cFXImages::GetMBCAttackRelPanelFade()
{
    return Plain(mMBCAttackRelPanelFade, ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelPanelFade.png");
}

QImage cFXImages::GetMBCBandPanelFade()
{
    return Plain(mMBCBandPanelFade, ":/FXIMBCompDynEQ/MultiBandCompressor/BandPanelFade.png");
}

QImage cFXImages::GetMultiBCompHFAttackBox()
{
    return Plain(mMultiBCompHFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/HFAttackBox.png");
}

QImage cFXImages::GetMultiBCompHMAttackBox()
{
    return Plain(mMultiBCompHMAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/HMAttackBox.png");
}

QImage cFXImages::GetMultiBCompLFAttackBox()
{
    return Plain(mMultiBCompLFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/LFAttackBox.png");
}

QImage cFXImages::GetMultiBCompLMAttackBox()
{
    return Plain(mMultiBCompLMAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/LMAttackBox.png");
}

QImage cFXImages::GetMultiBCompMFAttackBox()
{
    return Plain(mMultiBCompMFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/MFAttackBox.png");
}

QImage cFXImages::GetMultiBCompLargeGraphBackground()
{
    return Plain(mMultiBCompLargeGraphBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/LargeGraphBackground.png");
}

QImage cFXImages::GetDynamicEQLogo()
{
    return Plain(mDynamicEQLogo, ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQ_Logo.png");
}

QImage cFXImages::GetDynamicEQBackpanelSystemFXBackground()
{
    return Plain(mDynamicEQBackpanelSystemFXBackground, ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQ_Rear.png");
}

QImage cFXImages::GetDynamicEQBackpanelInsertFXBackground()
{
    return Plain(mDynamicEQBackpanelInsertFXBackground, ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQ_Rear_02.png");
}

QImage cFXImages::GetDynamicEQButtonOFF()
{
    return Plain(mDynamicEQButtonOFF, ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitButton_OFF.png");
}

QImage cFXImages::GetDynamicEQButtonON()
{
    return Plain(mDynamicEQButtonON, ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitButton_ON.png");
}

QImage cFXImages::GetDynamicEQFXUnitBackground()
{
    return Plain(mDynamicEQFXUnitBackground, ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitBackground.png");
}

sValueWidgetImages* cFXImages::GetDynamicEQTFTControlImages()
{
    return ValueImages(mDynamicEQTFTControlImages, ":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/TFTControlActive.png", ":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png");
}

sValueWidgetImages* cFXImages::GetDynamicEQSmallTFTControlImages()
{
    return ValueImages(mDynamicEQSmallTFTControlImages, ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControlActive.png", ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControl.png");
}

sValueWidgetImages* cFXImages::GetDynamicEQSquareTFTControlImages()
{
    return ValueImages(mDynamicEQSquareTFTControlImages, ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControlActive.png", ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControl.png");
}

cSwitchImages* cFXImages::GetDynamicEQGreySwitch()
{
    return Switch(mDynamicEQGreySwitch, {{":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png"}, {":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png"}});
}

cSwitchImages* cFXImages::GetDynamicEQGreyGreenSwitch()
{
    return Switch(mDynamicEQGreyGreenSwitch, {{":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png"}, {":/FXIMBCompDynEQ/DynamicEQ/DynEQGreenButton.png"}});
}

cSwitchImages* cFXImages::GetDynamicEQGreyRedSwitch()
{
    return Switch(mDynamicEQGreyRedSwitch, {{":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png"}, {":/FXIMBCompDynEQ/DynamicEQ/DynEQRedButton.png"}});
}

cSwitchImages* cFXImages::GetDynamicEQInSwitch()
{
    return Switch(mDynamicEQInSwitch, {{":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOff.png"}, {":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOn.png"}});
}

cSwitchImages* cFXImages::GetDynamicEQReleaseSwitch()
{
    return Switch(mDynamicEQReleaseSwitch, {{":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonUp.png", ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png"}, {":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonUp.png", ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png"}});
}

cSwitchImages* cFXImages::GetDynamicEQAboveBelowSwitch()
{
    return Switch(mDynamicEQAboveBelowSwitch, {{":/FXIMBCompDynEQ/DynamicEQ/Above.png"}, {":/FXIMBCompDynEQ/DynamicEQ/Below.png"}});
}

sAffinePotImages* cFXImages::GetDynamicEQTFTControlAffinePot()
{
    return AffinePot(mDynamicEQTFTControlAffinePot, {":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_On.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/AffinePointer.png"}, {48, 216, 0, 0, 6});
}

QImage cFXImages::GetDynamicEQPanelFade()
{
    return Plain(mDynamicEQPanelFade, ":/FXIMBCompDynEQ/DynamicEQ/Fade.png");
}

QImage cFXImages::GetDynamicEQPotMarks()
{
    return Plain(mDynamicEQPotMarks, ":/FXIMBCompDynEQ/DynamicEQ/Pot/Marks.png");
}

QImage cFXImages::GetDynamicEQLargeGraphBackground()
{
    return Plain(mDynamicEQLargeGraphBackground, ":/FXIMBCompDynEQ/DynamicEQ/LargeGraphBackground.png");
}

QImage cFXImages::GetDistortionLogo()
{
    return Plain(mDistortionLogo, ":/FXIDistTrans/Distortion/Distortion_Logo.png");
}

QImage cFXImages::GetDistortionBackpanelSystemFXBackground()
{
    return Plain(mDistortionBackpanelSystemFXBackground, ":/FXIDistTrans/Distortion/Distortion_Rear.png");
}

QImage cFXImages::GetDistortionBackpanelInsertFXBackground()
{
    return Plain(mDistortionBackpanelInsertFXBackground, ":/FXIDistTrans/Distortion/Distortion_Rear_02.png");
}

QImage cFXImages::GetDistortionButtonOFF()
{
    return Plain(mDistortionButtonOFF, ":/FXIDistTrans/Distortion/DistortionFXUnitButton_OFF.png");
}

QImage cFXImages::GetDistortionButtonON()
{
    return Plain(mDistortionButtonON, ":/FXIDistTrans/Distortion/DistortionFXUnitButton_ON.png");
}

QImage cFXImages::GetDistortionFXUnitBackground()
{
    return Plain(mDistortionFXUnitBackground, ":/FXIDistTrans/Distortion/DistortionFXUnitBackground.png");
}

QImage cFXImages::GetTransientLogo()
{
    return Plain(mTransientLogo, ":/FXIDistTrans/TransientDesigner/Transient_Logo.png");
}

QImage cFXImages::GetTransientBackpanelSystemFXBackground()
{
    return Plain(mTransientBackpanelSystemFXBackground, ":/FXIDistTrans/TransientDesigner/Transient_Rear.png");
}

QImage cFXImages::GetTransientBackpanelInsertFXBackground()
{
    return Plain(mTransientBackpanelInsertFXBackground, ":/FXIDistTrans/TransientDesigner/Transient_Rear_02.png");
}

QImage cFXImages::GetTransientButtonOFF()
{
    return Plain(mTransientButtonOFF, ":/FXIDistTrans/TransientDesigner/TransientFXUnitButton_OFF.png");
}

QImage cFXImages::GetTransientButtonON()
{
    return Plain(mTransientButtonON, ":/FXIDistTrans/TransientDesigner/TransientFXUnitButton_ON.png");
}

QImage cFXImages::GetTransientFXUnitBackground()
{
    return Plain(mTransientFXUnitBackground, ":/FXIDistTrans/TransientDesigner/TransientFXUnitBackground.png");
}

cSwitchImages* cFXImages::GetTransientGreenSwitch()
{
    return Switch(mTransientGreenSwitch, {{":/FXIDistTrans/TransientDesigner/Switch_Green_Up.png"}, {":/FXIDistTrans/TransientDesigner/Switch_Green_Down.png"}});
}

cSwitchImages* cFXImages::GetTransientYellowSwitch()
{
    return Switch(mTransientYellowSwitch, {{":/FXIDistTrans/TransientDesigner/Switch_Yellow_Up.png"}, {":/FXIDistTrans/TransientDesigner/Switch_Yellow_Down.png"}});
}

cSwitchImages* cFXImages::GetTransientToggleSwitch()
{
    return Switch(mTransientToggleSwitch, {{":/FXIDistTrans/TransientDesigner/Toggle_Switch_Down.png"}, {":/FXIDistTrans/TransientDesigner/Toggle_Switch_Up.png"}});
}

sAffinePotImages* cFXImages::GetTransientLargeAffinePot()
{
    return AffinePot(mTransientLargeAffinePot, {":/FXIDistTrans/TransientDesigner/Large_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Large_Rotary_On.png", ":/FXIDistTrans/TransientDesigner/Large_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Large_Rotary_Pointer.png"}, {135, 225, 0, 0, 2});
}

sAffinePotImages* cFXImages::GetTransientSmallAffinePot()
{
    return AffinePot(mTransientSmallAffinePot, {":/FXIDistTrans/TransientDesigner/Small_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Small_Rotary_On.png", ":/FXIDistTrans/TransientDesigner/Small_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Small_Rotary_Pointer.png"}, {135, 225, 0, 0, 2});
}

sMeterWidgetImages* cFXImages::GetTransientMeterImages()
{
    return MeterPair(mTransientMeterImages, ":/FXIDistTrans/TransientDesigner/Led_Red_Off.png", ":/FXIDistTrans/TransientDesigner/Led_Red_On.png");
}

sMultiLEDImages* cFXImages::GetTransientMultiLED()
{
    if (mTransientMultiLED)
        return mTransientMultiLED.get();
    struct sState
    {
        const char* mPath;
        SWORD mThreshold;
    };
    // The first state's threshold is kept but never compared: it shows below the second's.
    static const sState kStates[] = {
        {":/FXIDistTrans/TransientDesigner/Led_Green_Off.png", -25600},
        {":/FXIDistTrans/TransientDesigner/Led_Green_On.png", -7680},
        {":/FXIDistTrans/TransientDesigner/Led_Yellow_On.png", -3840},
        {":/FXIDistTrans/TransientDesigner/Led_Orange_On.png", -2560},
    };
    mTransientMultiLED = std::make_unique<sMultiLEDImages>(UBYTE(std::size(kStates)));
    UBYTE state = 0;
    for (const sState& entry : kStates)
        mTransientMultiLED->AddTransition(Load(entry.mPath), entry.mThreshold, state++);
    return mTransientMultiLED.get();
}

QImage cFXImages::GetTransientPanelFade()
{
    return Plain(mTransientPanelFade, ":/FXIDistTrans/TransientDesigner/ShadowAlpha.png");
}
