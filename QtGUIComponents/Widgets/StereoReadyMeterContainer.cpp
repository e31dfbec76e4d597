#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include "QtGUIComponents/Widgets/MeterWidget.h"

namespace {

// The scale of a channel meter reads up to +18 dB.
const SWORD kChannelMeterScaleOffset = 4608;

} // namespace

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget* parent)
    : QWidget(parent)
    , mLeftMeter(new cMeterWidget(this))
    , mRightMeter(new cMeterWidget(this))
{
    mRightMeter->hide();
    SetLayout();
}

cStereoReadyMeterContainer::~cStereoReadyMeterContainer()
{
    SignalDeletion();
}

void cStereoReadyMeterContainer::SignalDeletion()
{
    Q_EMIT AboutToBeDeleted();
}

void cStereoReadyMeterContainer::Init(SWORD minimum, SWORD maximum)
{
    mLeftMeter->Init(minimum, maximum, METER_STYLE_DEFAULT, nullptr, kChannelMeterScaleOffset);
    mRightMeter->Init(minimum, maximum, METER_STYLE_DEFAULT, nullptr, kChannelMeterScaleOffset);
    mRightMeter->SetStereoChannel(STEREO_CHANNEL_RIGHT);
    mStereo = false;
    mLeftMeter->SetStereoChannel(STEREO_CHANNEL_MONO);
    mRightMeter->hide();
    SetLayout();
}

void cStereoReadyMeterContainer::SetStereo(bool stereo)
{
    if (mStereo == stereo)
        return;
    mStereo = stereo;
    if (stereo)
    {
        mLeftMeter->SetStereoChannel(STEREO_CHANNEL_LEFT);
        mRightMeter->show();
    }
    else
    {
        mLeftMeter->SetStereoChannel(STEREO_CHANNEL_MONO);
        mRightMeter->hide();
    }
    SetLayout();
}

void cStereoReadyMeterContainer::SetStepped(UBYTE count, SWORD* thresholds)
{
    mLeftMeter->SetStepped(count, thresholds, cBasicMeterWidget::VERTICAL);
    mRightMeter->SetStepped(count, thresholds, cBasicMeterWidget::VERTICAL);
}

void cStereoReadyMeterContainer::DisableOverlay(bool disable)
{
    mLeftMeter->DisableOverlay(disable);
    mRightMeter->DisableOverlay(disable);
}

void cStereoReadyMeterContainer::ShowScaleNumbers(bool show)
{
    mLeftMeter->ShowScaleNumbers(show);
    mRightMeter->ShowScaleNumbers(show);
}

void cStereoReadyMeterContainer::SetEnabled(bool enabled)
{
    mLeftMeter->SetDisplayStateToggle(enabled);
    mRightMeter->SetDisplayStateToggle(enabled);
}

void cStereoReadyMeterContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
    SetLayout();
}

void cStereoReadyMeterContainer::SetLayout()
{
    const int w = width();
    const int h = height();
    if (!mStereo)
    {
        mLeftMeter->setGeometry(0, 0, w, h);
        return;
    }
    // An odd width gives the middle column to both meters.
    const int half = w % 2 == 0 ? w / 2 : (w - 1) / 2;
    const int meterWidth = w % 2 == 0 ? half : half + 1;
    mLeftMeter->setGeometry(0, 0, meterWidth, h);
    mRightMeter->setGeometry(half, 0, meterWidth, h);
}

#include "moc_StereoReadyMeterContainer.cpp"
