#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"

cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& storage,
                                                 cInputMixerDriver* inputMixerDriver, bool unused)
    : mMix(mix)
    , mInputMixerDriver(inputMixerDriver)
{
    if (mix >= kNumberOfMixes)
        DebugErrTrace(TRACE_HERE, "MixNumber out of range: %d", int(mix));
    SetAudioObject(new cSendSourceSelect(name, storage, *this, unused));
}

cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    DestroyAudioObject();
}

cSendSourceSelect* cSendSourceSelectDriver::GetSendSourceSelect() const
{
    return static_cast<cSendSourceSelect*>(GetAudioObject());
}

eInputMixSendSourceIndex cSendSourceSelectDriver::SendSourceIndexOf(eInputChannelSourcePoint point)
{
    switch (point) {
    case ICSP_POST_PREAMP: return IMSSI_POST_PREAMP;
    case ICSP_POST_LPF:
    case ICSP_POST_GATE:
        DebugErrTrace(TRACE_HERE, "Invalid Mix Send Source - Source: %d. Setting to PostPreamp", int(point));
        return IMSSI_POST_PREAMP;
    case ICSP_POST_INS_A_RET: return IMSSI_POST_INSERT_A_RETURN;
    case ICSP_POST_PEQ: return IMSSI_POST_PEQ;
    case ICSP_POST_COMP:
    case ICSP_POST_INS_B_RET:
        DebugErrTrace(TRACE_HERE, "Invalid Mix Send Source - Source: %d. Setting to PostPEQ", int(point));
        return IMSSI_POST_PEQ;
    case ICSP_POST_DELAY: return IMSSI_POST_DELAY;
    default: DebugErrTrace(TRACE_HERE, "Unhandled Mix Send Source - Source: %d", int(point)); return IMSSI_POST_DELAY;
    }
}

void cSendSourceSelectDriver::SetSource(eInputChannelSourcePoint point, bool amm)
{
    const eInputMixSendSourceIndex index = SendSourceIndexOf(point);
    // An out-of-range mix was reported when the driver was made.
    if (mInputMixerDriver == nullptr || mMix >= kNumberOfMixes)
        return;
    if (amm)
        mInputMixerDriver->SetAMMSendSourcePoint(mMix, index);
    else
        mInputMixerDriver->SetSendSourcePoint(mMix, index);
}

void cSendSourceSelectDriver::Reset()
{
    if (GetSendSourceSelect() != nullptr)
        GetSendSourceSelect()->Reset();
}
