#pragma once

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQTypeDriver.h"

#include <QString>
#include <QPointer>
#include <QWidget>

class cGraphicEQWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;

// The graphic EQ block of the mix overview: the selected mix's 28 band faders in the skin of its
// GEQ type and its output meter, linked once to the surface's channel selector. Complete after
// construction. GUI thread, but for NewGEQType.
class cGEQOverviewForm : public QWidget, public cGraphicEQTypeDriver
{
    Q_OBJECT

public:
    explicit cGEQOverviewForm(QWidget* parent = nullptr);
    ~cGEQOverviewForm() override;

    // On the syscall thread: the restyle is queued to the GUI thread.
    void NewGEQType(eGEQType type) override;

    cChannel* GetChannel() const { return mChannel; }
    cGraphicEQWidget* GetGEQWidget() const { return mGEQWidget; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputMeterDriver; }

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);

private:
    cStyledPanel* mPanel = nullptr;
    cGraphicEQWidget* mGEQWidget = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    QPointer<cChannel> mChannel;
    cStereoReadyMeterDriverWrapper* mOutputMeterDriver = nullptr;
};
