#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorLinks.h"

#include <QElapsedTimer>
#include <QPointer>

#include <array>
#include <cstddef>

class QTimer;
class cIPCtlrMainBackgroundForm;
class cIPCtlrSimWidget;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cPermissionBlockingWidget;

// The "Simulator" tab of a side's Controllers area: the unit selected in the device manager on
// screen, linked to its slot's managers so that it shows and drives what the real unit in that
// slot would. One simulator widget per model is made at the start and only the selected model's
// is shown and linked; a change of selection takes the old slot's links away before the new
// slot's are made, so at most one slot of a side is simulated.
//
// Relinking waits for the system builder to idle, so that no link is being made to the objects of
// the slot it leaves; the wait is a timer retry with a bound, never a block of the GUI thread,
// and a builder still busy at the bound is traced and the relink goes ahead.
class cIPCtlrSimulatorForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kDefaultBuilderWaitLimitMs = 2000;

    cIPCtlrSimulatorForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrSimulatorForm() override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mRackSide; }

    // The model and slot simulated now; no widget before the first link is made.
    eIPControllerManagerType GetCurrentKind() const { return mCurrent.mKind; }
    UBYTE GetCurrentSlot() const { return mCurrent.mSlot; }
    cIPCtlrSimWidget* GetCurrentWidget() const { return mCurrentWidget; }
    cIPCtlrSimWidget* GetSimWidget(eIPControllerManagerType kind) const;
    // A change of selection waits for the system builder.
    bool IsRelinkPending() const { return mRelinkPending; }
    void SetBuilderWaitLimitMs(int limit) { mBuilderWaitLimitMs = limit; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mPermissionBlocker; }
    cIPCtlrMainBackgroundForm* GetBackground() const { return mBackground; }

    bool GetSoftControlManagerPath(char* buffer, size_t size, eIPControllerManagerType kind, UBYTE slot) const;
    bool GetLCDScreenManagerPath(char* buffer, size_t size, eIPControllerManagerType kind, UBYTE slot,
                                 int screen) const;

public Q_SLOTS:
    // Moves the simulation to the UI manager's current unit, once the system builder idles.
    void SelectedUnitChangedSlot();
    // Makes (0) or takes away (1) the current unit's links.
    void LinkToLCDScreenManagers(UBYTE remove);
    void LinkToSoftControlManager(UBYTE remove);

private:
    void CreateSimWidgets();
    void TryRelink();
    void Relink();
    sIPCtlrSimulatedUnit Unit(eIPControllerManagerType kind, UBYTE slot) const;
    static void Queue(const std::vector<sParameterLinkingCommand>& commands);

    const bool mRackSide;
    QPointer<cIPCtlrUIManager> mUIManager;
    QPointer<cIPCtlrStatusManager> mStatusManager;
    std::array<cIPCtlrSimWidget*, 4> mSimWidgets{};
    cIPCtlrSimWidget* mCurrentWidget = nullptr;
    sIPCtlrSimulatedUnit mCurrent;
    cIPCtlrMainBackgroundForm* mBackground = nullptr;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
    QTimer* mBuilderWait = nullptr;
    QElapsedTimer mWaited;
    bool mRelinkPending = false;
    int mBuilderWaitLimitMs = kDefaultBuilderWaitLimitMs;
};
