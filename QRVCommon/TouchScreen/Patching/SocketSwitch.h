#pragma once

#include "KVNet/Core/SwitchObject.h"

#include <QObject>

#include <atomic>

// A socket's setting that lives on the unit (phantom power, output polarity, a stereo link): a
// scanned switch object linked both ways to the unit's parameter, so a value set here reaches the
// unit on the next tick and the unit's value comes back through ValueChanged, on the syscall
// thread. The widget drivers live above the patching model, so the socket keeps this small one.
class cSocketSwitch : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    explicit cSocketSwitch(const char* name);
    ~cSocketSwitch() override;

    bool GetValue() const { return mValue.load(std::memory_order_relaxed) != 0; }
    void SetValue(bool value)
    {
        mValue.store(value ? 1 : 0, std::memory_order_relaxed);
        NewStateToRead();
    }

    UBYTE ReadSwitch() override { return mValue.load(std::memory_order_relaxed); }
    bool ReportsNewStates() const override { return true; }
    void WriteSwitch(UBYTE state) override;

Q_SIGNALS:
    void ValueChanged(bool Value);

private:
    std::atomic<UBYTE> mValue{0};
};
