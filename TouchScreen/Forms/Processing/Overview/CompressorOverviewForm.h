#pragma once

#include <QString>
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QPointer>
#include <QWidget>

class cCompressorGraphWidget;
class cCompressorTypeWatcher;
class cCPRHighlightWidget;
class cImageWidget;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

// The compressor block of the processing overview: the selected channel's side-chain filter and
// compressor graphs, or the model's logo, with its gain reduction and output meters, all linked
// once to the surface's channel selector, which follows the selection. Shows only: a press goes
// to the overview that owns it. GUI thread.
class cCompressorOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cCompressorOverviewForm(QWidget* parent = nullptr);

    // Builds the view and its drivers, named from the prefix ("Input", "Mix"), and links them.
    void Init(const QString& prefix);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cParametricWidget* GetSideChainGraph() const { return mSideChainGraph; }
    cCompressorGraphWidget* GetGraph() const { return mGraph; }
    cImageWidget* GetLogo() const { return mLogo; }
    cCompressorTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }
    cListenHighlightWidget* GetSideChainListenFrame() const { return mSideChainListen; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputMeterDriver; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void CompressorTypeChanged();
    void SetGraphLogo();

private:
    QPointer<cChannel> mChannel;
    cStyledPanel* mPanel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cCompressorGraphWidget* mGraph = nullptr;
    cImageWidget* mLogo = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterDriver = nullptr;
    cCompressorTypeWatcher* mTypeWatcher = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    cCPRHighlightWidget* mCopyPasteReset = nullptr;
    cListenHighlightWidget* mSideChainListen = nullptr;
    cListenHighlightWidget* mCompressorListen = nullptr;
};
