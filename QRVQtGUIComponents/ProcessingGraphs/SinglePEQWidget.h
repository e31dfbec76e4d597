#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetBase.h"

#include <QColor>

#include <atomic>
#include <memory>

class QTimer;
class cChannel;
class cFadingReadout;
class cPEQBand;
class cSinglePEQWidgetDriver;

// One band of the selected channel's EQ in a small graph, with its frequency and gain read-outs
// following the curve; a display that takes no input. The south panel shows one per band, linked
// to the surface's channel selector through the widget's driver.
class cSinglePEQWidget : public cParametricWidgetBase, public cControlData
{
    Q_OBJECT

public:
    // The band the widget stands for: 10, 11 and 12 the second to fourth, any other the first.
    enum ePEQModes : int
    {
        FIRST_BAND = 9,
        SECOND_BAND = 10,
        THIRD_BAND = 11,
        FOURTH_BAND = 12,
    };

    cSinglePEQWidget(const cControlData& controlData, QWidget* parent = nullptr);
    ~cSinglePEQWidget() override;

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

    // Once only; full range opens every band to 20 Hz .. 20 kHz.
    void Init(const char* name, ePEQModes mode, bool fullRange);
    // The read-outs follow the object's frequency and gain parameters, one way.
    void Link(const char* object, UWORD frequencyParameter, UWORD gainParameter, UBYTE remove);

    // The driver's setters, on the syscall thread.
    void SetGain(GAIN gain);
    void SetFreq(UWORD freq);
    void SetQ(UWORD width);
    void SetEQType(UBYTE type);
    void SetBandBypass(UBYTE bypass);
    void SetBypass(bool bypass);

    GAIN GetGraphGain() const;
    UWORD GetGraphFreq() const;
    UWORD GetGraphQ() const;
    UBYTE GetEQType() const;
    UBYTE GetBandBypass() const;
    UWORD GetFreqRangeMin() const;
    UWORD GetFreqRangeMax() const;

    bool IsInitialised() const { return mInitialised; }
    int BandIndex() const { return mBandIndex; }
    const cPEQBand* Band() const { return mBand.get(); }
    cSinglePEQWidgetDriver* Driver() const { return mDriver.get(); }
    cFadingReadout* FrequencyReadout() const { return mFrequency.get(); }
    cFadingReadout* GainReadout() const { return mGain.get(); }
    QTimer* QuietTimer() const { return mQuietTimer; }
    bool IsBypassed() const { return mBypass.load(); }

    // Set by the owning panel from its configuration.
    bool mShowValuesOnChannelChange = false;

Q_SIGNALS:
    void FrequencyChanged(UWORD Frequency);
    void GainChanged(GAIN Gain);
    void EQTypeChanged();
    void BypassSignal();

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void SetFreqRange(UWORD FreqMin, UWORD FreqMax);
    void UpdateFrequencyPosition(UWORD Freq);
    void UpdateGainPosition(GAIN Gain);
    void UpdateEQType();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();
    void ShowFrequencyValue();
    void ShowGainValue();
    void HideFrequencyValue();
    void HideGainValue();
    void BypassEvent();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateReadouts(const char* name);
    bool QuietAfterChannelChange() const;

    std::unique_ptr<cPEQBand> mBand;
    ePEQModes mMode = FIRST_BAND;
    int mBandIndex = 0;
    bool mInitialised = false;
    std::unique_ptr<cSinglePEQWidgetDriver> mDriver;
    std::unique_ptr<cFadingReadout> mFrequency;
    std::unique_ptr<cFadingReadout> mGain;
    QTimer* mQuietTimer = nullptr;
    UWORD mLastFreq = 0;
    GAIN mLastGain = 0;
    int mLastGainSign = -1;
    std::atomic<bool> mBypass{false};
};
