#pragma once

#include "KVNet/Core/SwitchObject.h"

#include <QObject>

#include <atomic>

// The surface's high-capacity link topology as a small scanned switch object linked both ways to
// the surface's value: a value from the surface arrives on the syscall thread and is announced
// by ValueChanged when it differs. The widget drivers live above the patching model, so the
// proxies keep this one.
class cLinkTopologySwitch : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    explicit cLinkTopologySwitch(const char* name, UBYTE initial);
    ~cLinkTopologySwitch() override;

    UBYTE GetValue() const { return mValue.load(std::memory_order_relaxed); }

    UBYTE ReadSwitch() override { return GetValue(); }
    void WriteSwitch(UBYTE state) override;
    // Only its links write the value, and the switch stores each write as its state: a poll
    // never finds anything new, so the switch rests.
    bool ReportsNewStates() const override { return true; }

Q_SIGNALS:
    void ValueChanged(int Value);

private:
    std::atomic<UBYTE> mValue;
};
