#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

cListSelectionWidget::cListSelectionWidget(const cControlData& controlData, QWidget* parent, bool primaryInit)
    : cSingleTouchWidget(parent)
    , cControlData(controlData)
{
    if (primaryInit)
        PrimaryInit(nullptr);
}

cListSelectionWidget::~cListSelectionWidget()
{
    // A form closes the popups of its selectors when it hides: it must not reach a deleted one.
    if (mListSelectionParent != nullptr) {
        mListSelectionParent->RemoveListSelectionWidget(this);
        if (!mPopup.isNull() && mPopup->IsDisplayed())
            mPopup->Close();
    }
    // The popup, and the list box in its panel, stay with the widget given to Init, their Qt
    // parent, which deletes them.
}

void cListSelectionWidget::PrimaryInit(cListboxWidget* listbox)
{
    mPixmapsDirty = true;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    mListboxWidget = listbox != nullptr ? listbox : new cListboxWidget(GetControlFlags(), this);
    mTextDisplay = new cTextDisplay(this);
    mPopup = nullptr;
    mDisplayState = false;
    mMousePressRedirect = false;
    mMouseReleaseRedirect = false;
    connect(mListboxWidget, &cListboxWidget::SelectedItemChanged, this, &cListSelectionWidget::SelectedItemChanged);
    connect(mListboxWidget, &cListboxWidget::SelectedItemDescriptionChanged, this,
            &cListSelectionWidget::SelectedItemDescriptionChanged);
    connect(this, &cListSelectionWidget::SetCurrentIndexSignal, this, &cListSelectionWidget::SetCurrentIndex,
            Qt::QueuedConnection);
}

void cListSelectionWidget::Init(cListSelectionWidgetParent* parent, QWidget* popupParent,
                                const sFontStyle& selectedItemFontStyle, const sFontStyle& listSelectedFontStyle,
                                const sFontStyle& listNormalFontStyle, const sFontStyle& listTouchedFontStyle,
                                const sFontStyle& listInactiveFontStyle)
{
    if (mListboxWidget == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s has no list to show", qPrintable(objectName()));
        return;
    }
    if (!mPopup.isNull()) {
        DebugErrTrace(TRACE_HERE, "%s already has its popup", qPrintable(objectName()));
        return;
    }
    mPopup = new cListSelectionPopup(parent, popupParent, mListboxWidget);
    if (!mPopupHelpTag.isEmpty())
        mPopup->SetHelpTag(mPopupHelpTag);
    connect(mPopup.data(), &cListSelectionPopup::DisplayStateChanged, this,
            &cListSelectionWidget::DisplayStateChanged);
    mTextDisplay->SetFontStyle(selectedItemFontStyle);
    mListboxWidget->SetFontStyles(listSelectedFontStyle, listNormalFontStyle, listTouchedFontStyle,
                                  listInactiveFontStyle);
    mListSelectionParent = parent;
    if (parent != nullptr)
        parent->AddListSelectionWidget(this);
}

cListSelectionPopup* cListSelectionWidget::GetPopup() const
{
    return mPopup.data();
}

void cListSelectionWidget::SetPopupHelpTag(const QString& tag)
{
    mPopupHelpTag = tag;
    if (!mPopup.isNull())
        mPopup->SetHelpTag(tag);
}

void cListSelectionWidget::ListSelectionParentDestroyed()
{
    mListSelectionParent = nullptr;
    if (!mPopup.isNull())
        mPopup->ForgetParent();
}

void cListSelectionWidget::AddItem(QString text, bool allowDuplicates)
{
    if (!allowDuplicates && mListboxWidget->ContainsItem(text))
        return;
    mListboxWidget->AddItem(text);
}

void cListSelectionWidget::AddItemLater(QString text, bool allowDuplicates)
{
    if (!allowDuplicates && mListboxWidget->ContainsItem(text))
        return;
    mListboxWidget->AddItemLater(text);
}

void cListSelectionWidget::AddItem(cAbstractListItem* item, bool allowDuplicates)
{
    if (!allowDuplicates && mListboxWidget->ContainsItem(item))
        return;
    mListboxWidget->AddItem(item);
}

void cListSelectionWidget::AddItemLater(cAbstractListItem* item, bool allowDuplicates)
{
    if (!allowDuplicates && mListboxWidget->ContainsItem(item))
        return;
    mListboxWidget->AddItemLater(item);
}

void cListSelectionWidget::UpdateList()
{
    mListboxWidget->UpdateList();
}

void cListSelectionWidget::RemoveItem(QString text)
{
    if (!mListboxWidget->ContainsItem(text))
        return;
    mListboxWidget->RemoveItem(text);
    Update();
}

void cListSelectionWidget::RemoveAllItems()
{
    mListboxWidget->RemoveAllItems();
    Update();
}

void cListSelectionWidget::RemoveAndDeleteAllItems()
{
    mListboxWidget->RemoveAndDeleteAllItems();
    Update();
}

