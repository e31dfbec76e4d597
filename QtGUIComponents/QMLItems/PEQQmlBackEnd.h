#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/PEQDriverInterface.h"
#include "QtGUIComponents/QMLItems/PEQQmlBandBase.h"
#include "QtGUIComponents/QMLItems/PEQScaleText.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QSGGeometry>
#include <QString>
#include <QTimer>

#include <vector>


// The parametric EQ graph: a list of bands kept in step with a PEQ driver, drags and pinches on
// the graph sent back to the driver, the combined response of the bands, the scale (grid paths
// and labels) and the drawing of bands, combined curve, 0 dB line and drag handles as one
// triangle strip. Changes are coalesced by a 20 ms tick: a band is recomputed at most once per
// tick, and the graph repainted once.
//
// The frequency axis is linear in the frequency word (logarithmic in Hz), the gain axis linear in
// dB with the top of the range at the top. Everything runs on the GUI thread but the drawing,
// which runs on the render thread while the GUI thread waits.
class cPEQQmlBackEnd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cPEQDriverInterface* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString svgPathDataScaleMinor READ svgPathDataScaleMinor NOTIFY svgPathDataScaleMinorChanged)
    Q_PROPERTY(QString svgPathDataScaleMajor READ svgPathDataScaleMajor NOTIFY svgPathDataScaleMajorChanged)
    Q_PROPERTY(QString svgPathDataScaleZero READ svgPathDataScaleZero NOTIFY svgPathDataScaleZeroChanged)
    Q_PROPERTY(QQmlListProperty<cPEQScaleText> scaleTextList READ scaleTextList NOTIFY scaleTextListChanged)
    Q_PROPERTY(QQmlListProperty<cPEQQmlBandBase> bandList READ bandList NOTIFY bandListChanged)
    Q_PROPERTY(double zeroYPos READ zeroYPos NOTIFY zeroYPosChanged)
    Q_PROPERTY(int gainRangeMin READ gainRangeMin WRITE setGainRangeMin NOTIFY gainRangeMinChanged)
    Q_PROPERTY(int gainRangeMax READ gainRangeMax WRITE setGainRangeMax NOTIFY gainRangeMaxChanged)
    Q_PROPERTY(QColor combinedColor READ CombinedColor WRITE setCombinedColor NOTIFY combinedColorChanged)
    Q_PROPERTY(QColor combinedFillColor READ CombinedFillColor WRITE setCombinedFillColor NOTIFY combinedFillColorChanged)
    Q_PROPERTY(bool fillCurves READ FillCurves WRITE setFillCurves NOTIFY fillCurvesChanged)
    Q_PROPERTY(bool overviewMode MEMBER overviewMode)
    Q_PROPERTY(bool fillFromMin MEMBER fillFromMin)
    Q_PROPERTY(float thickLineWidth MEMBER thickLineWidth)
    Q_PROPERTY(int dragPointRadius MEMBER dragPointRadius)
    Q_PROPERTY(QColor grayFillColor MEMBER grayFillColor)
    Q_PROPERTY(QColor grayLineColor MEMBER grayLineColor)
    Q_PROPERTY(bool allowSizeChanges READ AllowSizeChanges WRITE setAllowSizeChanges NOTIFY allowSizeChangesChanged)
    Q_PROPERTY(float xScaleMargin READ XScaleMargin WRITE setXScaleMargin NOTIFY xScaleMarginChanged)
    Q_PROPERTY(float yScaleMargin READ YScaleMargin WRITE setYScaleMargin NOTIFY yScaleMarginChanged)
    Q_PROPERTY(bool showDragHandles READ ShowDragHandles WRITE setShowDragHandles NOTIFY showDragHandlesChanged)
    Q_PROPERTY(bool drawCombinedCurve READ DrawCombinedCurve WRITE setDrawCombinedCurve NOTIFY drawCombinedCurveChanged)

