#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QObject>

#include <memory>

class cQMLContinuousControllerBackend;
class cQtSignalSlotLCDScreenDriver;
class cQtSignalSlotSwitchDriver;

// One strip of a simulated controller: the Qt drivers of its keys, LEDs, rotaries or fader and
// screen, under the object names the unit's own would have. A driver the model lacks is null.
class cIPCtlrSimChannelStripBackend : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QObject* upperSwitchDriver READ upperSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* lowerSwitchDriver READ lowerSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* upperLEDDriver READ upperLEDDriver CONSTANT)
    Q_PROPERTY(QObject* lowerLEDDriver READ lowerLEDDriver CONSTANT)
    Q_PROPERTY(QObject* mainContinuousControllerBackend READ mainContinuousControllerBackend CONSTANT)
    Q_PROPERTY(QObject* shiftContinuousControllerBackend READ shiftContinuousControllerBackend CONSTANT)
    Q_PROPERTY(QObject* lcdScreenDriver READ lcdScreenDriver CONSTANT)

public:
    cIPCtlrSimChannelStripBackend(int strip, eIPControllerType type, const char* namePrefix,
                                  const cControlData& controlData, QObject* parent);
    ~cIPCtlrSimChannelStripBackend() override;

    QObject* upperSwitchDriver() const;
    QObject* lowerSwitchDriver() const;
    QObject* upperLEDDriver() const;
    QObject* lowerLEDDriver() const;
    QObject* mainContinuousControllerBackend() const;
    QObject* shiftContinuousControllerBackend() const;
    QObject* lcdScreenDriver() const;

    cQtSignalSlotSwitchDriver* GetUpperSwitch() const { return mUpperSwitch.get(); }
    cQtSignalSlotSwitchDriver* GetLowerLED() const { return mLowerLED.get(); }
    cQtSignalSlotSwitchDriver* GetPushSwitch() const { return mPushSwitch.get(); }
    cQtSignalSlotSwitchDriver* GetLatchingSwitch() const { return mLatchingSwitch.get(); }
    cQMLContinuousControllerBackend* GetMainController() const { return mMainController.get(); }
    cQMLContinuousControllerBackend* GetShiftController() const { return mShiftController.get(); }
    cQtSignalSlotLCDScreenDriver* GetScreen() const { return mScreen.get(); }

public Q_SLOTS:
    // Keep the push switch in step with which rotary the screen's external controller works,
    // while the latching control is on.
    void RotaryDisplayAsConnectedChanged(bool connected);
    void RotaryShiftSwitchChanged();
    void RotaryShiftLatchingSwitchChanged();

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> MakeSwitch(const char* format, int number) const;
    std::unique_ptr<cQMLContinuousControllerBackend> MakeController(int number) const;
    void ToggleExternalControl(cQMLContinuousControllerBackend& controller);
    void WatchConnection(cQMLContinuousControllerBackend* controller, bool watch);
    bool Latching() const;
    bool PushSwitchOn() const;
    void SetPushSwitch(bool on);
    static bool Connected(const cQMLContinuousControllerBackend* controller);

    const char* mNamePrefix;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mUpperSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mLowerSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mUpperLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mLowerLED;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPushSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mLatchingSwitch;
    std::unique_ptr<cQMLContinuousControllerBackend> mMainController;
    std::unique_ptr<cQMLContinuousControllerBackend> mShiftController;
    std::unique_ptr<cQtSignalSlotLCDScreenDriver> mScreen;
};
