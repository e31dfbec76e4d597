#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricEqTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetBase.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>
#include <mutex>
#include <QPainterPath>
#include <QPixmap>

#include <atomic>
#include <vector>

class cCurveData;
class cHPFBand;
class cHPFWidgetDriver;
class cLPFBand;
class cLPFWidgetDriver;
class cPEQBand;
class cPFBand;
class cParametricWidgetDriver;
class QPainter;

// What a parametric graph shows, chosen once by Init.
enum ePEQModes : int
{
    PEQ_MODE_DEFAULT = 0,
    // High-pass and low-pass filled behind four bands: the input channel's EQ.
    PEQ_MODE_INPUT_CHANNEL = 1,
    // Four bands: the EQ of mixes and FX returns, and the labelled south view.
    PEQ_MODE_FOUR_BANDS = 2,
    // The two bands of the compressor's and gate's side-chain filter.
    PEQ_MODE_SIDE_CHAIN = 3,
    PEQ_MODE_HPF = 4,
    PEQ_MODE_FILTERS = 5,
    // One band: the talkback source's high-pass.
    PEQ_MODE_ONE_BAND = 6,
    PEQ_MODE_COMPACT_HPF = 7,
    PEQ_MODE_LPF = 8,
    PEQ_MODE_COMPACT_LPF = 9,
};

// The touch screen's graph of a parametric EQ and its filters: one filled curve per band, their
// sum, the filter curves and a handle on each. A drag moves a band's frequency (and gain, for the
// types that have one) or a filter's frequency; the graph's drivers send the change on their next
// tick. Values from the rack arrive on the syscall thread through the drivers' calls of the
// setters, which store under the curves' locks and ask for a repaint; the GUI thread recomputes
// what is marked when it paints.
class cParametricWidget : public cParametricWidgetBase, public cControlData
{
    Q_OBJECT

public:
    // The selection's values besides a band's index.
    static constexpr SWORD kSelectNone = -2;
    static constexpr SWORD kSelectHPF = -1;
    static constexpr SWORD kSelectLPF = -3;
    static constexpr SWORD kSelectBandPass = -4;

    cParametricWidget(const cControlData& controlData, QWidget* parent = nullptr);
    ~cParametricWidget() override;

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint) override {}

    // Once only. The filter names are read only for the modes with those filters.
    virtual void Init(const char* peqName, ePEQModes mode, const char* hpfName = nullptr,
                      const char* lpfName = nullptr);

    // The drivers' setters (syscall thread, under the messages-poll lock), band index first.
    void SetGain(UBYTE band, GAIN gain);
    void SetFreq(UBYTE band, UWORD freq);
    void SetQ(UBYTE band, UWORD width);
    void SetEQType(UBYTE band, UBYTE type);
    void SetBandBypass(UBYTE band, UBYTE bypass);
    void SetFreqRange(UBYTE band, UWORD lowest, UWORD highest);
    void SetBypass(bool bypass);
    void SetBandPass(bool bandPass);
    void SetBandPassFreq(UWORD freq);
    void SetHPFFreq(UWORD freq);
    void SetHPFType(eHighPassType type);
    void SetHPFBypass(UBYTE bypass);
    void SetLPFFreq(UWORD freq);
    void SetLPFBypass(UBYTE bypass);

    // The drivers' ticks read these; a band past the count gives 0 with a trace.
    GAIN GetGraphGain(UBYTE band) const;
    UWORD GetGraphFreq(UBYTE band) const;
    UWORD GetGraphQ(UBYTE band) const;
    UBYTE GetEQType(UBYTE band) const;
    UBYTE GetBandBypass(UBYTE band) const;
    UWORD GetFreqRangeMin(UBYTE band) const;
    UWORD GetFreqRangeMax(UBYTE band) const;
    UWORD GetBandPassFreq() const;
    UWORD GetHPFGraphFreq() const;
    int GetHPFType() const;
    UWORD GetLPFGraphFreq() const;

    // For the forms that show or hide the filters; null with a trace where the mode has none.
    cPFBand* GetPreampHPFBand() const;
    cPFBand* GetPreampLPFBand() const;
    void SetGraphFreqRange(UWORD lowest, UWORD highest);

    void SetBorderColour(QColor colour);
    void SetBorderWidth(double width);
    void SetBorderRadius(double radius);
    void SetOpaqueCornerColour(QColor colour);
    void SetUseAltFreqValues(bool use);
    void DimMinorGridLines(bool dim);
    void HideAllGridLines(bool hide);
    void SetAlwaysLabelAxes(bool always);
    void HideBorder(bool hide);
    void SetFontStyle(const sFontStyle& style);
    void SelectBand(SWORD selection, bool emitSignal);

    bool IsInitialised() const { return mInitialised; }
    ePEQModes Mode() const { return mMode; }
    int NumberOfBands() const { return int(mBands.size()); }
    const cPEQBand* Band(int band) const;
    const cHPFBand* HPFBand() const { return mHPFBand; }
    const cLPFBand* LPFBand() const { return mLPFBand; }
    SWORD Selection() const { return mSelection; }
    bool IsBypassed() const { return mBypass.load(); }
    bool IsBandPass() const { return mBandPass; }
    QPoint BandPassHandle() const;
    bool HasSmallGainRange() const { return mSmallGainRange; }
    bool FillsSeparateCurves() const { return mFillSeparateCurves; }
    const std::vector<double>& SummedCurveDB() const { return mSummedDB; }
    cParametricWidgetDriver* PEQDriver() const { return mPEQDriver; }
    cHPFWidgetDriver* HPFDriver() const { return mHPFDriver; }
    cLPFWidgetDriver* LPFDriver() const { return mLPFDriver; }
    int HandleRadius() const;

