#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsBandTypes.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompCrossOverWidget.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QMutex>
#include <QPoint>
#include <QWidget>

class cDynamicsMultiBCompBand;
class cDynamicsMultiBCompOverallGainCurveWidget;
class cDynamicsMultiBCompSPlanePEQBand;
class cDynamicsMultiBCompWidget;
class iDynamicsMultiBCompGainDriver;

// The graph of a Tessa unit's multiband compressor: the overall gain curve with the band gain
// drag points above, the crossover responses with the crossover drag points below. It owns the
// crossover sections and the bands, switches between three and four bands and keeps the
// crossovers ordered and apart.
class cDynamicsMultiBCompWidget : public QWidget
{
    Q_OBJECT

public:
    cDynamicsMultiBCompWidget(iDynamicsMultiBCompFreqDriver* freqDriver, iDynamicsMultiBCompGainDriver* gainDriver,
                              const char* meterName, const sGraphStyleData* style,
                              const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent = nullptr);
    ~cDynamicsMultiBCompWidget() override;

    void SetNumberOfActiveBands(bool threeBand, UWORD lower, UWORD middle, UWORD upper);
    // Returns the resulting value of the crossover that changed.
    UWORD SetBandFreqs(eDynMBCFreqParam changed, UWORD lower, UWORD middle, UWORD upper);
    void SetMBCSlopeMode(ePelmoMBCompSlopeMode mode);
    void SetMBCBandIn(ePelmoMBCBandSubType band, bool in);
    void SetGain(ePelmoMBCBandSubType band, UWORD gain);
    // A threshold value: (value - 4608) / 256 dB.
    void SetThreshold(ePelmoMBCBandSubType band, double threshold);
    // A ratio index 0..52.
    void SetRatio(ePelmoMBCBandSubType band, UWORD ratio);
    void SetBypass(bool bypass);
    void SetDrawDragPoints(bool show);
    void DeSelectGainBand();
    void DeSelectFreq();
    void SelectTFTBand(ePelmoMBCBandSubType band);
    void SelectAllTFTBands();
    void DeSelectTFTBand();
    void SetFreqsTFTActive(bool lower, bool middle, bool upper);

    bool IsThreeBand() const { return mThreeBand; }
    ePelmoMBCompSlopeMode GetSlopeMode() const { return mSlopeMode; }
    UWORD GetFreq(eDynMBCFreqParam crossover) const;
    UWORD GetPixelWidth() const { return mPixelWidth; }
    cDynamicsMultiBCompBand* GetBand(ePelmoMBCBandSubType band) const { return mBands[band]; }
    cDynamicsMultiBCompCrossOverWidget* GetCrossOverWidget() const { return mCrossOverWidget; }
    cDynamicsMultiBCompOverallGainCurveWidget* GetGainCurveWidget() const { return mGainCurveWidget; }
    // The active section set (8 sections for three bands, 12 for four).
    cDynamicsMultiBCompSPlanePEQBand* GetSection(int index) const;
    int GetSectionCount() const;
    // Whether a band takes part in the current band count.
    bool IsBandActive(int band) const { return !(mThreeBand && band == PMBCBST_HM); }

    // Axes.
    static double GetGraphPosFromFreq(UWORD freq, UWORD pixelWidth);
    static UWORD GetFreqFromGraphPos(int x, UWORD pixelWidth);
    double GetCrossOverGraphPosFromGain(double dB) const { return -dB * mCrossOverPixelsPerDb; }
    double GetGainFromCrossOverGraphPos(double y) const { return -y / mCrossOverPixelsPerDb; }
    double GetOverallGainCurveGraphPosFromGain(double dB) const { return (18.0 - dB) * mGainPixelsPerDb; }
    double GetGainFromOverallGainCurveGraphPos(double y) const { return 18.0 - y / mGainPixelsPerDb; }

    // The computations the sub-widgets' paints run behind the dirty flags.
    void UpdatePEQBBands();
    void UpdateSplaneFunction(cDynamicsMultiBCompSPlanePEQBand* section);
    void UpdateMBCFunctionStash(cDynamicsMultiBCompBand* band);
    void UpdateMBCBandsForCrossOver();
    void UpdateMBCCrossOverPixelY(cDynamicsMultiBCompBand* band);
    void UpdateMBCBandsForOverallGainCurve();
    void UpdateMBCStaticGainFunctionStash(cDynamicsMultiBCompBand* band);
    void UpdateMBCPotentialGain(cDynamicsMultiBCompBand* band);
    void UpdateMBCPotentialGainFunctionStash(cDynamicsMultiBCompBand* band);

    void RepaintBoth();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Resizeing();
    void InitBasedOnSize();
    void UpdateFreqPositions(bool sections);
    void RangeLimitThreeBandFreqs(eDynMBCFreqParam changed, UWORD& lower, UWORD& upper);
    void RangeLimitFourBandFreqs(eDynMBCFreqParam changed, UWORD& lower, UWORD& middle, UWORD& upper);
    void MarkActiveSectionsDirty();
    void GiveSectionsFreq(eDynMBCFreqParam crossover);
    bool CheckBand(ePelmoMBCBandSubType band, const char* function) const;

    bool mThreeBand = false;
    cDynamicsMultiBCompSPlanePEQBand* mThreeBandSections[8] = {};
    cDynamicsMultiBCompSPlanePEQBand* mFourBandSections[12] = {};
    cDynamicsMultiBCompBand* mBands[NUMBER_OF_PMBCBST] = {};
    mutable QMutex mLock;
    ePelmoMBCompSlopeMode mSlopeMode = PMBCSM_SLOPE_6;
    cDynamicsMultiBCompCrossOverWidget* mCrossOverWidget = nullptr;
    cDynamicsMultiBCompOverallGainCurveWidget* mGainCurveWidget = nullptr;
    UWORD mPixelWidth = 0;
    UWORD mFreqs[NUMBER_OF_DMBCFP] = {10699, 10699, 10699};
    double mCrossOverPixelsPerDb = 1.0;
    double mGainPixelsPerDb = 1.0;
    double* mOmega = nullptr;
    double* mOmegaSquared = nullptr;

    friend class cDynamicsMultiBCompCrossOverWidget;
    friend class cDynamicsMultiBCompOverallGainCurveWidget;
};
