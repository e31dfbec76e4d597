#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxBoxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidgetListener.h"
#include "QRVQtGUIComponents/SceneLists/internal/SceneListRules.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>
#include <cstdlib>

namespace {

const QColor kInsertionBarColour(255, 0, 0, 200);

} // namespace

cDragAndDropScenesListboxWidget::cDragAndDropScenesListboxWidget(QFlags<cControlData::ControlFlags> flags,
                                                                 QWidget* parent)
    : cListboxWidget(flags, parent)
{
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*this);
    SetListboxBoxWidget(new cDragAndDropScenesListboxBoxWidget(this));
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAcceptDrops(true);
    if (cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
        connect(preferences, &cPreferencesManagerClient::SceneGoOnTouchChange, this, &cListboxWidget::UpdateList,
                Qt::QueuedConnection);
}

void cDragAndDropScenesListboxWidget::SetAllowedScenesStartNumber(UWORD start)
{
    mAllowedStart = start;
    UpdateScenesList();
}

void cDragAndDropScenesListboxWidget::SetAllowedScenesEndNumber(UWORD end)
{
    mAllowedEnd = end;
    UpdateScenesList();
}

void cDragAndDropScenesListboxWidget::UpdateScenesList()
{
    for (int row = 0; row < Count(); ++row)
        SetItemAppearsActive(row, SceneRowAppearsActive(row, mAllowedStart, mAllowedEnd, mCueListSelected));
    UpdateList();
}

void cDragAndDropScenesListboxWidget::SetCueListSelected(bool selected)
{
    if (selected == mCueListSelected)
        return;
    mCueListSelected = selected;
    UpdateScenesList();
}

void cDragAndDropScenesListboxWidget::SetCurrentAndGoIndex(int current, int go)
{
    UpdateScenesList();
    const int count = Count();
    if (current >= count)
        current = count - 1;
    if (go >= count)
        go = count - 1;
    if (current == mSelectedIndex && go == mGoIndex)
        return;
    const bool currentChanged = current != mSelectedIndex;
    mSelectedIndex = current;
    mGoIndex = go;
    mJumpToSelection = false;
    mTouchedIndex = currentChanged ? current : go;
    EnsureIndexIsVisible(mTouchedIndex);
    RepaintBody();
}

void cDragAndDropScenesListboxWidget::EnsureIndexIsVisible(int index)
{
    if (mGoIndex == InvalidListBoxIndex) {
        if (index != InvalidListBoxIndex)
            cListboxWidget::EnsureIndexIsVisible(index);
        else if (mSelectedIndex != InvalidListBoxIndex)
            cListboxWidget::EnsureIndexIsVisible(mSelectedIndex);
        return;
    }
    ScrollAnimation()->stop();
    const int target = ValidateThisOffset(
        SceneListOffsetForCurrentAndGo(GetItemHeight(), GetListboxBoxWidget()->height(), mSelectedIndex, mGoIndex));
    if (mJumpToSelection) {
        mJumpToSelection = false;
        mPixelsOffset = target;
        RepaintBody();
    } else if (target != mPixelsOffset) {
        ScrollAnimation()->setStartValue(mPixelsOffset);
        ScrollAnimation()->setEndValue(target);
        ScrollAnimation()->start();
    }
}

void cDragAndDropScenesListboxWidget::UpdateToPos(float position)
{
    if (!std::isfinite(position))
        return cListboxWidget::UpdateToPos(position);
    const int count = Count();
    sEncoderRow encoder = SceneListEncoderRow(position, count, mAllowedStart, mAllowedEnd, mCueListSelected);
    if (!mCueListSelected && encoder.mRow == mAllowedEnd) {
        const int last = count - 1 < 1 ? 1 : count - 1;
        encoder.mPosition = float(mAllowedEnd) / last;
    }
    mCurrentPos = encoder.mPosition;
    const int row = count == 0 ? InvalidListBoxIndex : qBound(0, encoder.mRow, count - 1);
    if (row == mSelectedIndex)
        return;
    mSelectedIndex = row;
    mTouchedIndex = row;
    mJumpToSelection = true;
    mLocationUpdatePending = true;
    RepaintBody();
    Q_EMIT NetworkItemChanged(true);
}

QSet<int> cDragAndDropScenesListboxWidget::ConvertSet(const QSet<UWORD>& scenes)
{
    return ConvertSceneSet(scenes);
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
