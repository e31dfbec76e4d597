#include "KVNet/Core/MultiContinuousControllerDriverBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"

#include <cmath>

namespace {

constexpr UWORD kMultiCCMaximumScaleFactor = 256;

} // namespace

cMultiCCDriverChild::cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index, const char* name)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false, true)
    , mParent(parent)
    , mIndex(index)
    , mValue(0)
    , mRotaryScaleFactor(1)
    , mNumberOfLEDBarLEDs(0)
    , mReadBackPending(false)
{
    CalculateRotaryScaleFactor();
}

cMultiCCDriverChild::~cMultiCCDriverChild()
{
    DestroyAudioObject();
}

UBYTE cMultiCCDriverChild::ReadControllerTouched()
{
    return 0;
}

UWORD cMultiCCDriverChild::ReadControllerValue()
{
    if (mReadBackPending || mParent == nullptr) {
        mReadBackPending = false;
        return EncodeLevelTypeValue(mValue);
    }
    return mParent->ReadControllerValue(mIndex);
}

void cMultiCCDriverChild::WriteControllerValue(UWORD value)
{
    mValue = ClampValue(value);
    mReadBackPending = true;
}

bool cMultiCCDriverChild::ReportsNewValues() const
{
    return mParent == nullptr || mParent->GetSelectedChild() != mIndex || mParent->ReportsRotaryDetents();
}

void cMultiCCDriverChild::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}

void cMultiCCDriverChild::SetRange(UWORD minimum, UWORD maximum, bool levelType)
{
    // The scale factor follows the range there.
    WriteControllerRange(minimum, maximum, levelType);
}

void cMultiCCDriverChild::CalculateRotaryScaleFactor()
{
    const auto factor = UWORD(std::trunc(double(GetSpan()) / 256.0 * 3.0 + 0.5));
    if (factor == 0)
        mRotaryScaleFactor = 1;
    else
        mRotaryScaleFactor = factor > kMultiCCMaximumScaleFactor ? kMultiCCMaximumScaleFactor : factor;
}

void cMultiCCDriverChild::ApplyRotaryDetents(SBYTE detents)
{
    mValue = ClampValue(int(detents) * int(mRotaryScaleFactor) + int(mValue));
}

cMultiContinuousControllerDriverBase::cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren,
                                                                           const char* selectorPath)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mNumberOfChildren(numberOfChildren)
    , mChildren(numberOfChildren)
    , mSelectedChild(0)
    , mEnabled(numberOfChildren, false)
{
    if (selectorPath != nullptr)
        CreateAssignments(selectorPath);
}

cMultiContinuousControllerDriverBase::~cMultiContinuousControllerDriverBase()
{
    Unregister();
    mChildren.clear();
}

void cMultiContinuousControllerDriverBase::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kSelectedChildParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE selected = message.GetDataBufferUBYTE(0);
    if (selected == mSelectedChild)
        return;
    // Any selection is kept, one past the children too: then no child takes the rotary.
    mSelectedChild = selected;
    // A resting child now takes the rotary: it reads it from the next tick on.
    WakeSelectedChild();
}

void cMultiContinuousControllerDriverBase::WakeSelectedChild()
{
    if (cMultiCCDriverChild* child = GetChild(mSelectedChild.load()))
        child->RotaryMoved();
}

void cMultiContinuousControllerDriverBase::CreateAssignments(const char* selectorPath)
{
    CreateAssignmentsUtility(selectorPath, PARAMETER_BASE, GetName(), kSelectedChildParameter, false, 0, 1);
}

cMultiCCDriverChild* cMultiContinuousControllerDriverBase::CreateChild(UBYTE child, const char* name)
{
    if (child >= mNumberOfChildren || mChildren[child]) {
        DebugErrTrace(TRACE_HERE, "Child %d of \"%s\" not created: %s", int(child), GetName(),
                      child >= mNumberOfChildren ? "no such slot" : "the slot is taken");
        return nullptr;
    }
    mChildren[child] = std::make_unique<cMultiCCDriverChild>(this, child, name);
    return mChildren[child].get();
}

cMultiCCDriverChild* cMultiContinuousControllerDriverBase::GetChild(UBYTE child) const
{
    return child < mNumberOfChildren ? mChildren[child].get() : nullptr;
}

void cMultiContinuousControllerDriverBase::SetRange(UBYTE child, UWORD minimum, UWORD maximum, bool levelType)
{
    cMultiCCDriverChild* target = GetChild(child);
    if (target == nullptr) {
        DebugErrTrace(TRACE_HERE, "Range of child %d of \"%s\" ignored: no such child", int(child), GetName());
        return;
    }
    target->SetRange(minimum, maximum, levelType);
}

void cMultiContinuousControllerDriverBase::SetEnabled(UBYTE child, bool enabled)
{
    if (child >= mNumberOfChildren) {
        DebugErrTrace(TRACE_HERE, "Child %d of \"%s\" cannot be enabled: it has %d children", int(child), GetName(),
                      int(mNumberOfChildren));
        return;
    }
    mEnabled[child] = enabled;
}

UWORD cMultiContinuousControllerDriverBase::ReadControllerValue(UBYTE child)
{
    cMultiCCDriverChild* target = GetChild(child);
    if (target == nullptr) {
        DebugErrTrace(TRACE_HERE, "Value of child %d of \"%s\" read: no such child", int(child), GetName());
        return 0;
    }
    if (child == mSelectedChild) {
        const SBYTE detents = GetRotaryDelta();
        if (detents != 0 && mEnabled[child])
            target->ApplyRotaryDetents(detents);
    }
    return target->EncodeLevelTypeValue(target->GetValue());
}
