#include "TouchScreen/Forms/East/EastSetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/East/EastSetupOptionsWidget.h"
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"

#include <QCoreApplication>

namespace {

using tQuick = cEastSetupQuickForm;

// The page types by the page kinds, in the order they are tested.
struct sPageKind
{
    bool (*mIs)(const sSoftControlPage&);
    tQuick::eEastSetupAvailableTypes mType;
};
const sPageKind kPageKinds[] = {
    {&cEastSetupOptionsWidget::IsNone, tQuick::None},
    {&cEastSetupOptionsWidget::IsGateAndComp, tQuick::GateAndCompressor},
    {&cEastSetupOptionsWidget::IsComp, tQuick::Compressor},
    {&cEastSetupOptionsWidget::IsGate, tQuick::Gate},
    {&cEastSetupOptionsWidget::IsSends, tQuick::SendLevels},
    {&cEastSetupOptionsWidget::IsFX, tQuick::FX},
    {&cEastSetupOptionsWidget::IsScene, tQuick::Scenes},
};

bool HasKnownKind(const sSoftControlPage& page)
{
    for (const sPageKind& kind : kPageKinds)
        if (kind.mIs(page))
            return true;
    return false;
}

QString Common(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

} // namespace

cEastSetupForm::cEastSetupForm(const cControlData& controlData, cFormBase* parentForm)
    : cFormBase(controlData, parentForm)
    , mParentForm(parentForm)
{
    setObjectName(QStringLiteral("EastSetupForm"));
    mHelpTag = QStringLiteral("EastSetup");
    const QSize size = cQRVScreenScaling::GetScaledGeometry(QRect(0, 0, 800, 700)).size();
    setFixedSize(size);

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setFixedSize(cQRVScreenScaling::GetScaledGeometry(QRect(0, 0, 800, 610)).size());
    mPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText());
    mPanel->SetTitle(tr("Soft Rotary Setup"), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                     Qt::AlignHCenter);
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), this);
    mLayout->SetBaseWidget(mPanel);
    setLayout(mLayout);
    connect(this, &cEastSetupForm::AddToLayer, this, &cEastSetupForm::AddingToLayer);
    connect(this, &cEastSetupForm::RemoveFromLayer, this, &cEastSetupForm::RemoveingFromLayer);

    const double s = cScreenScaling::GetScalingFactor();
    mCloseSwitch = new cSwitchWidget(mPanel);
    mCloseSwitch->setObjectName(QStringLiteral("CloseSwitch"));
    mCloseSwitch->SetStyle(QStringLiteral("MOMENTARY_RED"));
    mCloseSwitch->SetMomentary(true);
    mCloseSwitch->SetFonts(cTouchScreenFontManager::Instance()->White10(), cTouchScreenFontManager::Instance()->White10());
    mCloseSwitch->SetLabelText(Common("Close", "Button label"));
    mCloseSwitch->setGeometry(int((796 - 55) * s), int((18 - 15) * s), qRound(55 * s), qRound(30 * s));
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cEastSetupForm::Close);

    mSoftRotaryManager = cTFTSoftRotaryManager::ForScreen(GetTouchScreenType());

    const eTouchScreenType type = GetTouchScreenType();
    switch (type) {
    case TOUCH_SCREEN_PROCESSING:
    case TOUCH_SCREEN_UNIFIED: mSourceParamBase = 0x1000; break;
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_EXTERNAL: mSourceParamBase = 0x1003; break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown app mode: %d", int(type));
        mSourceParamBase = 0x1000;
        break;
    }
    connect(this, &cEastSetupForm::NewPage, this, &cEastSetupForm::ResetPage, Qt::QueuedConnection);
    const std::string manager = SurfaceObjectPath(cTFTSoftRotaryManager::kPageStoreName);
    {
        cMessagesPollLocker lock;
        for (UBYTE page = 0; page < kPages; ++page) {
            const QByteArray name = QStringLiteral("East Setup Page %1 %2")
                                        .arg(page + 1)
                                        .arg(QLatin1String(GetTouchScreenTypeString(type)))
                                        .toLatin1();
            mPageNetObjects[page] = new cSoftRotaryControlPageNetObject(this, name.constData());
            mPageNetObjects[page]->CreateAssignments(manager.c_str(), UWORD(mSourceParamBase + page), 0);
        }
    }
    ComputeLocation();
}