public:
    using tVertex = QSGGeometry::ColoredPoint2D;
    using tVertexList = std::vector<tVertex>;

    static constexpr int kTickIntervalMs = 20;

    explicit cPEQQmlBackEnd(QQuickItem* parent = nullptr);
    ~cPEQQmlBackEnd() override;

    cPEQDriverInterface* driver() const { return mDriver; }
    // From its start the graph brings its curves up to date every 20 ms, for as long as it lives.
    bool IsTicking() const { return mTickTimer != nullptr; }
    // Its tick timer stands still while a tick would change nothing anyone could see.
    bool IsTickResting() const { return mTickTimer == nullptr || !mTickTimer->isActive(); }
    // Something to draw arrived: the tick runs again if it rested.
    void WorkArrived();
    // Whether the next tick would change anything: a band, the combined curve or the scale.
    bool HasWork() const;
    void setDriver(cPEQDriverInterface* driver);
    QString svgPathDataScaleMinor() const { return svgPathDataScaleMinor_; }
    QString svgPathDataScaleMajor() const { return svgPathDataScaleMajor_; }
    QString svgPathDataScaleZero() const { return svgPathDataScaleZero_; }
    QQmlListProperty<cPEQScaleText> scaleTextList();
    QQmlListProperty<cPEQQmlBandBase> bandList();
    const QList<cPEQScaleText*>& ScaleTexts() const { return mScaleTexts; }
    const QList<cPEQQmlBandBase*>& Bands() const { return mBandList; }
    double zeroYPos() const;
    int gainRangeMin() const { return gainRangeMin_; }
    int gainRangeMax() const { return gainRangeMax_; }
    // Stored; the pixels per dB follow at the next size change.
    void setGainRangeMin(int db) { gainRangeMin_ = SBYTE(db); }
    void setGainRangeMax(int db) { gainRangeMax_ = SBYTE(db); }
    QColor CombinedColor() const { return combinedColor; }
    void setCombinedColor(const QColor& color);
    QColor CombinedFillColor() const { return combinedFillColor; }
    void setCombinedFillColor(const QColor& color);
    bool FillCurves() const { return fillCurves; }
    void setFillCurves(bool fill);
    bool AllowSizeChanges() const { return allowSizeChanges; }
    void setAllowSizeChanges(bool allow);
    float XScaleMargin() const { return xScaleMargin; }
    void setXScaleMargin(float margin);
    float YScaleMargin() const { return yScaleMargin; }
    void setYScaleMargin(float margin);
    bool ShowDragHandles() const { return showDragHandles; }
    void setShowDragHandles(bool show);
    bool DrawCombinedCurve() const { return drawCombinedCurve; }
    void setDrawCombinedCurve(bool draw);

    int GraphWidth() const { return mGraphWidth; }
    int GraphHeight() const { return mGraphHeight; }
    double PixelsPerDb() const { return mPixelsPerDb; }
    bool IsFullyBypassed() const { return mFullyBypassed; }
    const std::vector<QPointF>& CombinedCurve() const { return mCombinedCurve; }

    Q_INVOKABLE void setQMLPEQObjectAndStart(QQuickItem* root);
    Q_INVOKABLE void setPinchDelta(double delta);

    UWORD GetBandFreq(uint band) const;
    GAIN GetBandGain(uint band) const;
    UWORD GetBandWidth(uint band) const;
    UBYTE GetBandType(uint band) const;
    UWORD GetBandFreqRangeMin(uint band) const;
    UWORD GetBandFreqRangeMax(uint band) const;

    float GetGraphPosFromGain(double gainDb) const;
    double GetGainFromGraphPos(UWORD y) const;
    UWORD GetFreqFromGraphPos(UWORD x) const;
    float GetGraphPosFromFreq(UWORD frequency) const;

    void InitBasedOnSize();
    void UpdateScale();
    void UpdateCombinedCalculation();
    void ClearScaleTextList();

    // The whole graph as one triangle strip in one geometry node.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    // The strip as updatePaintNode builds it, clipped to the item.
    void BuildVertices(tVertexList& vertices);
    void DrawBand(const cPEQQmlBandBase& band, double base, bool fill, tVertexList& list) const;
    static void DrawLine(const std::vector<QPointF>& points, const QColor& color, float width, tVertexList& list);
    static void DrawLineHalf(const std::vector<QPointF>& points, const QColor& color, float width, bool side,
                             tVertexList& list);
    static void DrawFill(double base, const std::vector<QPointF>& points, const QColor& color, tVertexList& list);
    void DrawDragHandle(const cPEQQmlBandBase& band, tVertexList& list) const;
    // The strip clipped against the line through p with direction d: what lies on its right,
    // (v − p) × d > 0, is outside.
    static void ClipTriangleStrip(const tVertexList& strip, const QSGGeometry::Point2D& p,
                                  const QSGGeometry::Point2D& d, tVertexList& out);
    static int GetClipCode(const QSGGeometry::Point2D& p, const QSGGeometry::Point2D& d, const tVertex& a,
                           const tVertex& b, const tVertex& c);
    static bool GetLineLineSegmentIntersection(const QSGGeometry::Point2D& p, const QSGGeometry::Point2D& d,
                                               const tVertex& a, const tVertex& b, tVertex& out);

