#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"

#include <QObject>

// The rates a MADI Mk2 link runs at: 48k carries 64 channels in two blocks, the 96k modes 32 in one.
enum eRateMode : UBYTE {
    RATE_MODE_48K = 0,
    RATE_MODE_96K_HIS = 1,
    RATE_MODE_96K_SMUX = 2,
};

// The touch screen's side of a MADI Mk2 card's status object: mirrors the eight links' status
// and the card's configuration, turns changes into per-field signals, keeps the configuration
// consistent with the link rates and redundancy when the user edits it, and sends the whole
// configuration back after every edit that changed something. Messages arrive on the syscall
// thread and are handed to the GUI thread, where every state change, signal and send happens.
class cPortBPlusMADIMk2UIStatus : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int kLinks = 8;
    static constexpr int kLinkPairs = 4;
    static constexpr int kBlocks = 4;
    static constexpr int kRateModes = 3;
    static constexpr UWORD kStatusParam = 0x1000;
    static constexpr UWORD kSyncSourceParam = 0x1001;
    static constexpr UWORD kConfigParam = 0x1002;
    static constexpr UWORD kStatusLength = 97;
    static constexpr UWORD kConfigLength = 56;

    cPortBPlusMADIMk2UIStatus(const char* name, const char* cardPath);
    ~cPortBPlusMADIMk2UIStatus() override;

    void CreateAssignments(const char* cardPath);
    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetStatusChannelCount(UBYTE link) const;
    bool GetStatusSymbolError(UBYTE link) const;
    bool GetStatusSignalOK(UBYTE link) const;
    bool GetStatusClockOK(UBYTE link) const;
    bool GetStatusStreamLock(UBYTE link) const;
    bool GetStatusStreamOK(UBYTE link) const;
    bool GetStatusParityError(UBYTE link) const;
    bool GetStatusParityInverted(UBYTE link) const;
    bool GetStatusParityStuckLow(UBYTE link) const;
    bool GetStatusParityStuckHigh(UBYTE link) const;
    bool GetStatusValidInverted(UBYTE link) const;
    bool GetStatusActiveInverted(UBYTE link) const;
    bool GetIgnoreParity(UBYTE link) const;
    bool GetIgnoreValid(UBYTE link) const;
    bool GetIgnoreActive(UBYTE link) const;
    bool GetIgnoreSymbolErrors(UBYTE link) const;
    eRateMode GetRateMode(UBYTE link) const;
    UBYTE GetOutputBlockIndex(UBYTE link) const;
    UBYTE GetInputBlockSource(UBYTE block) const;
    bool GetEnableRedundant(UBYTE pair) const;

    void SetIgnoreParity(UBYTE link, bool on);
    void SetIgnoreValid(UBYTE link, bool on);
    void SetIgnoreActive(UBYTE link, bool on);
    void SetIgnoreSymbolErrors(UBYTE link, bool on);
    void SetRateMode(UBYTE pair, UBYTE mode);
    void SetEnableRedundant(UBYTE pair, bool on);
    void SetInputBlockSourceLink(UBYTE block, UBYTE link);
    void SetLinkOutputStartBlock(UBYTE link, UBYTE block);
    void VerifyInputRouting() {}
    void VerifyOutputRouting() {}

public Q_SLOTS:
    void SetMADIStatus(cKVNetMessage message);
    void SetConfig(cKVNetMessage message);

Q_SIGNALS:
    void SetMADIStatusSignal(cKVNetMessage message);
    void SetConfigSignal(cKVNetMessage message);

    void StatusChannelCountChanged(UBYTE LinkIndex);
    void StatusSymbolErrorChanged(UBYTE LinkIndex);
    void StatusSignalOKChanged(UBYTE LinkIndex);
    void StatusClockOKChanged(UBYTE LinkIndex);
    void StatusStreamLockChanged(UBYTE LinkIndex);
    void StatusStreamOKChanged(UBYTE LinkIndex);
    void StatusParityErrorChanged(UBYTE LinkIndex);
    void StatusParityInvertedChanged(UBYTE LinkIndex);
    void StatusParityStuckLowChanged(UBYTE LinkIndex);
    void StatusParityStuckHighChanged(UBYTE LinkIndex);
    void StatusValidInvertedChanged(UBYTE LinkIndex);
    void StatusActiveInvertedChanged(UBYTE LinkIndex);
    void IgnoreParityChanged(UBYTE LinkIndex);
    void IgnoreValidChanged(UBYTE LinkIndex);
    void IgnoreActiveChanged(UBYTE LinkIndex);
    void IgnoreSymbolErrorsChanged(UBYTE LinkIndex);
    void RateModeChanged(UBYTE LinkIndex);
    void EnableRedundantChanged(UBYTE LinkPairIndex);
    void InputBlockSourceLinkChanged(UBYTE InputBlockIndex);
    void OutputStartBlockChanged(UBYTE LinkIndex);

private:
    // Status fields after the channel count, in message order.
    enum eStatusField : UBYTE {
        SYMBOL_ERROR = 0,
        SIGNAL_OK,
        CLOCK_OK,
        STREAM_LOCK,
        STREAM_OK,
        PARITY_ERROR,
        PARITY_INVERTED,
        PARITY_STUCK_LOW,
        PARITY_STUCK_HIGH,
        VALID_INVERTED,
        ACTIVE_INVERTED,
        STATUS_FLAGS,
    };
    enum eIgnore : UBYTE {
        IGNORE_PARITY = 0,
        IGNORE_VALID,
        IGNORE_ACTIVE,
        IGNORE_SYMBOL_ERRORS,
        IGNORE_FLAGS,
    };

    struct sLink
    {
        UBYTE mChannelCount = 0;
        bool mStatus[STATUS_FLAGS] = {};
        bool mIgnore[IGNORE_FLAGS] = {};
        eRateMode mRate = RATE_MODE_48K;
        UBYTE mOutputStartBlock = 0;
    };

    static bool CheckLink(UBYTE link);
    bool StatusFlag(UBYTE link, eStatusField field) const;
    bool IgnoreFlag(UBYTE link, eIgnore flag) const;
    void SetIgnore(UBYTE link, eIgnore flag, bool on);
    void EmitStatus(eStatusField field, UBYTE link);
    void EmitIgnore(eIgnore flag, UBYTE link);
    // A source link above 7 is traced and taken as a 48k link.
    bool RunsAt48k(UBYTE link) const;

    void NormalizeInputRoutingForRedundantChange(UBYTE pair);
    void NormalizeOutputRoutingForRedundantChange(UBYTE pair);
    void NormalizeInputRoutingForRateChange(UBYTE pair);
    void NormalizeOutputRoutingForRateChange(UBYTE pair);
    void NormalizeRedundancy(UBYTE pair);
    void SetBlockSource(UBYTE block, UBYTE link);
    void SetOutputStart(UBYTE link, UBYTE block);
    void SendConfig();

    sLink mLinks[kLinks];
    bool mRedundant[kLinkPairs] = {true, true, true, true};
    UBYTE mInputSource[kBlocks] = {};
    bool mApplying = false;
};
