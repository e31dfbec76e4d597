#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QSize>

class QTimer;
class cChannel;
class cChannelDelayForm;
class cDelayUnitsForm;
class cFormContextMenu;
class cTab;
class cTabGroup;
class cTabWidget;

// The processing screen's Delay tab for mix outputs: the group, aux, main and matrix delays, a
// tab each, with a set-up menu of delay units. It shows the tab of the last mix output with
// delays that was selected; other kinds of channel leave it as it is.
class cMixDelayForm : public cFormBase
{
    Q_OBJECT

public:
    enum eDelayTab : int
    {
        GROUP_DELAYS,
        AUX_DELAYS,
        MAIN_DELAYS,
        MATRIX_DELAYS,
        DELAY_TAB_COUNT
    };
    // How long a mixer configuration change waits for the system builder before the grids are
    // rebuilt anyway, in 1 ms steps.
    static constexpr int kBuilderWaitSteps = 5000;

    cMixDelayForm(const cControlData& controlData, QWidget* parent);
    ~cMixDelayForm() override;

    cChannelDelayForm* GetDelayForm(eDelayTab tab) const { return mForms[tab]; }
    cTab* GetTab(eDelayTab tab) const { return mTabs[tab]; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cDelayUnitsForm* GetDelayUnitsForm() const { return mUnitsForm; }
    cChannel* GetSelectedMixChannel() const { return mSelectedMixChannel; }
    bool IsWaitingForBuilder() const;

public Q_SLOTS:
    void TabChanged();
    void ChangeChannel(cChannel* Channel);
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

private:
    void CreateFormsAndTabs();
    void CreateSetupMenuPopup();
    void ShowMixOutputTypeTab();
    // One step of the wait for the system builder: rebuilds once it is idle or the wait is over.
    void TryRebuild();

    QSize mSetupMenuSize;
    cChannel* mSelectedMixChannel = nullptr;
    cChannelDelayForm* mForms[DELAY_TAB_COUNT] = {};
    cTab* mTabs[DELAY_TAB_COUNT] = {};
    cTabGroup* mGroup = nullptr;
    cTabWidget* mTabWidget = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    cDelayUnitsForm* mUnitsForm = nullptr;
    QTimer* mBuilderWait = nullptr;
    int mWaitSteps = 0;
};
