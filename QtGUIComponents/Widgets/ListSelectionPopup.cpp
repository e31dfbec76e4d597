#include "QtGUIComponents/Widgets/ListSelectionPopup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

namespace {

const int kDefaultListWidth = 250;

int PopupScaled(double length)
{
    return static_cast<int>(length * cScreenScaling::GetScalingFactor());
}

QString NameOrNull(const QObject* object)
{
    return object != nullptr ? object->objectName() : QString("NULL");
}

} // namespace

cListSelectionPopup::cListSelectionPopup(cListSelectionWidgetParent* parent, QWidget* parentWidget,
                                         cListboxWidget* listbox)
    : QWidget(parentWidget)
    , mParent(parent)
    , mListboxWidget(listbox)
    , mListWidth(PopupScaled(kDefaultListWidth))
{
    QObject::setObjectName(
        QString("cListSelectionPopup - %1 - %2").arg(NameOrNull(parentWidget)).arg(NameOrNull(listbox)));
    hide();
    if (parent != nullptr) {
        mParentHeight = parent->ListSelectionWidgetParentHeight();
        mParentWidth = parent->ListSelectionWidgetParentWidth();
    } else {
        DebugErrTrace(TRACE_HERE, "%s has no parent to show it", qPrintable(QObject::objectName()));
    }
    mMaxHeight = mParentHeight * 5 / 6;
    mPopupRect = QRect(QPoint(0, 0), sizeHint());
    mPanel = new cStyledPanel(this);
    if (listbox == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s has no list", qPrintable(QObject::objectName()));
        return;
    }
    connect(listbox, &cListboxWidget::ListModified, this, &cListSelectionPopup::ListModified);
    listbox->setParent(mPanel);
    connect(listbox, &cListboxWidget::ItemClicked, this, &cListSelectionPopup::SelectionMade);
}

QSize cListSelectionPopup::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListSelectionPopup::minimumSizeHint() const
{
    const double scale = cScreenScaling::GetScalingFactor();
    return QSize(static_cast<int>(mListWidth + 10 * scale), static_cast<int>(50 * scale));
}

void cListSelectionPopup::CreateDisplayPanel()
{
    mPanel->setGeometry(QRect(QPoint(0, 0), mPopupRect.size()));
    mPanel->SetStyle("LIST_POPUP_PANEL", true);
    if (mListboxWidget == nullptr)
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    mListboxWidget->setFixedSize(static_cast<int>(mPanel->width() - 10 * scale),
                                 static_cast<int>(mPanel->height() - 10 * scale));
}

void cListSelectionPopup::SetWidth(int width)
{
    mListWidth = width;
    ListModified();
}

void cListSelectionPopup::SetListLimits(int parentWidth, int parentHeight, int maxHeight)
{
    mParentWidth = parentWidth;
    mParentHeight = parentHeight;
    mMaxHeight = maxHeight;
}

void cListSelectionPopup::ListModified()
{
    if (mListboxWidget == nullptr)
        return;
    const int margin = PopupScaled(10);
    const int rows = qMax(mListboxWidget->Count(), 1);
    int width = margin + mListWidth;
    const bool widened = width % 2 != 0;
    if (widened)
        ++width;
    int height = qMin(mListboxWidget->GetListItemMargin() + margin + rows * mListboxWidget->GetItemHeight(),
                      mMaxHeight);
    if (height % 2 != 0)
        ++height;
    mPopupRect = QRect((mParentWidth - width) / 2, (mParentHeight - height) / 2, width, height);
    resize(mPopupRect.size());
    mListboxWidget->setFixedSize(mListWidth + (widened ? 1 : 0), height - margin);
    mListboxWidget->move(margin / 2, margin / 2);
    CreateDisplayPanel();
}

void cListSelectionPopup::Display()
{
    if (mParent == nullptr || mListboxWidget == nullptr)
        return;
    // Shown twice, the popup would leave a second overlay behind when it closes.
    if (mDisplayed)
        return;
    if (mLayoutPending) {
        mParentWidth = mParent->ListSelectionWidgetParentWidth();
        mParentHeight = mParent->ListSelectionWidgetParentHeight();
        mMaxHeight = mParentHeight * 5 / 6;
        CreateDisplayPanel();
        ListModified();
        mLayoutPending = false;
    }
    mListboxWidget->show();
    mParent->AddToLocalLayer(this, mPopupRect, UI_LAYER_13, true);
    mListboxWidget->PublicRequestConnection();
    mDisplayed = true;
    Q_EMIT DisplayStateChanged(true);
}

void cListSelectionPopup::CloseFromLayer()
{
    if (mParent == nullptr)
        return;
    if (mListboxWidget != nullptr) {
        mListboxWidget->hide();
        mListboxWidget->PublicRequestDisconnection();
    }
    mParent->RemoveFromLocalLayer(this);
    mDisplayed = false;
    Q_EMIT DisplayStateChanged(false);
}

void cListSelectionPopup::Close()
{
    CloseFromLayer();
}

void cListSelectionPopup::SelectionMade()
{
    CloseFromLayer();
}

void cListSelectionPopup::ExternalCloseRequest(QPoint Point)
{
    if (mPopupRect.contains(Point))
        return;
    CloseFromLayer();
}

#include "moc_ListSelectionPopup.cpp"
