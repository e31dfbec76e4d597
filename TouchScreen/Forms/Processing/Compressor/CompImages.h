#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QImage>

#include <memory>
#include <mutex>

class cSwitchImages;
class cVUMeterLookup;
struct sAffinePotImages;
struct sLEDImages;
struct sVUMeterImages;

// Level to frame of the compressor models' VU meters; made before main and kept to the end.
extern cVUMeterLookup COMP_FERRIN_VU_METER_LOOKUP;
extern cVUMeterLookup COMP_GLINT_VU_METER_LOOKUP;
extern cVUMeterLookup COMP_BRISK_AMP_VU_METER_LOOKUP;
extern cVUMeterLookup COMP_EVENOR_VU_METER_LOOKUP;

// The pictures of the channel compressor's models: the skins of the emulated models with their VU
// frames, the manual models' watermarks and the graph logos. Each entry is read from the
// resources the first time it is asked for and kept until the cache goes, so a run that never
// shows a model never reads its skin. The UI manager holder owns the one cache and makes it anew
// with every touch screen; ask the holder (Instance) at the moment of use, and keep no pointer
// beyond the life of the form that asked.
//
// Threads: the forms ask on the GUI thread. The first load of an entry is guarded, so an image
// provider asking for plain images (the graph logos) on its own thread cannot race them; the
// sets (switches, pots, LEDs, VU frames) hold pixmaps and stay on the GUI thread.
class cCompImages
{
public:
    static constexpr int kFerrinVUFrames = 69;
    static constexpr int kGlintVUFrames = 117;
    static constexpr int kBriskAmpVUFrames = 76;
    static constexpr int kEvenorVUFrames = 117;

    cCompImages();
    ~cCompImages();

    cCompImages(const cCompImages&) = delete;
    cCompImages& operator=(const cCompImages&) = delete;

    // Has the UI manager holder make the cache, and make it again with every touch screen.
    static void InstallInUIManagerHolder();
    // The holder's cache; null before the holder made one.
    static cCompImages* Instance();

    // Image getters return a copy sharing the cache's data; a picture that did not load is null
    // and is tried again on the next request. Set getters return the cache's own set, built once
    // from whatever loaded, valid until the cache goes.

    QImage GetSkinnedBackground();
    QImage GetManualPeakWatermark();
    QImage GetManualRMSWatermark();
    QImage GetDuckerLogo();

    QImage GetFerrinBackground();
    cSwitchImages* GetFerrinSmallSwitch();
    cSwitchImages* GetFerrinKneeSwitch();
    sAffinePotImages* GetFerrinRedRotary();
    sAffinePotImages* GetFerrinBlueRotary();
    sAffinePotImages* GetFerrinGreenRotary();
    sLEDImages* GetFerrinGreenLED();
    sLEDImages* GetFerrinOrangeLED();
    sLEDImages* GetFerrinRedLED();

    QImage GetFerrinVUBackground();
    sLEDImages* GetFerrinVURedLED();
    sAffinePotImages* GetFerrinVUSmallRotary();
    sAffinePotImages* GetFerrinVULargeRotary();
    cSwitchImages* GetFerrinVULeftSwitch();
    cSwitchImages* GetFerrinVUMidSwitch();
    cSwitchImages* GetFerrinVURightSwitch();
    sVUMeterImages* GetFerrinVUImages();

    QImage GetGlintBackgroundOff();
    QImage GetGlintBackgroundOn();
    QImage GetGlintTextInputOff();
    QImage GetGlintTextInputOn();
    QImage GetGlintTextFastLit();
    QImage GetGlintTextMedLit();
    QImage GetGlintTextSlowLit();
    QImage GetGlintTextBurnOff();
    QImage GetGlintTextBurnOn();
    QImage GetGlintTextTransientOff();
    QImage GetGlintTextTransientOn();
    cSwitchImages* GetGlintVerticalTwoStateSwitch();
    cSwitchImages* GetGlintVerticalThreeStateSwitch();
    cSwitchImages* GetGlintSmallSwitch();
    sAffinePotImages* GetGlintRotary();
    sAffinePotImages* GetGlintSteppedRotary();
    QImage GetGlintVUCompoundBackground();
    sVUMeterImages* GetGlintVUImages();

