#pragma once

#include <QImage>

#include <memory>

class cSwitchImages;
struct sAffinePotImages;

// The skin of the automatic mic mixer screens: the panels, meters, fader, logos, switch sets and
// rotary sets under ":/AMM/". Each entry is read from the resources the first time it is asked for
// and kept until the cache goes; a picture that did not load stays null and is tried again on the
// next request. The UI manager holder owns the one cache and makes it anew with every touch screen;
// ask for it (Instance) at the moment of use. GUI thread only.
class cAMMImages
{
public:
    cAMMImages();
    ~cAMMImages();

    cAMMImages(const cAMMImages&) = delete;
    cAMMImages& operator=(const cAMMImages&) = delete;

    // Has the UI manager holder make the cache, and make it again with every touch screen.
    static void InstallInUIManagerHolder();
    // The holder's cache; null before the holder made one.
    static cAMMImages* Instance();

    // Copies sharing the cache's data.
    QImage GetTopPanel();
    QImage GetOverviewPanelNOM1AMMs();
    QImage GetOverviewPanelNOM2AMMs();
    QImage GetOverviewPanelNOM4AMMs();
    QImage GetOverviewPanelVintra1AMMs();
    QImage GetOverviewPanelVintra2AMMs();
    QImage GetOverviewPanelVintra4AMMs();
    QImage GetBottomPanel();
    QImage GetSetupPanel();
    QImage GetNOMLogo();
    QImage GetVintraLogo();
    QImage GetFader();
    QImage GetFaderKnob();
    QImage GetFaderSelected();
    QImage GetChannelControlBackgroundActive();
    QImage GetChannelControlBackgroundDisabled();
    QImage GetBigMeterOff();
    QImage GetBigMeterOn();
    QImage GetBigMeterBypassed();
    QImage GetBigMeterBackgroundAMM1();
    QImage GetBigMeterBackgroundAMM2();
    QImage GetBigMeterBackgroundAMM3();
    QImage GetBigMeterBackgroundAMM4();
    QImage GetSmallMeterOff();
    QImage GetSmallMeterOn();
    QImage GetSmallMeterDisabled();
    QImage GetSpeakerOff();
    QImage GetPriorityLevelValueWidgetBackground();
    QImage GetListSelectionArrow();
    QImage GetOrbitalValueWidgetMaskingLayer();

    // The cache's own sets, valid until the cache goes.
    cSwitchImages* GetSetupSwitch();
    cSwitchImages* GetAssignSwitch();
    cSwitchImages* GetOnSwitch();
    cSwitchImages* GetChairSwitch();
    cSwitchImages* GetSoloSwitch();
    cSwitchImages* GetBestMicOnSwitch();
    cSwitchImages* GetGlobalBypassSwitch();
    cSwitchImages* GetNOMModeSwitch();
    cSwitchImages* GetVintraSwitch();
    cSwitchImages* GetFollowFaderSwitch();
    cSwitchImages* GetCloseSwitch();
    cSwitchImages* GetBlockSelectSwitch();
    cSwitchImages* GetClearSwitch();

    sAffinePotImages* GetOrbitalValueWidgetAffineImages();
    sAffinePotImages* GetOrbitalValueWidgetAffineImages9Steps();

    // Files read so far, counting each entry's reads (a missing file is read again).
    int GetLoadCount() const { return mLoads; }

private:
    struct sSlots;

    QImage Image(int kind);
    cSwitchImages* Switch(int kind);
    sAffinePotImages* Rotary(int kind);

    std::unique_ptr<sSlots> mSlots;
    int mLoads = 0;
};
