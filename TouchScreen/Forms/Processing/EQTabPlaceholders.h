#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The EQ tabs of the processing screen until their forms land: each carries its form's name and
// the entry points the processing screen calls.

// The parametric EQ of the selected channel, or of the selected FX return.
class cParametricForm : public cPlaceholderForm
{
public:
    cParametricForm(const cControlData& controlData, bool fxReturn, QWidget* parent = nullptr);

    bool IsFXReturnForm() const { return mFXReturn; }

private:
    bool mFXReturn;
};

// The graphic EQ of the selected mix channel.
class cGraphicEQForm : public cPlaceholderForm
{
public:
    explicit cGraphicEQForm(const cControlData& controlData, QWidget* parent = nullptr);
};

// The high- and low-pass filters of the selected input.
class cFiltersForm : public cPlaceholderForm
{
public:
    explicit cFiltersForm(const cControlData& controlData, QWidget* parent = nullptr);

    // Puts the low-pass (true) or high-pass (false) frequency box on the screen's rotary.
    void TryToTFTConnectFilter(bool lpf);
    // -1 until asked, else 0 for the high-pass and 1 for the low-pass filter.
    int LastFilterConnected() const { return mLastFilter; }

private:
    int mLastFilter = -1;
};
