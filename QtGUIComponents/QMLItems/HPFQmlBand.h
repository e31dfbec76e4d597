#pragma once

#include "QtGUIComponents/QMLItems/PEQQmlBandBase.h"

// The channel's high-pass filter: 12, 18 or 24 dB/octave Butterworth, or 18 dB/octave Bessel.
// Gain and width do not enter its response.
class cHPFQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT

public:
    enum eSlope
    {
        BUTTERWORTH_12 = 0,
        BUTTERWORTH_18 = 1,
        BUTTERWORTH_24 = 2,
        BESSEL_18 = 3,
    };

    explicit cHPFQmlBand(QObject* parent = nullptr);

    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return UBYTE(mType); }

private:
    int mType = BUTTERWORTH_12;
};
