#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/NetObject.h"

#include <atomic>

// A control that moves along a law that is not linear in its parameter: a fader over the fader
// law, a rotary over a compressor's gain table. The parameter is a gain word (the dB value); the
// control and the screen's rotary move over the steps of the law (the linear value, 0 to N). The
// driver keeps both, always consistent, and its net object offers the dB value on 0x1000 for the
// rack's parameter and the step on 0x1004 for the rotary.
//
// The law must have at least two points (N >= 1); a driver given a shorter one (or none) traces
// and stays inert, without a net object.
class cNonLinearContCntrDriver : public cAudioDriver
{
public:
    // Any thread, after a value was stored or a sync asked for: the object's next tick reads.
    void ValuesToRead();

    cNonLinearContCntrDriver(const char* name, const cNonLinearLookup* lookup);
    ~cNonLinearContCntrDriver() override;

    // Called after the step changes and after every dB value a link writes; returns the step.
    virtual UWORD InternalValueChanged() { return GetLinearValue(); }
    // Called on every tick of the net object, before it compares and sends. A driver that has a
    // sync to make calls ValuesToRead first, as every store of a value does, so that the object
    // rests between changes.
    virtual void SyncControl() {}

    // Synchronised links of the dB value (0x1000), from a source or to a destination.
    void Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove, bool bidirectional);
    void ReverseLink(const char* destinationPath, UWORD destinationParameter, UBYTE remove, bool bidirectional);

    // Point 0 and the point of the highest step.
    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;

    // A dB value: stored clamped to the law, the step follows (the first point at or above it).
    UWORD SetAndFlushNonLinearValueToLinearValue(UWORD dBValue);
    // A step: stored clamped to the steps, the dB value becomes its point; nothing for the same step.
    UWORD SetAndFlushLinearValueToNonLinearValue(UWORD linearValue);
    void SyncLinearValue(UWORD linearValue) { SetAndFlushLinearValueToNonLinearValue(linearValue); }

    // The single steps of the two above.
    void SetLinearValue(UWORD linearValue)
    {
        mLinearValue.store(RangeLimitLinearValue(linearValue));
        ValuesToRead();
    }
    void WritedBControllerValue(UWORD dBValue);
    void FlushLinearValueTodBValue(UWORD linearValue);
    void FlushdBValueToLinearValue();
    UWORD RangeLimitLinearValue(UWORD linearValue) const;

    bool HasLaw() const { return mLookup != nullptr; }
    UWORD GetdBValue() const { return mdBValue.load(); }
    UWORD GetLinearValue() const { return mLinearValue.load(); }
    UWORD GetLinearLower() const { return mLinearLower; }
    UWORD GetLinearUpper() const { return mLinearUpper; }

private:
    UWORD Point(UWORD index) const { return mLookup->GetTable()[index]; }
    UWORD ClampToLaw(UWORD dBValue) const;

    const cNonLinearLookup* mLookup;
    std::atomic<UWORD> mdBValue{0};
    std::atomic<UWORD> mLinearValue{0};
    UWORD mLinearLower = 0;
    UWORD mLinearUpper = 0;
};

// The net object of a non-linear driver, on the tick scan list. Each tick it lets the driver sync
// its control, then sends a changed dB value on 0x1000 and a changed step on 0x1004; the first
// tick only takes the dB value. Values arriving on either parameter are converted through the
// law and passed on to the other links.
class cNonLinearContCntrNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr UWORD kdBValueParameter = PARAMETER_BASE + 0;
    static constexpr UWORD kTouchedParameter = PARAMETER_BASE + 1;
    static constexpr UWORD kdBRangeParameter = PARAMETER_BASE + 2;
    static constexpr UWORD kFaderNullParameter = PARAMETER_BASE + 3;
    static constexpr UWORD kLinearValueParameter = PARAMETER_BASE + 4;
    static constexpr UWORD kLinearRangeParameter = PARAMETER_BASE + 5;

    cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver);
    ~cNonLinearContCntrNetObject() override;

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewLinearValue();
    // The parameter handlers, without passing the message on; the payload is already checked.
    void ContinuousControllerValue(const cKVNetMessage& message);
    void LinearContinuousControllerValue(const cKVNetMessage& message);

private:
    void InformLinks(UWORD method, UWORD value);
    void FillRange(UWORD lower, UWORD upper);

    cNonLinearContCntrDriver* mDriver;
    UWORD mCacheddBValue = 0;
    UWORD mCachedLinearValue = 0;
    bool mFirstTick = true;
};
