#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/NetObject.h"

#include <atomic>

class cContinuousController;

// The driver half of a continuous controller (a fader, a rotary, a touch-screen slider): the
// hardware or widget end of one 16-bit value, and the range that value moves in. A level-type
// controller's minimum means off and travels as 0.
class cContinuousControllerDriver : public cAudioDriver
{
public:
    // With a name and createObject, creates the controller object of that name driven by this
    // driver; otherwise a subclass creates its object later and hands it to SetAudioObject.
    cContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType, bool createObject);
    ~cContinuousControllerDriver() override;

    // The touched state of the hardware, 0 or 1.
    virtual UBYTE ReadControllerTouched() = 0;
    virtual UWORD ReadControllerValue() = 0;
    // Shows or applies a value that came from the system; the hardware may clamp it.
    virtual void WriteControllerValue(UWORD value) = 0;
    virtual void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType);
    virtual void WriteControllerFaderNULL(bool faderNull);
    // Whether the driver calls NewValueToRead after every change of what ReadControllerValue or
    // ReadControllerTouched return (and its reads do nothing else), so that an idle controller
    // need not be polled.
    virtual bool ReportsNewValues() const { return false; }

    // Queues a synchronised link from a parameter of another object to this controller's value.
    void Link(const char* sourcePath, UWORD sourceParam, UBYTE remove, bool bidirect);
    // Queues a synchronised link from this controller's value to a parameter of another object.
    void ReverseLink(const char* destinationPath, UWORD destinationParam, UBYTE remove, bool bidirect);
    // The same, one way, for the range.
    void LinkRange(const char* sourcePath, UWORD sourceParam, UBYTE remove);
    void ReverseLinkRange(const char* destinationPath, UWORD destinationParam, UBYTE remove);

    // Safe from any thread: the value takes effect when the object receives it.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);

    UWORD ClampValue(int value) const;
    // Level type: the minimum is sent as 0, and 0 received means the minimum.
    UWORD EncodeLevelTypeValue(const UWORD& value) const;
    UWORD DecodeLevelTypeValue(const UWORD& value) const;
    // The value's position in the range, 0.0 to 1.0.
    float GetFloatForUWORD(UWORD value) const;
    // The value at a position in the range; position 0.0 of a level type is 0 (off).
    UWORD GetUWORDForFloat(float position) const;

    UWORD GetMinimum() const { return mMinimum; }
    UWORD GetMaximum() const { return mMaximum; }
    // 0 when the maximum is below the minimum.
    UWORD GetSpan() const { return mSpan; }
    bool IsLevelType() const { return mLevelType; }
    bool GetFaderNULL() const { return mFaderNull; }

    // The object this driver owns, or null when it has none (yet).
    cContinuousController* GetController() const;

protected:
    // Any thread, after storing a new value or range: the next tick reads it.
    void NewValueToRead();

private:
    void QueueLink(const char* sourcePath, UWORD sourceParam, const char* destinationPath, UWORD destinationParam,
                   bool bidirect, UBYTE remove);

    // Written on the syscall thread when a range arrives, read by the widgets on the GUI thread.
    std::atomic<UWORD> mMinimum;
    std::atomic<UWORD> mMaximum;
    std::atomic<UWORD> mSpan;
    std::atomic<bool> mLevelType;
    std::atomic<bool> mFaderNull;
};

// The net object of a continuous controller. It polls its driver every tick and reports a
// changed value or touched state to its links, at most once per tick; what it finds at the
// first poll is taken as the starting point and not reported. Values and ranges that arrive as
// messages are written to the driver and passed on. A controller whose driver reports its new
// values rests between them.
class cContinuousController : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    // UWORD value.
    static constexpr UWORD kValueParameter = PARAMETER_BASE + 0;
    // UBYTE touched state; only ever sent, never accepted.
    static constexpr UWORD kTouchedParameter = PARAMETER_BASE + 1;
    // UWORD lower, UWORD upper, UBYTE level type, optionally UWORD value.
    static constexpr UWORD kRangeParameter = PARAMETER_BASE + 2;
    // UBYTE boolean.
    static constexpr UWORD kFaderNullParameter = PARAMETER_BASE + 3;

    static constexpr UWORD kRangePayloadLength = 5;
    static constexpr UWORD kRangeAndValuePayloadLength = 7;

    cContinuousController(const char* name, cContinuousControllerDriver* driver,
                          UWORD numberOfParameters = kNumberOfParameters);
    ~cContinuousController() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Clamp to the driver's range (with a trace) and queue the value to this object itself.
    // They touch nothing but the driver's range and the message queue, so any thread may call
    // them.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewControllerTouched();

    // The parameter handlers, without passing the message on; the payload is already checked.
    void ContinuousControllerValue(cKVNetMessage* message);
    void ContinuousControllerRange(cKVNetMessage* message);
    void ContinuousControllerFaderNULL(cKVNetMessage* message);

    UWORD GetValue() const { return mValue; }
    UBYTE GetTouched() const { return mTouched; }

protected:
    // Sends a change of one of the object's parameters (one byte, or a 16-bit word) to every
    // linked object.
    void InformLinks(UWORD method, UWORD length, UWORD value);
    // Loads the value and touched state without reporting them: the starting point.
    void TakeFirstReading();
    void TracePostedValueOutOfRange(UWORD minimum, UWORD maximum, UWORD value) const;

    UWORD mValue;
    UBYTE mTouched;
    bool mFirstReadPending;
    cContinuousControllerDriver* mDriver;
};
