#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kTitleHeight = 36;
// The area the unsaved-changes popup centres itself in.
constexpr int kPopupAreaWidth = 790;
constexpr int kPopupAreaHeight = 600;

QString CommonText(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

} // namespace

cSouthSetupFormHolder::cSouthSetupFormHolder(cFormBase* parentForm)
    : QWidget(parentForm)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mParentForm(parentForm)
{
    CreateUI();
    if (parentForm != nullptr)
        connect(parentForm, &QObject::destroyed, this, &cSouthSetupFormHolder::ParentFormDestroyed);
}

// A holder that goes while it is open gives the setup access back, or no other setup of the
// screen could open again.
cSouthSetupFormHolder::~cSouthSetupFormHolder()
{
    if (!mDisplayed)
        return;
    if (!mParentForm.isNull())
        mParentForm->RemoveFromGlobalLayer(this);
    GiveBackSetupAccess();
}

void cSouthSetupFormHolder::GiveBackSetupAccess()
{
    mDisplayed = false;
    if (cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager())
        setupSwitch->CancelSetupAccess(cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM);
    // Only a window that is still the screen's: the holder may outlive the one it was shown in.
    if (mHelpDialog != nullptr && cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()) == mHelpDialog)
        mHelpDialog->PopOverrideHelpTag();
    mHelpDialog = nullptr;
}

// A show recall rebuilds the south form: while open, the holder lies on the window's global layer,
// a child of the window, and would stay on the screen without a form behind it.
void cSouthSetupFormHolder::ParentFormDestroyed()
{
    if (mDisplayed) {
        hide();
        GiveBackSetupAccess();
    }
    deleteLater();
}

void cSouthSetupFormHolder::CreateUI()
{
    const QString screen = QString::fromLatin1(GetTouchScreenTypeString(GetTouchScreenType()));
    setObjectName(QStringLiteral("cSouthSetupFormHolder - %1 - %2")
                      .arg(mParentForm.isNull() ? QString() : mParentForm->objectName(), screen));
    setFixedSize(kWidth, kHeight);

    mBackground = new cStyledPanel(this);
    mBackground->setGeometry(0, 0, kWidth, kHeight);
    mBackground->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackground->SetFont(cTouchScreenFontManager::Instance()->Style(0));
    mBackground->SetTitle(tr("South Area Setup"), UBYTE(kTitleHeight * cScreenScaling::GetScalingFactor()),
                          Qt::Horizontal, Qt::AlignCenter);

    auto* panelLayout = new QVBoxLayout(mBackground);
    panelLayout->setContentsMargins(4, 0, 4, 4);
    panelLayout->setSpacing(0);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addItem(new QSpacerItem(0, kTitleHeight, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    mCloseButton = new cSwitchWidget(mBackground);
    mCloseButton->setObjectName(QStringLiteral("CloseButton"));
    SetSwitchStyleAndFonts(mCloseButton, QStringLiteral("MOMENTARY_RED"));
    mCloseButton->SetLabelText(CommonText("Close", "Button label"));
    mCloseButton->setFixedSize(55, 30);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cSouthSetupFormHolder::Close);
    buttonRow->addWidget(mCloseButton);
    panelLayout->addLayout(buttonRow);

    mSetupForm = new cSouthSetupForm(*this, screen, mBackground);
    panelLayout->addWidget(mSetupForm, 1);

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size()), this);
    mLayout->SetBaseWidget(mBackground);

    mUnsavedChangesPopup = new cPopupMessage(this, tr("South Area Setup: Unsaved Changes"),
                                             tr("Apply/Discard alterations or press Cancel to return."),
                                             POPUP_BUTTONS_APPLY_DISCARD_CANCEL, POPUP_ICON_NONE, true, true);
    mUnsavedChangesPopup->SetScreenDimensions(kPopupAreaWidth, kPopupAreaHeight);

    connect(this, &cSouthSetupFormHolder::AddToLayer, this, &cSouthSetupFormHolder::AddingToLayer);
    connect(this, &cSouthSetupFormHolder::RemoveFromLayer, this, &cSouthSetupFormHolder::RemovingFromLayer);
    connect(mSetupForm->GetConfigModel(), &cSouthConfigModel::ConfigModelChanged, this,
            &cSouthSetupFormHolder::ConfigChangedSlot);
    hide();
    SetLocation();
}

void cSouthSetupFormHolder::Link()
{
    mSetupForm->Link();
}

void cSouthSetupFormHolder::SetLocation()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(scale * 1024 * 0.5 - (width() / 2));
    const int top = int(scale * 768 * 0.5 - (height() / 2));
    mLocation = QRect(left, top, width(), height());
}

void cSouthSetupFormHolder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetLocation();
}

