#include "StageBox/Core/Processing/DirectOutputDriver.h"

#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Processing/DirectOutput.h"

cDirectOutputDriver::cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& storage,
                                         cFPGAInputProc* fpga, UWORD trimAddress)
    : mFPGA(fpga)
    , mTrimAddress(trimAddress)
{
    SetAudioObject(new cDirectOutput(name, *this, channel, storage));
}

cDirectOutputDriver::~cDirectOutputDriver()
{
    DestroyAudioObject();
}

cDirectOutput* cDirectOutputDriver::GetDirectOutput() const
{
    return static_cast<cDirectOutput*>(GetAudioObject());
}

void cDirectOutputDriver::Reset()
{
    if (GetDirectOutput() != nullptr)
        GetDirectOutput()->Reset();
}

void cDirectOutputDriver::SetRecallFilter(bool safe)
{
    if (GetDirectOutput() != nullptr)
        GetDirectOutput()->SetRecallFilter(safe);
}

void cDirectOutputDriver::NewInputStereoConfiguration()
{
    if (GetDirectOutput() != nullptr)
        GetDirectOutput()->NewInputStereoConfiguration();
}

void cDirectOutputDriver::SetTrim(GAIN trim)
{
    if (trim >= -kDeadBand && trim <= kDeadBand)
        trim = 0;
    if (mFPGA != nullptr)
        mFPGA->WriteCoefficientMemory(mTrimAddress, ULONG(COEFF_LOOKUP.GetCoeffS3d24(trim, 0, 0)));
}

void cDirectOutputDriver::SetSource(ULONG sourcePoint)
{
    if (mFPGA != nullptr)
        mFPGA->SetDirectOutSourcePoint(sourcePoint);
}
