#pragma once

#include "QtGUIComponents/Widgets/ListboxWidget.h"

class cDragAndDropScenesListboxWidget;

// The body of a scene list that takes drops: the row a drop would overwrite is marked, and the
// current row is highlighted only in the cue-list editor.
class cDragAndDropScenesListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT

public:
    explicit cDragAndDropScenesListboxBoxWidget(cDragAndDropScenesListboxWidget* list);

    void CreatePixmaps() override;
    const QPixmap& GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected, bool& touched,
                                    bool& inactive) override;

    // Kept for the forms; no drawing reads it.
    void SetHighlightSelection(bool on) { mHighlightSelection = on; }
    bool GetHighlightSelection() const { return mHighlightSelection; }
    void SetCuelistEditor(bool on) { mCueListEditor = on; }
    bool IsCuelistEditor() const { return mCueListEditor; }

private:
    bool mHighlightSelection = true;
    bool mCueListEditor = false;
    cDragAndDropScenesListboxWidget* mList;
    QPixmap mSelectedPixmap;
    QPixmap mOverwritePixmap;
};
