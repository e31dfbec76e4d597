#pragma once

#include "KVNet/Core/NetObject.h"

#include <atomic>

// The Preamp tab's one object for commands on all inputs at once: 0x1000 and 0x1001 reach the
// rack's "PreAmp Option Manager" methods that take every input's preamp off the surface or put
// it back, 0x1002 the rack's "Global Gain Tracking Manager" with a range of inputs. The class
// name keeps the spelling the rest of the system knows it by.
//
// Threads: the form sets the requests on the GUI thread; ActionTick sends them on the syscall
// thread, which holds the messages-poll lock. SetInputGainTrackingRange takes the lock itself.
class cGlobablPreAmpNetObject : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Global PreAmp Option";
    static constexpr UWORD kDisableAllParameter = 0x1000;
    static constexpr UWORD kEnableAllParameter = 0x1001;
    static constexpr UWORD kGainTrackingParameter = 0x1002;
    // Byte 0 of a gain tracking message: inputs.
    static constexpr UBYTE kInputStripType = 1;

    cGlobablPreAmpNetObject();
    ~cGlobablPreAmpNetObject() override;

    // start and end are 0-based inputs; sent now.
    void SetInputGainTrackingRange(UBYTE start, UBYTE end, bool on);
    // Sent on the next tick; a second request before it sends once.
    void RequestDisableAll() { mDisableAllRequested = true; }
    void RequestEnableAll() { mEnableAllRequested = true; }
    bool IsDisableAllRequested() const { return mDisableAllRequested; }
    bool IsEnableAllRequested() const { return mEnableAllRequested; }

    void ActionTick() override;

private:
    void SendRequest(UWORD parameter);

    std::atomic<bool> mDisableAllRequested{false};
    std::atomic<bool> mEnableAllRequested{false};
};
