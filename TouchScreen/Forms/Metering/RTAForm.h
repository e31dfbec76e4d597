#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cFormContextMenu;
class cRTAWidget;
class cSigGenSettingsForm;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

// The Meters screen's RTA page: the 31-band analyser fed by the metering repeater above the
// rack's signal generator settings, so that a test signal can be set while its spectrum is
// watched. Its setup menu switches the peak band marking, which the surface's bank switcher
// manager holds for every RTA display of the system.
class cRTAForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kBands = 31;
    static constexpr UWORD kShowPeakBandParam = 0x1008;
    static constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";

    cRTAForm(const cControlData& controlData, QWidget* parent);
    ~cRTAForm() override;

    void CreateSetupMenuPopup();

    cRTAWidget* GetRTAWidget() const { return mRTAWidget; }
    cStyledPanel* GetSigGenPanel() const { return mSigGenPanel; }
    cSigGenSettingsForm* GetSigGenSettings() const { return mSigGen; }
    cSwitchWidget* GetShowPeakBandSwitch() const { return mShowPeakBand; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }

private:
    // The screen's control record, so that the analyser the layout builds gets the screen's data.
    cControlData mLayoutData;
    cStyledPanel* mMainPanel = nullptr;
    cRTAWidget* mRTAWidget = nullptr;
    cStyledPanel* mSigGenPanel = nullptr;
    cSigGenSettingsForm* mSigGen = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    cSwitchWidget* mShowPeakBand = nullptr;
    cSwitchControlDriverWrapper* mShowPeakBandDriver = nullptr;
};
