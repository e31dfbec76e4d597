#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

#include <memory>

class cUserControlDriverWrapper;
class cValueWidget;
struct Ui_cMinMaxGainForm;

// The level range of a level soft key: "Max Gain" and "Min Gain" edits from -40 dB (off) to
// +10 dB in the 16-bit gain coding. When the user moves one edit past the other, the other
// follows, so the minimum never ends above the maximum; values the editor sets are taken as they
// are. GUI thread.
class cMinMaxGainForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UWORD kLowestGain = 0x5800;
    static constexpr UWORD kHighestGain = 0x8A00;

    // name: the stem of the drivers' names, as "SoftkeySetupForm Gain".
    cMinMaxGainForm(const QString& name, const cControlData& controlData, QWidget* parent);
    ~cMinMaxGainForm() override;

    // Maximum +10 dB, minimum -40 dB (off).
    void Reset();
    // Shown and kept; a gain below -40 dB, off included, becomes -40 dB.
    void SetMinGain(UWORD gain);
    void SetMaxGain(UWORD gain);
    // The kept gains, -40 dB and below read as 0 (off).
    UWORD GetMinGain() const;
    UWORD GetMaxGain() const;

    cValueWidget* GetMaxGainEdit() const;
    cValueWidget* GetMinGainEdit() const;
    cUserControlDriverWrapper* GetMaxGainDriver() const { return mMaxGainDriver; }
    cUserControlDriverWrapper* GetMinGainDriver() const { return mMinGainDriver; }

Q_SIGNALS:
    // The minimum after the user moved the maximum, and the other way round.
    void MinGainChanged(UWORD MinGain);
    void MaxGainChanged(UWORD MaxGain);
    void FormControlsChanged();

public Q_SLOTS:
    void MaxGainChanged();
    void MinGainChanged();

private:
    // Whether the edit's value change is the user's own: the rotary is on it, or it is dragged.
    bool IsUserChange(cValueWidget* edit) const;
    cUserControlDriverWrapper* MakeDriver(const QString& name, const char* suffix, cValueWidget* edit);

    std::unique_ptr<Ui_cMinMaxGainForm> mUi;
    cUserControlDriverWrapper* mMaxGainDriver = nullptr;
    cUserControlDriverWrapper* mMinGainDriver = nullptr;
    UWORD mMaxGain = kHighestGain;
    UWORD mMinGain = kLowestGain;
};
