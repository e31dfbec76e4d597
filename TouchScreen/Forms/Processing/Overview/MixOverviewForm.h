#pragma once

#include "QRVQtGUIComponents/FormBase.h"

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cGEQOverviewForm;
class cInsertOverviewForm;
class cOverviewTabRequests;
class cPEQOverviewForm;
class cPreampOverviewForm;

// The selected mix channel's processing blocks at a glance, each a small live view; a press on a
// block asks the processing form for its tab. Owns the mix channel library popup. GUI thread.
class cMixOverviewForm : public cFormBase
{
    Q_OBJECT

public:
    cMixOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent = nullptr);

    cFormBase* GetProcessingForm() const { return mProcessingForm; }
    cPreampOverviewForm* GetExtInView() const { return mExtIn; }
    cPEQOverviewForm* GetPEQView() const { return mPEQ; }
    cGEQOverviewForm* GetGEQView() const { return mGEQ; }
    cCompressorOverviewForm* GetCompressorView() const { return mCompressor; }
    cDelayOverviewForm* GetDelayView() const { return mDelay; }
    cInsertOverviewForm* GetInsertView() const { return mInsert; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cPreampOverviewForm* mExtIn = nullptr;
    cPEQOverviewForm* mPEQ = nullptr;
    cGEQOverviewForm* mGEQ = nullptr;
    cCompressorOverviewForm* mCompressor = nullptr;
    cDelayOverviewForm* mDelay = nullptr;
    cInsertOverviewForm* mInsert = nullptr;
    cFormBase* mProcessingForm;
    cOverviewTabRequests* mTabs;
};
