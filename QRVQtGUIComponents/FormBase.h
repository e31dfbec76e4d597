#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormContextMenuBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>

class cMenuHandlerBase;
class cUserInterfaceDialogBase;

// The base of every form: a transparent widget shown by a form holder, with a tree of child forms
// of which one is active and follows this form's notifications and close check, a local layer for
// its popups that appear over it only while it is shown, the screen's global layer, the coupling
// with its optional context menu, the answers of its popups and the parent role of drop-down
// selectors.
class cFormBase : public cTabLinkedSquishableWidget,
                  public cHelpLinkedObject,
                  public cListSelectionWidgetParent,
                  public cControlData
{
    Q_OBJECT

public:
    // A form for a screen.
    explicit cFormBase(const cControlData& controlData = cControlData(), QWidget* parent = nullptr);
    // A child form: a Qt child of its parent form with the parent's control data. The parent adds
    // it with AddChildForm.
    explicit cFormBase(cFormBase* parentForm);
    ~cFormBase() override;

    // The close check: the innermost active child decides, by calling the handler's
    // SetCurrentForm now (agreeing) or later (once the reason to stay has gone).
    virtual void FormCanClose(cMenuHandlerBase* handler, int form);
    // Called by the holder or the parent form; overrides call the base version and start and
    // stop their own work here.
    virtual void AboutToHideForm();
    virtual void AboutToShowForm();
    virtual void AboutToAnimateForm() {}
    virtual void SetFormHolder(cFormHolder* holder);

    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;

    // The area selector popups are centred in: the holder's, or the form's own without one.
    int ListSelectionWidgetParentWidth() const override;
    int ListSelectionWidgetParentHeight() const override;
    virtual QRect GetContextMenuGeometry() { return geometry(); }
    virtual QRect GetContextMenuSetupGeometry() { return geometry(); }
    cHelpLinkedObject* GetLinkedChild() const override;

    // Makes a form (or null) the active child; a showing form hides the old one and shows the new.
    virtual void UpdateActiveChildAndInform(cFormBase* child);

    void AddChildForm(cFormBase* child);
    void RemoveChildForm(cFormBase* child);
    QList<cFormBase*> ChildForms() const;
    cFormBase* ActiveChild() const { return mActiveChild; }

    cFormHolder* GetFormHolder() const { return mFormHolder; }
    bool IsShowing() const { return mShowing; }
    QPoint GetFormHolderOffset() const;
    cUserInterfaceDialogBase* GetUserInterfaceDialog() const;
    void SetContextMenuEnabled(bool enable);
    cFormContextMenuBase* GetContextMenu() const { return mContextMenu; }

    // The widgets on the local layer, in the order added.
    QList<QWidget*> LocalLayerWidgets() const;

Q_SIGNALS:
    void AboutToShowFormSignal();
    void AboutToHideFormSignal();
    // A form that refused to let its tab be left is ready for the change to go on.
    void ResumeTabChange();

public Q_SLOTS:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void FormContextMenuDeleted();
    virtual void PermissionBlocked() {}

protected:
    virtual void ActionPopupResult(cPopupMessage* source, eMessageResult result);
    // The form owns the menu, made with the form as its Qt parent.
    void SetContextMenu(cFormContextMenuBase* menu);

private:
    struct sLocalLayerRecord
    {
        // Guarded: a widget deleted while on the layer is skipped and forgotten.
        QPointer<QWidget> Widget;
        sLayeredWidgetDetail Detail;
    };

    void ReleaseExternalController() const;
    void TakeBack(QWidget* widget);
    void CloseContextMenu();
    void FollowContextMenu();
    int FindRecord(const QWidget* widget) const;

    QPointer<cFormContextMenuBase> mContextMenu;
    bool mShowing = false;
    QPointer<cFormHolder> mFormHolder;
    // Guarded: a child deleted without RemoveChildForm drops out.
    QList<QPointer<cFormBase>> mChildForms;
    QPointer<cFormBase> mActiveChild;
    bool mMenuAllowed = false;
    bool mMenuReopenPending = false;
    bool mLocalLayerOccupied = false;
    QList<sLocalLayerRecord> mLocalLayerWidgets;
};
