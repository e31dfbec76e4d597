#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"

#include <QImage>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <mutex>

class cFXTapNoteWidgetImages;
class cSwitchImages;
class cVUMeterLookup;
struct sAffinePotImages;
struct sLEDImages;
struct sMeterWidgetImages;
struct sMultiLEDImages;
struct sPulsingLEDImages;
struct sValueWidgetImages;
struct sVUMeterImages;

// The levels of the echo's VU needle frames, one per frame, for the echo's VU meter image set.
extern cVUMeterLookup ECHO_VU_METER_LOOKUP;

// The one cache of the FX screens' pictures, owned by the UI manager holder: each getter reads its
// picture (or builds its image set) at its first call and keeps it for the cache's life, so the
// sixteen units and every panel opened again share one copy. Plain images come back as copies
// sharing the cached pixels, and a missing picture is asked for again at the next call; an image
// set is built once, even from missing pictures, and owned here, so widgets keep plain pointers to
// it and must be gone before the cache is.
//
// Threads: the GUI thread calls every getter. The logo dispatcher and the plain images behind it
// are also called on Qt's image-loading thread (the QML logo provider), so every plain image is
// loaded and copied under one lock; the sets are built on the GUI thread only.
class cFXImages
{
public:
    cFXImages();
    ~cFXImages();
    cFXImages(const cFXImages&) = delete;
    cFXImages& operator=(const cFXImages&) = delete;

    // Has the UI manager holder make the cache, and make it again with every touch screen.
    static void InstallInUIManagerHolder();

    // The logo and the unit button's label pictures of any unit type; a type without pictures of
    // its own is traced and gets the empty slot's label.
    QImage GetFXUnitLogo(eFXUnitType type);
    QImage GetFXUnitButtonLogoOff(eFXUnitType type);
    QImage GetFXUnitButtonLogoOn(eFXUnitType type);

    // Pictures read from the resources so far (each load of a file, a missing one included), so a
    // caller can see what a getter cost.
    int GetResourceReadCount() const { return mResourceReads.load(); }

