#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <memory>

class cSwitchImages;
struct sValueWidgetImages;

// The pictures of the touch screen's Tessa dynamics units: logos, panel backgrounds, buttons,
// the image sets of the switches and of the screen-control value widgets, all under
// ":/DynamicsImages/" and each read at its first request.
//
// The UI manager holder owns the one cache and makes it anew with every touch screen; ask the
// holder (Instance) at the moment of use. Image getters return a copy sharing the cache's data;
// a picture that did not load stays null and is tried again on the next request. Set getters
// return the cache's own set, built once from whatever loaded and valid until the cache goes.
// The cache's getters are for the GUI thread.
class cDynamicsImages
{
public:
    // The pictures are read from a resource folder: ":/DynamicsImages/" unless told otherwise.
    explicit cDynamicsImages(const QString& root = QStringLiteral(":/DynamicsImages/"));
    ~cDynamicsImages();

    cDynamicsImages(const cDynamicsImages&) = delete;
    cDynamicsImages& operator=(const cDynamicsImages&) = delete;

    // Has the UI manager holder make the cache, and make it again with every touch screen.
    static void InstallInUIManagerHolder();
    // The holder's cache; null before the holder made one.
    static cDynamicsImages* Instance();

    // The unit logo the insert summaries show.
    QImage GetTessaLogo();
    QImage GetTessaLogoSmall();
    QImage GetTessaLogoTiny();
    QImage GetPelmoBackground();
    QImage GetPelmoOverviewSidePanel();
    QImage GetPelmoMBC4LowerPanel();
    QImage GetPelmoMBC3LowerPanel();
    QImage GetPelmoDynEQLowerPanel();
    QImage GetPelmoSideChain();
    QImage GetPelmoSideChainActive();
    QImage GetTessaMasterTrim();
    QImage GetDynEQFreqTFTActive();
    QImage GetDynEQFreqTFTInactive();
    QImage GetDynEQGainTFTActive();
    QImage GetDynEQGainTFTInactive();
    QImage GetPelmoTFTHollowCentre16();

    cSwitchImages* GetPelmoBypassSwitch();
    cSwitchImages* GetPelmoSelfExtSideChainSwitch();
    cSwitchImages* GetPelmoWideSplitSideChainSwitch();
    cSwitchImages* GetPelmoOverallModeSwitch();
    cSwitchImages* GetPelmoDynEQModeSwitch();
    cSwitchImages* GetPelmoMBC4ModeSwitch();
    cSwitchImages* GetPelmoMBC3ModeSwitch();
    cSwitchImages* GetPelmoLFSwitch();
    cSwitchImages* GetPelmoLMSwitch();
    cSwitchImages* GetPelmoMFSwitch();
    cSwitchImages* GetPelmoHMSwitch();
    cSwitchImages* GetPelmoHFSwitch();
    cSwitchImages* GetPelmoLinkSwitch();
    cSwitchImages* GetPelmoRelSwitch();
    cSwitchImages* GetPelmoSlopeSwitch();
    cSwitchImages* GetPelmoKneeSwitch();
    cSwitchImages* GetPelmoMBCTypeSwitch();
    cSwitchImages* GetPelmoAboveBelowSwitch();
    cSwitchImages* GetDynEQBalisticsSwitch();

    // Three images in a row: inactive, active, disabled.
    QImage* GetMasterTrimTFTControlImages();
    sValueWidgetImages* GetMBCThresholdTFTControlImages();
    QImage* GetMBCGainTFTControlImages();
    QImage* GetMBCRatioTFTControlImages();
    QImage* GetMBCAttackTFTControlImages();
    QImage* GetMBCReleaseTFTControlImages();
    QImage* GetDynEQWidthTFTControlImages();

    // The number of pictures read from the resources so far, loads that failed included.
    int LoadCount() const { return mLoadCount; }

private:

    QImage GetImage(int slot);
    cSwitchImages* GetSwitch(int slot);
    sValueWidgetImages* GetValueImages(int slot);
    QImage Load(const char* file);

    std::array<QImage, 16> mImages;
    std::array<std::unique_ptr<cSwitchImages>, 19> mSwitches;
    std::array<std::unique_ptr<sValueWidgetImages>, 7> mValueImages;
    QString mRoot;
    int mLoadCount = 0;
};
