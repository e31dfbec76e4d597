#include "QRVCommon/TouchScreen/FXUnits/MultiBCompView.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QResizeEvent>

cMultiBCompView::cMultiBCompView(QWidget* parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cMultiBCompView::~cMultiBCompView() = default;

void cMultiBCompView::SetScaleDirty()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cMultiBCompView::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cMultiBCompView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetScaleDirty();
}
