#pragma once

#include "QtGUIComponents/Widgets/MeterWidget.h"

#include <QPixmap>

// The meter of one band of a real-time analyser: besides its ordinary look it has a second one
// that marks the band holding the highest level. Both looks come from the graphics factory by
// range alone; style, images, overlay, stereo channel and alignment do not change them.
class cPeakBandMeterWidget : public cMeterWidget
{
    Q_OBJECT

public:
    explicit cPeakBandMeterWidget(QWidget* parent = nullptr);
    ~cPeakBandMeterWidget() override;

    void SetIsPeakBand(bool isPeakBand);
    bool IsPeakBand() const { return mIsPeakBand; }

public Q_SLOTS:
    void UpdatePixmaps() override;

private:
    bool mIsPeakBand = false;
    QPixmap mNormalInactivePixmap;
    QPixmap mNormalActivePixmap;
    QPixmap mPeakBandInactivePixmap;
    QPixmap mPeakBandActivePixmap;
};
