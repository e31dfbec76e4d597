#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/CurveData.h"

// One band of a parametric EQ: bell, shelf, pass filter or notch by its type, or, while the band
// pass audition is on, the audition's band-pass curve in place of its own.
class cPEQBand : public cCurveData
{
public:
    // The high byte of a width value picks one of these bandwidths.
    static constexpr int kWidthCount = 25;
    static const double kWidths[kWidthCount];
    static constexpr UWORD kDefaultBandPassFreq = 26007; // 200 Hz

    explicit cPEQBand(cParametricWidgetBase* owner);

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;

    // The list is kept, not copied: it must outlive the band. The band takes its first type.
    void SetAvailableEQTypes(UBYTE count, const UBYTE* types);
    void SetEQType(UBYTE type);
    void UpdateDoesEQTypeUseGain();
    void SetBandBypass(UBYTE bypass);
    void SetBandPass(bool bandPass);
    void SetBandPassFreq(UWORD freq);

    UBYTE GetEQType() const;
    bool DoesEQTypeUseGain() const;
    UBYTE GetTypeIndex() const;
    UBYTE GetNumberOfAvailableTypes() const;
    const UBYTE* GetAvailableTypes() const;
    UBYTE GetBandBypass() const;
    bool IsBandPass() const;
    UWORD GetBandPassFreq() const;

    // The bandwidth a width value stands for; values past the table take its last entry.
    static double WidthFromValue(UWORD width);

private:
    // Called with the type lock held.
    void StoreTypeLocked(UBYTE type);

    UBYTE mType = 0;
    bool mUsesGain = true;
    UBYTE mTypeIndex = 0;
    UBYTE mNumberOfAvailableTypes = 1;
    const UBYTE* mAvailableTypes;
    UBYTE mBandBypass = 0;
    bool mBandPass = false;
    UWORD mBandPassFreq = kDefaultBandPassFreq;
};
