#include "QRVCommon/OptionCards/MacCardDriverBase.h"

void cMacCardDriverBase::StartCard()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        if (mStep != kWaitingForCardStep)
            return;
        mStep = kWaitingForCardStep + 1;
    }
    USBStart();
}

void cMacCardDriverBase::MarkMacForStore(const sCardMacAddress& address)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mMac = address;
    mMacStorePending = true;
}

sCardMacAddress cMacCardDriverBase::GetMacAddress() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mMac;
}

bool cMacCardDriverBase::IsMacStorePending() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mMacStorePending;
}

UBYTE cMacCardDriverBase::GetStep() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mStep;
}
