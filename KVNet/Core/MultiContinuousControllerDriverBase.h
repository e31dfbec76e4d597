#pragma once

#include "KVNet/Core/ContinuousController.h"
#include "KVNet/Core/NetObject.h"

#include <atomic>
#include <memory>
#include <vector>

class cMultiContinuousControllerDriverBase;

// One logical controller of a rotary shared by several: the driver of a continuous controller
// object of its own, whose value moves with the rotary while its parent has it selected.
class cMultiCCDriverChild : public cContinuousControllerDriver
{
public:
    // A full 16-bit range, not level type, with its own controller object of that name.
    cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index, const char* name);
    ~cMultiCCDriverChild() override;

    // A rotary has no touch sensing.
    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;

    // Only the selected child takes the rotary's movement: the others change by messages alone
    // and rest, and the selected one too when its parent is told of every turn.
    bool ReportsNewValues() const override;
    // The parent's call: the rotary moved, or the child became the selected one.
    void RotaryMoved() { NewValueToRead(); }

    void SetRange(UWORD minimum, UWORD maximum, bool levelType);
    // Value units per detent: about 1/256 of the range per three detents, from 1 to 256.
    void CalculateRotaryScaleFactor();
    // Moves the value by a number of detents, within the range.
    void ApplyRotaryDetents(SBYTE detents);

    void SetNumberOfLEDBarLEDs(UBYTE count) { mNumberOfLEDBarLEDs = count; }
    UWORD GetNumberOfLEDBarLEDs() const { return mNumberOfLEDBarLEDs; }
    UBYTE GetIndex() const { return mIndex; }
    UWORD GetValue() const { return mValue; }
    UWORD GetRotaryScaleFactor() const { return mRotaryScaleFactor; }

private:
    cMultiContinuousControllerDriverBase* mParent;
    UBYTE mIndex;
    UWORD mValue;
    UWORD mRotaryScaleFactor;
    UWORD mNumberOfLEDBarLEDs;
    // The object reads the value back right after writing it; that read must not take the
    // rotary's movement, or the movement would be applied without being reported.
    bool mReadBackPending;
};

// One physical rotary shared by several logical controllers (its children). A selector
// parameter, linked in from elsewhere, chooses which child the rotary moves; each child reports
// its own value through its own controller object.
class cMultiContinuousControllerDriverBase : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    // UBYTE index of the selected child; stored, not passed on, and naming no child when it is
    // not below the number of children.
    static constexpr UWORD kSelectedChildParameter = PARAMETER_BASE + 0;

    // Queues a synchronised link from the selector's first parameter to the selection, unless
    // selectorPath is null. The children are created by the subclass.
    cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren, const char* selectorPath);
    ~cMultiContinuousControllerDriverBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Detents the rotary moved since the last call.
    virtual SBYTE GetRotaryDelta() = 0;
    // Whether the rotary's hardware end calls WakeSelectedChild when it moves.
    virtual bool ReportsRotaryDetents() const { return false; }
    // Any thread: the selected child reads the rotary on the next tick.
    void WakeSelectedChild();

    // Lets another selector choose the child as well.
    void CreateAssignments(const char* selectorPath);
    void SetRange(UBYTE child, UWORD minimum, UWORD maximum, bool levelType);
    void SetEnabled(UBYTE child, bool enabled);
    // The child's value as it travels; the selected child first takes the rotary's movement.
    UWORD ReadControllerValue(UBYTE child);

    UBYTE GetNumberOfChildren() const { return mNumberOfChildren; }
    UBYTE GetSelectedChild() const { return mSelectedChild; }
    // Null when the index is out of range or the slot is empty.
    cMultiCCDriverChild* GetChild(UBYTE child) const;
    bool IsEnabled(UBYTE child) const { return child < mNumberOfChildren && mEnabled[child]; }

protected:
    // Creates the child of a slot with a controller object of that name; null (and a trace)
    // when the slot does not exist or is taken. The child starts disabled.
    cMultiCCDriverChild* CreateChild(UBYTE child, const char* name);

private:
    UBYTE mNumberOfChildren;
    std::vector<std::unique_ptr<cMultiCCDriverChild>> mChildren;
    // Written on the syscall thread, read by the hardware's thread to wake the selected child.
    std::atomic<UBYTE> mSelectedChild;
    std::vector<bool> mEnabled;
};