    // Null, :/FXImages/Null/
    QImage GetNullUnitLogo();
    QImage GetNullUnitLabelOn();
    QImage GetNullUnitLabelOff();
    QImage GetFXUnitLabelNumberOff();
    QImage GetFXUnitLabelNumberOn();
    QImage GetNullFXUnitBackground();
    // DigitalDelay, :/FXIDigitalDelay/DigitalDelay/
    QImage GetDDSubTsLogo();
    QImage GetDigitalDelaySubTsBackpanelSystemFXBackground();
    QImage GetDigitalDelaySubTsBackpanelInsertFXBackground();
    QImage GetDDSubTsButtonOFF();
    QImage GetDDSubTsButtonON();
    QImage GetDigitalDelaySubTsFXUnitBackground();
    QImage GetStereoDelayFXUnitBackground();
    sAffinePotImages* GetDigitalDelayTFTControlAffinePot();
    sAffinePotImages* GetDigitalDelayTFTControlAffineRotary();
    cSwitchImages* GetDigitalDelayScatterSwitch();
    cSwitchImages* GetDigitalDelayLinkSwitch();
    sValueWidgetImages* GetDigitalDelayTapImages();
    sMeterWidgetImages* GetDigitalDelayMeterImages();
    // Symph, :/FXIModulator/Modulator/Symph/
    QImage GetModulatorSymphLogo();
    QImage GetModulatorSymphBackpanelSystemFXBackground();
    QImage GetModulatorSymphBackpanelInsertFXBackground();
    QImage GetModulatorSymphButtonOFF();
    QImage GetModulatorSymphButtonON();
    QImage GetModulatorSymphFXUnitBackground();
    sAffinePotImages* GetModulatorSymphAffinePot();
    // Doubler, :/FXIModulator/Modulator/Doubler/
    QImage GetModulatorDoublerLogo();
    QImage GetModulatorDoublerBackpanelSystemFXBackground();
    QImage GetModulatorDoublerBackpanelInsertFXBackground();
    QImage GetModulatorDoublerButtonOFF();
    QImage GetModulatorDoublerButtonON();
    QImage GetModulatorDoublerFXUnitBackground();
    sAffinePotImages* GetModulatorDoublerRedAffinePot();
    sAffinePotImages* GetModulatorDoublerBlueAffinePot();
    cSwitchImages* GetDoublerHorizontalSwitch();
    // Chorus, :/FXIModulator/Modulator/Chorus/
    QImage GetModulatorChorusLogo();
    QImage GetModulatorChorusBackpanelSystemFXBackground();
    QImage GetModulatorChorusBackpanelInsertFXBackground();
    QImage GetModulatorChorusButtonOFF();
    QImage GetModulatorChorusButtonON();
    QImage GetModulatorChorusFXUnitBackground();
    sAffinePotImages* GetModulatorChorusBigAffinePot();
    sAffinePotImages* GetModulatorChorusSmallAffinePot();
    cSwitchImages* GetChorusVerticalSwitch();
    cSwitchImages* GetChorusHorizontalSwitch();
    // Flanger, :/FXIModulator/Modulator/Flanger/
    QImage GetModulatorFlangerLogo();
    QImage GetModulatorFlangerBackpanelSystemFXBackground();
    QImage GetModulatorFlangerBackpanelInsertFXBackground();
    QImage GetModulatorFlangerButtonOFF();
    QImage GetModulatorFlangerButtonON();
    QImage GetModulatorFlangerFXUnitBackground();
    sAffinePotImages* GetModulatorFlangerAffinePot();
    cSwitchImages* GetModulatorFlangerSwitch();
    sLEDImages* GetModulatorFlangerGreenLED();
    sLEDImages* GetModulatorFlangerRedLED();
    sLEDImages* GetModulatorFlangerYellowLED();
    sLEDImages* GetModulatorFlangerRedGreenLED();
    // RVXA, :/FXImages/RVXA/
    QImage GetRVXALogo();
    QImage GetRVXABackpanelSystemFXBackground();
    QImage GetRVXABackpanelInsertFXBackground();
    QImage GetRVXAButtonOFF();
    QImage GetRVXAButtonON();
    QImage GetRVXAFXUnitBackground();
    cSwitchImages* GetRVXAExpertSwitch();
    cSwitchImages* GetRVXAPageSwitch();
    QImage GetRVXAPageNameSpacer();
    sValueWidgetImages* GetRVXAMainTFTControlImages();
    sValueWidgetImages* GetRVXADarkTFTControlImages();
    // SubHarmonic, :/FXImages/SubHarmonic/
    QImage GetSubHarmonicLogo();
    QImage GetSubHarmonicBackpanelSystemFXBackground();
    QImage GetSubHarmonicBackpanelInsertFXBackground();
    QImage GetSubHarmonicButtonOFF();
    QImage GetSubHarmonicButtonON();
    QImage GetSubHarmonicFXUnitBackground();
    cSwitchImages* GetSubHarmonicSwitch();
    sMeterWidgetImages* GetSubHarmonicMeterImages();
    // GatedVerb, :/FXImages/GatedVerb/
    QImage GetGatedVerbLogo();
    QImage GetGatedVerbBackpanelSystemFXBackground();
    QImage GetGatedVerbBackpanelInsertFXBackground();
    QImage GetGatedVerbButtonOFF();
    QImage GetGatedVerbButtonON();
    QImage GetGatedVerbFXUnitBackground();
    sAffinePotImages* GetGatedVerbAffinePot();
    sAffinePotImages* GetGatedVerb360AffinePot();
    cSwitchImages* GetGatedVerbSwitch();
    // Phaser, :/FXIModulator/Modulator/Phaser/
    QImage GetModulatorPhaserLogo();
    QImage GetModulatorPhaserBackpanelSystemFXBackground();
    QImage GetModulatorPhaserBackpanelInsertFXBackground();
    QImage GetModulatorPhaserButtonOFF();
    QImage GetModulatorPhaserButtonON();
    QImage GetModulatorPhaserFXUnitBackground();
    sAffinePotImages* GetModulatorPhaserAffinePot();
    sAffinePotImages* GetModulatorPhaser180AffinePot();
    sAffinePotImages* GetModulatorPhaser150AffinePot();
    cSwitchImages* GetModulatorPhaserSwitch();
    sPulsingLEDImages* GetModulatorPhaserLED();
    // FXVersion3, :/FXImages/FXVersion3/
    QImage GetFXVersion3FXUnitLabelTextOff();
    QImage GetFXVersion3FXUnitLabelTextOn();
    // SDRAMTest, :/FXISDRAMTest/SDRAMTest/
    QImage GetSDRAMTestLogo();
    QImage GetSDRAMTestButtonOFF();
    QImage GetSDRAMTestButtonON();
    QImage GetSDRAMTestFXUnitBackground();
    sMeterWidgetImages* GetSDRAMTestPassedMeterImages();
    sMeterWidgetImages* GetSDRAMTestFailedMeterImages();
    sMeterWidgetImages* GetSDRAMTestRunningMeterImages();
    // SDRAMTestV2, :/FXISDRAMTest/SDRAMTestV2/
    QImage GetSDRAMTestV2Logo();
    QImage GetSDRAMTestV2ButtonOFF();
    QImage GetSDRAMTestV2ButtonON();
    QImage GetSDRAMTestV2FXUnitBackground();
    sMeterWidgetImages* GetSDRAMTestV2PassedMeterImages();
    sMeterWidgetImages* GetSDRAMTestV2FailedMeterImages();
    sMeterWidgetImages* GetSDRAMTestV2RunningMeterImages();
    // SDRAMTestV3, :/FXISDRAMTest/SDRAMTestV3/
    QImage GetSDRAMTestV3Logo();
    QImage GetSDRAMTestV3ButtonOFF();
    QImage GetSDRAMTestV3ButtonON();
    QImage GetSDRAMTestV3FXUnitBackground();
    sMeterWidgetImages* GetSDRAMTestV3PassedMeterImages();
    sMeterWidgetImages* GetSDRAMTestV3FailedMeterImages();
    sMeterWidgetImages* GetSDRAMTestV3RunningMeterImages();
    // SDRAMTestV4, :/FXISDRAMTest/SDRAMTestV4/
    QImage GetSDRAMTestV4Logo();
    QImage GetSDRAMTestV4ButtonOFF();
    QImage GetSDRAMTestV4ButtonON();
    QImage GetSDRAMTestV4FXUnitBackground();
    sMeterWidgetImages* GetSDRAMTestV4PassedMeterImages();
    sMeterWidgetImages* GetSDRAMTestV4FailedMeterImages();
    sMeterWidgetImages* GetSDRAMTestV4RunningMeterImages();
    // VocalShift, :/FXImages/VocalShift/
    QImage GetVocalShiftLogo();
    QImage GetVocalShiftBackpanelSystemFXBackground();
    QImage GetVocalShiftBackpanelInsertFXBackground();
    QImage GetVocalShiftButtonOFF();
    QImage GetVocalShiftButtonON();
    QImage GetVocalShiftFXUnitBackground();
    sAffinePotImages* GetVocalShiftAffinePot();
    sAffinePotImages* GetVocalShiftSmallAffinePot();
    cSwitchImages* GetVocalShiftSwitch();
    // PitchDoubler, :/FXImages/PitchDoubler/
    QImage GetPitchDoublerLogo();
    QImage GetPitchDoublerBackpanelSystemFXBackground();
    QImage GetPitchDoublerBackpanelInsertFXBackground();
    QImage GetPitchDoublerButtonOFF();
    QImage GetPitchDoublerButtonON();
    QImage GetPitchDoublerFXUnitBackground();
    cSwitchImages* GetPitchDoublerSwitch();
    QImage GetPitchDoublerBlockingImage();
    QImage GetPitchDoublerFaderImage();
    QImage GetPitchDoublerFaderTFTImage();
    // RotarySpeaker, :/FXImages/RotarySpeaker/
    QImage GetRotarySpeakerLogo();
    QImage GetRotarySpeakerBackpanelSystemFXBackground();
    QImage GetRotarySpeakerBackpanelInsertFXBackground();
    QImage GetRotarySpeakerButtonOFF();
    QImage GetRotarySpeakerButtonON();
    QImage GetRotarySpeakerFXUnitBackground();
    sAffinePotImages* GetRotarySpeakerAffinePot();
    sPulsingLEDImages* GetRotarySpeakerLED();
    cSwitchImages* GetRotarySpeakerOnOffSwitch();
    cSwitchImages* GetRotarySpeakerCurrentSwitch();
    cSwitchImages* GetRotarySpeakerThreeStateSwitch();
    QImage GetRotarySpeakerSeperationActiveImage();

