#include "QRVCommon/OptionCards/VeloxBase.h"

#include "QRVCommon/OptionCards/VeloxStatus.h"

cVeloxBase::cVeloxBase(const char* statusName, UBYTE receivedFormatRegister)
    : mReceivedFormatRegister(receivedFormatRegister)
{
    mStatus = std::make_unique<cVeloxStatus>(statusName, *this);
}

cVeloxBase::~cVeloxBase() = default;

void cVeloxBase::ReadClkCtrlRx()
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    mClockControl = 0;
}

void cVeloxBase::GetRxRegistersRx()
{
    eVeloxTxFormat newFormat;
    bool formatChanged = false;
    eVeloxConnection oldId;
    eVeloxConnection newId;
    {
        std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
        newFormat = eVeloxTxFormat(mReceivedFormatRegister != 0 ? 2 : 1);
        if (newFormat != mTxFormat) {
            mTxFormat = newFormat;
            formatChanged = true;
        }
        oldId = eVeloxConnection(mFarEndId);
        newId = (mClockControl & 0x03) == 0x03 ? VELOX_CONNECTION_NONE : VELOX_CONNECTION_UNKNOWN;
        mFarEndId = newId;
    }
    if (formatChanged)
        ReceivedTxFormatChanged(newFormat);
    if (newId != oldId)
        FarEndVeloxIdChanged(oldId, newId);
}

bool cVeloxBase::IsLinkAUp() const
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    return (mClockControl & 0x01) == 0;
}

bool cVeloxBase::IsLinkBUp() const
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    return (mClockControl & 0x02) == 0;
}

UBYTE cVeloxBase::GetMiscBits() const
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    return UBYTE(mMisc >> 6);
}

eVeloxConnection cVeloxBase::GetFarEndId() const
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    return eVeloxConnection(mFarEndId);
}

eVeloxTxFormat cVeloxBase::GetTxFormat() const
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    return eVeloxTxFormat(mTxFormat);
}

void cVeloxBase::SetFarEndId(eVeloxConnection id)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    mFarEndId = id;
}

void cVeloxBase::SetTxFormatShadow(eVeloxTxFormat format)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistersMutex);
    mTxFormat = format;
}
