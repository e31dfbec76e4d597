#include "QRVCommon/TouchScreen/Dynamics/DynamicsThresholdMeterWidget.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>
#include <QPaintEvent>

#include <cstdlib>

// A threshold parameter value stands for the level value - 4608 (18 dB).
static constexpr int kThresholdOffset = 4608;

cDynamicsThresholdMeterWidget::cDynamicsThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget* parent)
    : cMeterWidgetBase(parent), mMax(maximum), mMin(minimum)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &cDynamicsThresholdMeterWidget::UpdateThisRect, this, &cDynamicsThresholdMeterWidget::UpdateRect);
    resize(15, 73);
    UpdateScaleFromSize();
    FetchPixmaps();
    UpdateBar();
    mSetUp = true;
}

cDynamicsThresholdMeterWidget::~cDynamicsThresholdMeterWidget()
{
    SignalDeletion();
}

void cDynamicsThresholdMeterWidget::UpdateScaleFromSize()
{
    const int w = width();
    const int h = height();
    const int span = std::abs(int(mMax) - int(mMin));
    mPixelsPerUnit = span == 0 ? 0.0f : float(h) / float(span);
    mThresholdY = int(float(int(mMax) - int(mThresholdLevel)) * mPixelsPerUnit);
    mMarkLeft = w >= 4 ? w / 2 - 2 : 0;
    mMarkRight = qMin(w / 2 + 2, w);
}

void cDynamicsThresholdMeterWidget::SetScale()
{
    UpdateScaleFromSize();
    FetchPixmaps();
}

void cDynamicsThresholdMeterWidget::FetchPixmaps()
{
    const QString key = QStringLiteral("SQUARE_THREE_COLOUR_METER") +
                        QStringLiteral(" Min:**%1** Max:**%2** ")
                            .arg(UWORD(int(mMin) + kThresholdOffset))
                            .arg(UWORD(int(mMax) + kThresholdOffset));
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetThreeColourMeter(size(), key + QStringLiteral("INACTIVE"));
    mActivePixmap = factory->GetThreeColourMeter(size(), key + QStringLiteral("ACTIVE"));
    const int W = width() - 1;
    const int H = height() - 1;
    for (QPixmap* pixmap : {&mInactivePixmap, &mActivePixmap}) {
        if (pixmap->isNull())
            continue;
        QPainter painter(pixmap);
        painter.setPen(QColor(0, 100, 110));
        for (int ring = 0; ring < 2; ++ring) {
            painter.drawLine(ring, ring, W - ring, ring);
            painter.drawLine(ring, ring + 1, ring, H - ring - 1);
            painter.drawLine(W - ring, ring + 1, W - ring, H - ring - 1);
            painter.drawLine(ring, H - ring, W - ring, H - ring);
        }
        painter.setPen(Qt::black);
        painter.drawLine(2, 2, W - 2, 2);
        painter.drawLine(2, 3, 2, H - 3);
        painter.drawLine(W - 2, 3, W - 2, H - 3);
        painter.drawLine(2, H - 2, W - 2, H - 2);
    }
    CallUpdateRect(QRect(QPoint(0, 0), QPoint(W, H)));
}

void cDynamicsThresholdMeterWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    CallUpdateRect(rect());
}

void cDynamicsThresholdMeterWidget::NewMeterValueLog(SWORD level, SWORD)
{
    mMeterLevel.store(level, std::memory_order_relaxed);
    UpdateBar();
}

void cDynamicsThresholdMeterWidget::UpdateBar()
{
    const int w = width();
    const int h = height();
    const SWORD level = mMeterLevel.load(std::memory_order_relaxed);
    int lit;
    if (level <= mMin)
        lit = 0;
    else if (level >= mMax)
        lit = h;
    else
        lit = qBound(0, int(float(int(level) - int(mMin)) * mPixelsPerUnit), h);
    const int old = mLitHeight.exchange(lit, std::memory_order_relaxed);
    if (old == lit)
        return;
    const int lo = qMin(old, lit);
    const int hi = qMax(old, lit);
    if (w - 4 < 3)
        return;
    CallUpdateRect(QRect(QPoint(3, h - hi), QPoint(w - 4, h - lo)));
}

void cDynamicsThresholdMeterWidget::SetThreshold(SWORD threshold)
{
    const SWORD level = SWORD(UWORD(int(threshold) - kThresholdOffset));
    if (level == mThresholdLevel)
        return;
    mThresholdLevel = level;
    const int oldY = mThresholdY;
    mThresholdY = int(float(int(mMax) - int(level)) * mPixelsPerUnit);
    CallUpdateRect(QRect(QPoint(0, qMin(oldY, mThresholdY) - 4), QPoint(width() - 1, qMax(oldY, mThresholdY) + 4)));
}

void cDynamicsThresholdMeterWidget::CallUpdateRect(QRect dirtyRect)
{
    if (isVisible() && updatesEnabled() && !dirtyRect.isEmpty())
        Q_EMIT UpdateThisRect(dirtyRect);
}

void cDynamicsThresholdMeterWidget::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cDynamicsThresholdMeterWidget::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    UpdateScaleFromSize();
    FetchPixmaps();
    UpdateBar();
}

void cDynamicsThresholdMeterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = height();
    if (mDisconnected) {
        painter.drawPixmap(0, 0, mInactivePixmap);
    } else {
        const int k = mLitHeight.load(std::memory_order_relaxed);
        const int w = width();
        painter.drawPixmap(0, 0, mInactivePixmap, 0, 0, w, h - k);
        painter.drawPixmap(0, h - k, mActivePixmap, 0, h - k, w, k);
    }
    // The threshold marks: an arrow from each edge pointing at the centre column, black outline
    // first, then the white fill.
    const int L = mMarkLeft;
    const int R = mMarkRight;
    const int Y = mThresholdY;
    painter.setPen(Qt::black);
    for (int d = 0; d <= 4; ++d) {
        for (int row : {Y - d, Y + d}) {
            if (d == 4) {
                painter.drawLine(0, row, L - 4, row);
                painter.drawLine(R + 4, row, R + L, row);
            } else {
                painter.drawLine(L - 1 - d, row, L - d, row);
                painter.drawLine(R + d, row, R + 1 + d, row);
            }
            if (d == 0)
                break;
        }
    }
    painter.setPen(Qt::white);
    for (int d = 0; d <= 3; ++d) {
        for (int row : {Y - d, Y + d}) {
            if (L - 2 - d >= 0)
                painter.drawLine(0, row, L - 2 - d, row);
            if (R + 2 + d <= R + L)
                painter.drawLine(R + 2 + d, row, R + L, row);
            if (d == 0)
                break;
        }
    }
}

#include "moc_DynamicsThresholdMeterWidget.cpp"
