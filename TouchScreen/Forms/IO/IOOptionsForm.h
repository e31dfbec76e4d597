#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

struct Ui_cIOOptionsForm;

// The I/O screen's setup menu content: four switches for the patching options. The options are
// the surface's preferences, mirrored by the UI manager holder's preferences client; the form
// shows the client's values, writes a pressed switch to the client and re-emits every change.
class cIOOptionsForm : public cFormBase
{
    Q_OBJECT

public:
    cIOOptionsForm(const cControlData& controlData, QWidget* parent);
    ~cIOOptionsForm() override;

    // The switches' states (not the radio-mode switch's inverted display).
    bool GetWarnReassign() const;
    bool GetAssignMode() const;
    bool GetFullScreen() const;
    bool GetRadioMode() const;

Q_SIGNALS:
    void WarnReassignChanged(bool arg);
    void AssignModeChanged(bool arg);
    void FullScreenChanged(bool arg);
    void RadioModeChanged(bool arg);

public Q_SLOTS:
    void WarnReassignChangedSlot(bool arg);
    void AssignModeChangedSlot(bool arg);
    void FullScreenChangedSlot(bool arg);
    void RadioModeChangedSlot(bool arg);

private:
    void CreateUIDetails();

    std::unique_ptr<Ui_cIOOptionsForm> mUi;
};
