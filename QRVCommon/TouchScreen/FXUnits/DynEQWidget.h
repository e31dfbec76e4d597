#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphTouch.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQBand.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

class cDynEQMeterNetObject;
class iDynEQFreqDriver;
class QPainter;
class QTouchEvent;

// The response graph of the four-band dynamic EQ over 20 Hz to 20 kHz and +-16 dB: per band
// the static response (thin curve), the live gain change (filled against 0 dB) and a handle
// dragged sideways to change the band's frequency, reported to the driver. It knows nothing of
// FX parameters; setters only store, mark dirty and request a repaint, and the paint recomputes
// what is dirty.
class cDynEQWidget : public QWidget
{
    Q_OBJECT

public:
    enum eDynEQModes {
        DYNEQ_MODE_STANDARD = 0,
    };
    static constexpr int kNumberOfBands = 4;
    static constexpr UWORD kBandFrequencyMinimum = 15307;
    static constexpr UWORD kBandFrequencyMaximum = 55921;

    cDynEQWidget(iDynEQFreqDriver* driver, const char* meterObjectName, eDynEQModes mode, const sGraphStyleData* style,
                 const sGainFreqGraphLineDataWithLegend* lines, QWidget* parent = nullptr);
    ~cDynEQWidget() override;

    void SetAboveBelow(int band, bool above);
    void SetRatioG(int band, double factor);
    void SetThreshdBFS(int band, double dBFS);
    void SetFreq(int band, UWORD frequency);
    void SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int qTimes256);
    void SetEQBandIn(int band, bool in);
    void SetBypass(bool bypass);
    void SelectBand(cDynEQBand* band);
    void RequestSPlaneCalculation(cDynEQBand* band, bool repaint);

    double GetGraphPosFromFreq(UWORD frequency) const;
    UWORD GetFreqFromGraphPos(double x) const;
    UWORD GetFreqFromGraphPos(const cDynEQBand* band) const;
    double GetGraphPosFromGain(double dB) const;
    double GetGainFromGraphPos(double y) const;

    // The computations a paint runs; public for the tests and the benchmarks.
    void UpdateStaticGainCalculation(cDynEQBand* band);
    void UpdateSPlaneCalculation(cDynEQBand* band);
    void CalculateDynamics(cDynEQBand* band);
    void CalculateBand(cDynEQBand* band);
    // Brings every band's curves up to date, as the start of a paint does.
    void UpdateBands();

    cDynEQBand* GetBand(int band) const;
    cDynEQBand* GetSelectedBand() const { return mSelectedBand; }
    cDynEQMeterNetObject* GetMeterNetObject() const { return mMeterNetObject; }
    bool IsBypassed() const { return mBypass; }
    eDynEQModes GetMode() const { return mMode; }
    int GetLeftMargin() const { return mLeftMargin; }
    double GetZerodBRow() const { return mZerodBRow; }
    UWORD GetAxisMinimumCode() const { return mFrequencyMinimumCode; }
    UWORD GetAxisMaximumCode() const { return mFrequencyMaximumCode; }
    const double* GetOmega() const { return mOmega.data(); }
    const double* GetOmegaSquared() const { return mOmegaSquared.data(); }
    // Counts of the computations run, for the tests that prove a paint did none.
    int GetCalculationCount() const { return mCalculationCount; }

public Q_SLOTS:
    void UpdateScale();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool touchEvent(QTouchEvent* event);

private:
    void InitBasedOnNumberOfBands();
    void InitBasedOnSize();
    void CreateScale();
    void BeginGesture(const QPoint& point);
    void UpdateGesture(const QPoint& point);
    void FillCurve(cDynEQBand* band, double linearGain, std::vector<double>& curve) const;
    void PaintBandCurve(cDynEQBand* band, QPainter& painter);
    void PaintBandDynamicCurve(cDynEQBand* band, QPainter& painter);
    bool IsBandActive(const cDynEQBand* band) const;

    iDynEQFreqDriver* mDriver;
    eDynEQModes mMode;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    cDynEQMeterNetObject* mMeterNetObject = nullptr;
    UBYTE mNumberOfBands = kNumberOfBands;
    double mFrequencyMinimumHz = 20.0;
    double mFrequencyMaximumHz = 20000.0;
    UWORD mFrequencyMinimumCode = 0;
    UWORD mFrequencyMaximumCode = 0;
    double mGainMinimum = -16.0;
    double mGainMaximum = 16.0;
    int mWidth = 1;
    int mHeight = 1;
    double mPixelsPerdB = 1.0;
    int mLeftMargin = 0;
    double mZerodBRow = 0.0;
    std::vector<std::unique_ptr<cDynEQBand>> mBands;
    cDynEQBand* mSelectedBand = nullptr;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::vector<int> mOutlineColumns;
    QPixmap mScale;
    bool mScaleDirty = true;
    double mDragOffsetX = 0.0;
    double mDragOffsetY = 0.0;
    bool mBypass = false;
    cGraphTouchFollower mTouch;
    int mCalculationCount = 0;
};