    // DeEsser, :/FXImages/DeEsser/
    QImage GetDeEsserLogo();
    QImage GetDeEsserBackpanelSystemFXBackground();
    QImage GetDeEsserBackpanelInsertFXBackground();
    QImage GetDeEsserButtonOFF();
    QImage GetDeEsserButtonON();
    QImage GetDeEsserFXUnitBackground();
    sMeterWidgetImages* GetDeEsserMeterImages();
    cSwitchImages* GetDeEsserSwitch();
    cSwitchImages* GetDeEsserListenSwitch();
    sAffinePotImages* GetDeEsserRedAffinePot();
    sAffinePotImages* GetDeEsserGreenAffinePot();
    sAffinePotImages* GetDeEsserBlackAffinePot();
    // MultiBandCompressor, :/FXIMBCompDynEQ/MultiBandCompressor/
    QImage GetMultiBCompThreeLogo();
    QImage GetMultiBCompThreeBackpanelSystemFXBackground();
    QImage GetMultiBCompThreeBackpanelInsertFXBackground();
    QImage GetMultiBCompThreeButtonOFF();
    QImage GetMultiBCompThreeButtonON();
    QImage GetMultiBCompThreeFXUnitBackground();
    QImage GetMultiBCompFourLogo();
    QImage GetMultiBCompFourBackpanelSystemFXBackground();
    QImage GetMultiBCompFourBackpanelInsertFXBackground();
    QImage GetMultiBCompFourButtonOFF();
    QImage GetMultiBCompFourButtonON();
    QImage GetMultiBCompFourFXUnitBackground();
    cSwitchImages* GetMBCGreyGreenMomentrySwitch();
    cSwitchImages* GetMBCGreyGreenLatchingSwitch();
    cSwitchImages* GetMBCGreyRedLatchingSwitch();
    cSwitchImages* GetMBCPFLSwitch();
    cSwitchImages* GetMBCInSwitch();
    cSwitchImages* GetMBCLinkSwitch();
    cSwitchImages* GetMBCRelativeSwitch();
    sValueWidgetImages* GetMBCFrequencyTFTControlImages();
    sValueWidgetImages* GetMBCSmallTFTControlImages();
    sValueWidgetImages* GetMBCSquareTFTControlImages();
    sValueWidgetImages* GetMBCAttackRelTFTControlImages();
    sValueWidgetImages* GetMBCTrimTFTControlImages();
    QImage GetMBCAttackRelPanelFade();
    QImage GetMBCBandPanelFade();
    QImage GetMultiBCompHFAttackBox();
    QImage GetMultiBCompHMAttackBox();
    QImage GetMultiBCompLFAttackBox();
    QImage GetMultiBCompLMAttackBox();
    QImage GetMultiBCompMFAttackBox();
    QImage GetMultiBCompLargeGraphBackground();
    // DynamicEQ, :/FXIMBCompDynEQ/DynamicEQ/
    QImage GetDynamicEQLogo();
    QImage GetDynamicEQBackpanelSystemFXBackground();
    QImage GetDynamicEQBackpanelInsertFXBackground();
    QImage GetDynamicEQButtonOFF();
    QImage GetDynamicEQButtonON();
    QImage GetDynamicEQFXUnitBackground();
    sValueWidgetImages* GetDynamicEQTFTControlImages();
    sValueWidgetImages* GetDynamicEQSmallTFTControlImages();
    sValueWidgetImages* GetDynamicEQSquareTFTControlImages();
    cSwitchImages* GetDynamicEQGreySwitch();
    cSwitchImages* GetDynamicEQGreyGreenSwitch();
    cSwitchImages* GetDynamicEQGreyRedSwitch();
    cSwitchImages* GetDynamicEQInSwitch();
    cSwitchImages* GetDynamicEQReleaseSwitch();
    cSwitchImages* GetDynamicEQAboveBelowSwitch();
    sAffinePotImages* GetDynamicEQTFTControlAffinePot();
    QImage GetDynamicEQPanelFade();
    QImage GetDynamicEQPotMarks();
    QImage GetDynamicEQLargeGraphBackground();
    // Distortion, :/FXIDistTrans/Distortion/
    QImage GetDistortionLogo();
    QImage GetDistortionBackpanelSystemFXBackground();
    QImage GetDistortionBackpanelInsertFXBackground();
    QImage GetDistortionButtonOFF();
    QImage GetDistortionButtonON();
    QImage GetDistortionFXUnitBackground();
    // TransientDesigner, :/FXIDistTrans/TransientDesigner/
    QImage GetTransientLogo();
    QImage GetTransientBackpanelSystemFXBackground();
    QImage GetTransientBackpanelInsertFXBackground();
    QImage GetTransientButtonOFF();
    QImage GetTransientButtonON();
    QImage GetTransientFXUnitBackground();
    cSwitchImages* GetTransientGreenSwitch();
    cSwitchImages* GetTransientYellowSwitch();
    cSwitchImages* GetTransientToggleSwitch();
    sAffinePotImages* GetTransientLargeAffinePot();
    sAffinePotImages* GetTransientSmallAffinePot();
    sMeterWidgetImages* GetTransientMeterImages();
    sMultiLEDImages* GetTransientMultiLED();
    QImage GetTransientPanelFade();

