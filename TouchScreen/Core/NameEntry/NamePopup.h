#pragma once

#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cNameEditWidget;
class cStyledPanel;

// A popup holding one name entry on a form's local layer, to edit a single name. It sits on a
// blocking layer: a press outside it closes it, a press inside does not. Subclasses may change
// mCloseOnApply before SetFormBase, and override how it is built, shown and closed.
class cNamePopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    cNamePopup(QWidget* parent, bool showQuickNames);

    // Keeps the form and builds the widgets; nothing is shown or closed before it.
    void SetFormBase(cFormBase* formBase);
    void SetText(QString text);

    virtual void Display();
    virtual void CreateUI();

    QRect PopupRect() const { return mPopupRect; }
    cNameEditWidget* NameEditWidget() const { return mNameEditWidget; }

Q_SIGNALS:
    void NameApplied(QString Name);

public Q_SLOTS:
    void ApplyButtonPressed(QString Name);
    void ExternalCloseRequest(QPoint Pos);
    virtual void Close();

protected:
    QRect mPopupRect;
    cFormBase* mFormBase = nullptr;
    bool mUICreated = false;
    cStyledPanel* mPanel = nullptr;
    cNameEditWidget* mNameEditWidget = nullptr;
    // Closes before an applied name is reported; also gives the keyboard its Cancel button.
    bool mCloseOnApply = true;
    bool mShowQuickNames;
};
