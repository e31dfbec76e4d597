#pragma once

#include "KVNet/Core/NetObject.h"

#include <functional>
#include <vector>

class cMotorFaderUSBDriver;

// "Fader Calibration Manager": runs the calibration of every motor-fader board at once for the
// calibration screen: 0x1000 enter, 0x1001 cancel, 0x1002 exit, 0x1003 calibrate the point in
// its byte (and inform 0x1004 with it).
class cFaderCalibrationManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Fader Calibration Manager";
    static constexpr UWORD kEnter = PARAMETER_BASE + 0;
    static constexpr UWORD kCancel = PARAMETER_BASE + 1;
    static constexpr UWORD kExit = PARAMETER_BASE + 2;
    static constexpr UWORD kCalibrate = PARAMETER_BASE + 3;
    static constexpr UWORD kCalibrated = PARAMETER_BASE + 4;

    // The drivers in bank order, asked for when a message arrives.
    explicit cFaderCalibrationManager(std::function<std::vector<cMotorFaderUSBDriver*>()> drivers);
    ~cFaderCalibrationManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    std::function<std::vector<cMotorFaderUSBDriver*>()> mDrivers;
};
