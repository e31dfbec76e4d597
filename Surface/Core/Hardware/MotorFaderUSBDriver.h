#pragma once

#include "KVNet/Core/ContinuousController.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/USBDriverBase.h"

#include <memory>
#include <mutex>
#include <vector>

class cMotorFaderUSBDriver;
class cNonVolatileStorageManager;

// The points of a fader's calibration, top (0) to bottom (4).
enum eFaderCalibrationPoint : UBYTE {
    FADER_CALIBRATION_TOP = 0,
    FADER_CALIBRATION_POINT_1 = 1,
    FADER_CALIBRATION_POINT_2 = 2,
    FADER_CALIBRATION_POINT_3 = 3,
    FADER_CALIBRATION_BOTTOM = 4,
};

// One bit per fader of a bank: fader n is bit n % 8 of byte n / 8.
struct sMoveFlags
{
    UBYTE mBits[4] = {};

    bool Get(UBYTE fader) const { return (mBits[fader / 8] & (1 << (fader % 8))) != 0; }
    void Set(UBYTE fader, bool on);
};

// One motor fader, the hardware end of "Control Surface Motor Fader %02d" (0 to 255).
class cMotorFaderDriver : public cContinuousControllerDriver
{
public:
    cMotorFaderDriver(const char* name, cMotorFaderUSBDriver& bank, UBYTE fader);
    ~cMotorFaderDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    // The low 8 bits become the fader's target.
    void WriteControllerValue(UWORD value) override;
    // The position changes only where the board stores it, and the board tells the fader.
    bool ReportsNewValues() const override { return true; }
    void PositionStored() { NewValueToRead(); }

private:
    cMotorFaderUSBDriver& mBank;
    UBYTE mFader;
};

// The motor-fader board of one fader bank: each fader's 8-bit position and move flags, and a
// five-point calibration per fader kept in the surface's storage (8 bytes: the readings at the
// top, at 196, 124 and 62 with those nominal positions, and at the bottom). The USB side reads
// what the syscall thread writes, so positions and flags are kept under a mutex.
class cMotorFaderUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kMaximumFaders = 32;
    static constexpr int kRecordLength = 8;
    static constexpr UBYTE kOrderKey = 32;
    static constexpr UBYTE kKickPeriod = 1;
    static constexpr UBYTE kDefaultRecord[kRecordLength] = {0xFF, 0xC4, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00};

    cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager& manager,
                         cNonVolatileStorageManager& storage, eBank bank);
    ~cMotorFaderUSBDriver() override;

    // False while the kick flag is clear or the surface is locked (the kick then stays set).
    bool USBSetup() override;
    void USBReturn() override {}

    UBYTE GetMotorFaderScaleValue(UBYTE fader) const;
    void SetMotorFaderScaleValue(UBYTE fader, UBYTE position);
    void SetMotorFaderMoveFlag(UBYTE fader, bool move);
    void SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE position);
    void SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool move);
    bool GetMotorFaderMoveFlag(UBYTE fader) const;
    bool GetMotorFaderCalibrationMoveFlag(UBYTE fader) const;
    bool GetMotorFaderMoveSentFlag(UBYTE fader) const;
    void SetMotorFaderMoveSentFlag(UBYTE fader, bool sent);
    bool GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const;
    UBYTE GetMotorFaderCalibrationScaleValue(UBYTE fader) const;

    void D128Numerator(ULONG value) { mD128Numerator = SLONG(value); }
    void Kp(SLONG value) { mKp = value; }
    void Ki(SLONG value) { mKi = value; }
    void Kd(SLONG value) { mKd = value; }
    void WriteFaderCalibration(UBYTE) {}
    void WritePIDSettings() {}

    // Unlocking drives every motor to its target again.
    void SetSurfaceLock(bool locked);

    void EnterFaderCalibration();
    void Calibrate(eFaderCalibrationPoint point);
    void SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE reading);
    void CancelFaderCalibration();
    void ExitFaderCalibration();

    UBYTE GetNumberOfFaders() const { return mNumberOfFaders; }
    bool IsCalibrating() const { return mCalibrating; }
    // The fader's record in storage; null out of range.
    const UBYTE* GetCalibrationRecord(UBYTE fader) const;

private:
    bool IsFader(UBYTE fader) const { return fader < mNumberOfFaders; }

    mutable std::recursive_mutex mMutex;
    UBYTE mNumberOfFaders;
    std::vector<std::unique_ptr<cMotorFaderDriver>> mFaders;
    UBYTE mPositions[kMaximumFaders] = {};
    UBYTE mCalibrationPositions[kMaximumFaders] = {};
    sMoveFlags mMoveFlags;
    sMoveFlags mCalibrationMoveFlags;
    sMoveFlags mMoveSentFlags;
    UWORD* mStartSentinel;
    UBYTE* mCalibration;
    UWORD* mEndSentinel;
    UBYTE mWorkingCopy[kMaximumFaders][kRecordLength] = {};
    bool mCalibrating = false;
    SLONG mD128Numerator = 220;
    SLONG mKp = 4;
    SLONG mKi = 30;
    SLONG mKd = 2;
    bool mSurfaceLocked = false;
};
