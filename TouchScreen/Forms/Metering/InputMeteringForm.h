#pragma once

#include "TouchScreen/Forms/Metering/StripMeteringPage.h"

// The Meters screen's Inputs page: a strip with meters for every visible input, 24 to a row,
// scrolled by flicking, under the metering source point the input meters follow, which its
// setup menu chooses. The strips are built again when the input configuration changes.
class cInputMeteringForm : public cStripMeteringPage
{
    Q_OBJECT

public:
    cInputMeteringForm(const cControlData& controlData, QWidget* parent);
    ~cInputMeteringForm() override;

public Q_SLOTS:
    void InputConfigurationChanged();
};
