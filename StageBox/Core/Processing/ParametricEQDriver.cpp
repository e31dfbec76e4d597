#include "StageBox/Core/Processing/ParametricEQDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Processing/ParametricEQ.h"

cParametricEQDriver::cParametricEQDriver(const char* name, cNonVolatileStorageManager& storage,
                                         const sParametricEQSetup& setup)
    : mSetup(setup)
{
    SetAudioObject(new cParametricEQ(name, setup.mNumberOfBands, *this, storage, setup.mDivisor, setup.mPeriod,
                                     setup.mRate, setup.mScale, setup.mLoadDefaults, setup.mLowPassMode));
}

cParametricEQDriver::~cParametricEQDriver()
{
    DestroyAudioObject();
}

cParametricEQ* cParametricEQDriver::GetParametricEQ() const
{
    return static_cast<cParametricEQ*>(GetAudioObject());
}

void cParametricEQDriver::Reset()
{
    if (GetParametricEQ() != nullptr)
        GetParametricEQ()->Reset();
}

void cParametricEQDriver::SetRecallFilter(bool safe)
{
    if (GetParametricEQ() != nullptr)
        GetParametricEQ()->SetRecallFilter(safe);
}

void cParametricEQDriver::UpdateCoefficients(UBYTE band, ULONG b0, ULONG b1, ULONG b2, ULONG minusA1, ULONG minusA2)
{
    const ULONG address = mSetup.mCoefficientBase + 5u * band;
    if (mSetup.mFPGA != nullptr) {
        mSetup.mFPGA->WriteOneBiquad(UWORD(address), b2, b1, b0, minusA2, minusA1);
    } else if (mSetup.mDSP != nullptr) {
        const ULONG mailbox = mSetup.mDSPMailbox;
        mSetup.mDSP->WriteULONGXMem(mailbox + 1, minusA2);
        mSetup.mDSP->WriteULONGXMem(mailbox + 2, minusA1);
        mSetup.mDSP->WriteULONGXMem(mailbox + 3, b2);
        mSetup.mDSP->WriteULONGXMem(mailbox + 4, b1);
        mSetup.mDSP->WriteULONGXMem(mailbox + 5, b0);
        mSetup.mDSP->WriteULONGXMem(mailbox, address);
    } else {
        DebugErrTrace(TRACE_HERE, "No audio processing device specified");
    }
}

void cParametricEQDriver::SetLPFBypassState(bool on)
{
    if (mSetup.mFPGA == nullptr) {
        DebugErrTrace(TRACE_HERE, "No audio processing device specified");
        return;
    }
    mSetup.mFPGA->SetFlagMemory(mSetup.mChannel, mSetup.mFlags.mLowPassBypass, on);
}