Q_SIGNALS:
    void driverChanged();
    void svgPathDataScaleMinorChanged();
    void svgPathDataScaleMajorChanged();
    void svgPathDataScaleZeroChanged();
    void scaleTextListChanged();
    void bandListChanged();
    void zeroYPosChanged();
    void gainRangeMinChanged();
    void gainRangeMaxChanged();
    void combinedColorChanged();
    void combinedFillColorChanged();
    void fillCurvesChanged();
    void allowSizeChangesChanged();
    void xScaleMarginChanged();
    void yScaleMarginChanged();
    void showDragHandlesChanged();
    void drawCombinedCurveChanged();

public Q_SLOTS:
    void InternalActionTick();
    void SetBandGain(uint band, GAIN gain);
    void SetBandFreq(uint band, UWORD freq);
    void SetBandWidth(uint band, UWORD width);
    void SetBandFreqRange(uint band, UWORD minimum, UWORD maximum);
    void SetBandType(uint band, UBYTE type);
    void SetBypass(uint band, bool bypass);
    void SetFullyBypassed(bool bypass);
    void BandFreqChanged(int band);
    void BandGainChanged(int band);
    void BandWidthChanged(int band);
    void BandFreqRangeChanged(int band);
    void BandTypeChanged(int band);
    void qmlSizeChanged();

private:
    static void BandListAppend(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band);
    static int BandListCount(QQmlListProperty<cPEQQmlBandBase>* list);
    static cPEQQmlBandBase* BandListAt(QQmlListProperty<cPEQQmlBandBase>* list, int index);
    static void BandListClear(QQmlListProperty<cPEQQmlBandBase>* list);
    static int ScaleTextListCount(QQmlListProperty<cPEQScaleText>* list);
    static cPEQScaleText* ScaleTextListAt(QQmlListProperty<cPEQScaleText>* list, int index);
    // The band at that index, or null with a trace (which tells the index when asked to).
    cPEQQmlBandBase* BandAt(uint band, bool tellIndex) const;
    // The value a band's getter reads, or 0 with a trace for an index outside the list.
    template <typename T>
    T BandValue(uint band, T (cPEQQmlBandBase::*read)() const) const;
    void ConnectDriver(bool connect);
    void DrawClippedInto(tVertexList& vertices);

    void RestIfIdle();

    cPEQDriverInterface* mDriver = nullptr;
    QTimer* mTickTimer = nullptr;
    QQuickItem* mQmlPEQObject = nullptr;
    bool allowSizeChanges = false;
    std::vector<QPointF> mCombinedCurve;
    QColor combinedColor;
    QColor combinedFillColor;
    bool fillCurves = true;
    bool fillFromMin = false;
    bool overviewMode = false;
    float thickLineWidth = 2.0f;
    int dragPointRadius = 5;
    QColor grayFillColor;
    QColor grayLineColor;
    QString svgPathDataScaleMinor_;
    QString svgPathDataScaleMajor_;
    QString svgPathDataScaleZero_;
    int mGraphWidth = 649;
    int mGraphHeight = 325;
    double mPixelsPerDb = 8.125;
    float xScaleMargin = 0.0f;
    float yScaleMargin = 0.0f;
    double mMinFrequencyHz = 20.0;
    double mMaxFrequencyHz = 20000.0;
    UWORD mMinFrequency;
    UWORD mMaxFrequency;
    SBYTE gainRangeMin_ = -20;
    SBYTE gainRangeMax_ = 20;
    bool mCombinedDirty = false;
    bool mScaleDirty = false;
    QList<cPEQScaleText*> mScaleTexts;
    QList<cPEQQmlBandBase*> mBandList;
    std::vector<cPEQQmlBandBase*> mBands;
    bool mFullyBypassed = false;
    bool showDragHandles = true;
    bool drawCombinedCurve = true;

    // Working room kept between ticks and repaints, so neither allocates once warm.
    std::vector<double> mCombinedSum;
    std::vector<QPointF> mCombinedRaw;
    std::vector<QPointF> mSimplifyScratch;
    tVertexList mVertices;
    tVertexList mClipped;
    tVertexList mDrawn;
};
