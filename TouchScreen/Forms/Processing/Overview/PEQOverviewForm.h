#pragma once

#include <QString>
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QPointer>
#include <QWidget>

class cParametricWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;

// The parametric EQ block of the input and mix overviews: the selected channel's four bands on a
// graph, without its filters, and its PEQ output meter, linked once to the surface's channel
// selector. Shows only. GUI thread.
class cPEQOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cPEQOverviewForm(QWidget* parent = nullptr);

    // Builds the view, its drivers named from the prefix ("Input", "Mix"), and links them.
    void Init(const QString& prefix);

    cChannel* GetChannel() const { return mChannel; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputMeterDriver; }

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);

private:
    QPointer<cChannel> mChannel;
    cStyledPanel* mPanel = nullptr;
    cParametricWidget* mGraph = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterDriver = nullptr;
};
