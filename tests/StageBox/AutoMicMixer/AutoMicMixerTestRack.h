#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <initializer_list>
#include <utility>
#include <memory>
#include <vector>

// The automatic mic mixer with meters the test sets: each reply read gives the levels last set
// (the first read of a cycle the open levels, the second the input levels).
class cMeteredAutoMicMixer : public cAutoMicMixer
{
public:
    using cAutoMicMixer::cAutoMicMixer;

    // Levels in 1/256 dB, the floor (or below) for silence. Set only on the thread that runs the
    // USB side.
    void SetLevel(int input, SWORD openLevel, SWORD inputLevel);
    void SetAllLevels(SWORD level);
    // A 24-bit meter word as the FPGA gives it, for both readings of the input.
    void SetMeterWord(int input, ULONG word);
    // Raw replies instead, used as they are.
    void SetReplies(const UBYTE* first, const UBYTE* second);

    // The quietest meter word that reads as the level or louder in the rack's meter table.
    static ULONG MeterWordOf(SWORD level);

protected:
    bool ReadMeterReply(UBYTE (&reply)[kMeterReplyLength]) override;

private:
    UBYTE mReplies[2][kMeterReplyLength] = {};
    int mNextReply = 0;
};

// What the automatic mic mixer stands on: messaging with a system builder, the rack's meter
// table, the rack identity (one PAFL pair), a storage file that a rack restart opens again, the input processor, a USB
// manager, the "Input Mixer" and PAFL send source selects its links reach, and a listener.
class cAutoMicMixerTestRack
{
public:
    explicit cAutoMicMixerTestRack(std::initializer_list<UBYTE> stereoPairs = {});
    ~cAutoMicMixerTestRack();

    cAutoMicMixerTestRack(const cAutoMicMixerTestRack&) = delete;
    cAutoMicMixerTestRack& operator=(const cAutoMicMixerTestRack&) = delete;

    cKVNetTestSystem& System() { return mSystem; }
    cMeteredAutoMicMixer& AMM() { return *mAMM; }
    cFPGAInputProc& InputProc() { return mInputProc; }
    cRKIdentification& Identity() { return mIdentity; }
    cRecordingNetObject& InputMixer() { return mInputMixer; }
    cRecordingNetObject& Listener() { return mListener; }

    // Builds the mixer again on the same storage, as a restart does.
    void Restart();
    void SetStereoPairs(std::initializer_list<UBYTE> pairs);
    // The listener hears these parameters of the mixer under the same method numbers.
    void Listen(std::initializer_list<UWORD> methods);
    void ListenRange(UWORD first, int count);

    // Posts to the mixer from a sender on no inform list, then lets everything be delivered
    // (by the test's thread, or by the syscall thread once started).
    void Post(UWORD method, const std::vector<UBYTE>& payload);
    void PostUBYTE(UWORD method, UBYTE value) { Post(method, {value}); }
    void PostUWORD(UWORD method, UWORD value) { Post(method, {UBYTE(value >> 8), UBYTE(value)}); }
    void PostSlotList(const std::vector<UWORD>& slots);
    // The reply to a store request (method, payload), method 0 when none came.
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload = {});
    std::vector<UBYTE> Record() { return Request(M_ALL_GET_CURRENT_STORE).second; }

    void StartSyscallThread();
    void Settle();
    // Runs the USB side's cycle count times on a thread of its own, as the USB manager's
    // thread would, and waits for it.
    void RunUSBCycles(int count);
    static void RunUSBCycle(cAutoMicMixer& amm);

    // (method, payload) of everything the listener heard, oldest first.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Heard() const;
    std::vector<std::vector<UBYTE>> Heard(UWORD method) const;
    void ClearHeard() { mListener.ClearReceived(); }
    bool HasError(const char* text) { return mSystem.Log().HasError(text); }
    int Errors() { return mSystem.Log().ErrorCount(); }

private:
    void Build();

    cKVNetTestSystem mSystem;
    cMeterLevelTodBConvertLookup mMeterTable;
    cMeterLevelTodBConvertLookup* mPreviousMeterTable;
    cRKIdentification mIdentity;
    cRKIdentification* mPreviousIdentity;
    cTemporaryStorageFile mFile;
    cFPGAInputProc mInputProc;
    cUSBManager mUSBManager;
    cRecordingNetObject mInputMixer;
    cRecordingNetObject mPAFLLeft;
    cRecordingNetObject mPAFLRight;
    cRecordingNetObject mListener;
    cRecordingNetObject mRequester;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMeteredAutoMicMixer> mAMM;
    bool mSyscallThreadRunning = false;
};

using Heard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

// The slot list as parameter 130 carries it.
std::vector<UBYTE> SlotListBytes(const std::vector<UWORD>& slots);
// The slot list with the inputs from slot first on, the rest empty.
std::vector<UWORD> SlotsWith(int first, std::initializer_list<UWORD> inputs);
