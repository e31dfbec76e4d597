#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

class cAbstractListItem;
class cListboxWidget;
class cListSelectionPopup;
class cListSelectionWidgetParent;
class cTextDisplay;
class cUserControl;

// The drop-down selector: a bar showing the current choice with a handle at its right end; a
// press and release opens a popup list of all choices on its parent's popup layer.
class cListSelectionWidget : public cSingleTouchWidget, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedItemText READ GetSelectedItemText)
    Q_PROPERTY(int CurrentIndex READ CurrentIndex WRITE SetCurrentIndex)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    // With primaryInit false a subclass calls PrimaryInit with a list box of its own.
    cListSelectionWidget(const cControlData& controlData, QWidget* parent = nullptr, bool primaryInit = true);
    ~cListSelectionWidget() override;

    void PrimaryInit(cListboxWidget* listbox);
    void Init(cListSelectionWidgetParent* parent, QWidget* popupParent, const sFontStyle& selectedItemFontStyle,
              const sFontStyle& listSelectedFontStyle, const sFontStyle& listNormalFontStyle,
              const sFontStyle& listTouchedFontStyle, const sFontStyle& listInactiveFontStyle);

    void AddItem(QString text, bool allowDuplicates = false);
    void AddItemLater(QString text, bool allowDuplicates = false);
    void AddItem(cAbstractListItem* item, bool allowDuplicates = false);
    void AddItemLater(cAbstractListItem* item, bool allowDuplicates = false);
    void UpdateList();
    void RemoveItem(QString text);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();
    int Count() const;
    int CurrentIndex() const;
    cAbstractListItem* CurrentItem() const;
    QString GetSelectedItemText() const;
    void Update();
    void OpenListBox();
    void CloseListBox();
    void SetSelectedItemFontStyle(const sFontStyle& fontStyle);
    void SetListItemWidth(int width);
    cUserControl* GetUserControl() const;
    cListboxWidget* GetListbox() const { return mListboxWidget; }
    cListSelectionPopup* GetPopup() const;
    // The help topic of the drop-down popup, now or once Init has made it.
    void SetPopupHelpTag(const QString& tag);
    cTextDisplay* GetTextDisplay() const { return mTextDisplay; }
    bool GetDisplayState() const { return mDisplayState; }
    // The parent is going away; called by the parent itself.
    void ListSelectionParentDestroyed();

    void setObjectName(const QString& name) override;
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void EndGesture(QPoint position) override;
    virtual void CreatePixmaps();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QRect TextRect() const { return mTextRect; }
    QRect HandleRect() const { return mHandleRect; }

Q_SIGNALS:
    void CurrentIndexChanged(int Index);
    void SetCurrentIndexSignal(int Index);
    void DisplayStateChangedSignal(bool visible);

public Q_SLOTS:
    void SelectedItemChanged();
    void DisplayStateChanged(bool Visible);
    void SetCurrentIndex(int Index);
    void SetCurrentIndexSquish(int Index);
    void setVisible(bool visible) override;
    void SelectedItemDescriptionChanged(QString Description);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    cListboxWidget* mListboxWidget = nullptr;
    // The popup is a child of the widget given to Init and may go before the selector.
    QPointer<cListSelectionPopup> mPopup;
    bool mDisplayState = false;
    cTextDisplay* mTextDisplay = nullptr;
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    bool mPixmapsDirty = true;
    QRect mTextRect;
    QRect mHandleRect;
    QPixmap mDisabledPixmap;
    QPixmap mPixmap;

private:
    cListSelectionWidgetParent* mListSelectionParent = nullptr;
    QString mPopupHelpTag;
};
