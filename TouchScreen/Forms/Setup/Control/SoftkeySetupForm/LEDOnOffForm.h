#pragma once

#include <QWidget>

#include <memory>

struct Ui_cSingleSwitchForm;

// The GPO state switch of a remote controller's output key editor, labelled "GPO Inactive" off
// and "GPO Active" on. The editor presets and reads it and follows FormControlsChanged. GUI
// thread.
class cLEDOnOffForm : public QWidget
{
    Q_OBJECT

public:
    explicit cLEDOnOffForm(QWidget* parent);
    ~cLEDOnOffForm() override;

    // On: "GPO Active".
    void Reset();
    void SetLEDState(bool on);
    bool GetLEDState() const;

Q_SIGNALS:
    void FormControlsChanged();

private:
    std::unique_ptr<Ui_cSingleSwitchForm> mUi;
};
