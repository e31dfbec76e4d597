#include "StageBox/Core/Hardware/DSPManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/DSPFirmware.h"
#include "StageBox/Core/Hardware/DspDiagnosticManager.h"
#include "StageBox/Core/Hardware/RTAControl.h"

#include <chrono>
#include <thread>

namespace {

constexpr ULONG kConstantTableXAddress = 0;
constexpr ULONG kConstantTableYAddress = 11;
constexpr ULONG kAliveAddress = 300;
constexpr ULONG kAliveWord = 0x555555;


} // namespace

namespace {

cUSBManager& OwnManager(sDSPManagerOwnUSB& own)
{
    own.mOwnManager = std::make_unique<cUSBManager>("DSP");
    return *own.mOwnManager;
}

} // namespace

cDSPManager::cDSPManager(cUSBManager& manager, int selfTestWaitMs)
    : cUSBDriverBase(manager)
{
    Build(selfTestWaitMs);
}

cDSPManager::cDSPManager(bool withCores)
    : sDSPManagerOwnUSB()
    , cUSBDriverBase(OwnManager(*this))
{
    if (withCores)
        Build(0);
}

cDSPManager::~cDSPManager()
{
    // The diagnostic manager reads the cores, and the cores write through the chips.
    mDiagnosticManager.reset();
    for (auto& core : mFxDSPs)
        core.reset();
    for (auto& core : mMonitorDSPs)
        core.reset();
    for (auto& chip : mFxChips)
        chip.reset();
    mMonitorChip.reset();
}

void cDSPManager::Build(int selfTestWaitMs)
{
    if (GetUSBManager().IsDeviceOpen())
        ProgramDSPs();

    mMonitorChip = std::make_unique<cUSBDriverDSP>(GetUSBManager(), kMonitorChipId);
    for (UBYTE core = 0; core < kNumberOfMonitorDSPs; ++core)
        mMonitorDSPs[core] = std::make_unique<cDSPM5637x>(mMonitorChip.get(), core);

    mMonitorDSPs[0]->LoadXMemConst(MONITOR_DSP_CORE0_XMEM_CONST_TABLE, kConstantTableXAddress, kDSPConstantTableWords);
    mMonitorDSPs[0]->LoadYMemConst(MONITOR_DSP_CORE0_YMEM_CONST_TABLE, kConstantTableYAddress, kDSPConstantTableWords);
    cRTAControl::InitaliseRTA(*mMonitorDSPs[0]);
    InitialsiePFLDelay(0);
    mMonitorDSPs[1]->LoadXMemConst(MONITOR_DSP_CORE1_XMEM_CONST_TABLE, kConstantTableXAddress, kDSPConstantTableWords);
    mMonitorDSPs[1]->LoadYMemConst(MONITOR_DSP_CORE1_YMEM_CONST_TABLE, kConstantTableYAddress, kDSPConstantTableWords);
    InitialsiePFLDelay(1);

    for (UBYTE chip = 0; chip < kNumberOfFxChips; ++chip)
        mFxChips[chip] = std::make_unique<cUSBDriverDSP>(GetUSBManager(), UBYTE(kFirstFxChipId + chip));
    for (UBYTE core = 0; core < kNumberOfFxDSPs; ++core)
        mFxDSPs[core] = std::make_unique<cDSPM5637x>(mFxChips[core / 2].get(), UBYTE(core % 2));
    for (auto& core : mFxDSPs) {
        core->LoadXMemConst(FX_DSP_XMEM_CONST_TABLE, kConstantTableXAddress, kDSPConstantTableWords);
        core->LoadYMemConst(FX_DSP_YMEM_CONST_TABLE, kConstantTableYAddress, kDSPConstantTableWords);
    }
    InitialiseFxDSPS();

    for (auto& core : mMonitorDSPs)
        core->WriteULONGYMem(kAliveAddress, kAliveWord);
    for (auto& core : mFxDSPs)
        core->WriteULONGYMem(kAliveAddress, kAliveWord);
    GetUSBManager().USBStart();

    if (GetUSBManager().IsDeviceOpen() && !SelfTest(selfTestWaitMs))
        return;
    cDSPM5637x* monitors[kNumberOfMonitorDSPs] = {mMonitorDSPs[0].get(), mMonitorDSPs[1].get()};
    cDSPM5637x* fx[kNumberOfFxDSPs];
    for (UBYTE core = 0; core < kNumberOfFxDSPs; ++core)
        fx[core] = mFxDSPs[core].get();
    mDiagnosticManager = std::make_unique<cDspDiagnosticManager>(monitors, fx);
}

