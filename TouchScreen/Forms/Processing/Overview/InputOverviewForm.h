#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cFiltersOverviewForm;
class cGateOverviewForm;
class cInsertOverviewForm;
class cOverviewTabRequests;
class cPEQOverviewForm;
class cPreampOverviewForm;

// The selected input's processing blocks at a glance, each a small live view; a press on a
// block asks the processing form for its tab. Owns the input channel library popup. GUI thread.
class cInputOverviewForm : public cFormBase
{
    Q_OBJECT

public:
    cInputOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent = nullptr);

    cFormBase* GetProcessingForm() const { return mProcessingForm; }
    cPreampOverviewForm* GetPreampView() const { return mPreamp; }
    cFiltersOverviewForm* GetFiltersView() const { return mFilters; }
    cGateOverviewForm* GetGateView() const { return mGate; }
    cPEQOverviewForm* GetPEQView() const { return mPEQ; }
    cCompressorOverviewForm* GetCompressorView() const { return mCompressor; }
    cInsertOverviewForm* GetInsertAView() const { return mInsertA; }
    cInsertOverviewForm* GetInsertBView() const { return mInsertB; }
    cDelayOverviewForm* GetDelayView() const { return mDelay; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cPreampOverviewForm* mPreamp = nullptr;
    cFiltersOverviewForm* mFilters = nullptr;
    cGateOverviewForm* mGate = nullptr;
    cPEQOverviewForm* mPEQ = nullptr;
    cCompressorOverviewForm* mCompressor = nullptr;
    cInsertOverviewForm* mInsertA = nullptr;
    cInsertOverviewForm* mInsertB = nullptr;
    cDelayOverviewForm* mDelay = nullptr;
    cFormBase* mProcessingForm;
    cOverviewTabRequests* mTabs;
};
