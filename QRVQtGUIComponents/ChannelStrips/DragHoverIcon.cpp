#include "QRVQtGUIComponents/ChannelStrips/DragHoverIcon.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"

cDragHoverIcon::cDragHoverIcon(QWidget* picture)
    : mIcon(new cImageWidget(picture))
{
    mIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    mIcon->hide();
}

void cDragHoverIcon::HoverEnter(bool swapping, bool overOwnPlace, int side)
{
    if (!swapping) {
        Show(QStringLiteral("TICK_LIST"), side);
        return;
    }
    if (overOwnPlace)
        Hide();
    else
        Show(QStringLiteral("SWAP"), side);
}

void cDragHoverIcon::HoverLeave(bool trashIfNoTarget, int side)
{
    if (trashIfNoTarget)
        Show(QStringLiteral("DELETE_LIST"), side);
    else
        Hide();
}

QString cDragHoverIcon::GetShownIcon() const
{
    return mIcon->isHidden() ? QString() : mName;
}

void cDragHoverIcon::Show(const QString& name, int side)
{
    // Told again at every move of a drag: only a change costs a repaint.
    if (!mIcon->isHidden() && name == mName && mIcon->size() == QSize(side, side))
        return;
    mIcon->setGeometry(0, 0, side, side);
    if (name != mName || mIcon->Pixmap().isNull())
        mIcon->SetIcon(name, cImageWidget::SCALE_MODE_FIXED);
    mName = name;
    mIcon->show();
    mIcon->raise();
}

void cDragHoverIcon::Hide()
{
    mIcon->hide();
}
