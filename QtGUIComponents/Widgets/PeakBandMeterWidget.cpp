#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

cPeakBandMeterWidget::cPeakBandMeterWidget(QWidget* parent) : cMeterWidget(parent)
{
    resize(11, 5);
}

cPeakBandMeterWidget::~cPeakBandMeterWidget()
{
    SignalDeletion();
}

void cPeakBandMeterWidget::UpdatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const QSize barSize = mBasicMeter->size();
    QString key = "PEAK_HOLD_METER";
    mBackground = factory->GetMeterBorderedBackground(size(), key);
    // The numbers of the range as given: a band meter prints no shifted scale.
    const QString range = QString(" Min:**%1** Max:**%2** ").arg(static_cast<int>(mMinimum)).arg(static_cast<int>(mMaximum));
    key += range;
    mNormalActivePixmap = factory->GetMeterGradient(barSize, key + "ACTIVE");
    mNormalInactivePixmap = factory->GetMeterGradient(barSize, key + "INACTIVE");
    key = "PEAK_HOLD_PEAK_BAND_METER" + range;
    mPeakBandActivePixmap = factory->GetMeterGradient(barSize, key + "ACTIVE");
    mPeakBandInactivePixmap = factory->GetMeterGradient(barSize, key + "INACTIVE");

    const bool isPeakBand = mIsPeakBand;
    mIsPeakBand = !isPeakBand;
    SetIsPeakBand(isPeakBand);
    cDrawingUtility::Update(mBasicMeter);
    cDrawingUtility::Update(this);
}

void cPeakBandMeterWidget::SetIsPeakBand(bool isPeakBand)
{
    if (mIsPeakBand == isPeakBand)
        return;
    mIsPeakBand = isPeakBand;
    if (isPeakBand)
        mBasicMeter->SetPixmaps(mPeakBandActivePixmap, mPeakBandInactivePixmap);
    else
        mBasicMeter->SetPixmaps(mNormalActivePixmap, mNormalInactivePixmap);
    cDrawingUtility::Update(mBasicMeter);
}

#include "moc_PeakBandMeterWidget.cpp"
