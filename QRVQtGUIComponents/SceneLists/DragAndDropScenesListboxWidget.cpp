#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxBoxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidgetListener.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace {

const QColor kInsertionBarColour(255, 0, 0, 200);

} // namespace

cDragAndDropScenesListboxWidget::cDragAndDropScenesListboxWidget(QFlags<cControlData::ControlFlags> flags,
                                                                 QWidget* parent)
    : tSceneListboxBehaviour<cListboxWidget>(flags, parent)
{
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*this);
    SetListboxBoxWidget(new cDragAndDropScenesListboxBoxWidget(this));
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAcceptDrops(true);
    if (cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
        connect(preferences, &cPreferencesManagerClient::SceneGoOnTouchChange, this, &cListboxWidget::UpdateList,
                Qt::QueuedConnection);
}

void cDragAndDropScenesListboxWidget::SetSelectedIndex(int index, int pixelsOffset)
{
    mPixelsOffset = pixelsOffset;
    ValidateOffset();
    cListboxWidget::SetSelectedIndex(index);
}

void cDragAndDropScenesListboxWidget::SetDropIndex(int index)
{
    if (index == mDropIndex)
        return;
    mDropIndex = index;
    RepaintBody();
}

void cDragAndDropScenesListboxWidget::SetHighlightSelection(bool on)
{
    if (auto* body = qobject_cast<cDragAndDropScenesListboxBoxWidget*>(GetListboxBoxWidget()))
        body->SetHighlightSelection(on);
}

void cDragAndDropScenesListboxWidget::SetCuelistEditor(bool on)
{
    if (auto* body = qobject_cast<cDragAndDropScenesListboxBoxWidget*>(GetListboxBoxWidget()))
        body->SetCuelistEditor(on);
}

void cDragAndDropScenesListboxWidget::ListboxBoxPaintEvent(QPaintEvent* event)
{
    cListboxWidget::ListboxBoxPaintEvent(event);
    if (mDropIndex == InvalidListBoxIndex || mDropMode != DROP_MODE_INSERT)
        return;
    cListboxBoxWidget* body = GetListboxBoxWidget();
    const int y = qMax(-6, mDropIndex * GetItemHeight() - 6 - mPixelsOffset);
    const int right = body->width() - 1 - cListboxBoxWidget::GetScrollerWidth();
    QPainter painter(body);
    painter.fillRect(QRect(QPoint(0, y), QPoint(right, y + 7)), kInsertionBarColour);
}

void cDragAndDropScenesListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Q_EMIT MousePressed();
    mPressPosition = event->localPos().toPoint();
    cListboxWidget::mousePressEvent(event);
}

void cDragAndDropScenesListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        cListboxWidget::mouseReleaseEvent(event);
}

void cDragAndDropScenesListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->localPos().toPoint();
    if ((event->buttons() & Qt::LeftButton) && mDragSource
        && std::abs(position.x() - mPressPosition.x()) > kDragStartDistance) {
        ReleaseTouchedIndex();
        const int row = GetIndexOfItemAtLoaction(mPressPosition.y(), false, true);
        auto* mime = new QMimeData;
        QByteArray bytes;
        bytes.append(char((row >> 8) & 0xFF));
        bytes.append(char(row & 0xFF));
        mime->setData(QStringLiteral("text/plain"), bytes);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        ExecuteDrag(drag);
    }
    cListboxWidget::mouseMoveEvent(event);
}

void cDragAndDropScenesListboxWidget::ExecuteDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}

int cDragAndDropScenesListboxWidget::DropIndexAt(int y) const
{
    return GetIndexOfItemAtLoaction(y + GetItemHeight() / 2, false, false);
}

void cDragAndDropScenesListboxWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    SetDropIndex(DropIndexAt(event->pos().y()));
}

void cDragAndDropScenesListboxWidget::dragMoveEvent(QDragMoveEvent* event)
{
    SetDropIndex(DropIndexAt(event->pos().y()));
}

void cDragAndDropScenesListboxWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    SetDropIndex(InvalidListBoxIndex);
}

void cDragAndDropScenesListboxWidget::dropEvent(QDropEvent* event)
{
    if (mItemDropListener == nullptr)
        return;
    event->accept();
    mItemDropListener->ItemDropped(this, event);
    SetDropIndex(InvalidListBoxIndex);
}

#include "moc_DragAndDropScenesListboxWidget.cpp"