    // BeatDelay, :/FXIEchoAndDelay/BeatDelay/
    QImage GetBeatDelayLogo();
    QImage GetBeatDelayBackpanelSystemFXBackground();
    QImage GetBeatDelayBackpanelInsertFXBackground();
    QImage GetBeatDelayButtonOFF();
    QImage GetBeatDelayButtonON();
    QImage GetBeatDelayFXUnitBackground();
    QImage GetBeatDelayLabel_L();
    QImage GetBeatDelayLabel_R();
    QImage GetBeatDelayLabel_L_TAP();
    QImage GetBeatDelayLabel_R_TAP();
    QImage GetBeatDelayLabel_TAP();
    QImage GetBeatDelayLabel_Fraction();
    QImage GetBeatDelayLabel_Note();
    sAffinePotImages* GetBeatDelayTFTControlAffinePot();
    cSwitchImages* GetBeatDelayLinkSwitch();
    cSwitchImages* GetBeatDelayScatterSwitch();
    cSwitchImages* GetBeatDelayVerticalSwitch();
    sValueWidgetImages* GetBeatDelayTapImages();
    sMeterWidgetImages* GetBeatDelayMeterImages();
    cFXTapNoteWidgetImages* GetBeatDelayNoteImages();
    cFXTapNoteWidgetImages* GetBeatDelayFractionImages();
    // BucketBrigade, :/FXIEchoAndDelay/BucketBrigade/
    QImage GetBucketBrigadeLogo();
    QImage GetBucketBrigadeBackpanelSystemFXBackground();
    QImage GetBucketBrigadeBackpanelInsertFXBackground();
    QImage GetBucketBrigadeButtonOFF();
    QImage GetBucketBrigadeButtonON();
    QImage GetBucketBrigadeFXUnitBackground();
    sAffinePotImages* GetBucketBrigadeSmallTFTControlAffinePot();
    sAffinePotImages* GetBucketBrigadeLargeTFTControlAffinePot();
    sValueWidgetImages* GetBucketBrigadeTapImages();
    cSwitchImages* GetBucketBrigadeSquareSwitch();
    cSwitchImages* GetBucketBrigadeVerticalTwoSwitch();
    cSwitchImages* GetBucketBrigadeVerticalThreeSwitch();
    sMeterWidgetImages* GetBucketBrigadeMeterImages();
    QImage GetBucketBrigadeLabel_L();
    QImage GetBucketBrigadeLabel_R();
    QImage GetBucketBrigadeLabel_L_TAP();
    QImage GetBucketBrigadeLabel_R_TAP();
    QImage GetBucketBrigadeLabel_TAP();
    QImage GetBucketBrigadeLabel_ms();
    QImage GetBucketBrigadeLabel_BPM();
    QImage GetBucketBrigadeLabel_Fraction();
    QImage GetBucketBrigadeLabel_Note();
    cFXTapNoteWidgetImages* GetBucketBrigadeFractionImages();
    cFXTapNoteWidgetImages* GetBucketBrigadeNoteImages();
    // TapeDelay, :/FXIEchoAndDelay/TapeDelay/
    QImage GetTapeDelayLogo();
    QImage GetTapeDelayBackpanelSystemFXBackground();
    QImage GetTapeDelayBackpanelInsertFXBackground();
    QImage GetTapeDelayButtonOFF();
    QImage GetTapeDelayButtonON();
    QImage GetTapeDelayFXUnitBackground();
    // Echo, :/FXIEchoAndDelay/Echo/
    QImage GetEchoLogo();
    QImage GetEchoBackpanelSystemFXBackground();
    QImage GetEchoBackpanelInsertFXBackground();
    QImage GetEchoButtonOFF();
    QImage GetEchoButtonON();
    QImage GetEchoFXUnitBackground();
    sAffinePotImages* GetEchoAffinePot();
    sAffinePotImages* GetEchoLargeAffinePot();
    sVUMeterImages* GetEchoVUImages();
    QImage GetEchoVUCompoundBackground();
    sMeterWidgetImages* GetEchoLEDMeterImages();
    cSwitchImages* GetEchoNoiseSwitch();
    // Dimension, :/FXIDimension/Dimension/
    QImage GetDimensionLogo();
    QImage GetDimensionButtonOFF();
    QImage GetDimensionButtonON();
    QImage GetDimensionFXUnitBackground();
    QImage GetDimensionBackpanelSystemFXBackground();
    QImage GetDimensionBackpanelInsertFXBackground();
    cSwitchImages* GetDimensionSwitch1();
    cSwitchImages* GetDimensionSwitch2();
    cSwitchImages* GetDimensionSwitch3();
    cSwitchImages* GetDimensionSwitch4();
    cSwitchImages* GetDimensionSwitchE();
    cSwitchImages* GetDimensionOffSwitch();
    cSwitchImages* GetDimensionInsertSendSwitch();
    sMeterWidgetImages* GetDimensionMeterImages();

private:
    // One state of a switch: its up picture, the down one where pressing shows another, and the
    // disabled one where the set takes it from a file.
    struct sSwitchFaces
    {
        const char* mUp;
        const char* mDown = nullptr;
        const char* mDisabled = nullptr;
    };
    struct sPotFiles
    {
        const char* mBase;
        const char* mConnected;
        const char* mDisabledOverlay;
        const char* mPointer;
    };
    struct sPotTurn
    {
        UWORD mSteps;
        UWORD mStartAngle;
        UWORD mXOffset;
        UWORD mYOffset;
        UWORD mDegreesPerStep;
    };