cEastSetupForm::~cEastSetupForm()
{
    cMessagesPollLocker lock;
    for (cSoftRotaryControlPageNetObject*& object : mPageNetObjects)
        delete std::exchange(object, nullptr);
}

void cEastSetupForm::MakeEditors()
{
    if (HasEditors())
        return;
    const double s = cScreenScaling::GetScalingFactor();
    mQuickForm = new cEastSetupQuickForm(GetTouchScreenType(), mPanel);
    mQuickForm->move(5, int(36 * s));
    mQuickForm->resize(int(790 * s), int(572 * s));
    connect(mQuickForm, &tQuick::ApplyPressed, this, &cEastSetupForm::Apply);
    connect(mQuickForm, &tQuick::DiscardPressed, this, &cEastSetupForm::Cancel);
    connect(mQuickForm, &tQuick::PageSwitchRequest, this, &cEastSetupForm::SwitchOptionsPages);
    if (!mSoftRotaryManager.isNull()) {
        // The page the surface turned to before the editors were made.
        mQuickForm->NetworkSetCurrentPageIndex(mSoftRotaryManager->GetCurrentPage());
        connect(mSoftRotaryManager, &cTFTSoftRotaryManager::SoftRotaryPage, mQuickForm,
                &tQuick::NetworkSetCurrentPageIndex, Qt::QueuedConnection);
    }
    connect(mQuickForm, &tQuick::ChangePhysicalPageIndex, this, &cEastSetupForm::CurrentPageIndexChanged);
    connect(mQuickForm, &tQuick::PageTypeChanged, this, &cEastSetupForm::PageTypeChanged);
    connect(mQuickForm, &tQuick::OptionsPressed, this, &cEastSetupForm::OptionsPressed);

    for (UBYTE page = 0; page < kPages; ++page)
        mOptionsWidgets.append(new cEastSetupOptionsWidget(this, page));

    const sButtonDetail closeButtons[] = {
        {Common("Apply"), POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")},
        {tr("Discard"), POPUP_RESULT_NEGATIVE, 80, QStringLiteral("MOMENTARY_RED")},
        {Common("Cancel"), POPUP_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_DEFAULT")},
        BUTTON_END_MARKER,
    };
    const sButtonDetail resetButtons[] = {
        {tr("OK"), POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")},
        {Common("Cancel"), POPUP_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER,
    };
    const QString title = QCoreApplication::translate("cUICommonTr", "Unsaved Changes");
    mClosePopup = new cPopupMessage(this, title,
                                    QCoreApplication::translate("Common Popup Messages",
                                                                "Apply/Discard alterations or press Cancel to return."),
                                    closeButtons, POPUP_ICON_WARNING, true, true);
    mClosePopup->setObjectName(QStringLiteral("ClosePopup"));
    mResetPopup = new cPopupMessage(
        this, title,
        QCoreApplication::translate("Common Popup Messages",
                                    "Settings have changed\nAccept these changes or press Cancel to return."),
        resetButtons, POPUP_ICON_WARNING, true, true);
    mResetPopup->setObjectName(QStringLiteral("ResetPopup"));
}

void cEastSetupForm::ComputeLocation()
{
    const double s = cScreenScaling::GetScalingFactor();
    mLocation = QRect(int(512 * s - width() / 2), int(384 * s - height() / 2), width(), height());
}

void cEastSetupForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    ComputeLocation();
}

cEastSetupQuickForm* cEastSetupForm::GetQuickForm()
{
    MakeEditors();
    return mQuickForm;
}

cPopupMessage* cEastSetupForm::GetClosePopup()
{
    MakeEditors();
    return mClosePopup;
}

cPopupMessage* cEastSetupForm::GetResetPopup()
{
    MakeEditors();
    return mResetPopup;
}

cEastSetupOptionsWidget* cEastSetupForm::GetOptionsWidget(int page)
{
    MakeEditors();
    return page >= 0 && page < mOptionsWidgets.size() ? mOptionsWidgets[page] : nullptr;
}

cSoftRotaryControlPageNetObject* cEastSetupForm::GetPageNetObject(int page) const
{
    return page >= 0 && page < kPages ? mPageNetObjects[size_t(page)] : nullptr;
}

int cEastSetupForm::PageTypeOf(const sSoftControlPage& page)
{
    for (const sPageKind& kind : kPageKinds)
        if (kind.mIs(page))
            return kind.mType;
    return tQuick::None;
}

void cEastSetupForm::Display()
{
    if (mParentForm.isNull())
        return;
    cUISetupSwitchManager* setup = GetSetupSwitchManager();
    if (setup != nullptr && !setup->RequestSetupAccess(cUISetupSwitchManager::EAST_PANEL_SETUP_FORM))
        return;
    MakeEditors();
    mDisplayed = true;
    mParentForm->AddToGlobalLayer(this, mLocation, UI_LAYER_5, true);
    Cancel();
    show();
    if (cUserInterfaceDialogBase* window = mParentForm->GetUserInterfaceDialog())
        window->PushOverrideHelpTag(QStringLiteral("EastSetup"));
    if (setup != nullptr)
        connect(setup, &cUISetupSwitchManager::ExitSetupState, this, &cEastSetupForm::ActionClose,
                Qt::UniqueConnection);
}

void cEastSetupForm::Close()
{
    if (TestForDirtyStatus()) {
        mQuickForm->SetApplyEnabled(true);
        mQuickForm->SetDiscardEnabled(true);
        for (UBYTE page = 0; page < kPages; ++page)
            mQuickForm->SetOptionsDirty(page, mOptionsWidgets[page]->TestForLocalDirtyStatus());
        if (cExternalControllerManagerBase* external = GetExternalControllerManager())
            external->DisconnectCurrentWidget();
        mClosePopup->Display(UI_LAYER_13);
        return;
    }
    ActionClose();
}

void cEastSetupForm::ActionClose()
{
    if (mParentForm.isNull())
        return;
    cUISetupSwitchManager* setup = GetSetupSwitchManager();
    if (setup != nullptr)
        disconnect(setup, &cUISetupSwitchManager::ExitSetupState, this, &cEastSetupForm::ActionClose);
    for (cEastSetupOptionsWidget* widget : mOptionsWidgets)
        widget->DisconnectControls();
    const bool wasDisplayed = mDisplayed;
    mDisplayed = false;
    // What is still on the form's layers goes with it.
    while (!mLayerWidgets.isEmpty())
        RemoveFromLocalLayer(mLayerWidgets.last().Widget);
    for (cEastSetupOptionsWidget* widget : mOptionsWidgets)
        widget->hide();
    hide();
    mParentForm->RemoveFromGlobalLayer(this);
    if (setup != nullptr)
        setup->CancelSetupAccess(cUISetupSwitchManager::EAST_PANEL_SETUP_FORM);
    if (wasDisplayed)
        if (cUserInterfaceDialogBase* window = mParentForm->GetUserInterfaceDialog())
            window->PopOverrideHelpTag();
}

void cEastSetupForm::ForceCloseAndDestroy()
{
    if (mDisplayed)
        ActionClose();
}

void cEastSetupForm::ExternalCloseRequest(QPoint Point)
{
    if (mLocation.contains(Point))
        return;
    if (!mLayerWidgets.isEmpty()) {
        QWidget* top = mLayerWidgets.last().Widget;
        if (auto* list = qobject_cast<cListSelectionPopup*>(top)) {
            list->ExternalCloseRequest(Point);
            return;
        }
        RemoveFromLocalLayer(top);
    }
    Close();
}

void cEastSetupForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == mClosePopup) {
        if (Result == POPUP_RESULT_POSITIVE) {
            Apply();
            ActionClose();
        } else if (Result == POPUP_RESULT_NEGATIVE) {
            Cancel();
            ActionClose();
        }
        return;
    }
    if (Source == mResetPopup && Result == POPUP_RESULT_POSITIVE)
        Cancel();
}

void cEastSetupForm::PageTypeChanged(UBYTE PageIndex)
{
    if (!HasEditors())
        return;
    if (PageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "Unknown page index %d", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget* widget = mOptionsWidgets[PageIndex];
    switch (mQuickForm->getPageType(PageIndex)) {
    case tQuick::None: widget->NoneSelected(); break;
    case tQuick::GateAndCompressor: widget->GateAndCompSelected(); break;
    case tQuick::Compressor: widget->CompSelected(); break;
    case tQuick::Gate: widget->GateSelected(); break;
    case tQuick::SendLevels: widget->SendsSelected(); break;
    case tQuick::FX: widget->FXSelected(); break;
    case tQuick::Scenes: widget->SceneSelected(); break;
    default: DebugErrTrace(TRACE_HERE, "Unhandled type"); break;
    }
    SetApplyCancelState();
    UpdateOptionsDirty(PageIndex);
}

void cEastSetupForm::OptionsPressed(UBYTE PageIndex)
{
    if (!HasEditors())
        return;
    if (PageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "Unhandled Page: %d", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget* widget = mOptionsWidgets[PageIndex];
    AddToLocalLayer(widget, QRect(QPoint(0, 0), widget->size()), UI_LAYER_0, false);
}

void cEastSetupForm::SwitchOptionsPages(int SourcePageIndex, int DestPageIndex)
{
    if (!HasEditors())
        return;
    if (SourcePageIndex < 0 || DestPageIndex < 0 || SourcePageIndex >= kPages || DestPageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "Could not swap detailed setup pages %d and %d", SourcePageIndex, DestPageIndex);
        return;
    }
    mOptionsWidgets[SourcePageIndex]->SetPageIndex(UBYTE(DestPageIndex));
    mOptionsWidgets[DestPageIndex]->SetPageIndex(UBYTE(SourcePageIndex));
    mOptionsWidgets.swapItemsAt(SourcePageIndex, DestPageIndex);
    SetApplyCancelState();
    UpdateOptionsDirty(UBYTE(SourcePageIndex));
    UpdateOptionsDirty(UBYTE(DestPageIndex));
}

void cEastSetupForm::CurrentPageIndexChanged()
{
    if (!HasEditors())
        return;
    if (!mSoftRotaryManager.isNull())
        mSoftRotaryManager->SetCurrentPage(UBYTE(mQuickForm->GetCurrentPageIndex()));
}

void cEastSetupForm::SetApplyCancelState()
{
    if (!HasEditors())
        return;
    const bool dirty = TestForDirtyStatus();
    mQuickForm->SetApplyEnabled(dirty);
    mQuickForm->SetDiscardEnabled(dirty);
}

void cEastSetupForm::UpdateOptionsDirty(UBYTE PageIndex)
{
    if (!HasEditors())
        return;
    if (PageIndex < kPages)
        mQuickForm->SetOptionsDirty(PageIndex, mOptionsWidgets[PageIndex]->TestForLocalDirtyStatus());
}

bool cEastSetupForm::TestForDirtyViews() const
{
    if (!HasEditors())
        return false;
    for (UBYTE page = 0; page < kPages; ++page) {
        const sSoftControlPage current = GetSoftPage(page);
        if (HasKnownKind(current) && mQuickForm->getPageType(page) != PageTypeOf(current))
            return true;
    }
    return false;
}

bool cEastSetupForm::TestForDirtyStatus() const
{
    if (!HasEditors())
        return false;
    if (TestForDirtyViews())
        return true;
    for (UBYTE page = 0; page < kPages; ++page)
        if (mOptionsWidgets[page]->TestForDirtyStatus(GetSoftPage(page)))
            return true;
    return false;
}

sSoftControlPage cEastSetupForm::GetSoftPage(UBYTE PageIndex) const
{
    if (PageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "Unhandled Page: %d", int(PageIndex));
        return sSoftControlPage();
    }
    cMessagesPollLocker lock;
    return mPageNetObjects[PageIndex]->GetCurrentPage();
}

void cEastSetupForm::UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex)
{
    if (!HasEditors())
        return;
    if (PageIndex >= kPages) {
        DebugErrTrace(TRACE_HERE, "Could not update current page %d", int(PageIndex));
        return;
    }
    mOptionsWidgets[PageIndex]->SetCurrentSoftPage(GetSoftPage(PageIndex));
}