    // The Brisk Limiter in its two finishes: Silver (revision A) and Old (revision B).
    QImage GetBriskAmpBackgroundSilver();
    QImage GetBriskAmpBackgroundOld();
    sAffinePotImages* GetBriskAmpSmallAttackRotarySilver();
    sAffinePotImages* GetBriskAmpSmallAttackRotaryOld();
    sAffinePotImages* GetBriskAmpSmallReleaseRotarySilver();
    sAffinePotImages* GetBriskAmpSmallReleaseRotaryOld();
    sAffinePotImages* GetBriskAmpLargeInputRotarySilver();
    sAffinePotImages* GetBriskAmpLargeInputRotaryOld();
    sAffinePotImages* GetBriskAmpLargeOutputRotarySilver();
    sAffinePotImages* GetBriskAmpLargeOutputRotaryOld();
    QImage GetBriskAmpAttackOnSilver();
    QImage GetBriskAmpAttackOffSilver();
    QImage GetBriskAmpAttackOnOld();
    QImage GetBriskAmpAttackOffOld();
    QImage GetBriskAmpReleaseOnSilver();
    QImage GetBriskAmpReleaseOffSilver();
    QImage GetBriskAmpReleaseOnOld();
    QImage GetBriskAmpReleaseOffOld();
    QImage GetBriskAmpInputOnSilver();
    QImage GetBriskAmpInputOffSilver();
    QImage GetBriskAmpInputOnOld();
    QImage GetBriskAmpInputOffOld();
    QImage GetBriskAmpOutputOnSilver();
    QImage GetBriskAmpOutputOffSilver();
    QImage GetBriskAmpOutputOnOld();
    QImage GetBriskAmpOutputOffOld();
    cSwitchImages* GetBriskAmpSwitch20Silver();
    cSwitchImages* GetBriskAmpSwitch20Old();
    cSwitchImages* GetBriskAmpSwitch12Silver();
    cSwitchImages* GetBriskAmpSwitch12Old();
    cSwitchImages* GetBriskAmpSwitch8Silver();
    cSwitchImages* GetBriskAmpSwitch8Old();
    cSwitchImages* GetBriskAmpSwitch4Silver();
    cSwitchImages* GetBriskAmpSwitch4Old();
    QImage GetBriskAmpAllOnSilver();
    QImage GetBriskAmpAllOnOld();
    QImage GetBriskAmpAllOffSilver();
    QImage GetBriskAmpAllOffOld();
    cSwitchImages* GetBriskAmpGRSwitchSilver();
    cSwitchImages* GetBriskAmpGRSwitchOld();
    cSwitchImages* GetBriskAmpOutSwitchSilver();
    cSwitchImages* GetBriskAmpOutSwitchOld();
    cSwitchImages* GetBriskAmpOffSwitchSilver();
    cSwitchImages* GetBriskAmpOffSwitchOld();
    cSwitchImages* GetBriskAmpABSwitchSilver();
    cSwitchImages* GetBriskAmpABSwitchOld();
    sVUMeterImages* GetBriskAmpVUSilverImages();
    sVUMeterImages* GetBriskAmpVUOldImages();
    sVUMeterImages* GetBriskAmpVUBlueImages();
    QImage GetBriskAmpSilverCompoundBackground();
    QImage GetBriskAmpOldCompoundBackground();
    QImage GetBriskAmpBlueCompoundBackground();