int cListSelectionWidget::Count() const
{
    return mListboxWidget->Count();
}

int cListSelectionWidget::CurrentIndex() const
{
    return mListboxWidget->GetSelectedIndex();
}

cAbstractListItem* cListSelectionWidget::CurrentItem() const
{
    return mListboxWidget->GetSelectedItem();
}

QString cListSelectionWidget::GetSelectedItemText() const
{
    cAbstractListItem* item = mListboxWidget->GetSelectedItem();
    return item != nullptr ? item->GetDescription() : QString();
}

void cListSelectionWidget::SetCurrentIndex(int Index)
{
    mListboxWidget->SetSelectedIndex(Index);
    Update();
}

void cListSelectionWidget::SetCurrentIndexSquish(int Index)
{
    Q_EMIT SetCurrentIndexSignal(Index);
}

void cListSelectionWidget::Update()
{
    mTextDisplay->SetText(mListboxWidget->GetSelectedItemDescription());
}

void cListSelectionWidget::SelectedItemChanged()
{
    Update();
    Q_EMIT CurrentIndexChanged(mListboxWidget->GetSelectedIndex());
}

void cListSelectionWidget::SelectedItemDescriptionChanged(QString)
{
    Update();
}

void cListSelectionWidget::DisplayStateChanged(bool Visible)
{
    if (Visible == mDisplayState)
        return;
    mDisplayState = Visible;
    cDrawingUtility::Update(this);
    Q_EMIT DisplayStateChangedSignal(Visible);
}

void cListSelectionWidget::OpenListBox()
{
    if (!mPopup.isNull())
        mPopup->Display();
}

void cListSelectionWidget::CloseListBox()
{
    if (!mPopup.isNull() && mPopup->IsDisplayed())
        mPopup->Close();
}

void cListSelectionWidget::setVisible(bool visible)
{
    if (!visible)
        CloseListBox();
    cSingleTouchWidget::setVisible(visible);
}

void cListSelectionWidget::SetSelectedItemFontStyle(const sFontStyle& fontStyle)
{
    mTextDisplay->SetFontStyle(fontStyle);
}

void cListSelectionWidget::SetListItemWidth(int width)
{
    if (!mPopup.isNull())
        mPopup->SetWidth(width);
}

cUserControl* cListSelectionWidget::GetUserControl() const
{
    return mListboxWidget;
}

void cListSelectionWidget::setObjectName(const QString& name)
{
    cSingleTouchWidget::setObjectName(name);
    if (mListboxWidget != nullptr)
        mListboxWidget->setObjectName(QString("%1ListBox").arg(name));
}

void cListSelectionWidget::BeginGesture(QPoint)
{
    if (mDisplayState)
        return;
    mDisplayState = true;
    cDrawingUtility::Update(this);
    Q_EMIT DisplayStateChangedSignal(true);
}

void cListSelectionWidget::UpdateGesture(QPoint) {}

void cListSelectionWidget::EndGesture(QPoint)
{
    OpenListBox();
}

void cListSelectionWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->pos());
}

void cListSelectionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->pos());
}

QSize cListSelectionWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListSelectionWidget::minimumSizeHint() const
{
    return QSize(50, 20);
}

void cListSelectionWidget::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    mTextRect = QRect(static_cast<int>(h / 4.0), 0, static_cast<int>(w - 1.25 * h), h);
    mTextDisplay->setGeometry(mTextRect);
    mTextDisplay->SetMargin(4);
    mHandleRect = QRect(w - h, 0, h, h);
    mPixmapsDirty = true;
}

void cListSelectionWidget::CreatePixmaps()
{
    mPixmapsDirty = false;
    if (width() <= 0 || height() <= 0) {
        mPixmap = QPixmap();
        mDisabledPixmap = QPixmap();
        return;
    }
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    auto compose = [&](const QString& style) {
        QPixmap bar(size());
        bar.fill(QColor(0, 0, 0, 0));
        QPainter painter(&bar);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(0, 0, factory->GetListSelectionWidgetBase(size(), style));
        if (!mHandleRect.isEmpty())
            painter.drawPixmap(mHandleRect.topLeft(), factory->GetListSelectionWidgetHandle(mHandleRect.size(), style));
        return bar;
    };
    mPixmap = compose(QString(""));
    mDisabledPixmap = compose(QString("DISABLED"));
}

void cListSelectionWidget::paintEvent(QPaintEvent*)
{
    if (mPixmapsDirty)
        CreatePixmaps();
    const QPixmap& bar = isEnabled() ? mPixmap : mDisabledPixmap;
    if (bar.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, bar);
}

void cListSelectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        mPixmapsDirty = true;
        cDrawingUtility::Update(this);
    }
    cSingleTouchWidget::changeEvent(event);
}

#include "moc_ListSelectionWidget.cpp"
