#pragma once

#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QPointer>
#include <QWidget>

class cGateGraphWidget;
class cGateTypeWatcher;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cStyledPanel;

// The gate block of the input overview: the selected input's side-chain filter and gate graphs
// and its gain reduction, linked once to the surface's channel selector; titled "Gate" or
// "Ducker" after the gate type. Complete after construction. GUI thread.
class cGateOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cGateOverviewForm(QWidget* parent = nullptr);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cGateTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void GateTypeChanged();

private:
    cStyledPanel* mPanel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    QPointer<cChannel> mChannel;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    cGateTypeWatcher* mTypeWatcher = nullptr;
};
