#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "TouchScreen/Forms/Setup/Audio/WordClockOutControl.h"

#include <QPointer>

#include <memory>

class cLabeledComponent;
class cLEDWidgetDriver;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cQtSignalSlotListBoxDriver;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The widgets of the Korvo's sync form, laid out in the main panel.
struct Ui_cAudioSyncForm
{
    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mClockSourceSelect = nullptr;
    cLabeledComponent* mSyncLockIcon = nullptr;
    cTextDisplay* mBNCInOutTextDisplay = nullptr;
    cSwitchWidget* mBNCInOutSwitchWidget = nullptr;
    cLabeledComponent* mWordClockOutSelect = nullptr;

    void setupUi(QWidget* form);
};

// How the rack is clocked: its clock source, the word clock rate leaving the BNC sockets of rack
// and surface, on the compact racks the direction of the rack's BNC socket, and whether the PLL is
// locked. Every control follows its rack parameter both ways at once; a rack value the form does
// not offer selects nothing and is never written back.
class cAudioSyncForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kClockSourceCount = 8;
    // The clock sources offered, in list order; the expander links are not among them.
    static const UBYTE kClockSourceValues[kClockSourceCount];

    cAudioSyncForm(const cControlData& controlData, QWidget* parent);
    // For a rack whose type is known without its discovery object.
    cAudioSyncForm(const cControlData& controlData, QWidget* parent, eUnitType rackType);
    ~cAudioSyncForm() override;

    // Only the compact racks let their BNC socket be an input.
    static bool IsCompactRack(eUnitType type);

    const Ui_cAudioSyncForm& Ui() const { return *mUi; }
    cListSelectionWidget* ClockSourceSelector() const { return mClockSourceSelector; }
    cListSelectionWidget* WordClockSelector() const { return mWordClock->Selector(); }
    cLEDWidget* LockLED() const { return mLockLED; }
    cQtSignalSlotListBoxDriver* ClockSourceDriver() const { return mClockSourceDriver.get(); }
    cQtSignalSlotListBoxDriver* WordClockDriver() const { return mWordClock->Driver(); }
    // Null on a rack that is not compact.
    cSwitchControlDriverWrapper* BNCSwitchDriver() const { return mBNCSwitchDriver; }

public Q_SLOTS:
    void ClockSourceListIndexChanged();
    void ClockSourceChanged();
    void BNCWordClockListIndexChanged();
    void BNCWordClockChanged();

private:
    void CreateUI();
    void CreateAssignments();

    std::unique_ptr<Ui_cAudioSyncForm> mUi;
    const bool mCompact;
    cListSelectionWidget* mClockSourceSelector = nullptr;
    cLEDWidget* mLockLED = nullptr;
    sLEDImages mLEDImages;
    std::unique_ptr<cQtSignalSlotListBoxDriver> mClockSourceDriver;
    std::unique_ptr<cWordClockOutControl> mWordClock;
    std::unique_ptr<cLEDWidgetDriver> mLEDDriver;
    QPointer<cSwitchControlDriverWrapper> mBNCSwitchDriver;
    // Set while a rack clock source is being shown, so that showing it sends nothing back.
    bool mShowingRackValue = false;
};
