#include "QRVQtGUIComponents/SwitchableColouredPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

cSwitchableColouredPanel::cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour)
    : cSwitchControlWidget(parent)
    , mOffColour(offColour)
    , mOnColour(onColour)
    , mCurrentColour(offColour)
{
}

void cSwitchableColouredPanel::SetState(UBYTE state)
{
    if (state == mCurrentState)
        return;
    mCurrentState = state;
    mCurrentColour = state != 0 ? mOnColour : mOffColour;
    cDrawingUtility::Update(this);
}

void cSwitchableColouredPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 6, 6);
    painter.setClipPath(panel);
    painter.fillPath(panel, QBrush(mCurrentColour, Qt::SolidPattern));
}

#include "moc_SwitchableColouredPanel.cpp"
