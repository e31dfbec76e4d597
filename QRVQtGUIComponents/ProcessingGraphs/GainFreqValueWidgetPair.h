#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QColor>
#include <QObject>

#include <memory>

class cFadingReadout;
class cParametricWidget;

// The two floating read-outs of one band of a labelled EQ graph: the frequency on the 0 dB line
// under the band's centre, the gain at the band's gain point. Each follows the channel selector's
// parameter for the band and fades in when it moves; the graph holds both back for a moment after
// a channel change. GUI thread only.
class cGainFreqValueWidgetPair : public QObject, public cControlData
{
    Q_OBJECT

public:
    cGainFreqValueWidgetPair(int band, const cControlData& controlData, cParametricWidget* owner);
    ~cGainFreqValueWidgetPair() override;

    // Once, after construction: the read-outs' drivers are named after the name and the band.
    void CreateLabels(const char* name);
    // The band's frequency and gain of the channel selector's five-parameter band layout.
    void Link(const char* object, UBYTE remove);
    void SetInhibited(bool inhibited);

    int Band() const { return mBand; }
    bool IsInhibited() const { return mInhibited; }
    cFadingReadout* FrequencyReadout() const { return mFrequency.get(); }
    cFadingReadout* GainReadout() const { return mGain.get(); }

public Q_SLOTS:
    void ShowFrequencyValue();
    void ShowGainValue();
    void HideFrequencyValue();
    void HideGainValue();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();
    void UpdateFrequencyPosition(UBYTE Band, UWORD Freq);
    void UpdateGainPosition(UBYTE Band, GAIN Gain);
    void UpdateEQType(UBYTE Band);

private:
    void PlaceFrequency(UWORD freq);
    void PlaceGain(GAIN gain);

    const int mBand;
    cParametricWidget* const mOwner;
    QColor mTextColour;
    std::unique_ptr<cFadingReadout> mFrequency;
    std::unique_ptr<cFadingReadout> mGain;
    UWORD mLastFreq = 0;
    GAIN mLastGain = 0;
    int mLastGainSign = -1;
    bool mInhibited = false;
};
