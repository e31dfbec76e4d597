#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QtGUIComponents/Widgets/GraphLineRecords.h"

#include <QMutex>
#include <QWidget>

#include <memory>
#include <vector>

class cMultiBCompBand;
class cMultiBCompCrossOverWidget;
class cMultiBCompOverallGainCurveWidget;
class cMultiBCompSPlanePEQBand;
class QResizeEvent;

// The graph of the three- and four-band multiband compressors: the overall gain view above
// (static, potential and live curves) and the crossover view below (each band's crossover
// response, top 6 dB). Curves are analogue: every crossover section is evaluated at s = jw for
// one w per pixel column. Setters only store, mark dirty and request repaints; the views'
// paints recompute what is dirty, in dependency order, the crossover view first.
class cMultiBCompWidget : public QWidget
{
    Q_OBJECT

public:
    enum eMBCBandNumber {
        MBC_FOUR_BANDS = 0,
        MBC_THREE_BANDS = 1,
    };
    enum eMBCFreqParam {
        MBC_FREQ_1 = 0,
        MBC_FREQ_2 = 1,
        MBC_FREQ_3 = 2,
    };
    static constexpr int kMaximumBands = 4;
    static constexpr int kNumberOfRatios = 53;
    // 1 - 1 / ratio of each ratio index.
    static double GetRatioMultiplier(UWORD ratioIndex);

    // The name is the meter net object's.
    cMultiBCompWidget(const char* name, eMBCBandNumber bands, const sGraphStyleData* style,
                      const sGainFreqGraphLineData* lines, QWidget* parent = nullptr);
    ~cMultiBCompWidget() override;

    void SetFourBandFreqs(eMBCFreqParam changed, UWORD frequency1, UWORD frequency2, UWORD frequency3);
    void SetThreeBandFreqs(eMBCFreqParam changed, UWORD frequency1, UWORD frequency2);
    void SetMBCSlopeMode(eMBCompSlopeMode mode);
    // A threshold code: 4608 is 0 dB, 256 a dB.
    void SetThreshold(UBYTE band, double thresholdCode);
    void SetGain(UBYTE band, double dB);
    void SetRatio(UBYTE band, UWORD ratioIndex);
    void SetMBCBandIn(UBYTE band, bool in);
    void SetBypass(bool bypass);

    UWORD GetFreqFromGraphPos(int x, int width) const;
    double GetGraphPosFromFreq(int frequency, int width) const;
    double GetCrossOverGraphPosFromGain(double dB) const;
    double GetGainFromCrossOverGraphPos(double y) const;
    double GetOverallGainCurveGraphPosFromGain(double dB) const;
    double GetGainFromOverallGainCurveGraphPos(double y) const;
    static double ComplexAbs(double real, double imaginary);

    // Paint-time updates, in dependency order.
    void UpdatePEQBBands();
    void UpdateSplaneFunction(cMultiBCompSPlanePEQBand* section);
    void UpdateMBCBandsForCrossOver();
    void UpdateMBCFunctionStash(cMultiBCompBand* band);
    void UpdateMBCCrossOverPixelY(cMultiBCompBand* band);
    void UpdateMBCBandsForOverallGainCurve();
    void UpdateMBCStaticGainFunctionStash(cMultiBCompBand* band);
    void UpdateMBCPotentialGain(cMultiBCompBand* band);
    void UpdateMBCPotentialGainFunctionStash(cMultiBCompBand* band);
    void InitBasedOnSize();
    void Resizeing();

    UBYTE GetBandCount() const { return mBandCount; }
    UBYTE GetSectionCount() const { return mSectionCount; }
    cMultiBCompBand* GetBand(int band) const;
    cMultiBCompSPlanePEQBand* GetSection(int section) const;
    eMBCompSlopeMode GetSlopeMode() const { return mSlopeMode; }
    UWORD GetPointCount() const { return mPointCount; }
    const double* GetOmega() const { return mOmega.data(); }
    const double* GetOmegaSquared() const { return mOmegaSquared.data(); }
    cMultiBCompCrossOverWidget* GetCrossOverWidget() const { return mCrossOverWidget; }
    cMultiBCompOverallGainCurveWidget* GetOverallGainCurveWidget() const { return mOverallGainCurveWidget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Hz of the lowest and highest codes of a crossover frequency parameter.
    static double RangeMinimumHz(int crossover);
    static double RangeMaximumHz(int crossover);
    void WriteCrossOver(int crossover, UWORD frequency);

    UBYTE mSectionCount;
    UBYTE mBandCount;
    std::vector<std::unique_ptr<cMultiBCompSPlanePEQBand>> mSections;
    std::vector<std::unique_ptr<cMultiBCompBand>> mBands;
    QMutex mLock;
    eMBCompSlopeMode mSlopeMode = MBC_SLOPE_6;
    cMultiBCompCrossOverWidget* mCrossOverWidget = nullptr;
    cMultiBCompOverallGainCurveWidget* mOverallGainCurveWidget = nullptr;
    UWORD mPointCount = 0;
    double mCrossOverPixelsPerdB = 1.0;
    double mOverallPixelsPerdB = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    double mCrossOverScaleOffset = 0.0;
    double mOverallScaleOffset = 0.0;
};
