#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/SceneLists/internal/SceneListboxBehaviour.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QPoint>

class QDrag;
class cDragAndDropScenesListboxWidgetListener;

// A scene list whose rows can be dragged sideways into another list and which takes rows dropped
// from another list, showing an insertion bar or the row a drop would overwrite: the cue-list
// editor and scene import. The owning form reads the allowed range and checks the drop itself.
class cDragAndDropScenesListboxWidget : public tSceneListboxBehaviour<cListboxWidget>
{
    Q_OBJECT

public:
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

    using tSceneListboxBehaviour<cListboxWidget>::SetSelectedIndex;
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
    bool EncoderEndSetsPosition() const override { return true; }

private:
    int DropIndexAt(int y) const;

    QPoint mPressPosition;
    int mDropIndex = InvalidListBoxIndex;
};