void cEastSetupForm::SetQuickTypeFromNetObject(UBYTE PageIndex)
{
    mQuickForm->setPageType(PageIndex, tQuick::eEastSetupAvailableTypes(PageTypeOf(GetSoftPage(PageIndex))), false);
    UpdateOptionsWidgetCurrentSoftPage(PageIndex);
}

void cEastSetupForm::Apply()
{
    if (!HasEditors())
        return;
    for (UBYTE page = 0; page < kPages; ++page) {
        cEastSetupOptionsWidget* widget = mOptionsWidgets[page];
        const sSoftControlPage current = GetSoftPage(page);
        // A page whose view and options are as on the surface is not sent: its record built
        // from the controls' defaults could differ from the surface's in fields the view leaves
        // unused, and would overwrite a page nobody edited.
        if (mQuickForm->getPageType(page) == PageTypeOf(current) && !widget->TestForDirtyStatus(current)) {
            mQuickForm->SetOptionsDirty(page, false);
            widget->SetCurrentSoftPage(current);
            continue;
        }
        const sSoftControlPage built = widget->CalculateNewSoftPage();
        {
            cMessagesPollLocker lock;
            mPageNetObjects[page]->SendSoftPage(built);
        }
        mQuickForm->SetOptionsDirty(page, false);
        widget->SetCurrentSoftPage(built);
    }
    mQuickForm->SetApplyEnabled(false);
    mQuickForm->SetDiscardEnabled(false);
}

