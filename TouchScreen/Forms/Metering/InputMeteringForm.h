#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"

class cFlickableScrollArea;
class cMeteringSourceSelectMenu;
class cStripLayoutManager;
class cStyledPanel;
class cTextDisplay;
class QHBoxLayout;

// The Meters screen's Inputs page: a strip with meters for every visible input, 24 to a row,
// scrolled by flicking, under the metering source point the input meters follow, which its
// setup menu chooses. The strips are built again when the input configuration changes.
class cInputMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    cInputMeteringForm(const cControlData& controlData, QWidget* parent);
    ~cInputMeteringForm() override;

    void CreateStrips();
    void CreateSetupMenuPopup();

    cStripLayoutManager* GetStripLayoutManager() const { return mStrips; }
    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    cTextDisplay* GetSourcePointDisplay() const { return mSourcePoint; }
    cMeteringSourcesSlaveQObject* GetMeteringSources() const { return mSources; }
    cMeteringSourceSelectMenu* GetSourceSelectMenu() const { return mSourceMenu; }
    int RebuildCount() const { return mRebuilds; }

public Q_SLOTS:
    void InputConfigurationChanged();
    void MeteringSourceTypeChanged(ULONG NewSourceType,
                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation =
                                       cMeteringSourcesSlaveQObject::LOCATION_INPUT);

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
