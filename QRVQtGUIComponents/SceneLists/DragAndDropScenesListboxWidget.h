#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QPoint>
#include <QSet>

class QDrag;
class cDragAndDropScenesListboxWidgetListener;

// A scene list whose rows can be dragged sideways into another list and which takes rows dropped
// from another list, showing an insertion bar or the row a drop would overwrite: the cue-list
// editor and scene import. The owning form reads the allowed range and checks the drop itself.
class cDragAndDropScenesListboxWidget : public cListboxWidget
{
    Q_OBJECT

public:
    static constexpr int InvalidListBoxIndex = -1;
    enum eDropMode {
        DROP_MODE_INSERT = 0,
        DROP_MODE_OVERWRITE = 1,
    };
    // A sideways move of more than this many pixels from the press starts a drag.
    static constexpr int kDragStartDistance = 25;

    cDragAndDropScenesListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent);

    // Set directly by the owning form; the listener is not owned.
    cDragAndDropScenesListboxWidgetListener* mItemDropListener = nullptr;
    bool mDragSource = false;
    int mDropMode = DROP_MODE_INSERT;

    void SetAllowedScenesStartNumber(UWORD start);
    void SetAllowedScenesEndNumber(UWORD end);
    UWORD GetAllowedScenesStartNumber() const { return mAllowedStart; }
    UWORD GetAllowedScenesEndNumber() const { return mAllowedEnd; }
    void UpdateScenesList();
    void SetCueListSelected(bool selected);
    void SetCurrentAndGoIndex(int current, int go);
    int GetGoIndex() const { return mGoIndex; }
    void EnsureIndexIsVisible(int index) override;
    void UpdateToPos(float position) override;
    static QSet<int> ConvertSet(const QSet<UWORD>& scenes);

    // Keeps the scroll position across a rebuild of the list.
    void SetSelectedIndex(int index, int pixelsOffset);
    void SetDropIndex(int index);
    int GetDropIndex() const { return mDropIndex; }
    int GetDropMode() const { return mDropMode; }
    void SetHighlightSelection(bool on);
    void SetCuelistEditor(bool on);

    void ListboxBoxPaintEvent(QPaintEvent* event) override;

Q_SIGNALS:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Runs the drag until the drop.
    virtual void ExecuteDrag(QDrag* drag);

private:
    int DropIndexAt(int y) const;

    QPoint mPressPosition;
    int mDropIndex = InvalidListBoxIndex;
    UWORD mAllowedStart = 0;
    UWORD mAllowedEnd = 499;
    bool mCueListSelected = false;
    int mGoIndex = InvalidListBoxIndex;
};
