#include "StageBox/Core/Processing/GraphicEQDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"

namespace {

constexpr ULONG kGraphicEQUnityWord = 0x10000000;

} // namespace

cGraphicEQDriver::cGraphicEQDriver(const char* name, cFPGAMixProc* processor, UWORD coefficientBase,
                                   UWORD dryAddress, UWORD wetAddress, cNonVolatileStorageManager& storage,
                                   bool loadDefaults)
    : mProcessor(processor)
    , mCoefficientBase(coefficientBase)
    , mDryAddress(dryAddress)
    , mWetAddress(wetAddress)
{
    SetAudioObject(new cGraphicEQUnit(name, *this, storage, loadDefaults));
}

cGraphicEQDriver::~cGraphicEQDriver()
{
    DestroyAudioObject();
}

cGraphicEQUnit* cGraphicEQDriver::GetGraphicEQ() const
{
    return static_cast<cGraphicEQUnit*>(GetAudioObject());
}

void cGraphicEQDriver::Reset()
{
    if (GetGraphicEQ() != nullptr)
        GetGraphicEQ()->Reset();
}

void cGraphicEQDriver::SetRecallFilter(bool safe)
{
    if (GetGraphicEQ() != nullptr)
        GetGraphicEQ()->SetRecallFilter(safe);
}

void cGraphicEQDriver::SetOffline(bool offline)
{
    if (GetGraphicEQ() != nullptr)
        GetGraphicEQ()->SetOffline(offline);
}

void cGraphicEQDriver::UpdateCoeff(UBYTE band, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    if (band >= kGraphicEQNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Graphic EQ band out of range = %d", int(band));
        return;
    }
    if (mProcessor != nullptr)
        mProcessor->WriteOneBiquad(UWORD(mCoefficientBase + 5u * band), w2, w1, w0, w4, w3);
}

void cGraphicEQDriver::SetBypass(bool on)
{
    if (mProcessor == nullptr)
        return;
    // Bypassing sets the dry word before it clears the wet one; un-bypassing clears the dry word
    // before it sets the wet one.
    if (on) {
        mProcessor->WriteCoefficientMemory(mDryAddress, kGraphicEQUnityWord);
        mProcessor->WriteCoefficientMemory(mWetAddress, 0);
    } else {
        mProcessor->WriteCoefficientMemory(mDryAddress, 0);
        mProcessor->WriteCoefficientMemory(mWetAddress, kGraphicEQUnityWord);
    }
}

void cGraphicEQDriver::SetTempBypass(bool on)
{
    if (mProcessor != nullptr)
        mProcessor->WriteCoefficientMemory(mWetAddress, on ? 0 : kGraphicEQUnityWord);
}
