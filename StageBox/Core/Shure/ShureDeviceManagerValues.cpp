#include "StageBox/Core/Shure/ShureDeviceManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"

#include <algorithm>

namespace {

using namespace ReceiverProperty;

constexpr ULONG kDevicePropertyBase = 0x1000000;
constexpr ULONG kValueSpaceMask = 0xFF000000;

ULONG ReadBigEndian(const UBYTE* value, UWORD size)
{
    ULONG result = 0;
    for (UWORD i = 0; i < size; ++i)
        result = (result << 8) | value[i];
    return result;
}

// Replaces a stored value and says whether it changed.
template <typename T>
bool Replace(T& stored, T value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

std::string NameOf(const cShureDeviceManager::DeviceSimpleDataModel_t& model)
{
    return cShureDeviceManager::NodeNameFromCID(CCid(model.mCid));
}

} // namespace

void cShureDeviceManager::OnDeviceDataUpdated(const CCid& cid, DeviceRecord_t& record, ULONG address,
                                           const UBYTE* value, UWORD size)
{
    // A value from the network of another size than its property's would be read past its end
    // or taken for something it is not: it is dropped.
    const UWORD expected = GetDataSize(this, address, nullptr, nullptr);
    if (expected == 0 || (expected != kAcnVariableSize && size != expected) || (size > 0 && value == nullptr)) {
        DebugErrTrace(TRACE_HERE, "Receiver value at 0x%X of %d bytes dropped", unsigned(address), int(size));
        return;
    }
    sDeviceDataModel& model = record.mData;
    const std::string name = NodeNameFromCID(cid);
    const char* node = name.c_str();
    const DevCategory_t category = model.mCategory;
    cExternalDeviceManager* registry = mExternalDeviceManager;
    const auto text = [value, size] { return std::string(reinterpret_cast<const char*>(value), size); };

    if ((address & kValueSpaceMask) == kDevicePropertyBase) {
        switch (address) {
        case kModelName:
            if (Replace(model.mModelName, text()) && registry != nullptr)
                registry->DeviceModelNameUpdated(node, category, model.mModelName.c_str());
            return;
        case kDeviceName:
            if (Replace(model.mDeviceName, text()) && registry != nullptr)
                registry->DeviceNameUpdated(node, category, model.mDeviceName.c_str());
            return;
        case kChannelCount:
            if (Replace(model.mChannelCount, value[0]) && registry != nullptr) {
                registry->ChannelCountUpdated(node, category, model.mChannelCount);
                registry->QuadversityModeUpdated(node, category, model.mQuadversityMode);
            }
            return;
        case kQuadversityMode:
            if (Replace(model.mQuadversityMode, value[0]) && registry != nullptr) {
                registry->QuadversityModeUpdated(node, category, model.mQuadversityMode);
                registry->ChannelCountUpdated(node, category, model.mChannelCount);
            }
            return;
        default: return;
        }
    }

    const int ch = int((address >> 16) & 0xFF);
    const UBYTE channel = UBYTE(ch);
    switch (address - ULONG(ch) * kChannelStride) {
    case kChannelName:
        if (Replace(model.mChannelName[ch], text()) && registry != nullptr)
            registry->DeviceChannelNameUpdated(node, category, model.mChannelName[ch].c_str(), channel);
        return;
    case kGain:
        if (Replace(model.mGain[ch], SBYTE(value[0])) && registry != nullptr)
            registry->DeviceGainUpdated(node, category, model.mGain[ch], channel);
        return;
    case kMute:
        if (Replace(model.mMute[ch], value[0]) && registry != nullptr)
            registry->DeviceMuteUpdated(node, category, model.mMute[ch], channel);
        return;
    case kRMSAudioLevel: RMSAudioMeterMessageHandler(value, model, ch); return;
    case kPeakAudioLevel: PeakAudioMeterMessageHandler(value, model, ch); return;
    case kFrequency:
        if (Replace(model.mFrequency[ch], ReadBigEndian(value, 4)) && registry != nullptr)
            registry->DeviceFreqUpdated(node, category, model.mFrequency[ch], channel);
        return;
    case kRFLevelA: AntennaUpdateHandler(value, model, ch, 0); return;
    case kRFLevelB: AntennaUpdateHandler(value, model, ch, 1); return;
    case kRFLevelC: AntennaUpdateHandler(value, model, ch, 2); return;
    case kRFLevelD: AntennaUpdateHandler(value, model, ch, 3); return;
    case kAntennaMask: MarcadUpdateHandler(value, model, ch); return;
    case kBatteryBars: UpdateBatteryBars(model, value, ch); return;
    case kBatteryType: UpdateBatteryType(model, value, ch); return;
    case kBatteryMins: UpdateBatteryMins(model, value, ch); return;
    case kPowerSource: UpdatePowerSource(model, value, ch); return;
    default: return;
    }
}

void cShureDeviceManager::RMSAudioMeterMessageHandler(const UBYTE* value, DeviceSimpleDataModel_t& model, int channel)
{
    if (Replace(model.mRMSAudioLevel[channel], SLONG(ReadBigEndian(value, 4))) && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceRMSAudioLevelUpdated(NameOf(model).c_str(), model.mCategory,
                                                           model.mRMSAudioLevel[channel], UBYTE(channel));
}

void cShureDeviceManager::PeakAudioMeterMessageHandler(const UBYTE* value, DeviceSimpleDataModel_t& model,
                                                       int channel)
{
    if (Replace(model.mPeakAudioLevel[channel], SLONG(ReadBigEndian(value, 4))) && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DevicePeakAudioLevelUpdated(NameOf(model).c_str(), model.mCategory,
                                                            model.mPeakAudioLevel[channel], UBYTE(channel));
}

void cShureDeviceManager::AntennaUpdateHandler(const UBYTE* value, DeviceSimpleDataModel_t& model, int channel,
                                               int antenna)
{
    const SWORD level = StandardiseRFLevel(SWORD(ReadBigEndian(value, 2)), model.mCategory);
    if (!Replace(model.mRFLevel[channel][antenna], level) || mExternalDeviceManager == nullptr)
        return;
    SWORD reported = level;
    if (model.mCategory == DevCategoryAD) {
        if (antenna >= 2 && model.mQuadversityMode == 0)
            return;
        for (int j = 0; j < DeviceSimpleDataModel_t::kAntennas; ++j) {
            if (IsAntennaActive(model, channel, j))
                reported = std::max(reported, model.mRFLevel[channel][j]);
        }
    }
    mExternalDeviceManager->DeviceRFLevelUpdated(NameOf(model).c_str(), model.mCategory, reported, UBYTE(channel));
}

void cShureDeviceManager::MarcadUpdateHandler(const UBYTE* value, DeviceSimpleDataModel_t& model, int channel)
{
    Replace(model.mMarcad[channel], value[0]);
}

bool cShureDeviceManager::IsAntennaActive(const DeviceSimpleDataModel_t& model, int channel, int antenna)
{
    return (model.mMarcad[channel] & (1 << antenna)) != 0;
}

void cShureDeviceManager::UpdateBatteryBars(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel)
{
    if (Replace(model.mBatteryBars[channel], value[0]) && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceBatteryBarsUpdated(NameOf(model).c_str(), model.mCategory,
                                                         model.mBatteryBars[channel], UBYTE(channel));
}

void cShureDeviceManager::UpdateBatteryType(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel)
{
    if (Replace(model.mBatteryType[channel], value[0]) && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceBatteryTypeUpdated(NameOf(model).c_str(), model.mCategory,
                                                         model.mBatteryType[channel], UBYTE(channel));
}

void cShureDeviceManager::UpdateBatteryMins(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel)
{
    if (Replace(model.mBatteryMins[channel], UWORD(ReadBigEndian(value, 2))) && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DeviceBatteryMinsUpdated(NameOf(model).c_str(), model.mCategory,
                                                         model.mBatteryMins[channel], UBYTE(channel));
}

void cShureDeviceManager::UpdatePowerSource(DeviceSimpleDataModel_t& model, const UBYTE* value, int channel)
{
    if (Replace(model.mPowerSource[channel], value[0]) && mExternalDeviceManager != nullptr)
        mExternalDeviceManager->DevicePowerSourceUpdated(NameOf(model).c_str(), model.mCategory,
                                                         model.mPowerSource[channel], UBYTE(channel));
}