void cEastSetupForm::Cancel()
{
    if (!HasEditors())
        return;
    for (cEastSetupOptionsWidget* widget : mOptionsWidgets)
        widget->DisconnectControls();
    for (UBYTE page = 0; page < kPages; ++page)
        SetQuickTypeFromNetObject(page);
    for (UBYTE page = 0; page < kPages; ++page) {
        mOptionsWidgets[page]->Cancel();
        mQuickForm->SetOptionsDirty(page, false);
    }
    mQuickForm->SetApplyEnabled(false);
    mQuickForm->SetDiscardEnabled(false);
}

void cEastSetupForm::PageUpdated(UWORD sourceParam)
{
    if (mDisplayed)
        Q_EMIT NewPage(UBYTE(sourceParam - mSourceParamBase));
}

void cEastSetupForm::ResetPage(UBYTE PageIndex)
{
    if (PageIndex >= kPages || !mDisplayed)
        return;
    if (mOptionsWidgets[PageIndex]->TestForDirtyStatus(GetSoftPage(PageIndex))) {
        if (cExternalControllerManagerBase* external = GetExternalControllerManager())
            external->DisconnectCurrentWidget();
        if (!mResetPopup->IsDisplaying())
            mResetPopup->Display(UI_LAYER_13);
        return;
    }
    SetQuickTypeFromNetObject(PageIndex);
    mOptionsWidgets[PageIndex]->Cancel();
}

