#include "TouchScreen/Core/NameEntry/NamePopup.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/XcbHelper.h"
#include "TouchScreen/Core/NameEntry/NameEditWidget.h"

namespace {

// Not scaled: the entry's keys are laid out at this size.
constexpr int kPopupWidth = 744;
constexpr int kPopupHeight = 450;
constexpr int kMargin = 10;
// The centre form area the popup is centred in, in base pixels.
constexpr int kCentreAreaWidth = 790;
constexpr int kCentreAreaHeight = 637;

} // namespace

cNamePopup::cNamePopup(QWidget* parent, bool showQuickNames)
    : QWidget(parent)
    , mShowQuickNames(showQuickNames)
{
}

void cNamePopup::SetFormBase(cFormBase* formBase)
{
    mFormBase = formBase;
    CreateUI();
    mUICreated = true;
}

void cNamePopup::CreateUI()
{
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mNameEditWidget = new cNameEditWidget(QUICK_NAME_CHANNEL, mShowQuickNames, mCloseOnApply, mPanel);
    mNameEditWidget->setObjectName(QStringLiteral("NameEditWidget"));
    mNameEditWidget->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    mNameEditWidget->setFixedSize(kPopupWidth, kPopupHeight);
    mPanel->setFixedSize(kPopupWidth, kPopupHeight);
    setFixedSize(kPopupWidth, kPopupHeight);
    connect(mNameEditWidget, &cNameEditWidget::NameApplied, this, &cNamePopup::ApplyButtonPressed);
    connect(mNameEditWidget, &cNameEditWidget::Close, this, &cNamePopup::Close);
}

void cNamePopup::SetText(QString text)
{
    if (mNameEditWidget != nullptr)
        mNameEditWidget->SetText(text);
}

void cNamePopup::Display()
{
    if (!mUICreated || mFormBase == nullptr)
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    const int x = static_cast<int>((kCentreAreaWidth * scale - width()) / 2);
    const int y = static_cast<int>((kCentreAreaHeight * scale - height()) / 2);
    mPopupRect = QRect(QPoint(x, y), size());
    mFormBase->AddToLocalLayer(this, mPopupRect, UI_LAYER_0, true);
    cXcbHelper::ActivateWindow(this);
}

void cNamePopup::Close()
{
    if (!mUICreated || mFormBase == nullptr)
        return;
    mFormBase->RemoveFromLocalLayer(this);
}

void cNamePopup::ExternalCloseRequest(QPoint Pos)
{
    if (!mPopupRect.contains(Pos))
        Close();
}

void cNamePopup::ApplyButtonPressed(QString Name)
{
    if (mCloseOnApply)
        Close();
    Q_EMIT NameApplied(Name);
}

#include "moc_NamePopup.cpp"
