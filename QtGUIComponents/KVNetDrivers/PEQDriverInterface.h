#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QObject>

// What the parametric EQ graph needs of its parameters: every band's gain, frequency, width,
// type, frequency range and bypass, and the bypass of the whole section, read and set by band
// index (0-based), with a signal for each change that arrives from elsewhere. Values are the
// parameters' own words: gain in 1/256 dB, frequency and width as the EQ parameters carry them.
class cPEQDriverInterface : public QObject
{
    Q_OBJECT

public:
    explicit cPEQDriverInterface(QObject* parent = nullptr);
    ~cPEQDriverInterface() override;

    virtual GAIN GetGain(uint BandIndex) = 0;
    virtual UWORD GetFreq(uint BandIndex) = 0;
    virtual UWORD GetWidth(uint BandIndex) = 0;
    virtual UWORD GetFreqMin(uint BandIndex) = 0;
    virtual UWORD GetFreqMax(uint BandIndex) = 0;
    virtual UBYTE GetType(uint BandIndex) = 0;
    virtual bool IsBypassed(uint BandIndex) = 0;
    virtual bool IsFullyBypassed() = 0;

public Q_SLOTS:
    virtual void SetBandGain(uint BandIndex, GAIN Gain) = 0;
    virtual void SetBandFreq(uint BandIndex, UWORD Freq) = 0;
    virtual void SetBandWidth(uint BandIndex, UWORD Width) = 0;
    virtual void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax) = 0;
    virtual void SetBandType(uint BandIndex, UBYTE Type) = 0;
    virtual void SetBandBypassed(uint BandIndex, bool Bypass) = 0;
    virtual void SetFullyBypassed(bool Bypass) = 0;

Q_SIGNALS:
    void GainChanged(uint BandIndex, GAIN Gain);
    void FreqChanged(uint BandIndex, UWORD Freq);
    void WidthChanged(uint BandIndex, UWORD Width);
    void TypeChanged(uint BandIndex, UBYTE Type);
    void FreqRangeChanged(uint BandIndex, UWORD FreqMin, UWORD FreqMax);
    void BypassChanged(uint BandIndex, bool Bypass);
    void FullyBypassedChanged(bool Bypass);
};

using cPEQDriverInterfacePtr = cPEQDriverInterface*;
Q_DECLARE_METATYPE(cPEQDriverInterfacePtr)
