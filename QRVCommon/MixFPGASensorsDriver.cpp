#include "QRVCommon/MixFPGASensorsDriver.h"

#include "QRVCommon/USBBusFrame.h"
#include "QRVCommon/USBManager.h"

#include <vector>

namespace {

const cMixFPGASensorsDriver::sSensor kSensors[cMixFPGASensorsDriver::kNumberOfSensors] = {
    {0x00, cMixFPGASensorsDriver::SENSOR_TEMPERATURE, "Core Temperature (C)"},
    {0x20, cMixFPGASensorsDriver::SENSOR_TEMPERATURE, "Core Temp Max (C)"},
    {0x24, cMixFPGASensorsDriver::SENSOR_TEMPERATURE, "Core Temp Min (C)"},
    {0x01, cMixFPGASensorsDriver::SENSOR_VOLTAGE, "Core Voltage (V)"},
    {0x21, cMixFPGASensorsDriver::SENSOR_VOLTAGE, "Core Voltage Max (V)"},
    {0x25, cMixFPGASensorsDriver::SENSOR_VOLTAGE, "Core Voltage Min (V)"},
    {0x02, cMixFPGASensorsDriver::SENSOR_VOLTAGE, "VCCAux (V)"},
    {0x22, cMixFPGASensorsDriver::SENSOR_VOLTAGE, "VCCAux Max (V)"},
    {0x26, cMixFPGASensorsDriver::SENSOR_VOLTAGE, "VCCAux Min (V)"},
};

} // namespace

cMixFPGASensorsDriver::cMixFPGASensorsDriver(cUSBManager& manager, UBYTE busAddress, UBYTE secondAddress,
                                             const char* name, ePrintControl printControl, bool extraAddressing,
                                             UBYTE)
    : cUSBDriverBase(manager)
    , mBusAddress(busAddress)
    , mSecondAddress(secondAddress)
    , mName(name != nullptr ? name : "")
    , mPrintControl(printControl)
    , mExtraAddressing(extraAddressing)
{
    AddDriver(kDriverOrder, kKickCount);
}

cMixFPGASensorsDriver::~cMixFPGASensorsDriver()
{
    RemoveDriver();
}

const cMixFPGASensorsDriver::sSensor& cMixFPGASensorsDriver::GetSensor(int index)
{
    return kSensors[index >= 0 && index < kNumberOfSensors ? index : 0];
}

void cMixFPGASensorsDriver::USBReturn()
{
    if (!mAddressSet) {
        SetSensorAddress();
        mAddressSet = true;
        return;
    }
    ReadSensorValue();
    mAddressSet = false;
    mCurrentSensor = (mCurrentSensor + 1) % kNumberOfSensors;
}

void cMixFPGASensorsDriver::SetSensorAddress()
{
    std::vector<UBYTE> data;
    if (mExtraAddressing)
        data.push_back(mSecondAddress);
    data.push_back(kSensors[mCurrentSensor].mAddress);
    WriteFrame(USBBusFrame::Write(mBusAddress, kSetAddressMode, data.data(), int(data.size())));
}

void cMixFPGASensorsDriver::ReadSensorValue()
{
    std::vector<UBYTE> selector;
    if (mExtraAddressing)
        selector.push_back(mSecondAddress);
    selector.push_back(kSensors[mCurrentSensor].mAddress);
    WriteFrame(USBBusFrame::Read(mBusAddress, kReadValueMode, selector.data(), int(selector.size()), kValueBytes));
}

void cMixFPGASensorsDriver::WriteFrame(const std::vector<UBYTE>& frame)
{
    // Without a device file there is nothing to write to; a short write is traced by the manager
    // with the device's error text.
    cUSBManager& manager = GetUSBManager();
    if (manager.IsDeviceOpen())
        manager.WriteFrame(frame.data(), int(frame.size()));
}

float cMixFPGASensorsDriver::ConvertRawSensorValue(float raw, eSensorType type)
{
    switch (type) {
    case SENSOR_TEMPERATURE:
        return raw * 0.12304077f - 273.15f;
    case SENSOR_VOLTAGE:
        return raw * 3.0f / 4096.0f;
    }
    return 0.0f;
}
