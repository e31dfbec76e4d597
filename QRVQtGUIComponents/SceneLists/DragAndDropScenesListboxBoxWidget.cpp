#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxBoxWidget.h"

#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

cDragAndDropScenesListboxBoxWidget::cDragAndDropScenesListboxBoxWidget(cDragAndDropScenesListboxWidget* list)
    : cListboxBoxWidget(list)
    , mList(list)
{
}

void cDragAndDropScenesListboxBoxWidget::CreatePixmaps()
{
    cListboxBoxWidget::CreatePixmaps();
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mSelectedPixmap = factory->GetListboxItemBackground(mDefaultItemPixmap.size(), QStringLiteral("SELECTED"));
    mOverwritePixmap = factory->GetListboxItemBackground(mDefaultItemPixmap.size(), QStringLiteral("OVERWRITE"));
}

const QPixmap& cDragAndDropScenesListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem*,
                                                                    bool& selected, bool& touched, bool& inactive)
{
    selected = true;
    touched = false;
    inactive = false;
    const int row = index;
    if (mList->IsItemInactive(row)) {
        inactive = true;
        return mDefaultItemPixmap;
    }
    if (mList->GetDropMode() == cDragAndDropScenesListboxWidget::DROP_MODE_OVERWRITE && row == mList->GetDropIndex())
        return mOverwritePixmap;
    if (row == mList->GetSelectedIndex()) {
        if (mCueListEditor)
            return mSelectedPixmap;
        selected = false;
        return mDefaultItemPixmap;
    }
    selected = false;
    if (row == mList->GetTouchedIndex()) {
        touched = true;
        return mTouchedItemPixmap;
    }
    return mDefaultItemPixmap;
}

#include "moc_DragAndDropScenesListboxBoxWidget.cpp"
