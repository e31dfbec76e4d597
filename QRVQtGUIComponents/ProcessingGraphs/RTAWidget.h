#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetBase.h"

#include "QtGUIComponents/Widgets/Font.h"

#include <QList>
#include <QWidget>

class cImageWidget;
class cMeterWidgetDriverWrapper;
class cPeakBandMeterWidget;
class cStyledPanel;
class cTextDisplay;

// The analyser bar display of the metering screen: two rows of band meters, left channel above
// right, with the band frequencies under them and the peak band marked on both rows. The levels
// reach the meters through their own meter drivers, linked band by band; the analyser driver of
// the display carries only the peak band and whether it is shown.
class cRTAWidget : public QWidget, public cRTAWidgetBase
{
    Q_OBJECT

public:
    static constexpr int kMaximumBands = 31;
    // The meters' floor: a band at or below it holds no signal.
    static constexpr SWORD kMeterFloor = -12288;
    static constexpr const char* kMeteringRepeater = "Metering Repeater";
    enum eRepeaterParameter : UWORD
    {
        P_LEFT_LEVEL = 0x16E7,  // + band
        P_RIGHT_LEVEL = 0x1706, // + band
        P_PEAK_BAND = 0x1725,
    };
    static constexpr UWORD kPeakBandShownParameter = 0x1008;

    explicit cRTAWidget(const cControlData& controlData = cControlData(), QWidget* parent = nullptr);
    ~cRTAWidget() override;

    // Builds the display, its analyser driver and its links, once; 1 to 31 bands.
    void Init(QString name, UBYTE bands);
    void CreateAssignments();

    void ShowPeakBand(UBYTE band) override;
    void HidePeakBand(UBYTE band) override;

    UBYTE GetBandCount() const { return mBands; }
    cPeakBandMeterWidget* LeftMeter(int band) const { return mLeftMeters.value(band); }
    cPeakBandMeterWidget* RightMeter(int band) const { return mRightMeters.value(band); }
    cMeterWidgetDriverWrapper* LeftMeterDriver(int band) const { return mLeftDrivers.value(band); }
    cMeterWidgetDriverWrapper* RightMeterDriver(int band) const { return mRightDrivers.value(band); }
    cStyledPanel* Panel() const { return mPanel; }
    QList<cTextDisplay*> BandLabels() const { return mLabels; }

    // The band's frequency as the scale shows it; "" outside 0 to 30.
    static const char* BandLabel(int band);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The meters' looks are pixmaps the GUI thread paints: the driver's calls from the syscall
    // thread hand the change over to it.
    void SetPeakLook(UBYTE band, bool peak);

    // The label style's font, made smaller where this machine's is too wide for the labels' columns.
    void FitLabelFont(const sFontStyle& style, int bands, int width);

    UBYTE mBands = 0;
    sFont mLabelFont;
    sFontStyle mLabelStyle;
    cStyledPanel* mPanel = nullptr;
    cImageWidget* mLogo = nullptr;
    QList<cTextDisplay*> mLabels;
    QList<cPeakBandMeterWidget*> mLeftMeters;
    QList<cPeakBandMeterWidget*> mRightMeters;
    QList<cMeterWidgetDriverWrapper*> mLeftDrivers;
    QList<cMeterWidgetDriverWrapper*> mRightDrivers;
};
