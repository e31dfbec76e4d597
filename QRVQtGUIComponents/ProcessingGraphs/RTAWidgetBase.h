#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>

#include <atomic>

class cRTAWidgetDriver;

// The real-time analyser logic any widget mixes in: the net-object driver that brings band levels
// and the peak band, and the rules of the peak band (shown or not, which band). The driver calls
// the operations below on the syscall thread with the messages-poll lock held; overrides only
// store values, mark what must be redrawn and ask for a repaint through cDrawingUtility::Update.
// The peak band state is read again on the GUI thread while painting, so it is atomic.
class cRTAWidgetBase : public cControlData
{
public:
    // No peak band.
    static constexpr int kNoPeakBand = -1;
    // The peak band as the wire names "none".
    static constexpr UBYTE kNoPeakBandByte = 0xFF;

    explicit cRTAWidgetBase(const cControlData& controlData);
    // Deletes the driver under the messages-poll lock.
    ~cRTAWidgetBase() override;

    cRTAWidgetBase(const cRTAWidgetBase&) = delete;
    cRTAWidgetBase& operator=(const cRTAWidgetBase&) = delete;

    // Band numbers are the analyser's; a widget ignores those it has nothing for.
    virtual void NewMeterValue(UBYTE band, GAIN level);
    virtual void ShowPeakBand(UBYTE band);
    virtual void HidePeakBand(UBYTE band);

    // Makes the driver "<screen prefix> <name> RTA Widget Driver" with that many level
    // parameters, under the messages-poll lock. A second call is traced and changes nothing.
    void CreateDriver(QString name, UBYTE bands);
    cRTAWidgetDriver* GetDriver() const { return mDriver; }

    // While hidden, peak band messages are dropped; hiding clears the stored peak band, so the
    // first message after showing again marks its band.
    void SetPeakBandIsVisible(bool visible);
    void NewPeakBand(UBYTE band);

    bool IsPeakBandShown() const { return mPeakBandShown.load(); }
    // kNoPeakBand when none.
    int GetPeakBand() const { return mPeakBand.load(); }

protected:
    // Deletes the driver under the messages-poll lock, so that no message reaches the widget any
    // more: a widget's destructor calls it first, before its own state goes.
    void DestroyDriver();

private:
    cRTAWidgetDriver* mDriver = nullptr;
    std::atomic<bool> mPeakBandShown{false};
    std::atomic<int> mPeakBand{kNoPeakBand};
};
