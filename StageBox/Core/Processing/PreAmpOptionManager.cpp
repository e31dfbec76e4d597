#include "StageBox/Core/Processing/PreAmpOptionManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorLinks.h"

namespace {

constexpr UWORD kPreAmpOptionStartSentinel = 21690;
constexpr UWORD kPreAmpOptionEndSentinel = 15437;

} // namespace

cPreAmpOptionManager::cPreAmpOptionManager(cNonVolatileStorageManager& storage)
    : cNetObject("PreAmp Option Manager", kNumberOfInputs, false, false)
    , mSentinels(kPreAmpOptionStartSentinel, kPreAmpOptionEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    for (tStoredValue<bool>& trimOnSurface : mTrimOnSurface)
        trimOnSurface.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage)) {
        for (tStoredValue<bool>& trimOnSurface : mTrimOnSurface)
            trimOnSurface.Set(false);
        mSentinels.Write();
    }
}

cPreAmpOptionManager::~cPreAmpOptionManager()
{
    Unregister();
}

bool cPreAmpOptionManager::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    return input < kNumberOfInputs && mTrimOnSurface[input].Get();
}

void cPreAmpOptionManager::InformSwitch(UBYTE input)
{
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + input), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mTrimOnSurface[input].Get()), 0);
    InformOtherObjects(mMessage);
}

void cPreAmpOptionManager::ResetStereoPair(UBYTE firstInput)
{
    if (firstInput >= kNumberOfInputs - 1) {
        DebugErrTrace(TRACE_HERE, "Input out of range for a stereo pair: %d", int(firstInput));
        return;
    }
    for (UBYTE input : {firstInput, UBYTE(firstInput + 1)}) {
        mTrimOnSurface[input].Set(false);
        InformSwitch(input);
    }
}

void cPreAmpOptionManager::SetSwitch(UBYTE input, bool on)
{
    if (mChannelSelectorManager != nullptr)
        mChannelSelectorManager->LinkInputMicPre(input, 1);
    mTrimOnSurface[input].Set(on);
    if (mChannelSelectorManager != nullptr)
        mChannelSelectorManager->LinkInputMicPre(input, 0);
}

void cPreAmpOptionManager::SetAll(bool on)
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        if (mTrimOnSurface[input].Get() == on)
            continue;
        SetSwitch(input, on);
        InformSwitch(input);
    }
}

void cPreAmpOptionManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kAllOnMethod || method == kAllOffMethod) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        if (message.GetDataBufferUBYTE(0) != 0)
            SetAll(method == kAllOnMethod);
        return;
    }
    if (!IsOwnParameter(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    SetSwitch(UBYTE(method - PARAMETER_BASE), UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cPreAmpOptionManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mTrimOnSurface[sourceMethod - PARAMETER_BASE].Get()), 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
