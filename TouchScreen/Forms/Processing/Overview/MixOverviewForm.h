#pragma once

#include "TouchScreen/Forms/Processing/Overview/ChannelOverviewForm.h"

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cGEQOverviewForm;
class cInsertOverviewForm;
class cPEQOverviewForm;
class cPreampOverviewForm;

// The selected mix channel's processing blocks at a glance. Owns the mix channel library popup.
class cMixOverviewForm : public cChannelOverviewForm
{
    Q_OBJECT

public:
    cMixOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent = nullptr);

    cPreampOverviewForm* GetExtInView() const { return mExtIn; }
    cPEQOverviewForm* GetPEQView() const { return mPEQ; }
    cGEQOverviewForm* GetGEQView() const { return mGEQ; }
    cCompressorOverviewForm* GetCompressorView() const { return mCompressor; }
    cDelayOverviewForm* GetDelayView() const { return mDelay; }
    cInsertOverviewForm* GetInsertView() const { return mInsert; }

private:
    cPreampOverviewForm* mExtIn = nullptr;
    cPEQOverviewForm* mPEQ = nullptr;
    cGEQOverviewForm* mGEQ = nullptr;
    cCompressorOverviewForm* mCompressor = nullptr;
    cDelayOverviewForm* mDelay = nullptr;
    cInsertOverviewForm* mInsert = nullptr;
};