    QImage Load(const char* path);
    QImage Plain(QImage& member, const char* path);
    sAffinePotImages* AffinePot(std::unique_ptr<sAffinePotImages>& member, const sPotFiles& files, const sPotTurn& turn);
    cSwitchImages* Switch(std::unique_ptr<cSwitchImages>& member, std::initializer_list<sSwitchFaces> states);
    cSwitchImages* SwitchWithDisabledFiles(std::unique_ptr<cSwitchImages>& member,
                                           std::initializer_list<sSwitchFaces> states);
    sValueWidgetImages* ValueImages(std::unique_ptr<sValueWidgetImages>& member, const char* normal, const char* active,
                                    const char* disabled);
    sMeterWidgetImages* MeterPair(std::unique_ptr<sMeterWidgetImages>& member, const char* off, const char* on);
    sLEDImages* LEDPair(std::unique_ptr<sLEDImages>& member, const char* off, const char* on);
    sPulsingLEDImages* PulsingLED(std::unique_ptr<sPulsingLEDImages>& member, const char* off, const char* on,
                                  UWORD frames);
    cFXTapNoteWidgetImages* TapNotes(std::unique_ptr<cFXTapNoteWidgetImages>& member, const char* folder);

    std::mutex mPlainImageMutex;
    std::atomic<int> mResourceReads{0};

