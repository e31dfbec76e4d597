#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"

#include "Common/Qt/NonVolatileStorageManager.h"

#include <cstdio>
#include <cstring>

namespace {

// Each bank's block is framed by sentinels of its own.
constexpr UWORD kStartSentinel = 0x4D46;
constexpr UWORD kEndSentinel = 0x4643;
constexpr int kCalibrationBlockSize = cMotorFaderUSBDriver::kMaximumFaders * cMotorFaderUSBDriver::kRecordLength;

// Where a calibration point's reading and nominal position lie in a record.
struct sPointBytes
{
    int mReading;
    int mNominal;
    UBYTE mNominalValue;
    // The reading the faders go to next, from the record before calibration; -1 for none.
    int mNext;
};

constexpr sPointBytes kPoints[5] = {{0, -1, 0, 1}, {1, 2, 196, 3}, {3, 4, 124, 5}, {5, 6, 62, 7}, {7, -1, 0, -1}};

} // namespace

void sMoveFlags::Set(UBYTE fader, bool on)
{
    if (on)
        mBits[fader / 8] = UBYTE(mBits[fader / 8] | (1 << (fader % 8)));
    else
        mBits[fader / 8] = UBYTE(mBits[fader / 8] & ~(1 << (fader % 8)));
}

cMotorFaderDriver::cMotorFaderDriver(const char* name, cMotorFaderUSBDriver& bank, UBYTE fader)
    : cContinuousControllerDriver(name, 0, 255, true, true)
    , mBank(bank)
    , mFader(fader)
{
}

cMotorFaderDriver::~cMotorFaderDriver()
{
    DestroyAudioObject();
}

UWORD cMotorFaderDriver::ReadControllerValue()
{
    return mBank.GetMotorFaderScaleValue(mFader);
}

void cMotorFaderDriver::WriteControllerValue(UWORD value)
{
    mBank.SetMotorFaderScaleValue(mFader, UBYTE(value & 0xFF));
}

cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager& manager,
                                           cNonVolatileStorageManager& storage, eBank bank)
    : cUSBDriverBase(manager)
{
    const UBYTE faders = discovery.GetNumberOfStripsForBank(bank);
    mNumberOfFaders = faders > kMaximumFaders ? kMaximumFaders : faders;
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mCalibration = storage.AllocateBBSRAM(kCalibrationBlockSize);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    const UWORD start = UWORD(kStartSentinel + bank);
    const UWORD end = UWORD(kEndSentinel + bank);
    if (!storage.AreSentinelsCorrect(mStartSentinel, start, mEndSentinel, end, "Motor Fader Calibration")) {
        for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
            std::memcpy(mCalibration + fader * kRecordLength, kDefaultRecord, kRecordLength);
        *mStartSentinel = start;
        *mEndSentinel = end;
    }
    const UBYTE offset = discovery.GetStripOffsetForBank(bank);
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader) {
        char name[64];
        std::snprintf(name, sizeof(name), "Control Surface Motor Fader %02d", offset + fader + 1);
        mFaders.push_back(std::make_unique<cMotorFaderDriver>(name, *this, fader));
        std::memcpy(mWorkingCopy[fader], kDefaultRecord, kRecordLength);
    }
    AddDriver(kOrderKey, kKickPeriod);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver()
{
    RemoveDriver();
    mFaders.clear();
}

bool cMotorFaderUSBDriver::USBSetup()
{
    if (!IsKicked() || mSurfaceLocked)
        return false;
    SetKick(false);
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mMoveSentFlags = mCalibrating ? mCalibrationMoveFlags : mMoveFlags;
    return true;
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderScaleValue(UBYTE fader) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return IsFader(fader) ? mPositions[fader] : UBYTE(0);
}

void cMotorFaderUSBDriver::SetMotorFaderScaleValue(UBYTE fader, UBYTE position)
{
    if (!IsFader(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mPositions[fader] = position;
    mMoveFlags.Set(fader, true);
    mMoveSentFlags.Set(fader, false);
    if (fader < mFaders.size())
        mFaders[fader]->PositionStored();
}

void cMotorFaderUSBDriver::SetMotorFaderMoveFlag(UBYTE fader, bool move)
{
    if (!IsFader(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mMoveFlags.Set(fader, move);
    if (move)
        mMoveSentFlags.Set(fader, false);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE position)
{
    if (!IsFader(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mCalibrationPositions[fader] = position;
    mCalibrationMoveFlags.Set(fader, true);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool move)
{
    if (!IsFader(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mCalibrationMoveFlags.Set(fader, move);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveFlag(UBYTE fader) const
{
    return IsFader(fader) && mMoveFlags.Get(fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderCalibrationMoveFlag(UBYTE fader) const
{
    return IsFader(fader) && mCalibrationMoveFlags.Get(fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveSentFlag(UBYTE fader) const
{
    return IsFader(fader) && mMoveSentFlags.Get(fader);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveSentFlag(UBYTE fader, bool sent)
{
    if (IsFader(fader))
        mMoveSentFlags.Set(fader, sent);
}

bool cMotorFaderUSBDriver::GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const
{
    return flags != nullptr && IsFader(fader) && flags->Get(fader);
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderCalibrationScaleValue(UBYTE fader) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return IsFader(fader) ? mCalibrationPositions[fader] : UBYTE(0);
}

const UBYTE* cMotorFaderUSBDriver::GetCalibrationRecord(UBYTE fader) const
{
    return IsFader(fader) ? mCalibration + fader * kRecordLength : nullptr;
}

void cMotorFaderUSBDriver::SetSurfaceLock(bool locked)
{
    mSurfaceLocked = locked;
    if (locked)
        return;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (UBYTE fader = 0; fader < kMaximumFaders; ++fader)
        mMoveFlags.Set(fader, true);
}

void cMotorFaderUSBDriver::EnterFaderCalibration()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        mCalibrating = true;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader) {
        UBYTE* record = mCalibration + fader * kRecordLength;
        std::memcpy(mWorkingCopy[fader], record, kRecordLength);
        std::memcpy(record, kDefaultRecord, kRecordLength);
        SetMotorFaderCalibrationScaleValue(fader, mWorkingCopy[fader][0]);
    }
}

void cMotorFaderUSBDriver::Calibrate(eFaderCalibrationPoint point)
{
    if (point > FADER_CALIBRATION_BOTTOM)
        return;
    const sPointBytes& bytes = kPoints[point];
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader) {
        UBYTE* record = mCalibration + fader * kRecordLength;
        record[bytes.mReading] = GetMotorFaderCalibrationScaleValue(fader);
        if (bytes.mNominal >= 0)
            record[bytes.mNominal] = bytes.mNominalValue;
        if (bytes.mNext >= 0)
            SetMotorFaderCalibrationScaleValue(fader, mWorkingCopy[fader][bytes.mNext]);
    }
}

void cMotorFaderUSBDriver::SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE reading)
{
    if (point > FADER_CALIBRATION_BOTTOM || !IsFader(fader))
        return;
    const sPointBytes& bytes = kPoints[point];
    UBYTE* record = mCalibration + fader * kRecordLength;
    record[bytes.mReading] = reading;
    if (bytes.mNominal >= 0)
        record[bytes.mNominal] = bytes.mNominalValue;
}

void cMotorFaderUSBDriver::CancelFaderCalibration()
{
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        std::memcpy(mCalibration + fader * kRecordLength, mWorkingCopy[fader], kRecordLength);
}

void cMotorFaderUSBDriver::ExitFaderCalibration()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        mCalibrating = false;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetMotorFaderScaleValue(fader, GetMotorFaderScaleValue(fader));
}
