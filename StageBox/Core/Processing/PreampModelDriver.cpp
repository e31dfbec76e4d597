#include "StageBox/Core/Processing/PreampModelDriver.h"

#include "StageBox/Core/Processing/PreampModel.h"

cPreampModelDriver::cPreampModelDriver(const char* name, cFPGAAudioProc* fpga, const sPreAmpModelAddressList& addresses,
                                       cNonVolatileStorageManager& storage)
    : mFPGA(fpga)
    , mAddresses(addresses)
{
    SetAudioObject(new cPreampModel(name, *this, storage));
}

cPreampModelDriver::~cPreampModelDriver()
{
    DestroyAudioObject();
}

cPreampModel* cPreampModelDriver::GetPreampModel() const
{
    return static_cast<cPreampModel*>(GetAudioObject());
}

void cPreampModelDriver::Reset()
{
    if (GetPreampModel() != nullptr)
        GetPreampModel()->Reset();
}

void cPreampModelDriver::SetRecallFilter(bool safe)
{
    if (GetPreampModel() != nullptr)
        GetPreampModel()->SetRecallFilter(safe);
}

void cPreampModelDriver::Write(int index, SLONG coefficient)
{
    if (mFPGA != nullptr)
        mFPGA->WriteCoefficientMemory(mAddresses.mAddresses[size_t(index)], ULONG(coefficient));
}

void cPreampModelDriver::ChangeStg1PolyCoeff(const SLONG coefficients[4])
{
    for (int i = 0; i < 4; ++i)
        Write(PMA_STAGE1 + i, coefficients[i]);
}

void cPreampModelDriver::ChangeStg2PolyCoeff(const SLONG coefficients[4])
{
    for (int i = 0; i < 4; ++i)
        Write(PMA_STAGE2 + i, coefficients[i]);
}

void cPreampModelDriver::ChangeHiGainStg1Coeff(SLONG coefficient)
{
    Write(PMA_STAGE1_HI_GAIN, coefficient);
}

void cPreampModelDriver::ChangeHiGainStg2Coeff(SLONG coefficient)
{
    Write(PMA_STAGE2_HI_GAIN, coefficient);
}

void cPreampModelDriver::ChangeHarmonicGainCoeff(SLONG coefficient)
{
    Write(PMA_HARMONIC_GAIN, coefficient);
}

void cPreampModelDriver::ChangeHFTrimCoeff(SLONG coefficient)
{
    Write(PMA_HF_TRIM, coefficient);
}

void cPreampModelDriver::ChangeInTrimCoeff(SLONG coefficient)
{
    Write(PMA_IN_TRIM, coefficient);
}

void cPreampModelDriver::ChangeOutTrimCoeff(SLONG coefficient)
{
    Write(PMA_OUT_TRIM, coefficient);
}

void cPreampModelDriver::ChangeStg1Clip(SLONG positive, SLONG negative)
{
    Write(PMA_CLIP_POSITIVE, positive);
    Write(PMA_CLIP_NEGATIVE, negative);
}