    // The Vigrom model, whose skin is named Pedalo.
    QImage GetPedaloBackgroundOff();
    QImage GetPedaloBackgroundOn();
    cSwitchImages* GetPedaloVerticalTwoStateSwitch();
    sAffinePotImages* GetPedaloRotary();
    sLEDImages* GetPedaloRedLED();
    sLEDImages* GetPedaloOrangeLED();
    sLEDImages* GetPedaloSquareRedLED();
    sLEDImages* GetPedaloSquareOrangeLED();
    sLEDImages* GetPedaloSquareGreenLED();

    QImage GetEvenorBackground();
    cSwitchImages* GeEvenorVerticalTwoStateSwitch();
    sAffinePotImages* GetEvenorRotary();
    sAffinePotImages* GetEvenorVURotary();
    sAffinePotImages* GetEvenorR37Rotary();
    QImage GetEvenorVUCompoundBackground();
    // Rendered from a background, a needle turned from -58 to +58 degrees and a foreground.
    sVUMeterImages* GetEvenorVUImagesGR();
    sVUMeterImages* GetEvenorVUImagesOut();
    sVUMeterImages* GetEvenorVUImagesOutPlus();

    // The models' graph logos, off and on, in 45, 65 and 130 pixels (the manual models and the
    // ducker in 45 and 65 only).
    QImage GetGraph45LogoBriskOff();
    QImage GetGraph45LogoBriskOn();
    QImage GetGraph65LogoBriskOff();
    QImage GetGraph65LogoBriskOn();
    QImage GetGraph130LogoBriskOff();
    QImage GetGraph130LogoBriskOn();
    QImage GetGraph45LogoPedaloOff();
    QImage GetGraph45LogoPedaloOn();
    QImage GetGraph65LogoPedaloOff();
    QImage GetGraph65LogoPedaloOn();
    QImage GetGraph130LogoPedaloOff();
    QImage GetGraph130LogoPedaloOn();
    QImage GetGraph45LogoGlintOff();
    QImage GetGraph45LogoGlintOn();
    QImage GetGraph65LogoGlintOff();
    QImage GetGraph65LogoGlintOn();
    QImage GetGraph130LogoGlintOff();
    QImage GetGraph130LogoGlintOn();
    QImage GetGraph45LogoFerrinOff();
    QImage GetGraph45LogoFerrinOn();
    QImage GetGraph65LogoFerrinOff();
    QImage GetGraph65LogoFerrinOn();
    QImage GetGraph130LogoFerrinOff();
    QImage GetGraph130LogoFerrinOn();
    QImage GetGraph45LogoFerrinVUOff();
    QImage GetGraph45LogoFerrinVUOn();
    QImage GetGraph65LogoFerrinVUOff();
    QImage GetGraph65LogoFerrinVUOn();
    QImage GetGraph130LogoFerrinVUOff();
    QImage GetGraph130LogoFerrinVUOn();
    QImage GetGraph45LogoPeakOff();
    QImage GetGraph45LogoPeakOn();
    QImage GetGraph65LogoPeakOff();
    QImage GetGraph65LogoPeakOn();
    QImage GetGraph45LogoRMSOff();
    QImage GetGraph45LogoRMSOn();
    QImage GetGraph65LogoRMSOff();
    QImage GetGraph65LogoRMSOn();
    QImage GetGraph45LogoDuckerOff();
    QImage GetGraph45LogoDuckerOn();
    QImage GetGraph65LogoDuckerOff();
    QImage GetGraph65LogoDuckerOn();

    // How many entries have been read from the resources so far (a set counts once): a second
    // request of a kept entry reads nothing.
    int GetLoadCount() const;

private:
    struct sSlots;

    QImage Image(int image);
    cSwitchImages* Switch(int kind);
    sAffinePotImages* Rotary(int kind);
    sLEDImages* LED(int kind);
    sVUMeterImages* VUFromFiles(int kind);
    sVUMeterImages* VURendered(int kind);

    // Held through each first load; a kept entry is handed out under it too, as the load may be
    // under way on another thread.
    mutable std::mutex mMutex;
    std::unique_ptr<sSlots> mSlots;
};
