#include "QtGUIComponents/Widgets/DragAndDropListboxWidget.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cstdlib>

namespace {
const char* const kRowMimeType = "text/plain";
// Sideways travel, in pixels, that lifts a row out; vertical travel scrolls.
constexpr int kDragStartDistance = 25;
constexpr int kInsertionLineHeight = 8;
constexpr int kInsertionLineRise = 6;

// The drag this program's list boxes have running, if any: only its data is taken as a row.
QPointer<cDragAndDropListboxWidget> sDragSource;
const QMimeData* sDragData = nullptr;
} // namespace

cDragAndDropListboxBoxWidget::cDragAndDropListboxBoxWidget(cDragAndDropListboxWidget* owner)
    : cListboxBoxWidget(owner)
    , mOwner(owner)
{
}

void cDragAndDropListboxBoxWidget::CreatePixmaps()
{
    cListboxBoxWidget::CreatePixmaps();
    mOverwriteItemPixmap = cGraphicsFactory::Instance()->GetListboxItemBackground(mDefaultItemPixmap.size(),
                                                                                  QStringLiteral("OVERWRITE"));
}

void cDragAndDropListboxBoxWidget::ForgetPixmaps()
{
    cListboxBoxWidget::ForgetPixmaps();
    mOverwriteItemPixmap = QPixmap();
}

const QPixmap& cDragAndDropListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem* item,
                                                              bool& selected, bool& touched, bool& inactive)
{
    if (mOwner->mDropMode == cDragAndDropListboxWidget::DROP_OVERWRITE && index == mOwner->GetDropIndex()) {
        selected = true;
        touched = false;
        inactive = false;
        return mOverwriteItemPixmap;
    }
    return cListboxBoxWidget::GetPixmapForItem(index, item, selected, touched, inactive);
}

cDragAndDropListboxWidget::cDragAndDropListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cListboxWidget(flags, parent)
{
    SetListboxBoxWidget(new cDragAndDropListboxBoxWidget(this));
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAcceptDrops(true);
}

cDragAndDropListboxWidget::~cDragAndDropListboxWidget()
{
    if (sDragSource == this) {
        sDragSource = nullptr;
        sDragData = nullptr;
    }
}

void cDragAndDropListboxWidget::BeginGesture(QPoint position)
{
    mPressPoint = position;
    mDragStarted = false;
    cListboxWidget::BeginGesture(position);
}

void cDragAndDropListboxWidget::UpdateGesture(QPoint position)
{
    if (mDragEnabled && !mDragStarted && std::abs(position.x() - mPressPoint.x()) > kDragStartDistance)
        StartDrag();
    cListboxWidget::UpdateGesture(position);
}

void cDragAndDropListboxWidget::StartDrag()
{
    mDragStarted = true;
    ReleaseTouchedIndex();
    const int row = GetIndexOfItemAtLoaction(mPressPoint.y(), false, true);
    // Two bytes carry rows 0 to 65535 only.
    if (row < 0 || row > 0xFFFF)
        return;

    QMimeData* data = new QMimeData;
    QByteArray bytes;
    bytes.append(char((row >> 8) & 0xFF));
    bytes.append(char(row & 0xFF));
    data->setData(kRowMimeType, bytes);

    QDrag* drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(60, 60), QStringLiteral("BANANA"));
    drag->setDragCursor(icon, Qt::CopyAction);
    drag->setPixmap(icon);

    sDragSource = this;
    sDragData = data;
    QPointer<cDragAndDropListboxWidget> self(this);
    ExecuteDrag(drag);
    sDragData = nullptr;
    sDragSource = nullptr;
    if (self)
        drag->deleteLater();
}

Qt::DropAction cDragAndDropListboxWidget::ExecuteDrag(QDrag* drag)
{
    return drag->exec(Qt::CopyAction);
}

int cDragAndDropListboxWidget::DroppedRow(const QDropEvent* event)
{
    if (event == nullptr || sDragSource.isNull() || event->mimeData() != sDragData || sDragData == nullptr)
        return -1;
    if (event->source() != nullptr && event->source() != sDragSource.data())
        return -1;
    const QByteArray bytes = sDragData->data(kRowMimeType);
    if (bytes.size() != 2)
        return -1;
    const int row = (int(uchar(bytes.at(0))) << 8) | int(uchar(bytes.at(1)));
    return row < sDragSource->Count() ? row : -1;
}

// Only a row lifted out of another of these lists is taken: two bytes of text from anywhere else
// would read as a row index of a list that never sent them.
bool cDragAndDropListboxWidget::Acceptable(const QDropEvent* event) const
{
    return sDragSource != this && DroppedRow(event) >= 0;
}

int cDragAndDropListboxWidget::DropIndexAt(const QDropEvent* event) const
{
    return GetIndexOfItemAtLoaction(qRound(event->posF().y()) + GetItemHeight() / 2, false, false);
}

void cDragAndDropListboxWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!Acceptable(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    SetDropIndex(DropIndexAt(event));
}

void cDragAndDropListboxWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!Acceptable(event)) {
        event->ignore();
        SetDropIndex(-1);
        return;
    }
    event->acceptProposedAction();
    SetDropIndex(DropIndexAt(event));
}

void cDragAndDropListboxWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::dropEvent(QDropEvent* event)
{
    if (mDropListener == nullptr || !Acceptable(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    mDropListener->ItemDropped(this, event);
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::SetDropIndex(int index)
{
    if (index == mDropIndex)
        return;
    mDropIndex = index;
    RepaintBody();
}

void cDragAndDropListboxWidget::SetSelectedIndex(int index, int pixelsOffset)
{
    mPixelsOffset = pixelsOffset;
    ValidateOffset();
    cListboxWidget::SetSelectedIndex(index);
}

void cDragAndDropListboxWidget::ListboxBoxPaintEvent(QPaintEvent* event)
{
    cListboxWidget::ListboxBoxPaintEvent(event);
    if (mDropIndex == -1 || mDropMode != DROP_INSERT)
        return;
    cListboxBoxWidget* body = GetListboxBoxWidget();
    const int top = std::max(-kInsertionLineRise, mDropIndex * GetItemHeight() - mPixelsOffset - kInsertionLineRise);
    QPainter painter(body);
    painter.fillRect(QRect(0, top, body->width() - cListboxBoxWidget::GetScrollerWidth(), kInsertionLineHeight),
                     QColor(255, 0, 0, 200));
}

#include "moc_DragAndDropListboxWidget.cpp"