void cEastSetupForm::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    for (int index = 0; index < mLayerWidgets.size(); ++index)
        if (mLayerWidgets[index].Widget == widget) {
            Q_EMIT RemoveFromLayer(widget);
            mLayerWidgets.removeAt(index);
            break;
        }
    const sLayeredWidgetDetail detail{widget, geometry, layer, blocking};
    mLayerWidgets.append(detail);
    Q_EMIT AddToLayer(detail);
}

void cEastSetupForm::RemoveFromLocalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    for (int index = 0; index < mLayerWidgets.size(); ++index)
        if (mLayerWidgets[index].Widget == widget) {
            mLayerWidgets.removeAt(index);
            break;
        }
    Q_EMIT RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}

void cEastSetupForm::AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    AddToLocalLayer(widget, geometry, layer, blocking);
}

void cEastSetupForm::RemoveFromGlobalLayer(QWidget* widget)
{
    RemoveFromLocalLayer(widget);
}

void cEastSetupForm::AddingToLayer(sLayeredWidgetDetail Detail)
{
    mLayout->AddToLayer(Detail);
}

void cEastSetupForm::RemoveingFromLayer(QWidget* Widget)
{
    mLayout->RemoveFromLayer(Widget);
}

#include "moc_EastSetupForm.cpp"
