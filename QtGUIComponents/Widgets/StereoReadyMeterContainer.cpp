#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include "QtGUIComponents/Widgets/MeterWidget.h"

namespace {

// The scale of a channel meter reads up to +18 dB.
const SWORD kChannelMeterScaleOffset = 4608;

} // namespace

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget* parent)
    : QWidget(parent)
    , mLeftMeter(new cMeterWidget(this))
{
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
    mInitialised = true;
    mMinimum = minimum;
    mMaximum = maximum;
    mLeftMeter->Init(minimum, maximum, METER_STYLE_DEFAULT, nullptr, kChannelMeterScaleOffset);
    if (mRightMeter != nullptr)
    {
        mRightMeter->Init(minimum, maximum, METER_STYLE_DEFAULT, nullptr, kChannelMeterScaleOffset);
        mRightMeter->SetStereoChannel(STEREO_CHANNEL_RIGHT);
        mRightMeter->hide();
    }
    mStereo = false;
    mLeftMeter->SetStereoChannel(STEREO_CHANNEL_MONO);
    SetLayout();
}

cMeterWidget* cStereoReadyMeterContainer::MakeRightMeter()
{
    if (mRightMeter != nullptr)
        return mRightMeter;
    mRightMeter = new cMeterWidget(this);
    mRightMeter->hide();
    // Without Init yet, Init sets it up with the left one.
    if (mInitialised)
    {
        mRightMeter->Init(mMinimum, mMaximum, METER_STYLE_DEFAULT, nullptr, kChannelMeterScaleOffset);
        mRightMeter->SetStereoChannel(STEREO_CHANNEL_RIGHT);
    }
    if (mStepCount != 0)
        mRightMeter->SetStepped(mStepCount, mStepThresholds, cBasicMeterWidget::VERTICAL);
    mRightMeter->DisableOverlay(mOverlayDisabled);
    mRightMeter->ShowScaleNumbers(mScaleNumbersShown);
    mRightMeter->SetDisplayStateToggle(mEnabled);
    if (!mRightName.isEmpty())
        mRightMeter->SetDynamicName(mRightName, mRightNameIndex);
    Q_EMIT RightMeterMade(mRightMeter);
    return mRightMeter;
}

void cStereoReadyMeterContainer::SetRightMeterDynamicName(const QString& baseName, UBYTE index)
{
    mRightName = baseName;
    mRightNameIndex = index;
    if (mRightMeter != nullptr)
        mRightMeter->SetDynamicName(baseName, index);
}

void cStereoReadyMeterContainer::SetStereo(bool stereo)
{
    if (mStereo == stereo)
        return;
    mStereo = stereo;
    if (stereo)
    {
        mLeftMeter->SetStereoChannel(STEREO_CHANNEL_LEFT);
        MakeRightMeter()->show();
    }
    else
    {
        mLeftMeter->SetStereoChannel(STEREO_CHANNEL_MONO);
        if (mRightMeter != nullptr)
            mRightMeter->hide();
    }
    SetLayout();
}

void cStereoReadyMeterContainer::SetStepped(UBYTE count, SWORD* thresholds)
{
    mLeftMeter->SetStepped(count, thresholds, cBasicMeterWidget::VERTICAL);
    if (count == 0 || thresholds == nullptr)
        return;
    mStepCount = count;
    mStepThresholds = thresholds;
    if (mRightMeter != nullptr)
        mRightMeter->SetStepped(count, thresholds, cBasicMeterWidget::VERTICAL);
}

void cStereoReadyMeterContainer::DisableOverlay(bool disable)
{
    mOverlayDisabled = disable;
    mLeftMeter->DisableOverlay(disable);
    if (mRightMeter != nullptr)
        mRightMeter->DisableOverlay(disable);
}

void cStereoReadyMeterContainer::ShowScaleNumbers(bool show)
{
    mScaleNumbersShown = show;
    mLeftMeter->ShowScaleNumbers(show);
    if (mRightMeter != nullptr)
        mRightMeter->ShowScaleNumbers(show);
}

void cStereoReadyMeterContainer::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mLeftMeter->SetDisplayStateToggle(enabled);
    if (mRightMeter != nullptr)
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
    if (mRightMeter != nullptr)
        mRightMeter->setGeometry(half, 0, meterWidth, h);
}

#include "moc_StereoReadyMeterContainer.cpp"
