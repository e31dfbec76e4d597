#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

class cKVCCValueInterpreterQObject;

// Sets the exponent of one value interpreter from an on/off parameter of the system: forms show
// an input's gain with or without its pad by linking the pad switch here (off 0, on -5120, that
// is -20 dB in 1/256 dB). Its one used parameter is 0x1000, a UBYTE.
//
// Threads: EntrypointMessage runs on the syscall thread; the interpreter changes its exponent on
// its own (GUI) thread.
class cKVCCExponentSwitcher : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kSwitchParameter = PARAMETER_BASE + 0;
    static constexpr UWORD kNumberOfParameters = 2;

    // Registers the net object and gives the interpreter the off exponent at once.
    cKVCCExponentSwitcher(const char* name, cKVCCValueInterpreterQObject* interpreter, double offExponent,
                          double onExponent, QObject* parent = nullptr);
    ~cKVCCExponentSwitcher() override;

    // Links a source's on/off parameter to this switcher, synchronised; remove 255 unlinks it.
    void Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove);

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetState() const { return mState; }

private:
    cKVCCValueInterpreterQObject* mInterpreter;
    double mOffExponent;
    double mOnExponent;
    UBYTE mState = 0;
};
