#pragma once

#include "TouchScreen/Forms/Metering/StripMeteringPage.h"

// The Meters screen's Mix page: a strip with meters for every visible mix output but the FX sends
// (which the FX page shows), 24 slots to a row with a gap between strip types, under the metering
// source point the mix meters follow, which its setup menu chooses. The strips are built again
// when the mixer configuration changes.
class cMixMeteringForm : public cStripMeteringPage
{
    Q_OBJECT

public:
    cMixMeteringForm(const cControlData& controlData, QWidget* parent);
    ~cMixMeteringForm() override;

public Q_SLOTS:
    void MixerConfigurationChanged();
};
