#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <array>

class cChannel;
class cFXControlUnitBase;
class cFXLibraryForm;
class cFXRack;
class cFXUnit;
class cTabWidget;
class QTimer;

// The "FX Unit" tab of the processing screen, shown while an FX send or FX return is selected:
// the front panel of the channel's FX unit with the unit's library corner below it. One panel is
// kept per unit, made the first time the unit is needed and made again when its effect type
// changes; the send and the return of a unit share it.
class cFXUnitForm : public cFormBase
{
    Q_OBJECT

public:
    // How long a type change waits for the system builder before the panels are dealt with
    // anyway, in 1 ms steps.
    static constexpr int kBuilderWaitSteps = 2000;

    cFXUnitForm(const cControlData& controlData, cTabWidget* tabWidget);
    ~cFXUnitForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    // Makes and places the panel of a unit in its slot, hidden unless the unit is current and the
    // form shows.
    void CreateFXFrontPanel(cFXUnit* unit);

    UBYTE GetCurrentFXUnit() const { return mCurrentUnit; }
    cChannel* GetCurrentChannel() const { return mChannel; }
    // The panel of unit n (0 to 15), null while it has none or for another number.
    cFXControlUnitBase* GetPanel(int unit) const;
    cFXLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    bool IsWaitingForBuilder() const;

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void TabChanged();
    void UpdateFXRack();

private:
    // The holder's rack, asked each time: the form never keeps a rack the holder has let go.
    static cFXRack* Rack();
    void ShowCurrentPanel();
    // One step of the wait for the system builder: deals with the units whose type changed once
    // it is idle or the wait is over.
    void TryTypeChanges();
    void FollowTypeChange(cFXUnit* unit);

    cChannel* mChannel = nullptr;
    UBYTE mCurrentUnit = 0;
    cFXLibraryForm* mLibraryForm = nullptr;
    std::array<cFXControlUnitBase*, 16> mPanels{};
    // Units whose type may have changed while the builder was busy.
    std::array<bool, 16> mTypeChangePending{};
    QTimer* mBuilderWait = nullptr;
    int mWaitSteps = 0;
};
