#include "StageBox/Core/ExternalDevices/DeviceDataModel.h"

void sDeviceDataModel::Initialise(const std::array<UBYTE, 16>& cid, const std::array<UBYTE, 16>& dcid,
                                  DevCategory_t category)
{
    mCid = cid;
    mDcid = dcid;
    mCategory = category;
    ResetAssociatedData();
}

void sDeviceDataModel::ResetTransientData()
{
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        mMute[ch] = 0;
        mRMSAudioLevel[ch] = -90;
        mPeakAudioLevel[ch] = -90;
        mBatteryBars[ch] = 255;
        mBatteryType[ch] = 255;
        mBatteryMins[ch] = 0xFFFF;
        mMarcad[ch] = 0;
        mRFLevel[ch].fill(-120);
    }
}

void sDeviceDataModel::ResetAssociatedData()
{
    mModelName.clear();
    mDeviceName.clear();
    mChannelCount = 0;
    mQuadversityMode = 0;
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        mChannelName[ch].clear();
        mGain[ch] = -18;
        mFrequency[ch] = 0xFFFFFFFF;
        mPowerSource[ch] = 255;
    }
    ResetTransientData();
}

SWORD StandardiseRFLevel(SWORD level, DevCategory_t category)
{
    if (category == DevCategoryAXT || category == DevCategoryAD)
        return SWORD(level / 10);
    return level;
}
