#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"

class cFlickableScrollArea;
class cMeteringSourceSelectMenu;
class cStripLayoutManager;
class cStyledPanel;
class cTextDisplay;
class QHBoxLayout;

// The Meters screen's Mix page: a strip with meters for every visible mix output but the FX sends
// (which the FX page shows), 24 slots to a row with a gap between strip types, under the metering
// source point the mix meters follow, which its setup menu chooses. The strips are built again
// when the mixer configuration changes.
class cMixMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    cMixMeteringForm(const cControlData& controlData, QWidget* parent);
    ~cMixMeteringForm() override;

    void CreateStrips();
    void CreateSetupMenuPopup();

    cStripLayoutManager* GetStripLayoutManager() const { return mStrips; }
    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    cTextDisplay* GetSourcePointDisplay() const { return mSourcePoint; }
    cMeteringSourcesSlaveQObject* GetMeteringSources() const { return mSources; }
    cMeteringSourceSelectMenu* GetSourceSelectMenu() const { return mSourceMenu; }
    int RebuildCount() const { return mRebuilds; }

public Q_SLOTS:
    void MixerConfigurationChanged();
    void MeteringSourceTypeChanged(ULONG NewSourceType,
                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation =
                                       cMeteringSourcesSlaveQObject::LOCATION_MIX);

private:
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mInnerLayout = nullptr;
    cFlickableScrollArea* mScrollArea = nullptr;
    cStripLayoutManager* mStrips = nullptr;
    cTextDisplay* mSourcePoint = nullptr;
    cMeteringSourcesSlaveQObject* mSources = nullptr;
    cMeteringSourceSelectMenu* mSourceMenu = nullptr;
    int mRebuilds = 0;
};
