#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/PEQBandsView.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetBase.h"

#include <QPixmap>

#include <atomic>
#include <memory>
#include <vector>

class cRTAMeter;

// A parametric graph with the analyser behind its curves: one thin bar per third-octave band,
// fed by the analyser logic's driver. The bars are drawn into a layer of their own, redrawn only
// when a level changed.
class cPEQWithRTAWidget : public cPEQBandsView, public cRTAWidgetBase
{
    Q_OBJECT

public:
    // The analyser's band centres in hertz, one bar each.
    static constexpr int kBands = 31;
    static const double kBandFrequencies[kBands];

    cPEQWithRTAWidget(const cControlData& controlData, QWidget* parent = nullptr);
    ~cPEQWithRTAWidget() override;

    // Init of the graph and the analyser's driver "<name> RTA Widget Driver"; the byte is not used.
    void InitWithRTA(const char* name, UBYTE, ePEQModes mode);

    // Syscall thread: only stores the level and asks for a redraw.
    void NewMeterValue(UBYTE band, GAIN level) override;
    void ShowPeakBand(UBYTE) override {}
    void HidePeakBand(UBYTE) override {}

    const cRTAMeter* Meter(int band) const;
    bool IsRTADirty() const { return mRTADirty.load(); }

Q_SIGNALS:
    void RequestRTARedraw();

public Q_SLOTS:
    void SetRTADirty();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The analyser's bars, behind the curves.
    void PaintRTA(QPainter& painter) override;

private:
    void PlaceMeters();

    std::vector<std::unique_ptr<cRTAMeter>> mMeters;
    QPixmap mRTAPixmap;
    float mUnitsPerPixel = 0.0f;
    std::atomic<bool> mRTADirty{true};
};
