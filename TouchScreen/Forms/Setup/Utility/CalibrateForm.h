#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

class cFaderCalibrationClient;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenCalibration;
struct Ui_cCalibrateForm;

// The calibration form: "Motor Faders" takes every motor fader of the surface through five
// positions, top to bottom, each calibrated by the surface's calibration manager before the next
// is asked for; "TouchScreen" says that this operating system has no touch-screen calibration.
// Hiding the form half-way cancels the run. GUI thread.
class cCalibrateForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kPoints = 5;

    cCalibrateForm(const cControlData& controlData, QWidget* parent);
    ~cCalibrateForm() override;

    void AboutToHideForm() override;

    // 0 while no run goes on, else the point asked for plus one.
    int GetStep() const { return mStep; }
    // The instruction for a point, 0 to 4.
    static QString Instruction(int point);
    cFaderCalibrationClient* GetClient() const { return mClient.get(); }
    cStyledPanel* GetFaderPanel() const;
    cStyledPanel* GetTouchscreenPanel() const;
    cTextDisplay* GetFaderLabel() const;
    cTextDisplay* GetTouchscreenLabel() const;
    cSwitchWidget* GetFaderStartButton() const;
    cSwitchWidget* GetFaderNextButton() const;
    cSwitchWidget* GetTouchscreenStartButton() const;

public Q_SLOTS:
    void FaderCalibrationPressed();
    void CalibrateFaderPosition();
    void NextFaderPosition(int FaderCalibrationPoint);
    void TouchscreenCalibrationPressed();
    void TouchscreenCalibrationFinished(int ExitCode);

private:
    void ExitCalibration();
    void ShowInstruction(int point);

    std::unique_ptr<Ui_cCalibrateForm> mUi;
    std::unique_ptr<cFaderCalibrationClient> mClient;
    int mStep = 0;
    // The point last sent and not yet acknowledged; -1 for none.
    int mSentPoint = -1;
};