bool cDSPManager::SelfTest(int selfTestWaitMs)
{
    if (selfTestWaitMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(selfTestWaitMs));
    for (UBYTE core = 0; core < kNumberOfMonitorDSPs; ++core) {
        if (mMonitorDSPs[core]->ReadULONGXMem(kSelfTestAddress) != kSelfTestAnswer) {
            DebugErrTrace(TRACE_HERE, "Monitor DSP number %d failed", int(core));
            mStatus = kSelfTestFailed;
            return false;
        }
    }
    for (UBYTE core = 0; core < kNumberOfFxDSPs; ++core) {
        if (mFxDSPs[core]->ReadULONGXMem(kSelfTestAddress) != kSelfTestAnswer) {
            DebugErrTrace(TRACE_HERE, "FX DSP number %d failed", int(core));
            mStatus = kSelfTestFailed;
            return false;
        }
    }
    return true;
}

void cDSPManager::ProgramDSPs()
{
    mFirstFrameSent = false;
    mSecondFrameSent = false;
    mCodeWordCounter = 0;
    // Two halves, as the chips take their boot words; a failed frame still advances the load so
    // that it ends.
    while (mCodeWordCounter < kDSPProgramWords / 2)
        ProgramDSPsTranaction();
    while (mCodeWordCounter < kDSPProgramWords)
        ProgramDSPsTranaction();
    GetUSBManager().Flush();
}

bool cDSPManager::ProgramDSPsTranaction()
{
    constexpr int kFrameBytes = 50;
    UBYTE frame[kFrameBytes] = {0x00, kFrameBytes, 0x02, 0x00, 0x00, 0x00, 40, 96, 0x41, 0x00};
    ULONG words[10];
    if (!mFirstFrameSent) {
        for (ULONG& word : words)
            word = 0x800;
        mFirstFrameSent = true;
    } else if (!mSecondFrameSent) {
        for (ULONG& word : words)
            word = 0;
        mSecondFrameSent = true;
    } else {
        words[0] = MONITOR_DSP_CORE0_CODE[mCodeWordCounter];
        words[1] = MONITOR_DSP_CORE1_CODE[mCodeWordCounter];
        for (int core = 2; core < 10; ++core)
            words[core] = FX_DSP_CODE[mCodeWordCounter];
        ++mCodeWordCounter;
    }
    for (int n = 0; n < 10; ++n) {
        UBYTE* out = frame + 10 + 4 * n;
        out[0] = UBYTE(words[n]);
        out[1] = UBYTE(words[n] >> 8);
        out[2] = UBYTE(words[n] >> 16);
        out[3] = UBYTE(words[n] >> 24);
    }
    if (!GetUSBManager().WriteFrame(frame, kFrameBytes)) {
        DebugErrTrace(TRACE_HERE, "Error Tx File");
        return false;
    }
    return true;
}

void cDSPManager::InitialsiePFLDelay(UBYTE core)
{
    cDSPM5637x* dsp = GetMonitorDSP(core);
    if (dsp == nullptr)
        return;
    static const ULONG kLineStarts[kNumberOfMonitorDSPs][4] = {{0x2000, 0x2000, 0x4000, 0x4000},
                                                               {0x30000, 0x34000, 0x32000, 0x36000}};
    dsp->WriteULONGYMem(2218, 0x7FFFFF);
    dsp->WriteULONGYMem(2219, 0x7FFFFF);
    for (ULONG address = 4176; address <= 4179; ++address)
        dsp->WriteULONGXMem(address, 1);
    for (ULONG n = 0; n < 4; ++n)
        dsp->WriteULONGXMem(4168 + n, kLineStarts[core][n]);
}

void cDSPManager::DelayQueueTransaction(eDSPQueueCommand)
{
}

void cDSPManager::InitialiseFxDSPS()
{
    static const ULONG kBufferWords[] = {0x2000, 0x4000, 0x4000, 3200, 3456, 4096, 4096,
                                         0x2000, 0x6000, 0x8000, 3328, 3520, 6144, 0x8000};
    for (UBYTE n = 0; n < kNumberOfFxDSPs; ++n) {
        cDSPM5637x& core = *mFxDSPs[n];
        core.WriteULONGXMem(512, 3);
        core.WriteULONGXMem(513, n % 2 == 0 ? 112 : 120);
        for (ULONG word = 0; word < sizeof(kBufferWords) / sizeof(kBufferWords[0]); ++word)
            core.WriteULONGXMem(73 + word, kBufferWords[word]);
    }
}

cDSPM5637x* cDSPManager::GetMonitorDSP(UBYTE core) const
{
    if (core >= kNumberOfMonitorDSPs) {
        DebugErrTrace(TRACE_HERE, "DSPNumber = %d, out of range!", int(core));
        return nullptr;
    }
    return mMonitorDSPs[core].get();
}

cDSPM5637x* cDSPManager::GetFxDSP(UBYTE n) const
{
    if (n >= kNumberOfFxDSPs) {
        DebugErrTrace(TRACE_HERE, "DSPNumber = %d, out of range!", int(n));
        return nullptr;
    }
    return mFxDSPs[n].get();
}
