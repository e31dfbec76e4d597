#pragma once

#include <atomic>

// What a control tells its driver when its state, position or touch changed, on the thread that
// changed it, so the driver's object need not poll the control between changes.
class cControlChangeListener
{
public:
    virtual void ControlChanged() = 0;

protected:
    ~cControlChangeListener() = default;
};

// The one listener a control tells. The first driver to take it keeps it until it lets go; a
// second driver of the same control finds it taken and polls.
class cControlChangeListenerSlot
{
public:
    bool Take(cControlChangeListener* listener)
    {
        cControlChangeListener* none = nullptr;
        return mListener.compare_exchange_strong(none, listener) || none == listener;
    }
    void Release(cControlChangeListener* listener) { mListener.compare_exchange_strong(listener, nullptr); }
    bool IsHeldBy(const cControlChangeListener* listener) const { return mListener.load() == listener; }
    void Tell() const
    {
        if (cControlChangeListener* listener = mListener.load(std::memory_order_acquire))
            listener->ControlChanged();
    }

private:
    std::atomic<cControlChangeListener*> mListener{nullptr};
};

// An atomic value of a control that tells the control's listener whenever a store changes it.
// Reads and writes look like those of the std::atomic it replaces.
template <typename T>
class cReportedAtomic
{
public:
    cReportedAtomic(T value, const cControlChangeListenerSlot& slot) : mValue(value), mSlot(slot) {}
    cReportedAtomic(const cReportedAtomic&) = delete;
    cReportedAtomic& operator=(const cReportedAtomic&) = delete;

    T load(std::memory_order order = std::memory_order_seq_cst) const { return mValue.load(order); }
    operator T() const { return mValue.load(); }
    void store(T value, std::memory_order order = std::memory_order_seq_cst)
    {
        if (mValue.exchange(value, order) != value)
            mSlot.Tell();
    }
    T operator=(T value)
    {
        store(value);
        return value;
    }

private:
    std::atomic<T> mValue;
    const cControlChangeListenerSlot& mSlot;
};
