#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

cListSelectionWidgetParent::~cListSelectionWidgetParent()
{
    // Selectors are usually children of the form that is their parent and are deleted after this
    // part of it: they must not call back into it then.
    const QList<cListSelectionWidget*> widgets = mListSelectionWidgets;
    mListSelectionWidgets.clear();
    for (cListSelectionWidget* widget : widgets)
        widget->ListSelectionParentDestroyed();
}

void cListSelectionWidgetParent::AddListSelectionWidget(cListSelectionWidget* widget)
{
    if (!mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cListSelectionWidgetParent::RemoveListSelectionWidget(cListSelectionWidget* widget)
{
    mListSelectionWidgets.removeOne(widget);
}
