#pragma once

#include "TouchScreen/Forms/Processing/Overview/ChannelOverviewForm.h"

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cFiltersOverviewForm;
class cGateOverviewForm;
class cInsertOverviewForm;
class cPEQOverviewForm;
class cPreampOverviewForm;

// The selected input's processing blocks at a glance. Owns the input channel library popup.
class cInputOverviewForm : public cChannelOverviewForm
{
    Q_OBJECT

public:
    cInputOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent = nullptr);

    cPreampOverviewForm* GetPreampView() const { return mPreamp; }
    cFiltersOverviewForm* GetFiltersView() const { return mFilters; }
    cGateOverviewForm* GetGateView() const { return mGate; }
    cPEQOverviewForm* GetPEQView() const { return mPEQ; }
    cCompressorOverviewForm* GetCompressorView() const { return mCompressor; }
    cInsertOverviewForm* GetInsertAView() const { return mInsertA; }
    cInsertOverviewForm* GetInsertBView() const { return mInsertB; }
    cDelayOverviewForm* GetDelayView() const { return mDelay; }

private:
    cPreampOverviewForm* mPreamp = nullptr;
    cFiltersOverviewForm* mFilters = nullptr;
    cGateOverviewForm* mGate = nullptr;
    cPEQOverviewForm* mPEQ = nullptr;
    cCompressorOverviewForm* mCompressor = nullptr;
    cInsertOverviewForm* mInsertA = nullptr;
    cInsertOverviewForm* mInsertB = nullptr;
    cDelayOverviewForm* mDelay = nullptr;
};
