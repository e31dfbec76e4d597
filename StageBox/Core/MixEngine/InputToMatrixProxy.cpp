#include "StageBox/Core/MixEngine/InputToMatrixProxy.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"

namespace {

constexpr int kMatrixProxyFamilyLength = cInputMixer::kNumberOfInputs * cMixer::kNumberOfMixes;

UWORD MatrixProxyMethod(UWORD base, UBYTE input, UBYTE mix)
{
    return UWORD(base + input * cMixer::kNumberOfMixes + mix);
}

UWORD MatrixProxyPanIndex(UWORD position)
{
    return UWORD(position >> 8);
}

} // namespace

cInputToMatrixProxy::cInputToMatrixProxy(cInputMixer& inputMixer)
    : cNetObject("Input to Matrix Proxy", kNumberOfParameters, false, false)
    , mInputMixer(inputMixer)
{
}

cInputToMatrixProxy::~cInputToMatrixProxy()
{
    Unregister();
}

// Every method outside the four families, the store protocol included, belongs to the base: the
// values are stored and recalled through the input mixer.
void cInputToMatrixProxy::EntrypointMessage(cKVNetMessage& message)
{
    const int offset = int(message.mMethod) - int(kMatrixOnBase);
    const int family = offset / kMatrixProxyFamilyLength;
    if (offset < 0 || family >= 4) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int index = offset % kMatrixProxyFamilyLength;
    const UBYTE input = UBYTE(index / cMixer::kNumberOfMixes);
    const UBYTE mix = UBYTE(index % cMixer::kNumberOfMixes);
    switch (family) {
    case 0:
        HandleSwitch(message, kMatrixOnBase, input, mix);
        break;
    case 1:
        HandleSwitch(message, kMatrixPreBase, input, mix);
        break;
    case 2:
        HandleGain(message, input, mix);
        break;
    default:
        HandlePan(message, input, mix);
        break;
    }
}

void cInputToMatrixProxy::HandleSwitch(cKVNetMessage& message, UWORD base, UBYTE input, UBYTE mix)
{
    bool on = false;
    if (!ReadMixerSwitchMessage(*this, message, on))
        return;
    if (base == kMatrixOnBase) {
        mInputMixer.SetMatrixOnSwitch(input, mix, on);
        mInputMixer.UpdateMatrixOnGangs(input, mix, on);
    } else {
        mInputMixer.SetMatrixPreSwitch(input, mix, on);
        mInputMixer.UpdateMatrixPreGangs(input, mix, on);
    }
    InformOtherObjects(message);
}

void cInputToMatrixProxy::HandleGain(cKVNetMessage& message, UBYTE input, UBYTE mix)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(*this, message, gain))
        return;
    mInputMixer.SetMatrixGain(input, mix, gain.mGain, gain.mFrames);
    mInputMixer.UpdateMatrixGainGangs(input, mix, gain.mValue, gain.mFrames);
    InformOtherObjects(message);
}

// While the send's pan follows the input's pan it cannot be set: the current pan goes back out,
// so the sender's control snaps back, and the message goes no further.
void cInputToMatrixProxy::HandlePan(cKVNetMessage& message, UBYTE input, UBYTE mix)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(*this, message, pan))
        return;
    if (!mInputMixer.SuppressEditorLocalDependencies() && mInputMixer.IsMixNumberFollowPanOn(mix)) {
        InformObjectsOfNewMatrixPanSetting(input, mix, mInputMixer.GetInputAttributes(input).mMatrixPan[mix], 0);
        return;
    }
    mInputMixer.ApplyMatrixPan(input, mix, pan.mPosition, pan.mFrames);
    if (pan.mFrames == 0)
        mInputMixer.UpdateMatrixPanGangs(input, mix, pan.mIndex);
    InformOtherObjects(message);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE mix, bool on)
{
    PrepareOwnParameterMessage(MatrixProxyMethod(kMatrixOnBase, input, mix), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    InformOtherObjects(mMessage);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE mix, bool pre)
{
    PrepareOwnParameterMessage(MatrixProxyMethod(kMatrixPreBase, input, mix), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(pre), 0);
    InformOtherObjects(mMessage);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE mix, GAIN gain, UWORD frames)
{
    PrepareOwnParameterMessage(MatrixProxyMethod(kMatrixGainBase, input, mix), 4);
    mMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
    mMessage.SetDataBufferUWORD(frames, 2);
    InformOtherObjects(mMessage);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE mix, const sPanXFade& pan, UWORD frames)
{
    const UWORD method = MatrixProxyMethod(kMatrixPanBase, input, mix);
    if (frames == 0) {
        PrepareOwnParameterMessage(method, 2);
        mMessage.SetDataBufferUWORD(MatrixProxyPanIndex(pan.current), 0);
    } else {
        PrepareOwnParameterMessage(method, 6);
        mMessage.SetDataBufferUWORD(MatrixProxyPanIndex(pan.current), 0);
        mMessage.SetDataBufferUWORD(MatrixProxyPanIndex(pan.target), 2);
        mMessage.SetDataBufferUWORD(frames, 4);
    }
    InformOtherObjects(mMessage);
}

void cInputToMatrixProxy::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int offset = int(sourceMethod) - int(kMatrixOnBase);
    const int family = offset / kMatrixProxyFamilyLength;
    if (offset < 0 || family >= 4) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const int index = offset % kMatrixProxyFamilyLength;
    const UBYTE mix = UBYTE(index % cMixer::kNumberOfMixes);
    const sInputAttributes& a = mInputMixer.GetInputAttributes(UBYTE(index / cMixer::kNumberOfMixes));
    AddressMessageTo(connectionId, handle, destinationMethod);
    switch (family) {
    case 0:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(a.mMatrixOn[mix]), 0);
        break;
    case 1:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(a.mMatrixPre[mix]), 0);
        break;
    case 2:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(a.mMatrixGain[mix].current), 0);
        break;
    default:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(MatrixProxyPanIndex(a.mMatrixPan[mix].current), 0);
        break;
    }
    SyscallSendMessage(mMessage);
}
