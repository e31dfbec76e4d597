#pragma once

#include <QWidget>

#include <memory>

struct Ui_cSingleSwitchForm;

// The "Invert" switch of a soft key editor: with it on, "Mute" is stored as "On" and
// "Mute Group" as "Mute Group On". The editor presets and reads it and follows
// FormControlsChanged. GUI thread.
class cInvertLEDForm : public QWidget
{
    Q_OBJECT

public:
    explicit cInvertLEDForm(QWidget* parent);
    ~cInvertLEDForm() override;

    // Off.
    void Reset();
    void SetLEDInvertState(bool invert);
    bool GetLEDInvertState() const;

Q_SIGNALS:
    void FormControlsChanged();

private:
    std::unique_ptr<Ui_cSingleSwitchForm> mUi;
};