Q_SIGNALS:
    void FrequencyChanged(UBYTE Band, UWORD Frequency);
    void GainChanged(UBYTE Band, GAIN Gain);
    void EQTypeChanged(UBYTE Band);
    void BypassSignal();
    void BandPassSignal(bool BandPass);
    void PEQBandSelected(SBYTE Band);
    void HPFBandSelected();
    void LPFBandSelected();
    void BandPassSelected();

public Q_SLOTS:
    void ExternalSelectPEQBand(UBYTE Band);
    void ExternalSelectHPFBand();
    void ExternalSelectLPFBand();
    void ExternalSelectBandPassBand();
    void BypassEvent();
    void BandPassEvent(bool BandPass);
    void SetFillSeparateCurves(bool FillCurves);
    void UpdateScale();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // What the display variants reuse.
    void InitBasedOnSize();
    void CreateScale();
    void DrawScale(QPainter& painter);
    // Recomputes what is marked; with bands, the sum too.
    void RecalculateCurves(bool filters);
    void UpdateOverview();
    void PaintOverview(QPainter& painter, bool filled);
    void PaintPEQBandCurve(QPainter& painter, const cPEQBand* band);
    void PaintPFBandCurve(QPainter& painter, const cPFBand* filter);
    void PaintHandles(QPainter& painter);
    bool BandInRange(UBYTE band) const;
    cPEQBand* MutableBand(UBYTE band) const;
    const QPainterPath& InnerPath() const { return mInnerPath; }

private:
    void InitBasedOnNumberOfBands(int count);
    void BuildMode(ePEQModes mode);
    void EmitSelection();
    void DrawCurveHandle(QPainter& painter, const cCurveData* curve, bool selected);

    bool mInitialised = false;
    std::vector<cPEQBand*> mBands;
    QPixmap mScale;
    bool mScaleDirty = true;
    std::atomic<bool> mOverviewDirty{true};
    sFontStyle mFontStyle;
    ePEQModes mMode = PEQ_MODE_DEFAULT;
    cParametricWidgetDriver* mPEQDriver = nullptr;
    cHPFWidgetDriver* mHPFDriver = nullptr;
    cLPFWidgetDriver* mLPFDriver = nullptr;
    SWORD mSelection = kSelectNone;
    cHPFBand* mHPFBand = nullptr;
    cLPFBand* mLPFBand = nullptr;
    std::vector<double> mSummedDB;
    std::vector<float> mSummedPixels;
    std::atomic<bool> mBypass{false};
    bool mBandPass = false;
    UWORD mBandPassFreq;
    int mBandPassX = 0;
    int mBandPassY = 0;
    mutable std::mutex mBandPassMutex;
    bool mFillSeparateCurves = false;
    bool mUseAltFreqValues = false;
    bool mSmallGainRange = false;
    bool mDimMinorGridLines = false;
    bool mHideAllGridLines = false;
    bool mAlwaysLabelAxes = false;
    bool mHideBorder = false;
    int mDragOffsetX = 0;
    int mDragOffsetY = 0;
    double mBorderWidth;
    double mBorderRadius = 0.0;
    QPainterPath mInnerPath;
    QColor mBorderColour;
    QColor mOpaqueCornerColour;
};
