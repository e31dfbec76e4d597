#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <string>
#include <vector>

// Reads the mix FPGA's internal sensors (core temperature and voltages, with their extremes) in
// turn: one step selects a sensor, the next asks for its value. The manager never starts a
// transfer for it (USBSetup answers false), so on this program's units it stays idle.
class cMixFPGASensorsDriver : public cUSBDriverBase
{
public:
    enum eSensorType : int { SENSOR_VOLTAGE = 0, SENSOR_TEMPERATURE = 1 };
    enum ePrintControl { PRINT_NONE = 0, PRINT_VALUES = 1 };

    struct sSensor
    {
        UBYTE mAddress;
        eSensorType mType;
        const char* mName;
    };
    static constexpr int kNumberOfSensors = 9;
    static constexpr UBYTE kDriverOrder = 21;
    static constexpr UBYTE kKickCount = 250;
    static constexpr UWORD kSetAddressMode = 0x1D00;
    static constexpr UWORD kReadValueMode = 0x1C00;
    static constexpr int kValueBytes = 2;

    // With extraAddressing, every frame carries the second address byte before the sensor's.
    cMixFPGASensorsDriver(cUSBManager& manager, UBYTE busAddress, UBYTE secondAddress, const char* name,
                          ePrintControl printControl, bool extraAddressing, UBYTE spare);
    ~cMixFPGASensorsDriver() override;

    bool USBSetup() override { return false; }
    // Alternates between selecting the current sensor and reading it, then moves to the next.
    void USBReturn() override;

    void SetSensorAddress();
    void ReadSensorValue();

    // Degrees Celsius for a temperature, volts for a voltage, 0 for anything else.
    static float ConvertRawSensorValue(float raw, eSensorType type);
    static const sSensor& GetSensor(int index);
    int GetCurrentSensor() const { return mCurrentSensor; }
    const std::string& GetName() const { return mName; }
    ePrintControl GetPrintControl() const { return mPrintControl; }

private:
    void WriteFrame(const std::vector<UBYTE>& frame);

    UBYTE mBusAddress;
    UBYTE mSecondAddress;
    std::string mName;
    ePrintControl mPrintControl;
    bool mExtraAddressing;
    int mCurrentSensor = 0;
    bool mAddressSet = false;
};
