#pragma once

#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QRect>
#include <QString>
#include <QWidget>

class cListboxWidget;
class cListSelectionWidgetParent;
class cStyledPanel;

// The popup list of a drop-down selector: the list box in a panel, centred in its parent's area
// on layer 13 over a blocking overlay. A tap on a row or a press outside closes it.
class cListSelectionPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    cListSelectionPopup(cListSelectionWidgetParent* parent, QWidget* parentWidget, cListboxWidget* listbox);

    void Display();
    void Close();
    void CreateDisplayPanel();
    void SetWidth(int width);
    void SetListLimits(int parentWidth, int parentHeight, int maxHeight);
    // The help topic shown while the popup is open.
    void SetHelpTag(const QString& tag) { mHelpTag = tag; }
    // The parent is going away: the popup never shows again.
    void ForgetParent() { mParent = nullptr; }

    bool IsDisplayed() const { return mDisplayed; }
    QRect PopupRect() const { return mPopupRect; }
    cStyledPanel* Panel() const { return mPanel; }
    cListboxWidget* Listbox() const { return mListboxWidget; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void DisplayStateChanged(bool Visible);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);
    void SelectionMade();
    void ListModified();

private:
    void CloseFromLayer();

    bool mDisplayed = false;
    bool mLayoutPending = true;
    cListSelectionWidgetParent* mParent;
    cListboxWidget* mListboxWidget;
    cStyledPanel* mPanel = nullptr;
    QRect mPopupRect;
    int mListWidth;
    int mParentHeight = 0;
    int mParentWidth = 0;
    int mMaxHeight = 0;
};
