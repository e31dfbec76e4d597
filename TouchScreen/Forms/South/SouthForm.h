#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QRect>

#include <memory>

class QStackedWidget;
class cColouredWidget;
class cQtSignalSlotSwitchDriver;
class cSouthConfigDataBase;
class cSouthPEQView;
class cSouthSetupFormHolder;
class cSouthUnifiedPEQView;
class cSouthValueView;

// The band under the strips: one page per view the user chose in "South Area Setup", stepped by
// the surface's view key of this screen and sent back to the first by its home key. In setup
// state a translucent "Setup" cover opens the setup; the setup's edits are replayed on the pages
// there are instead of building them again.
class cSouthForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr const char* kSecondHelpTagOfMeters = "SouthMeters";
    // How long a replay waits, 1 ms at a time, for the system builder to finish its links; by
    // timer rather than asleep, as a sleep on the GUI thread would freeze the whole screen while
    // the links of a slow or lost unit are still waited for.
    static constexpr int kMostBuilderWaits = 2000;

    cSouthForm(const cControlData& controlData, QWidget* parent);
    ~cSouthForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    cSouthPEQView* CreateSeparateGraphsView(const cSouthConfigDataBase* config);
    cSouthUnifiedPEQView* CreateUnifiedGraphView(const cSouthConfigDataBase* config);
    cSouthValueView* CreateValuesOnlyView(const cSouthConfigDataBase* config);
    QWidget* CreateMeterBankView(const cSouthConfigDataBase* config);
    int GetNextFreeUID();

    QStackedWidget* ViewStack() const { return mViewStack; }
    cColouredWidget* SetupOverlay() const { return mSetupOverlay; }
    cSouthSetupFormHolder* SetupFormHolder() const;
    int CurrentViewIndex() const { return mCurrentViewIndex; }
    cQtSignalSlotSwitchDriver* ViewModeSwitchDriver() const { return mViewModeSwitch.get(); }
    cQtSignalSlotSwitchDriver* HomeSwitchDriver() const { return mHomeSwitch.get(); }

public Q_SLOTS:
    void SetupSwitchState(bool Active);
    void SetupRequested();
    void SwitchToNextViewMode(bool Pressed);
    void ApplyConfigChanges(bool InformOthers);
    void PopulateStack();
    void HomeSwitchPressed(bool Pressed);
    void UpdateHelpTags(int Index);

private:
    void CreateUI();
    void CreateSwitchDrivers();
    QWidget* CreatePage(const cSouthConfigDataBase& config);
    void ReplayConfigChanges(bool informOthers);

    QRect mFormRect;
    QStackedWidget* mViewStack = nullptr;
    cColouredWidget* mSetupOverlay = nullptr;
    QPointer<cSouthSetupFormHolder> mSetupFormHolder;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mViewModeSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mHomeSwitch;
    int mCurrentViewIndex = 0;
    unsigned int mUIDCounter = 0;
    // A replay asked for while the system builder links; the last one's argument wins.
    bool mReplayPending = false;
    bool mReplayInformsOthers = false;
    int mBuilderWaits = 0;
};
