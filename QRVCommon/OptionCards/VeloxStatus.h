#pragma once

#include "KVNet/Core/NetObject.h"

class cVeloxBase;

// A Velox link's state as the surfaces and forms see it: link A and B up, the misc bits, the
// far-end id and the transmit format.
class cVeloxStatus : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kLinkAMethod = 0x1000;
    static constexpr UWORD kLinkBMethod = 0x1001;
    static constexpr UWORD kMiscMethod = 0x1002;
    static constexpr UWORD kFarEndIdMethod = 0x1003;
    static constexpr UWORD kTxFormatMethod = 0x1004;

    cVeloxStatus(const char* name, cVeloxBase& base);
    ~cVeloxStatus() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // On the tick list, with nothing to do on a tick: it rests from its first.
    void ActionTick() override { RestFromTicks(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsLinkAUp() const { return mLinkAUp; }
    bool IsLinkBUp() const { return mLinkBUp; }
    UBYTE GetMisc() const { return mMisc; }
    UBYTE GetFarEndId() const { return mFarEndId; }
    UBYTE GetTxFormat() const { return mTxFormat; }

private:
    cVeloxBase& mBase;
    bool mLinkAUp;
    bool mLinkBUp;
    UBYTE mMisc;
    UBYTE mFarEndId;
    UBYTE mTxFormat;
};
