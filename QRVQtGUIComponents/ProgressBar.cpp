#include "QRVQtGUIComponents/ProgressBar.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

namespace {

const int kMaximum = 255;
const QColor kUnpaintedBackground(35, 31, 32);
const QColor kUnpaintedBar(0, 173, 238);

} // namespace

cProgressBar::cProgressBar(QWidget* parent, int minimumStep)
    : QProgressBar(parent)
    , mMinimumStep(minimumStep)
{
    setMinimum(0);
    setMaximum(kMaximum);
    setValue(0);
    setTextVisible(false);
    CreatePixmaps();
}

void cProgressBar::CreatePixmaps()
{
    if (size().isEmpty())
        return;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = factory->GetCustomWidget(size(), QStringLiteral("PROGRESS_BAR_BACKGROUND"));
    mBar = factory->GetCustomWidget(size(), QStringLiteral("PROGRESS_BAR"));
    mBarEnd = factory->GetCustomWidget(size(), QStringLiteral("PROGRESS_BAR_END"));
    mPicturesReady = !mBackground.isNull() && !mBar.isNull() && !mBarEnd.isNull();
}

void cProgressBar::ProgressUpdate(qint64 bytesDone, qint64 bytesTotal)
{
    qint64 scaled = 0;
    if (bytesTotal > 0 && bytesDone > 0)
        // In 128 bits: done x 255 overflows 64 bits for totals past 2^55.
        scaled = bytesDone >= bytesTotal
                     ? kMaximum
                     : static_cast<qint64>(static_cast<__int128>(bytesDone) * kMaximum / bytesTotal);
    const int newValue = static_cast<int>(scaled);
    if ((newValue - value()) * width() / kMaximum >= mMinimumStep)
        setValue(newValue);
}

void cProgressBar::Finished()
{
    setValue(kMaximum);
}

void cProgressBar::resizeEvent(QResizeEvent* event)
{
    QProgressBar::resizeEvent(event);
    CreatePixmaps();
}

void cProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mPicturesReady)
        painter.drawPixmap(0, 0, mBackground);
    else
        painter.fillRect(rect(), kUnpaintedBackground);
    const int filled = maximum() > 0 ? width() * value() / maximum() : 0;
    const QRect filledPart(0, 0, filled, height());
    if (!mPicturesReady) {
        painter.fillRect(filledPart, kUnpaintedBar);
        return;
    }
    painter.setClipRect(filledPart);
    painter.drawPixmap(rect(), mBar);
    painter.setClipRect(rect());
    painter.drawPixmap(filled - mBarEnd.width() + 1, 0, mBarEnd);
}

#include "moc_ProgressBar.cpp"
