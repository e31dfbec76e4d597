#pragma once

#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QPixmap>
#include <QPoint>

class QDrag;
class QDropEvent;
class QMimeData;
class cDragAndDropListboxWidget;

// Receives the rows dropped on a drag-and-drop list box.
class cDragAndDropListboxWidgetListener
{
public:
    virtual ~cDragAndDropListboxWidgetListener() {}
    virtual void ItemDropped(cDragAndDropListboxWidget* listbox, QDropEvent* event) = 0;
};

// The body of a drag-and-drop list box: in overwrite mode it highlights the row a drop would
// replace.
class cDragAndDropListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT

public:
    explicit cDragAndDropListboxBoxWidget(cDragAndDropListboxWidget* owner);

    void CreatePixmaps() override;
    void ForgetPixmaps() override;
    const QPixmap& GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected, bool& touched,
                                    bool& inactive) override;

private:
    cDragAndDropListboxWidget* mOwner;
    QPixmap mOverwriteItemPixmap;
};

// A list box whose rows can be lifted out with a sideways drag and carried, as their row number
// in two bytes, to another drag-and-drop list box of this program, which marks where the drop
// would go (an insertion line, or the row it would overwrite) and hands the drop to its listener.
// Drops from anywhere else are refused.
class cDragAndDropListboxWidget : public cListboxWidget
{
    Q_OBJECT

public:
    enum eDropMode { DROP_INSERT = 0, DROP_OVERWRITE = 1 };

    cDragAndDropListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cDragAndDropListboxWidget() override;

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void ListboxBoxPaintEvent(QPaintEvent* event) override;

    void SetDropIndex(int index);
    int GetDropIndex() const { return mDropIndex; }
    using cListboxWidget::SetSelectedIndex;
    void SetSelectedIndex(int index, int pixelsOffset);

    // The row a drop carries, or -1 when the data is not a row of this program's list boxes.
    static int DroppedRow(const QDropEvent* event);

    cDragAndDropListboxWidgetListener* mDropListener = nullptr;
    bool mDragEnabled = false;
    int mDropMode = DROP_INSERT;

protected:
    // Runs the drag until it ends; the platform's drag loop unless replaced.
    virtual Qt::DropAction ExecuteDrag(QDrag* drag);
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void StartDrag();
    int DropIndexAt(const QDropEvent* event) const;
    // A drop this list box may take: a row of another list box of this program.
    bool Acceptable(const QDropEvent* event) const;

    QPoint mPressPoint;
    int mDropIndex = -1;
    // A sideways drag lifts one row per press.
    bool mDragStarted = false;
};
