#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "TouchScreen/Forms/Setup/Audio/WordClockOutControl.h"

#include <QPointer>

#include <memory>

class QFormLayout;
class cColouredWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cQtSignalSlotListBoxDriver;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The widgets of the surface's sync form: the AES panel over the BNC row and the word clock row.
struct Ui_cSurfaceAudioSyncForm
{
    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mAESPanel = nullptr;
    cLabeledComponent* mAESSampleRateSelect = nullptr;
    QFormLayout* mSRCLayout = nullptr;
    cTextDisplay* mAESIn9_10SRCLabel = nullptr;
    cSwitchWidget* m9_10SRCSwitch = nullptr;
    cTextDisplay* mAESIn11_12SRCLabel = nullptr;
    cSwitchWidget* m11_12SRCSwitch = nullptr;
    cTextDisplay* mBNCInOutTextDisplay = nullptr;
    cSwitchWidget* mBNCInOutSwitchWidget = nullptr;
    cLabeledComponent* mWordClockOutSelect = nullptr;

    void setupUi(QWidget* form);
};

// The surface's clocking: the rate of its AES outputs, whether the sample rate converters of its
// AES input pairs 9/10 and 11/12 are in use, the word clock rate (the rack's, shared with the
// Korvo's sync form) and, on the compact surfaces, the direction of the surface's BNC socket.
// Every control follows its parameter both ways at once; switching a converter off is confirmed
// first, switching it on is not.
class cSurfaceAudioSyncForm : public cFormBase
{
    Q_OBJECT

public:
    cSurfaceAudioSyncForm(const cControlData& controlData, QWidget* parent);
    // For a surface whose type is known without its discovery object.
    cSurfaceAudioSyncForm(const cControlData& controlData, QWidget* parent, eUnitType surfaceType);
    ~cSurfaceAudioSyncForm() override;

    const Ui_cSurfaceAudioSyncForm& Ui() const { return *mUi; }
    cListSelectionWidget* WordClockSelector() const { return mWordClock->Selector(); }
    cListSelectionWidget* AESRateSelector() const { return mAESRateSelector; }
    cListboxControlDriverWrapper* AESRateDriver() const { return mAESRateDriver; }
    cQtSignalSlotListBoxDriver* WordClockDriver() const { return mWordClock->Driver(); }
    cColouredWidget* SRC9_10Overlay() const { return mSRC9_10Overlay; }
    cColouredWidget* SRC11_12Overlay() const { return mSRC11_12Overlay; }
    cPopupMessage* SRC9_10Warning() const { return mSRC9_10Warning; }
    cPopupMessage* SRC11_12Warning() const { return mSRC11_12Warning; }
    // Null on a surface that is not compact.
    cSwitchControlDriverWrapper* BNCSwitchDriver() const { return mBNCSwitchDriver; }

public Q_SLOTS:
    void SRCSwitchStateChanged(UBYTE NewState);
    void BNCWordClockChanged();
    void BNCWordClockListIndexChanged();

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void CreatePopups();
    void CreateAssignments();
    cColouredWidget* MakeOverlay(cSwitchWidget* covered);

    std::unique_ptr<Ui_cSurfaceAudioSyncForm> mUi;
    const bool mCompact;
    cListSelectionWidget* mAESRateSelector = nullptr;
    cListboxControlDriverWrapper* mAESRateDriver = nullptr;
    std::unique_ptr<cWordClockOutControl> mWordClock;
    QPointer<cSwitchControlDriverWrapper> mSRC9_10Driver;
    QPointer<cSwitchControlDriverWrapper> mSRC11_12Driver;
    QPointer<cSwitchControlDriverWrapper> mBNCSwitchDriver;
    cColouredWidget* mSRC9_10Overlay = nullptr;
    cColouredWidget* mSRC11_12Overlay = nullptr;
    cPopupMessage* mSRC9_10Warning = nullptr;
    cPopupMessage* mSRC11_12Warning = nullptr;
};
