#pragma once

#include <QImage>

#include <memory>
#include <mutex>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;

// The pictures of the Preamp tab's two preamp model panels, the dual-stage valve and the
// single-stage valve (the TSV getters, whose files carry "SSV"): each loaded from the
// ":/PreampModel/" bundle the first time it is asked for and kept until the cache goes. The UI
// manager holder owns the one cache and makes it anew with every touch screen; a pointer it
// hands out lives only until then. GUI thread, but for the plain images: the QML image provider
// asks for the mini logos on Qt's image thread, so their first load is guarded.
class cPreampModelImages
{
public:
    cPreampModelImages();
    ~cPreampModelImages();

    cPreampModelImages(const cPreampModelImages&) = delete;
    cPreampModelImages& operator=(const cPreampModelImages&) = delete;

    // Has the UI manager holder make the cache, and make it again with every touch screen.
    static void InstallInUIManagerHolder();
    // The holder's cache; null before the holder made one.
    static cPreampModelImages* Instance();

    // Copies that share the cache's data. A picture that did not load is null and is tried again
    // on the next request.
    QImage GetSkinnedBackground();
    QImage GetDualStageValveMiniLogo();
    QImage GetTSVSkinnedBackground();
    QImage GetSingleStageValveMiniLogo();
    QImage GetTSVCompressionLabel();
    QImage GetTSVThickLabel();
    QImage GetTSVBiasLabel();
    QImage GetTSVDriveLabel();

    // The cache's own sets, built once from whatever loaded.
    cSwitchImages* GetVerticalTwoStateSwitch();
    cSwitchImages* GetVerticalThreeStateSwitch();
    cSwitchImages* GetTSVVerticalTwoStateSwitch();
    sAffinePotImages* GetDuckRotary();
    sAffinePotImages* GetBigRotary();
    sAffinePotImages* GetSmallRotary();
    sAffinePotImages* GetTSVTypeRotary();
    sAffinePotImages* GetTSVRotary();
    sLEDImages* GetRedLED();
    sLEDImages* GetTSVRedLED();

private:
    enum eImage : int
    {
        BACKGROUND,
        DSV_LOGO,
        TSV_BACKGROUND,
        SSV_LOGO,
        TSV_COMPRESSION,
        TSV_THICK,
        TSV_BIAS,
        TSV_DRIVE,
        IMAGE_COUNT
    };
    enum eSwitch : int
    {
        TWO_STATE,
        THREE_STATE,
        TSV_TWO_STATE,
        SWITCH_COUNT
    };
    enum eRotary : int
    {
        DUCK,
        BIG,
        SMALL,
        TSV_TYPE,
        TSV,
        ROTARY_COUNT
    };
    enum eLED : int
    {
        RED,
        TSV_RED,
        LED_COUNT
    };

    QImage Image(eImage image);
    cSwitchImages* Switch(eSwitch kind);
    sAffinePotImages* Rotary(eRotary kind);
    sLEDImages* LED(eLED kind);

    std::mutex mImageMutex;
    QImage mImages[IMAGE_COUNT];
    std::unique_ptr<cSwitchImages> mSwitches[SWITCH_COUNT];
    std::unique_ptr<sAffinePotImages> mRotaries[ROTARY_COUNT];
    std::unique_ptr<sLEDImages> mLEDs[LED_COUNT];
};
