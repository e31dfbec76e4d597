#include "QRVQtGUIComponents/ProcessingGraphs/SonogramRTAWidget.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <cmath>

cSonogramRTAWidget::cSonogramRTAWidget(SWORD minimum, SWORD maximum, UWORD width, UWORD height, QWidget* parent)
    : QWidget(parent)
    , mHeight(height > 0 ? height : 1)
    , mBrightBar(1, mHeight, QImage::Format_RGB32)
    , mDimmedBar(1, mHeight, QImage::Format_RGB32)
    , mPicture(sSonogramData::kPoints, mHeight, QImage::Format_RGB32)
{
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResetData(minimum, maximum);
}

cSonogramRTAWidget::~cSonogramRTAWidget() = default;

void cSonogramRTAWidget::ResetData(SWORD minimum, SWORD maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mRange = maximum > minimum ? int(maximum) - int(minimum) : 1;
    mPixelsPerUnit = float(mHeight) / float(mRange);
    mFrame = sSonogramData();
    mDimmedBar.fill(Qt::black);
    QPainter dimmed(&mDimmedBar);
    for (int y = 0; y < mHeight; ++y) {
        const QColor colour = cProjectUIUtility::GetSonogramColour(double(mHeight - y) / mHeight);
        mBrightBar.setPixel(0, y, colour.rgb());
        QColor faint = colour;
        faint.setAlpha(100);
        dimmed.fillRect(0, y, 1, 1, faint);
    }
    cDrawingUtility::Update(this);
}

void cSonogramRTAWidget::SetFrameData(const sSonogramData& frame)
{
    mFrame = frame;
    cDrawingUtility::Update(this);
}

void cSonogramRTAWidget::paintEvent(QPaintEvent*)
{
    for (int point = 0; point < sSonogramData::kPoints; ++point) {
        const int level = mFrame.mLevels[size_t(point)];
        const int barHeight = int(std::trunc((level - mMinimum) * mPixelsPerUnit));
        const int top = qBound(0, mHeight - barHeight, mHeight);
        for (int y = 0; y < mHeight; ++y)
            mPicture.setPixel(point, y, (y < top ? mDimmedBar : mBrightBar).pixel(0, y));
    }
    QPainter painter(this);
    painter.drawImage(rect(), mPicture);
}

#include "moc_SonogramRTAWidget.cpp"