    QImage mNullUnitLogo;
    QImage mNullUnitLabelOn;
    QImage mNullUnitLabelOff;
    QImage mFXUnitLabelNumberOff;
    QImage mFXUnitLabelNumberOn;
    QImage mNullFXUnitBackground;
    QImage mDDSubTsLogo;
    QImage mDigitalDelaySubTsBackpanelSystemFXBackground;
    QImage mDigitalDelaySubTsBackpanelInsertFXBackground;
    QImage mDDSubTsButtonOFF;
    QImage mDDSubTsButtonON;
    QImage mDigitalDelaySubTsFXUnitBackground;
    QImage mStereoDelayFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mDigitalDelayTFTControlAffinePot;
    std::unique_ptr<sAffinePotImages> mDigitalDelayTFTControlAffineRotary;
    std::unique_ptr<cSwitchImages> mDigitalDelayScatterSwitch;
    std::unique_ptr<cSwitchImages> mDigitalDelayLinkSwitch;
    std::unique_ptr<sValueWidgetImages> mDigitalDelayTapImages;
    std::unique_ptr<sMeterWidgetImages> mDigitalDelayMeterImages;
    QImage mModulatorSymphLogo;
    QImage mModulatorSymphBackpanelSystemFXBackground;
    QImage mModulatorSymphBackpanelInsertFXBackground;
    QImage mModulatorSymphButtonOFF;
    QImage mModulatorSymphButtonON;
    QImage mModulatorSymphFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mModulatorSymphAffinePot;
    QImage mModulatorDoublerLogo;
    QImage mModulatorDoublerBackpanelSystemFXBackground;
    QImage mModulatorDoublerBackpanelInsertFXBackground;
    QImage mModulatorDoublerButtonOFF;
    QImage mModulatorDoublerButtonON;
    QImage mModulatorDoublerFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mModulatorDoublerRedAffinePot;
    std::unique_ptr<sAffinePotImages> mModulatorDoublerBlueAffinePot;
    std::unique_ptr<cSwitchImages> mDoublerHorizontalSwitch;
    QImage mModulatorChorusLogo;
    QImage mModulatorChorusBackpanelSystemFXBackground;
    QImage mModulatorChorusBackpanelInsertFXBackground;
    QImage mModulatorChorusButtonOFF;
    QImage mModulatorChorusButtonON;
    QImage mModulatorChorusFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mModulatorChorusBigAffinePot;
    std::unique_ptr<sAffinePotImages> mModulatorChorusSmallAffinePot;
    std::unique_ptr<cSwitchImages> mChorusVerticalSwitch;
    std::unique_ptr<cSwitchImages> mChorusHorizontalSwitch;
    QImage mModulatorFlangerLogo;
    QImage mModulatorFlangerBackpanelSystemFXBackground;
    QImage mModulatorFlangerBackpanelInsertFXBackground;
    QImage mModulatorFlangerButtonOFF;
    QImage mModulatorFlangerButtonON;
    QImage mModulatorFlangerFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mModulatorFlangerAffinePot;
    std::unique_ptr<cSwitchImages> mModulatorFlangerSwitch;
    std::unique_ptr<sLEDImages> mModulatorFlangerGreenLED;
    std::unique_ptr<sLEDImages> mModulatorFlangerRedLED;
    std::unique_ptr<sLEDImages> mModulatorFlangerYellowLED;
    std::unique_ptr<sLEDImages> mModulatorFlangerRedGreenLED;
    QImage mRVXALogo;
    QImage mRVXABackpanelSystemFXBackground;
    QImage mRVXABackpanelInsertFXBackground;
    QImage mRVXAButtonOFF;
    QImage mRVXAButtonON;
    QImage mRVXAFXUnitBackground;
    std::unique_ptr<cSwitchImages> mRVXAExpertSwitch;
    std::unique_ptr<cSwitchImages> mRVXAPageSwitch;
    QImage mRVXAPageNameSpacer;
    std::unique_ptr<sValueWidgetImages> mRVXAMainTFTControlImages;
    std::unique_ptr<sValueWidgetImages> mRVXADarkTFTControlImages;
    QImage mSubHarmonicLogo;
    QImage mSubHarmonicBackpanelSystemFXBackground;
    QImage mSubHarmonicBackpanelInsertFXBackground;
    QImage mSubHarmonicButtonOFF;
    QImage mSubHarmonicButtonON;
    QImage mSubHarmonicFXUnitBackground;
    std::unique_ptr<cSwitchImages> mSubHarmonicSwitch;
    std::unique_ptr<sMeterWidgetImages> mSubHarmonicMeterImages;
    QImage mGatedVerbLogo;
    QImage mGatedVerbBackpanelSystemFXBackground;
    QImage mGatedVerbBackpanelInsertFXBackground;
    QImage mGatedVerbButtonOFF;
    QImage mGatedVerbButtonON;
    QImage mGatedVerbFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mGatedVerbAffinePot;
    std::unique_ptr<sAffinePotImages> mGatedVerb360AffinePot;
    std::unique_ptr<cSwitchImages> mGatedVerbSwitch;
    QImage mModulatorPhaserLogo;
    QImage mModulatorPhaserBackpanelSystemFXBackground;
    QImage mModulatorPhaserBackpanelInsertFXBackground;
    QImage mModulatorPhaserButtonOFF;
    QImage mModulatorPhaserButtonON;
    QImage mModulatorPhaserFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mModulatorPhaserAffinePot;
    std::unique_ptr<sAffinePotImages> mModulatorPhaser180AffinePot;
    std::unique_ptr<sAffinePotImages> mModulatorPhaser150AffinePot;
    std::unique_ptr<cSwitchImages> mModulatorPhaserSwitch;
    std::unique_ptr<sPulsingLEDImages> mModulatorPhaserLED;
    QImage mFXVersion3FXUnitLabelTextOff;
    QImage mFXVersion3FXUnitLabelTextOn;
    QImage mSDRAMTestLogo;
    QImage mSDRAMTestButtonOFF;
    QImage mSDRAMTestButtonON;
    QImage mSDRAMTestFXUnitBackground;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestPassedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestFailedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestRunningMeterImages;
    QImage mSDRAMTestV2Logo;
    QImage mSDRAMTestV2ButtonOFF;
    QImage mSDRAMTestV2ButtonON;
    QImage mSDRAMTestV2FXUnitBackground;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV2PassedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV2FailedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV2RunningMeterImages;
    QImage mSDRAMTestV3Logo;
    QImage mSDRAMTestV3ButtonOFF;
    QImage mSDRAMTestV3ButtonON;
    QImage mSDRAMTestV3FXUnitBackground;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV3PassedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV3FailedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV3RunningMeterImages;
    QImage mSDRAMTestV4Logo;
    QImage mSDRAMTestV4ButtonOFF;
    QImage mSDRAMTestV4ButtonON;
    QImage mSDRAMTestV4FXUnitBackground;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV4PassedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV4FailedMeterImages;
    std::unique_ptr<sMeterWidgetImages> mSDRAMTestV4RunningMeterImages;
    QImage mVocalShiftLogo;
    QImage mVocalShiftBackpanelSystemFXBackground;
    QImage mVocalShiftBackpanelInsertFXBackground;
    QImage mVocalShiftButtonOFF;
    QImage mVocalShiftButtonON;
    QImage mVocalShiftFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mVocalShiftAffinePot;
    std::unique_ptr<sAffinePotImages> mVocalShiftSmallAffinePot;
    std::unique_ptr<cSwitchImages> mVocalShiftSwitch;
    QImage mPitchDoublerLogo;
    QImage mPitchDoublerBackpanelSystemFXBackground;
    QImage mPitchDoublerBackpanelInsertFXBackground;
    QImage mPitchDoublerButtonOFF;
    QImage mPitchDoublerButtonON;
    QImage mPitchDoublerFXUnitBackground;
    std::unique_ptr<cSwitchImages> mPitchDoublerSwitch;
    QImage mPitchDoublerBlockingImage;
    QImage mPitchDoublerFaderImage;
    QImage mPitchDoublerFaderTFTImage;
    QImage mRotarySpeakerLogo;
    QImage mRotarySpeakerBackpanelSystemFXBackground;
    QImage mRotarySpeakerBackpanelInsertFXBackground;
    QImage mRotarySpeakerButtonOFF;
    QImage mRotarySpeakerButtonON;
    QImage mRotarySpeakerFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mRotarySpeakerAffinePot;
    std::unique_ptr<sPulsingLEDImages> mRotarySpeakerLED;
    std::unique_ptr<cSwitchImages> mRotarySpeakerOnOffSwitch;
    std::unique_ptr<cSwitchImages> mRotarySpeakerCurrentSwitch;
    std::unique_ptr<cSwitchImages> mRotarySpeakerThreeStateSwitch;
    QImage mRotarySpeakerSeperationActiveImage;

