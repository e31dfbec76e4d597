#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"

namespace {

// Where the strip sits in its picture, not scaled.
constexpr int kDraggableStripOffset = 18;

} // namespace

cChannelStripDraggable::cChannelStripDraggable(sChannelStripKey key, sChannelStripWidgetStyle style, QWidget* parent)
    : cDraggableWidget(parent)
    , mStripWidget(new cChannelStripWidget(key, style, this, false))
    , mHoverIcon(new cImageWidget(this))
{
    mStripWidget->move(kDraggableStripOffset, kDraggableStripOffset);
    mHoverIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHoverIcon->hide();
}

void cChannelStripDraggable::ShowIcon(const QString& name)
{
    const int side = mStripWidget->width();
    // Told again at every move of a drag: only a change costs a repaint.
    if (!mHoverIcon->isHidden() && name == mIconName && mHoverIcon->size() == QSize(side, side))
        return;
    mHoverIcon->setGeometry(0, 0, side, side);
    if (name != mIconName || mHoverIcon->Pixmap().isNull())
        mHoverIcon->SetIcon(name, cImageWidget::SCALE_MODE_FIXED);
    mIconName = name;
    mHoverIcon->show();
    mHoverIcon->raise();
}

void cChannelStripDraggable::HoverEnter(cDropReceiver* receiver)
{
    if (mSwapping) {
        // Back over its own place a drop would change nothing.
        if (mDragSourceReceiver == nullptr || receiver == mDragSourceReceiver) {
            mHoverIcon->hide();
            return;
        }
        ShowIcon(QStringLiteral("SWAP"));
        return;
    }
    ShowIcon(QStringLiteral("TICK_LIST"));
}

void cChannelStripDraggable::HoverLeave()
{
    if (mTrashIfNoTarget)
        ShowIcon(QStringLiteral("DELETE_LIST"));
    else
        mHoverIcon->hide();
}

QRect cChannelStripDraggable::ActiveGeometry()
{
    return mStripWidget->geometry().translated(pos());
}

QString cChannelStripDraggable::GetShownIcon() const
{
    return mHoverIcon->isHidden() ? QString() : mIconName;
}

#include "moc_ChannelStripDraggable.cpp"
