#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QRect>

#include <array>

class cAMMChannelControls;
class cAMMInputAssignForm;
class cAMMSetupForm;
class cColouredWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cImageWidget;
class cTabWidget;

// The automatic mic mixer screen of the Korvo set-up page's "Audio" tab: the mode, the per-mixer
// bypass and best mic on switches over the overview of all 64 mixer channels, the eight channels
// of the chosen overview group, and the input assignment popup. Every value is a parameter of
// the mixers' manager; the form holds only the chosen group and whether the popup is open.
class cAMMForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfGroups = 8;
    static constexpr int kStripsPerGroup = 8;
    static constexpr int kNumberOfModePanels = 6;

    cAMMForm(const cControlData& controlData, QWidget* parent);
    ~cAMMForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    UBYTE GetSelectedOverviewIndex() const { return mSelectedGroup; }
    // The mixer channel index strip k shows.
    int ChannelIndexOfStrip(int strip) const { return kStripsPerGroup * mSelectedGroup + strip; }
    bool IsInputAssignShown() const { return mInputAssignShown; }
    // Null until the input assignment popup is first asked for.
    cAMMInputAssignForm* InputAssignForm() const { return mInputAssign; }
    // Made the first time the setup view is asked for.
    cAMMSetupForm* SetupForm() const { return mSetupForm; }
    cSwitchWidget* SetupSwitch() const { return mSetupSwitch; }
    cSwitchWidget* InputAssignSwitch() const { return mInputAssignSwitch; }
    cSwitchWidget* ModeSwitch() const { return mModeSwitch; }
    QWidget* Holder(int amm) const { return mHolders[size_t(amm)]; }
    cSwitchWidget* BypassSwitch(int amm) const { return mBypassSwitches[size_t(amm)]; }
    cSwitchWidget* BestMicOnSwitch(int amm) const { return mBestMicSwitches[size_t(amm)]; }
    QWidget* ModePanel(int index) const { return mModePanels[size_t(index)]; }
    QWidget* OverviewColumn(int group) const { return mOverviewColumns[size_t(group)]; }
    cImageWidget* NOMLogo() const { return mNOMLogo; }
    cImageWidget* VintraLogo() const { return mVintraLogo; }
    QWidget* ChannelControlsHolder() const { return mChannelControlsHolder; }
    cAMMChannelControls* Strip(int k) const { return mStrips[size_t(k)]; }

public Q_SLOTS:
    void AMMInputsChanged();
    void NumberOfAMMsChanged(UBYTE NumberOfAMMS);
    void NOMModeChanged(UBYTE NOMMode);
    void SetupState();
    void InputAssignPressed();
    void InputAssignClosing();
    void OverViewWidgetPressed(UBYTE Index);

private:
    void CreateUI();
    void CreateTopPanel();
    void CreateOverviewPanel();
    void CreateBottomPanel();
    // The eight strips of the selected group, in the bottom panel's holder.
    void CreateChannelControls();
    void ConnectSignalSlots();
    void CreateAssignments();
    void ReconfigureOverviewPanel();
    void SetSelectedOverviewIndex(UBYTE group);
    void RelinkChannelControls();
    UBYTE NumberOfAMMs() const;

    QPointer<cUIAutoMicMixerManager> mManager;
    UBYTE mSelectedGroup = 0;
    bool mInputAssignShown = false;
    cAMMInputAssignForm* mInputAssign = nullptr;

    cColouredWidget* mBackground = nullptr;
    // The top, overview and bottom panels, laid from the form's scaled rectangle.
    std::array<QRect, 3> mPanelGeometries{};
    cImageWidget* mTopPanel = nullptr;
    cImageWidget* mNOMLogo = nullptr;
    cImageWidget* mVintraLogo = nullptr;
    cSwitchWidget* mInputAssignSwitch = nullptr;
    cSwitchWidget* mSetupSwitch = nullptr;
    cColouredWidget* mOverviewPanel = nullptr;
    std::array<QWidget*, kNumberOfModePanels> mModePanels{};
    std::array<QWidget*, cUIAutoMicMixerManager::kMaximumAMMs> mHolders{};
    std::array<cSwitchWidget*, cUIAutoMicMixerManager::kMaximumAMMs> mBypassSwitches{};
    std::array<cSwitchWidget*, cUIAutoMicMixerManager::kMaximumAMMs> mBestMicSwitches{};
    std::array<QWidget*, kNumberOfGroups> mOverviewColumns{};
    cImageWidget* mBottomPanel = nullptr;
    QWidget* mChannelControlsHolder = nullptr;
    std::array<cAMMChannelControls*, kStripsPerGroup> mStrips{};
    cAMMSetupForm* mSetupForm = nullptr;
    cSwitchWidget* mModeSwitch = nullptr;
};