void cSouthSetupFormHolder::Display()
{
    if (mParentForm.isNull())
        return;
    cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager();
    if (setupSwitch != nullptr && !setupSwitch->RequestSetupAccess(cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM))
        return;
    mDisplayed = true;
    mParentForm->AddToGlobalLayer(this, mLocation, UI_LAYER_5, true);
    show();
    mHelpDialog = mParentForm->GetUserInterfaceDialog();
    if (mHelpDialog != nullptr)
        mHelpDialog->PushOverrideHelpTag(QLatin1String(kHelpTag));
    if (setupSwitch != nullptr)
        connect(setupSwitch, &cUISetupSwitchManager::ExitSetupState, this,
                &cSouthSetupFormHolder::ForceCloseAndDestroy, Qt::UniqueConnection);
}

void cSouthSetupFormHolder::Close()
{
    Q_EMIT mSetupForm->formAboutToClose();
    if (mUnsavedChanges) {
        if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
            manager->DisconnectCurrentWidget();
        mUnsavedChangesPopup->Display(UI_LAYER_13);
        return;
    }
    ActionClose();
}

void cSouthSetupFormHolder::PopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mUnsavedChangesPopup)
        return;
    switch (result) {
    case POPUP_RESULT_POSITIVE:
        Q_EMIT ConfigChanged(true);
        ActionClose();
        break;
    case POPUP_RESULT_NEGATIVE:
        mSetupForm->Reset();
        mUnsavedChanges = false;
        ActionClose();
        break;
    default: break;
    }
}

void cSouthSetupFormHolder::ActionClose()
{
    if (mParentForm.isNull())
        return;
    cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager();
    if (setupSwitch != nullptr)
        disconnect(setupSwitch, &cUISetupSwitchManager::ExitSetupState, this,
                   &cSouthSetupFormHolder::ForceCloseAndDestroy);
    Q_EMIT mSetupForm->formClosed();
    const bool wasDisplayed = mDisplayed;
    hide();
    mParentForm->RemoveFromGlobalLayer(this);
    // Only the access this holder was given goes back: another area may hold it by now.
    if (wasDisplayed)
        GiveBackSetupAccess();
}

void cSouthSetupFormHolder::ForceCloseAndDestroy()
{
    if (mDisplayed)
        ActionClose();
}

void cSouthSetupFormHolder::ExternalCloseRequest(QPoint point)
{
    if (!mLocation.contains(point))
        Close();
}

QList<cSouthConfigChange> cSouthSetupFormHolder::GetConfigChanges() const
{
    return mSetupForm->GetChanges();
}

QList<cSouthConfigBase*> cSouthSetupFormHolder::GetViewConfigList() const
{
    return mSetupForm->GetViewConfigList();
}

void cSouthSetupFormHolder::AcknowledgeChanges(bool send)
{
    mUnsavedChanges = false;
    mSetupForm->AcknowledgeChanges(send);
}

void cSouthSetupFormHolder::SetCurrentView(int view)
{
    mSetupForm->setCurrentView(view);
}

void cSouthSetupFormHolder::ConfigChangedSlot(bool ApplyImmediately)
{
    mUnsavedChanges = true;
    if (ApplyImmediately)
        Q_EMIT ConfigChanged(false);
}

void cSouthSetupFormHolder::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    const auto existing = std::find_if(mLayerEntries.begin(), mLayerEntries.end(),
                                       [widget](const std::unique_ptr<sLayeredWidgetDetail>& entry) {
                                           return entry->Widget == widget;
                                       });
    if (existing != mLayerEntries.end()) {
        Q_EMIT RemoveFromLayer(widget);
        mLayerEntries.erase(existing);
    }
    mLayerEntries.push_back(std::make_unique<sLayeredWidgetDetail>(sLayeredWidgetDetail{widget, geometry, layer, blocking}));
    Q_EMIT AddToLayer(*mLayerEntries.back());
}

void cSouthSetupFormHolder::RemoveFromLocalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    mLayerEntries.erase(std::remove_if(mLayerEntries.begin(), mLayerEntries.end(),
                                       [widget](const std::unique_ptr<sLayeredWidgetDetail>& entry) {
                                           return entry->Widget == widget;
                                       }),
                        mLayerEntries.end());
    Q_EMIT RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}

void cSouthSetupFormHolder::AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    AddToLocalLayer(widget, geometry, layer, blocking);
}

void cSouthSetupFormHolder::RemoveFromGlobalLayer(QWidget* widget)
{
    RemoveFromLocalLayer(widget);
}

void cSouthSetupFormHolder::AddingToLayer(sLayeredWidgetDetail detail)
{
    mLayout->AddToLayer(detail);
}

void cSouthSetupFormHolder::RemovingFromLayer(QWidget* widget)
{
    mLayout->RemoveFromLayer(widget);
}

#include "moc_SouthSetupFormHolder.cpp"