    QImage mDeEsserLogo;
    QImage mDeEsserBackpanelSystemFXBackground;
    QImage mDeEsserBackpanelInsertFXBackground;
    QImage mDeEsserButtonOFF;
    QImage mDeEsserButtonON;
    QImage mDeEsserFXUnitBackground;
    std::unique_ptr<sMeterWidgetImages> mDeEsserMeterImages;
    std::unique_ptr<cSwitchImages> mDeEsserSwitch;
    std::unique_ptr<cSwitchImages> mDeEsserListenSwitch;
    std::unique_ptr<sAffinePotImages> mDeEsserRedAffinePot;
    std::unique_ptr<sAffinePotImages> mDeEsserGreenAffinePot;
    std::unique_ptr<sAffinePotImages> mDeEsserBlackAffinePot;
    QImage mMultiBCompThreeLogo;
    QImage mMultiBCompThreeBackpanelSystemFXBackground;
    QImage mMultiBCompThreeBackpanelInsertFXBackground;
    QImage mMultiBCompThreeButtonOFF;
    QImage mMultiBCompThreeButtonON;
    QImage mMultiBCompThreeFXUnitBackground;
    QImage mMultiBCompFourLogo;
    QImage mMultiBCompFourBackpanelSystemFXBackground;
    QImage mMultiBCompFourBackpanelInsertFXBackground;
    QImage mMultiBCompFourButtonOFF;
    QImage mMultiBCompFourButtonON;
    QImage mMultiBCompFourFXUnitBackground;
    std::unique_ptr<cSwitchImages> mMBCGreyGreenMomentrySwitch;
    std::unique_ptr<cSwitchImages> mMBCGreyGreenLatchingSwitch;
    std::unique_ptr<cSwitchImages> mMBCGreyRedLatchingSwitch;
    std::unique_ptr<cSwitchImages> mMBCPFLSwitch;
    std::unique_ptr<cSwitchImages> mMBCInSwitch;
    std::unique_ptr<cSwitchImages> mMBCLinkSwitch;
    std::unique_ptr<cSwitchImages> mMBCRelativeSwitch;
    std::unique_ptr<sValueWidgetImages> mMBCFrequencyTFTControlImages;
    std::unique_ptr<sValueWidgetImages> mMBCSmallTFTControlImages;
    std::unique_ptr<sValueWidgetImages> mMBCSquareTFTControlImages;
    std::unique_ptr<sValueWidgetImages> mMBCAttackRelTFTControlImages;
    std::unique_ptr<sValueWidgetImages> mMBCTrimTFTControlImages;
    QImage mMBCAttackRelPanelFade;
    QImage mMBCBandPanelFade;
    QImage mMultiBCompHFAttackBox;
    QImage mMultiBCompHMAttackBox;
    QImage mMultiBCompLFAttackBox;
    QImage mMultiBCompLMAttackBox;
    QImage mMultiBCompMFAttackBox;
    QImage mMultiBCompLargeGraphBackground;
    QImage mDynamicEQLogo;
    QImage mDynamicEQBackpanelSystemFXBackground;
    QImage mDynamicEQBackpanelInsertFXBackground;
    QImage mDynamicEQButtonOFF;
    QImage mDynamicEQButtonON;
    QImage mDynamicEQFXUnitBackground;
    std::unique_ptr<sValueWidgetImages> mDynamicEQTFTControlImages;
    std::unique_ptr<sValueWidgetImages> mDynamicEQSmallTFTControlImages;
    std::unique_ptr<sValueWidgetImages> mDynamicEQSquareTFTControlImages;
    std::unique_ptr<cSwitchImages> mDynamicEQGreySwitch;
    std::unique_ptr<cSwitchImages> mDynamicEQGreyGreenSwitch;
    std::unique_ptr<cSwitchImages> mDynamicEQGreyRedSwitch;
    std::unique_ptr<cSwitchImages> mDynamicEQInSwitch;
    std::unique_ptr<cSwitchImages> mDynamicEQReleaseSwitch;
    std::unique_ptr<cSwitchImages> mDynamicEQAboveBelowSwitch;
    std::unique_ptr<sAffinePotImages> mDynamicEQTFTControlAffinePot;
    QImage mDynamicEQPanelFade;
    QImage mDynamicEQPotMarks;
    QImage mDynamicEQLargeGraphBackground;
    QImage mDistortionLogo;
    QImage mDistortionBackpanelSystemFXBackground;
    QImage mDistortionBackpanelInsertFXBackground;
    QImage mDistortionButtonOFF;
    QImage mDistortionButtonON;
    QImage mDistortionFXUnitBackground;
    QImage mTransientLogo;
    QImage mTransientBackpanelSystemFXBackground;
    QImage mTransientBackpanelInsertFXBackground;
    QImage mTransientButtonOFF;
    QImage mTransientButtonON;
    QImage mTransientFXUnitBackground;
    std::unique_ptr<cSwitchImages> mTransientGreenSwitch;
    std::unique_ptr<cSwitchImages> mTransientYellowSwitch;
    std::unique_ptr<cSwitchImages> mTransientToggleSwitch;
    std::unique_ptr<sAffinePotImages> mTransientLargeAffinePot;
    std::unique_ptr<sAffinePotImages> mTransientSmallAffinePot;
    std::unique_ptr<sMeterWidgetImages> mTransientMeterImages;
    std::unique_ptr<sMultiLEDImages> mTransientMultiLED;
    QImage mTransientPanelFade;

