#pragma once

#include "QRVCommon/MeterPoint.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/East/SoftControlBlock.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class cChannel;
class cCompressorGraphWidget;
class cGateGraphWidget;
class cHistogramWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cSideChainSelectQObject;
class cTextDisplay;

// The small panel of a gate or compressor block of an east page: for the first block the
// transfer graph with its side-chain, gain-reduction and output meters (and a compressor's model
// logo); for the second the side-chain source and filter above a gain-reduction history. It links
// its meters and graphs like its block, by the block's behaviour.
class cEastSpecialBlock : public QWidget, private cControlData
{
    Q_OBJECT

public:
    cEastSpecialBlock(UBYTE pageIndex, bool top, const sSoftControlBlock& block, const cControlData& controlData,
                      QWidget* parent);
    ~cEastSpecialBlock() override;

    void SetSelectedChannel(cChannel* channel);
    void CompressorStateChanged(int compressType, bool in);
    void GateTypeChanged(int gateType);

    // What the panel shows, for the block and its tests.
    cMeterWidget* GetSideChainMeter() const { return mSideChainMeter; }
    cMeterWidget* GetGainReductionMeter() const { return mGainReductionMeter; }
    cMeterWidget* GetLeftOutputMeter() const { return mLeftOutputMeter; }
    cMeterWidget* GetRightOutputMeter() const { return mRightOutputMeter; }
    cCompressorGraphWidget* GetCompGraph() const { return mCompGraph; }
    cGateGraphWidget* GetGateGraph() const { return mGateGraph; }
    cImageWidget* GetLogoImage() const { return mLogoImage; }
    cImageWidget* GetSideChainPanel() const { return mSideChainPanel; }
    cHistogramWidget* GetHistogram() const { return mHistogram; }
    QString GetSourceText() const;

public Q_SLOTS:
    void SetTargetChannelStripKey(sChannelStripKey key);
    void NotifySourceText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateGate1();
    void CreateGate2();
    void CreateComp1();
    void CreateComp2();
    void CreateSideChainPanel();
    cMeterWidget* CreateMeter(const QRect& geometry, SWORD minimum, SWORD maximum, int style, const char* driverName,
                              cMeterWidgetDriverWrapper** driver);
    QByteArray BlockObjectName(const char* what) const;

    void LinkMeter(cMeterWidgetDriverWrapper* driver, UWORD repeaterParam);
    void LinkMeterPoint(cMeterWidgetDriverWrapper* driver, const sMeterPoint& point);
    void ChannelLockedLinkGate1();
    void FollowSelLinkGate1();
    void ChannelLockedLinkComp1();
    void FollowSelLinkComp1();
    void ChannelLockedLinkGate2();
    void FollowSelLinkGate2();
    void ChannelLockedLinkComp2();
    void FollowSelLinkComp2();
    cChannel* LockedChannel() const;

    UBYTE mPageIndex;
    bool mTop;
    sSoftControlBlock mBlock;

    cMeterWidget* mSideChainMeter = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidget* mLeftOutputMeter = nullptr;
    cMeterWidget* mRightOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mSideChainMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mLeftOutputMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightOutputMeterDriver = nullptr;
    cCompressorGraphWidget* mCompGraph = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cImageWidget* mLogoImage = nullptr;
    cHistogramWidget* mHistogram = nullptr;
    QPointer<cChannel> mHistogramChannel;
    cImageWidget* mSideChainPanel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cTextDisplay* mSourceText = nullptr;
    cSideChainSelectQObject* mSideChainSource = nullptr;
    sChannelStripKey mSelfKey;
    sChannelStripKey mSourceKey;
    QMetaObject::Connection mSourceNameConnection;
};
