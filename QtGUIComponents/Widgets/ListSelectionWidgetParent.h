#pragma once

#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QList>

class cListSelectionWidget;

// What hosts the popups of drop-down selectors: a layered parent that knows the size of the area
// popups are centred in and keeps the selectors registered with it (not owned). Selectors and
// parent forget each other whichever goes first.
class cListSelectionWidgetParent : public cLayeredParent
{
public:
    ~cListSelectionWidgetParent() override;

    virtual int ListSelectionWidgetParentWidth() const = 0;
    virtual int ListSelectionWidgetParentHeight() const = 0;

    void AddListSelectionWidget(cListSelectionWidget* widget);
    void RemoveListSelectionWidget(cListSelectionWidget* widget);
    const QList<cListSelectionWidget*>& ListSelectionWidgets() const { return mListSelectionWidgets; }

protected:
    QList<cListSelectionWidget*> mListSelectionWidgets;
};
