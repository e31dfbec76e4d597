#pragma once

#include "KVNet/Core/NetObject.h"

// What the objects of a digital input pair and a digital output pair share: one byte-wide
// setting on parameter 0x1000, applied through the pair's driver, kept in battery-backed memory
// and stored in scenes as a two-byte record (version 1, the value).
class cLinxaDigitalPair : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kValueParameter = PARAMETER_BASE;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr int kStatusRecordLength = 2;
    static constexpr UWORD kStartSentinel = 0xABF0;
    static constexpr UWORD kEndSentinel = 0xBA12;

    cLinxaDigitalPair(const char* name, UWORD pair);
    ~cLinxaDigitalPair() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // While set, a recall's set-if-not-safed leaves the pair alone.
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    UWORD GetPair() const { return mPair; }

protected:
    virtual UBYTE GetValue() const = 0;
    virtual void StoreValue(UBYTE value) = 0;
    virtual void ApplyValue() = 0;
    virtual UBYTE DefaultValue() const = 0;
    // A wire value the pair can hold; anything else is refused with a trace.
    virtual bool IsValidValue(UBYTE value) const = 0;
    // The form a valid wire value is kept in.
    virtual UBYTE Normalised(UBYTE value) const { return value; }
    // An output reports a recalled record as a change even when it held that value already.
    virtual bool MarksUnchangedRecallAsChange() const = 0;

private:
    void SetStatus(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request);
    void ResetStatus();
    void SetFromParameter(cKVNetMessage& message);
    void InformValue();

    UWORD mPair;
    bool mRecallFilter = false;
    bool mTrackChanges = false;
    bool mChangedSinceTracking = false;
};
