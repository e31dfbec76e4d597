#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/USBDriverDSP.h"

#include <memory>

class cDspDiagnosticManager;
class cUSBManager;

// What a caller may ask of the queued DSP commands' transaction: hold them back or let them go.
enum eDSPQueueCommand
{
    DSP_QUEUE_HOLD,
    DSP_QUEUE_RELEASE,
    NUMBER_OF_DSP_QUEUE_COMMANDS
};

// The USB manager of a DSP manager built without the unit's, made before the driver base that
// names it.
struct sDSPManagerOwnUSB
{
    std::unique_ptr<cUSBManager> mOwnManager;
};

// The rack's DSP chips and cores: one monitor chip with monitor cores 0 and 1, four FX chips
// with FX cores 0 to 7 (FX core n runs FX units 2n and 2n + 1). Building it loads the programs
// (with a device open), the constant tables and the start-up words of every core, runs the self
// test and creates the "DSP Diagnostic Manager". It is a driver of the USB manager only for its
// device and its transaction loop: it is not in the manager's driver table, the chips are.
class cDSPManager : private sDSPManagerOwnUSB, public cUSBDriverBase
{
public:
    static constexpr UBYTE kNumberOfMonitorDSPs = 2;
    static constexpr UBYTE kNumberOfFxDSPs = 8;
    static constexpr UBYTE kNumberOfFxChips = 4;
    static constexpr UBYTE kMonitorChipId = 97;
    static constexpr UBYTE kFirstFxChipId = 98;
    static constexpr SLONG kSelfTestFailed = 13;
    static constexpr ULONG kSelfTestAddress = 92;
    static constexpr ULONG kSelfTestAnswer = 57;
    static constexpr int kSelfTestWaitMs = 200;

    // Builds on the unit's USB manager. selfTestWaitMs is how long the cores get to start
    // before the self test reads them (only with a device open).
    explicit cDSPManager(cUSBManager& manager, int selfTestWaitMs = kSelfTestWaitMs);
    // Nothing in the program builds this one: tests and fuzz targets build a rack without the
    // unit's USB manager on one of its own. A rack without DSP cores answers null, and a driver
    // given null writes nothing.
    explicit cDSPManager(bool withCores = true);
    ~cDSPManager() override;

    cDSPManager(const cDSPManager&) = delete;
    cDSPManager& operator=(const cDSPManager&) = delete;

    // Null, with a trace, for a core out of range.
    cDSPM5637x* GetMonitorDSP(UBYTE core) const;
    cDSPM5637x* GetFxDSP(UBYTE n) const;
    // 0, or 13 when a core failed the self test.
    SLONG GetStatus() const { return mStatus; }
    cDspDiagnosticManager* GetDiagnosticManager() const { return mDiagnosticManager.get(); }

    // The start-up words of a monitor core's PFL delay and the FX cores' buffers.
    void InitialsiePFLDelay(UBYTE core);
    void InitialiseFxDSPS();
    // Nothing in the program calls it: the chips' rings are drained by the USB manager's loop
    // alone, so a request to delay that transaction changes nothing; it stays for callers of the
    // manager's interface.
    void DelayQueueTransaction(eDSPQueueCommand command);

    // Never in the driver table: no transfer of its own.
    bool USBSetup() override { return false; }
    void USBReturn() override {}

private:
    void Build(int selfTestWaitMs);
    void ProgramDSPs();
    bool ProgramDSPsTranaction();
    bool SelfTest(int selfTestWaitMs);

    bool mFirstFrameSent = false;
    bool mSecondFrameSent = false;
    UWORD mCodeWordCounter = 0;
    std::unique_ptr<cUSBDriverDSP> mMonitorChip;
    std::unique_ptr<cUSBDriverDSP> mFxChips[kNumberOfFxChips];
    std::unique_ptr<cDSPM5637x> mMonitorDSPs[kNumberOfMonitorDSPs];
    std::unique_ptr<cDSPM5637x> mFxDSPs[kNumberOfFxDSPs];
    SLONG mStatus = 0;
    std::unique_ptr<cDspDiagnosticManager> mDiagnosticManager;
};
