#include "QRVQtGUIComponents/ProcessingGraphs/DynamicsGraphBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/ProcessingGraphs/DynamicsGraphDriverBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/GraphLook.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace GraphLook;

cDynamicsGraphBase::cDynamicsGraphBase(QWidget* parent)
    : cSingleTouchWidget(parent)
{
}

cDynamicsGraphBase::~cDynamicsGraphBase()
{
    DeleteDriver();
}

bool cDynamicsGraphBase::CreateDriver(const char* name, const std::function<cDynamicsGraphDriverBase*()>& make)
{
    if (mDriver != nullptr) {
        DebugErrTrace(TRACE_HERE, "Trying to setup %s on a previously set up %s!", name != nullptr ? name : "(null)",
                      metaObject()->className());
        return false;
    }
    {
        cMessagesPollLocker lock;
        mDriver = make();
    }
    UpdatePens();
    return true;
}

void cDynamicsGraphBase::DeleteDriver()
{
    cMessagesPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cDynamicsGraphBase::FlushDriver()
{
    if (mDriver == nullptr)
        return;
    cMessagesPollLocker lock;
    mDriver->FlushGraphDataToDisplayWin();
}

void cDynamicsGraphBase::WakeDriver()
{
    if (mDriver != nullptr)
        mDriver->WakeForTicksFromAnyThread();
}

void cDynamicsGraphBase::Repaint()
{
    cDrawingUtility::Update(this);
}

void cDynamicsGraphBase::SetDrawScale(bool drawScale)
{
    if (drawScale == mDrawScale)
        return;
    mDrawScale = drawScale;
    UpdateGraphicsProperties();
}

void cDynamicsGraphBase::SetStyle(const QString& style)
{
    mStyle = style;
    UpdatePens();
    UpdateGraphicsProperties();
}

void cDynamicsGraphBase::SetFontStyle(const sFontStyle& style)
{
    mScaleFont = style;
    UpdateScale();
}

void cDynamicsGraphBase::UpdateScale()
{
    if (mDrawScale && isEnabled()) {
        mGraphicsUpdateRequired = true;
        Repaint();
    }
}

void cDynamicsGraphBase::UpdatePens()
{
    StylePens(mStyle, mActivePen, mBypassedPen);
}

void cDynamicsGraphBase::SetScaleFont(QPainter& painter)
{
    if (mScaleFont.mFont == nullptr)
        mScaleFont = cFontManager::Instance()->mSilver8DemiBold;
    painter.setFont(mScaleFont.mFont != nullptr ? mScaleFont.mFont->mFont : font());
    painter.setPen(mScaleFont.mColour != nullptr ? *mScaleFont.mColour : QColor(Qt::lightGray));
}

void cDynamicsGraphBase::DrawSteppedLine(QPainter& painter, float heightToWidth, int thresholdColumn, int step,
                                         eLoweredSide lowered) const
{
    const int w = width();
    const int h = height();
    QPainterPath path;
    for (int i = 0; i <= w; ++i) {
        int offset = 0;
        if (lowered == LOWERED_BELOW_THRESHOLD && i < thresholdColumn)
            offset = step;
        else if (lowered == LOWERED_ABOVE_THRESHOLD && i >= thresholdColumn)
            offset = step;
        const QPointF point(i, h - i * double(heightToWidth) + offset);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.lineTo(w + mActivePen.widthF(), 0);
    path.lineTo(w + mActivePen.widthF(), h);
    const bool bypassed = mBypassed.load();
    painter.fillPath(path, bypassed ? QColor(82, 87, 92, 150) : QColor(0, 174, 239, 102));
    painter.strokePath(path, bypassed ? mBypassedPen : mActivePen);
}

void cDynamicsGraphBase::DrawThresholdMarker(QPainter& painter, int y, double inset, const QColor& colour) const
{
    const double s = Scaling();
    painter.setPen(GraphPen(colour, 2 * s));
    painter.setBrush(Qt::NoBrush);
    const QPointF tip(int(s + inset), y);
    const QPointF top(int(6 * s + inset), int(y - 5 * s));
    const QPointF bottom(int(6 * s + inset), int(y + 5 * s));
    painter.drawLine(top, tip);
    painter.drawLine(top, bottom);
    painter.drawLine(bottom, tip);
}

void cDynamicsGraphBase::DrawDragPoint(QPainter& painter, QPoint centre, const QColor& colour, bool highlighted) const
{
    const double s = Scaling();
    const int r = int(8 * s);
    painter.setPen(GraphPen(colour, 2 * s));
    if (highlighted) {
        QColor fill = colour.lighter(150);
        fill.setAlpha(150);
        painter.setBrush(fill);
    } else {
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
}

unsigned int cDynamicsGraphBase::DragPointDistance(QPoint point, QPoint centre) const
{
    const int r = int(8 * Scaling());
    return cUIUtility::GetLocationDelta(point, QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r)).Delta;
}

int cDynamicsGraphBase::PointSpacing(QPoint a, QPoint b)
{
    const QPoint d = a - b;
    return int(std::sqrt(double(d.x()) * d.x() + double(d.y()) * d.y()));
}

void cDynamicsGraphBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && IsInitialised() && isEnabled())
        BeginGesture(event->localPos().toPoint());
}

void cDynamicsGraphBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void cDynamicsGraphBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        mGraphicsUpdateRequired = true;
        Repaint();
    }
    cSingleTouchWidget::changeEvent(event);
}

#include "moc_DynamicsGraphBase.cpp"
