#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/Dynamics/BriskLimiterLookup.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>

// The compressor graph for QML ("QRVCompQmlBackEnd" of "KVQml" 1.0): from the compressor's
// parameters it computes the curve's pixel rows, one per pixel column, the make-up line's offset
// and the point where the knee begins, with the same models and formulas as the widget graph.
// Unlike the widget, the rows are neither shifted by 2 dB nor bounded. GUI thread only.
class cQRVCompQmlBackEnd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int numberOfRatios READ numberOfRatios CONSTANT)
    Q_PROPERTY(UWORD minThresholdOffsetDB READ minThresholdOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxThresholdOffsetDB READ maxThresholdOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minMakeupGainOffsetDB READ minMakeupGainOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxMakeupGainOffsetDB READ maxMakeupGainOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minDepthOffsetDB READ minDepthOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxDepthOffsetDB READ maxDepthOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minBRKInputOffsetDB READ minBRKOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxBRKInputOffsetDB READ maxBRKOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minBRKOutputOffsetDB READ minBRKOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxBRKOutputOffsetDB READ maxBRKOffsetDB CONSTANT)
    Q_PROPERTY(double widthInPixels READ widthInPixels WRITE setWidthInPixels NOTIFY widthInPixelsChanged)
    Q_PROPERTY(double heightInPixels READ heightInPixels WRITE setHeightInPixels NOTIFY heightInPixelsChanged)
    Q_PROPERTY(float makeUpGain READ makeUpGain WRITE setMakeUpGain NOTIFY makeUpGainChanged)
    Q_PROPERTY(float threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(int ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(bool softKnee READ softKnee WRITE setSoftKnee NOTIFY softKneeChanged)
    Q_PROPERTY(bool bypassed READ bypassed WRITE setBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(float depth READ depth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(int briskAmpRatio READ briskAmpRatio WRITE setBriskAmpRatio NOTIFY briskAmpRatioChanged)
    Q_PROPERTY(bool briskAmpABState READ briskAmpABState WRITE setBriskAmpABState NOTIFY briskAmpABStateChanged)
    Q_PROPERTY(float briskAmpInGain READ briskAmpInGain WRITE setBriskAmpInGain NOTIFY briskAmpInGainChanged)
    Q_PROPERTY(float briskAmpOutGain READ briskAmpOutGain WRITE setBriskAmpOutGain NOTIFY briskAmpOutGainChanged)
    Q_PROPERTY(QList<qreal> yPixelCoords READ getYPixelCoords NOTIFY yPixelCoordsChanged)
    Q_PROPERTY(int yPixelMakeupGain READ yPixelMakeupGain NOTIFY yPixelMakeupGainChanged)
    Q_PROPERTY(QPointF thresholdDragPoint READ thresholdDragPoint NOTIFY thresholdDragPointChanged)

public:
    explicit cQRVCompQmlBackEnd(QQuickItem* parent = nullptr);

    int numberOfRatios() const;
    UWORD minThresholdOffsetDB() const { return 0x5200; }
    UWORD maxThresholdOffsetDB() const { return 0x9200; }
    UWORD minMakeupGainOffsetDB() const { return 0x6E00; }
    UWORD maxMakeupGainOffsetDB() const { return 0x9200; }
    UWORD minDepthOffsetDB() const { return 0x8000; }
    UWORD maxDepthOffsetDB() const { return 0xBC00; }
    UWORD minBRKOffsetDB() const;
    UWORD maxBRKOffsetDB() const;

    double widthInPixels() const { return mWidthInPixels; }
    double heightInPixels() const { return mHeightInPixels; }
    float makeUpGain() const { return mMakeUpGain; }
    float threshold() const { return mThreshold; }
    int ratio() const { return mRatio; }
    bool softKnee() const { return mSoftKnee; }
    bool bypassed() const { return mBypassed; }
    int type() const { return mType; }
    float depth() const { return mDepth; }
    int briskAmpRatio() const { return mBriskAmpRatio; }
    bool briskAmpABState() const { return mBriskAmpABState; }
    float briskAmpInGain() const { return mBriskAmpInGain; }
    float briskAmpOutGain() const { return mBriskAmpOutGain; }
    int yPixelMakeupGain() const { return mYPixelMakeupGain; }
    QPointF thresholdDragPoint() const { return mThresholdDragPoint; }

    void setWidthInPixels(double width);
    void setHeightInPixels(double height);
    void setMakeUpGain(float gain);
    void setThreshold(float threshold);
    void setRatio(int ratio);
    void setSoftKnee(bool softKnee);
    void setBypassed(bool bypassed);
    void setType(int type);
    void setDepth(float depth);
    void setBriskAmpRatio(int button);
    void setBriskAmpABState(bool abState);
    void setBriskAmpInGain(float gain);
    void setBriskAmpOutGain(float gain);
    void setYPixelMakeupGain();

    Q_INVOKABLE void updateLineCalculation();
    Q_INVOKABLE QList<qreal> getYPixelCoords() const { return mYPixelCoords; }

Q_SIGNALS:
    void makeUpGainChanged();
    void thresholdChanged();
    void ratioChanged();
    void softKneeChanged();
    void bypassedChanged();
    void typeChanged();
    void depthChanged();
    void briskAmpRatioChanged();
    void briskAmpABStateChanged();
    void briskAmpInGainChanged();
    void briskAmpOutGainChanged();
    void yPixelCoordsChanged();
    void yPixelMakeupGainChanged();
    void widthInPixelsChanged();
    void heightInPixelsChanged();
    void thresholdDragPointChanged();

private:
    void UpdateMakeupOffset();
    void CompressorLine();
    void DuckerLine();

    cBriskLimiterLookup mBriskLookup;
    double mWidthInPixels = 0.0;
    double mHeightInPixels = 0.0;
    float mMakeUpGain = 0.0f;
    float mThreshold = 0.0f;
    int mRatio = 0;
    bool mSoftKnee = false;
    bool mBypassed = false;
    int mType = 0;
    float mDepth = 0.0f;
    int mBriskAmpRatio = 1;
    bool mBriskAmpABState = false;
    float mBriskAmpInGain = 0.0f;
    float mBriskAmpOutGain = 0.0f;
    QList<qreal> mYPixelCoords;
    int mYPixelMakeupGain = 0;
    QPointF mThresholdDragPoint;
};