    QImage mBeatDelayLogo;
    QImage mBeatDelayBackpanelSystemFXBackground;
    QImage mBeatDelayBackpanelInsertFXBackground;
    QImage mBeatDelayButtonOFF;
    QImage mBeatDelayButtonON;
    QImage mBeatDelayFXUnitBackground;
    QImage mBeatDelayLabel_L;
    QImage mBeatDelayLabel_R;
    QImage mBeatDelayLabel_L_TAP;
    QImage mBeatDelayLabel_R_TAP;
    QImage mBeatDelayLabel_TAP;
    QImage mBeatDelayLabel_Fraction;
    QImage mBeatDelayLabel_Note;
    std::unique_ptr<sAffinePotImages> mBeatDelayTFTControlAffinePot;
    std::unique_ptr<cSwitchImages> mBeatDelayLinkSwitch;
    std::unique_ptr<cSwitchImages> mBeatDelayScatterSwitch;
    std::unique_ptr<cSwitchImages> mBeatDelayVerticalSwitch;
    std::unique_ptr<sValueWidgetImages> mBeatDelayTapImages;
    std::unique_ptr<sMeterWidgetImages> mBeatDelayMeterImages;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayNoteImages;
    std::unique_ptr<cFXTapNoteWidgetImages> mBeatDelayFractionImages;
    QImage mBucketBrigadeLogo;
    QImage mBucketBrigadeBackpanelSystemFXBackground;
    QImage mBucketBrigadeBackpanelInsertFXBackground;
    QImage mBucketBrigadeButtonOFF;
    QImage mBucketBrigadeButtonON;
    QImage mBucketBrigadeFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mBucketBrigadeSmallTFTControlAffinePot;
    std::unique_ptr<sAffinePotImages> mBucketBrigadeLargeTFTControlAffinePot;
    std::unique_ptr<sValueWidgetImages> mBucketBrigadeTapImages;
    std::unique_ptr<cSwitchImages> mBucketBrigadeSquareSwitch;
    std::unique_ptr<cSwitchImages> mBucketBrigadeVerticalTwoSwitch;
    std::unique_ptr<cSwitchImages> mBucketBrigadeVerticalThreeSwitch;
    std::unique_ptr<sMeterWidgetImages> mBucketBrigadeMeterImages;
    QImage mBucketBrigadeLabel_L;
    QImage mBucketBrigadeLabel_R;
    QImage mBucketBrigadeLabel_L_TAP;
    QImage mBucketBrigadeLabel_R_TAP;
    QImage mBucketBrigadeLabel_TAP;
    QImage mBucketBrigadeLabel_ms;
    QImage mBucketBrigadeLabel_BPM;
    QImage mBucketBrigadeLabel_Fraction;
    QImage mBucketBrigadeLabel_Note;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeFractionImages;
    std::unique_ptr<cFXTapNoteWidgetImages> mBucketBrigadeNoteImages;
    QImage mTapeDelayLogo;
    QImage mTapeDelayBackpanelSystemFXBackground;
    QImage mTapeDelayBackpanelInsertFXBackground;
    QImage mTapeDelayButtonOFF;
    QImage mTapeDelayButtonON;
    QImage mTapeDelayFXUnitBackground;
    QImage mEchoLogo;
    QImage mEchoBackpanelSystemFXBackground;
    QImage mEchoBackpanelInsertFXBackground;
    QImage mEchoButtonOFF;
    QImage mEchoButtonON;
    QImage mEchoFXUnitBackground;
    std::unique_ptr<sAffinePotImages> mEchoAffinePot;
    std::unique_ptr<sAffinePotImages> mEchoLargeAffinePot;
    std::unique_ptr<sVUMeterImages> mEchoVUImages;
    QImage mEchoVUCompoundBackground;
    std::unique_ptr<sMeterWidgetImages> mEchoLEDMeterImages;
    std::unique_ptr<cSwitchImages> mEchoNoiseSwitch;
    QImage mDimensionLogo;
    QImage mDimensionButtonOFF;
    QImage mDimensionButtonON;
    QImage mDimensionFXUnitBackground;
    QImage mDimensionBackpanelSystemFXBackground;
    QImage mDimensionBackpanelInsertFXBackground;
    std::unique_ptr<cSwitchImages> mDimensionSwitch1;
    std::unique_ptr<cSwitchImages> mDimensionSwitch2;
    std::unique_ptr<cSwitchImages> mDimensionSwitch3;
    std::unique_ptr<cSwitchImages> mDimensionSwitch4;
    std::unique_ptr<cSwitchImages> mDimensionSwitchE;
    std::unique_ptr<cSwitchImages> mDimensionOffSwitch;
    std::unique_ptr<cSwitchImages> mDimensionInsertSendSwitch;
    std::unique_ptr<sMeterWidgetImages> mDimensionMeterImages;
};
