#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetBase.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <atomic>
#include <complex>
#include <memory>
#include <vector>

class QPainter;

// The frequency response of a channel's graphic EQ over a logarithmic frequency axis: each band's
// response from the biquad coefficients the rack sends, their sum as the overall curve, and the
// PAFL analyser behind it as one bar per band. Fed by a GEQ driver (bypass, coefficients,
// redraw) and an analyser driver (levels, peak band).
//
// Threads: the drivers call on the syscall thread; coefficients, bypass and redraws only emit
// signals that reach the GUI thread queued, in the order sent, so all the response arithmetic
// and its arrays belong to the GUI thread. Analyser levels and their dirty flags are atomics the
// GUI thread reads when it paints. z^-1 is tabulated once per column at every resize, so new
// coefficients cost one complex evaluation per column for that band only, and the sum moves by
// the band's change; scale, analyser and curves are cached pixmaps redrawn only when dirty.
class cGraphicEQFreqResponseGraph : public QWidget, public cGraphicEQWidgetBase, public cRTAWidgetBase
{
    Q_OBJECT

public:
    // Analyser band b + kRTABandOffset is shown on GEQ band b.
    static constexpr int kRTABandOffset = 2;
    // The response is that of the rack's 96 kHz processing.
    static constexpr double kSampleRate = 96000.0;
    // The leftmost columns belong to the dB labels.
    static constexpr int kFirstCurveColumn = 18;
    static constexpr double kTopGain = 24.0;
    static constexpr double kGainSpan = 54.0;
    static constexpr double kSilentBand = -80.0;
    static constexpr SWORD kRTAFloor = -12288;

    explicit cGraphicEQFreqResponseGraph(const cControlData& controlData = cControlData(), QWidget* parent = nullptr);
    ~cGraphicEQFreqResponseGraph() override;

    // Once: 1 to 28 bands; makes "<name> GEQ Freq Response Graph" and the analyser driver.
    void Init(QString name, UBYTE bands);

    void SetName(const char* name) override;
    void SetBypassed(bool bypassed) override;
    void SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2) override;
    void RequestInvalidateGraph() override;

    void NewMeterValue(UBYTE band, GAIN level) override;
    void ShowPeakBand(UBYTE band) override;
    void HidePeakBand(UBYTE band) override;

    // A bound that is not a positive number, or that would reverse the range, is refused.
    void SetGraphMinFreq(float frequency);
    void SetGraphMaxFreq(float frequency);
    void SetFontStyle(const sFontStyle& style);

    float GetGraphPosFromGain(double gain) const;
    float GetGraphPosFromFreq(float frequency) const;
    QPixmap GetRTALEDImage(bool on) const { return on ? mLEDOn : mLEDOff; }

    // The band centres the bars, grid lines and labels stand at, in Hz.
    static double BandCentreFrequency(int band);

    UBYTE GetBandCount() const { return mBands; }
    // The narrowest gap between two neighbouring bands' lines, in pixels (at most 24).
    int BandLabelPitch() const;
    int GetGraphWidth() const { return mWidth; }
    float GetMinFrequency() const { return mMinFrequency; }
    float GetMaxFrequency() const { return mMaxFrequency; }
    bool IsBypassed() const { return mBypassed.load(); }
    bool IsFillingSeparateCurves() const { return mFillSeparateCurves; }
    // Per column, in dB: empty before Init or for a band outside the graph.
    const std::vector<double>& GetBandResponse(int band) const;
    const std::vector<double>& GetSumResponse() const { return mSumLevels; }
    const std::vector<float>& GetSumY() const { return mSumY; }
    SWORD GetRTALevel(int band) const;
    QRectF GetRTABarRect(int band) const;
    bool IsGraphPixmapDirty() const { return mGraphPixmapDirty; }
    bool IsScalePixmapDirty() const { return mScalePixmapDirty; }
    bool IsRTAPixmapDirty() const { return mRTAPixmapDirty.load(); }
    // How often the pixmaps were rebuilt, so that a repaint without changes is seen to rebuild
    // nothing.
    int GetPixmapRebuilds() const { return mPixmapRebuilds; }

    // What paintEvent draws, into any painter over the widget's rectangle.
    void PaintGraph(QPainter& painter);

Q_SIGNALS:
    void RequestBiQuadCalculation(int band, double a0, double a1, double a2, double b1, double b2);
    void RequestGraphRedraw();

public Q_SLOTS:
    void SetFillSeparateCurves(bool fill);
    void CalculateBiQuad(int band, double a0, double a1, double a2, double b1, double b2);
    void SetGraphIsDirty();
    void UpdateScale();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Resize();
    void RefreshRTAData();
    void UpdateScalePixmap();
    void UpdateRTAPixmap();
    void UpdateGraphPixmap();
    bool IsGEQBand(int band) const { return band >= 0 && band < mBands; }
    // The x of a frequency on the axis, rounded to a column.
    int ColumnOf(double frequency) const;
    float YOfGain(double gain) const { return float(mPixelsPerDb * (kTopGain - gain) + 0.5); }

    bool mArraysAllocated = false;
    int mWidth = 0;
    int mHeight = 0;
    float mPixelsPerDb = 0.0f;
    float mRTAPixelsPerStep = 0.0f;
    UBYTE mBands = 0;
    QRectF mRTABarTemplate;
    QPixmap mLEDOff;
    QPixmap mLEDOn;
    std::vector<std::complex<double>> mZInverse;
    std::vector<std::vector<double>> mBandLevels;
    std::vector<std::vector<float>> mBandY;
    std::vector<double> mSumLevels;
    std::vector<float> mSumY;
    std::unique_ptr<std::atomic<SWORD>[]> mRTALevels;
    std::unique_ptr<std::atomic<bool>[]> mRTABandDirty;
    std::vector<QRectF> mRTABarRects;
    int mRTABandOffset = kRTABandOffset;
    std::atomic<bool> mBypassed{false};
    bool mScalePixmapDirty = false;
    std::atomic<bool> mRTAPixmapDirty{false};
    bool mGraphPixmapDirty = false;
    bool mFillSeparateCurves = false;
    QPixmap mScalePixmap;
    QPixmap mRTAPixmap;
    QPixmap mGraphPixmap;
    sFontStyle mTextStyle;
    float mMinFrequency = 22.5f;
    float mMaxFrequency = 22500.0f;
    int mPixmapRebuilds = 0;
};
