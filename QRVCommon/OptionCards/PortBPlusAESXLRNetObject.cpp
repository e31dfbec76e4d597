#include "QRVCommon/OptionCards/PortBPlusAESXLRNetObject.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cPortBPlusAESXLRNetObject::cPortBPlusAESXLRNetObject(const char* name, cNonVolatileStorageManager& storage)
    : cOptionCardStoreObject(name, kNumberOfParameters, false)
{
    mStore = reinterpret_cast<sStore*>(storage.AllocateBBSRAM(sizeof(sStore)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(&mStore->mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name)) {
        mStore->mSampleRate = kDefaultSampleRate;
        for (bool& bypass : mStore->mBypass)
            bypass = false;
        mStore->mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
}

cPortBPlusAESXLRNetObject::~cPortBPlusAESXLRNetObject()
{
    Unregister();
}

ULONG cPortBPlusAESXLRNetObject::GetSampleRate() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mStore->mSampleRate;
}

bool cPortBPlusAESXLRNetObject::GetSRCBypass(int input) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return input >= 0 && input < kNumberOfInputs && mStore->mBypass[input];
}

bool cPortBPlusAESXLRNetObject::NeedsProgramming() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mNeedsProgramming;
}

void cPortBPlusAESXLRNetObject::ClearNeedsProgramming()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mNeedsProgramming = false;
}

UBYTE cPortBPlusAESXLRNetObject::ParameterValue(int parameter) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return parameter == 0 ? UBYTE(mStore->mSampleRate) : BoolToUBYTE(mStore->mBypass[parameter - 1]);
}

void cPortBPlusAESXLRNetObject::InformParameter(int parameter)
{
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + parameter), 1);
    mMessage.SetDataBufferUBYTE(ParameterValue(parameter), 0);
    InformOtherObjects(mMessage);
}

void cPortBPlusAESXLRNetObject::ApplyRecord(const cKVNetMessage& record)
{
    bool changed[1 + kNumberOfInputs] = {};
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        const ULONG rate = record.GetDataBufferUBYTE(1);
        if (rate != mStore->mSampleRate) {
            mStore->mSampleRate = rate;
            changed[0] = true;
        }
        for (int input = 0; input < kNumberOfInputs; ++input) {
            const bool bypass = UBYTEToBool(record.GetDataBufferUBYTE(2 + input));
            if (bypass != mStore->mBypass[input]) {
                mStore->mBypass[input] = bypass;
                changed[1 + input] = true;
            }
        }
        mNeedsProgramming = mNeedsProgramming || changed[0] || changed[1] || changed[2] || changed[3];
    }
    for (int parameter = 0; parameter <= kNumberOfInputs; ++parameter)
        if (changed[parameter])
            InformParameter(parameter);
}

void cPortBPlusAESXLRNetObject::WriteRecord()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mMessage.SetLength(RecordLength());
    mMessage.SetDataBufferUBYTE(RecordVersion(), 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mStore->mSampleRate), 1);
    for (int input = 0; input < kNumberOfInputs; ++input)
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mStore->mBypass[input]), 2 + input);
}

bool cPortBPlusAESXLRNetObject::ParameterMessage(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return true;
    const int parameter = message.mMethod - PARAMETER_BASE;
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        const UBYTE value = message.GetDataBufferUBYTE(0);
        if (parameter == 0)
            mStore->mSampleRate = value;
        else
            mStore->mBypass[parameter - 1] = UBYTEToBool(value);
        mNeedsProgramming = true;
    }
    MarkChanged();
    InformOtherObjects(message);
    return true;
}

void cPortBPlusAESXLRNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UBYTE value = ParameterValue(sourceMethod - PARAMETER_BASE);
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mMessage);
}
