#include "TouchScreen/Forms/Processing/InsertForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/RepresentedData.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/DynamicsInsertForm.h"
#include "TouchScreen/Forms/Processing/InsertFormUi.h"

#include <QCoreApplication>

#include <string>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
// "Output and FX Patchbay".
constexpr int kInsertPermission = 31;
// The selector's insert-in and operating-level parameters of insert A; insert B's follow them.
constexpr UWORD kInsertAInSwitch = 0x102B;
constexpr UWORD kInsertALevelMode = 0x102C;
constexpr UWORD kInsertBInSwitch = 0x102E;
constexpr UWORD kInsertBLevelMode = 0x102F;

// The rows of the binding table, by index.
enum eRow : int
{
    ROW_IN_SWITCH = 0,
    ROW_LEVEL_MODE,
    ROW_SEND_LEFT_LIST,
    ROW_SEND_RIGHT_LIST,
    ROW_RETURN_LIST,
    ROW_SEND_LEFT_VIEW,
    ROW_SEND_RIGHT_VIEW,
    ROW_RETURN_VIEW,
    ROW_COUNT,
};

const sFontStyle& LabelFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite10);
}

QString Common(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QString Own(const char* text)
{
    return QCoreApplication::translate("cInsertForm", text);
}

const sButtonDetail* YesNoButtons()
{
    static const sButtonDetail buttons[3] = {BUTTON_YES, BUTTON_NO, BUTTON_END_MARKER};
    return buttons;
}

} // namespace

cInsertForm::cInsertForm(const cControlData& controlData, cFormBase* parentForm, cChannel::eInsertPoint insertPoint,
                         QWidget* parent)
    : cFormBase(controlData, parent != nullptr ? parent : parentForm)
    , mInsertPoint(insertPoint)
    , mLetter(insertPoint == cChannel::INSERT_B ? QStringLiteral("B") : QStringLiteral("A"))
    , mUi(std::make_unique<Ui_cInsertForm>())
{
    if (insertPoint != cChannel::INSERT_A && insertPoint != cChannel::INSERT_B)
        DebugErrTrace(TRACE_HERE, "Invalid insert point %d: the form edits insert A", int(insertPoint));
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        mPointManager = holder->GetAudioSendReceivePointManager();
    setObjectName(QStringLiteral("cInsertForm - %1 - %2")
                      .arg(mLetter, parentForm != nullptr ? parentForm->objectName() : QStringLiteral("NULL")));
    CreateUI();
    SetChannelAndInitState();
    SetActiveHelpTag();
}

// The drivers go first, under the messages-poll lock, while their widgets still stand; the
// description links and the channel's connections go with the form's QObject.
cInsertForm::~cInsertForm()
{
    for (sDescriptionSource& source : mDescriptions)
        QObject::disconnect(source.mConnection);
    // An open question goes with the form: its answer would find no form to act on.
    if (mUnassignPopup != nullptr) {
        if (mUnassignPopup->IsDisplaying())
            mUnassignPopup->Close();
        delete mUnassignPopup.data();
    }
    DisconnectChannel();
    mBindings.reset();
    // The unit panels' net objects go where no message is on its way to them.
    for (int unit = 0; unit < kNumberOfFXPanels; ++unit)
        DropFXControlPanel(unit);
    mUi.reset();
}

cPopupMessage* cInsertForm::GetUnassignPopup() const
{
    return mUnassignPopup.data();
}

QWidget* cInsertForm::GetPart(const QString& layoutName) const
{
    return mUi->mByName.value(layoutName, nullptr);
}

cUserControlDataRepresenter* cInsertForm::GetViewDriver(eView view) const
{
    if (mBindings == nullptr || view < 0 || view >= VIEW_COUNT)
        return nullptr;
    return mBindings->Wrapper<cUserControlDataRepresenter>(ROW_SEND_LEFT_VIEW + int(view));
}

void cInsertForm::CreateUI()
{
    mUi->setupUi(this, GetControlFlags());
    Ui_cInsertForm& ui = *mUi;
    const QString panelStyle = QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    for (cStyledPanel* panel : {ui.mControlPanel, ui.mSendPanel, ui.mReturnPanel})
        panel->SetStyle(panelStyle);

    auto label = [](cTextDisplay* display, const QString& text, const sFontStyle& font, int alignment) {
        display->SetFontStyle(font);
        display->SetAlignment(Qt::Alignment(alignment));
        display->SetText(text);
    };
    const sFontStyle& description = cFontManager::StyleOrNone(&cFontManager::mSilver10);
    const sFontStyle& warning = cFontManager::StyleOrNone(&cFontManager::mYellow10);
    // "Insert " and the letter are the console's own words, not translated.
    label(ui.mInsertLabel, QStringLiteral("Insert ") + mLetter, LabelFont(), 0x81);
    label(ui.mInsertBypassedLabel, QString(), cFontManager::StyleOrNone(&cFontManager::mYellow12), 0x81);
    label(ui.mOperatingLevelLabel, Own("Operating Level"), LabelFont(), 0x84);
    label(ui.mSendLabel, Own("Send"), LabelFont(), 0x81);
    label(ui.mCurrentSendLeftLabel, Own("Current Left:"), LabelFont(), 0x86);
    label(ui.mCurrentSendLeftDescription, QString(), LabelFont(), 0x81);
    label(ui.mCurrentSendRightLabel, Own("Current Right:"), LabelFont(), 0x86);
    label(ui.mCurrentSendRightDescription, QString(), LabelFont(), 0x81);
    label(ui.mSendLeftSocketLabel, QString(), LabelFont(), 0x81);
    label(ui.mSendRightSocketLabel, QString(), LabelFont(), 0x81);
    label(ui.mSendLeftSameAsRightLabel, Own("Same as Left"), LabelFont(), 0x81);
    for (cTextDisplay* d : {ui.mSendLeftDescription, ui.mSendRightDescription, ui.mSendLeftSecondDescription,
                            ui.mReturnDescription, ui.mReturnSecondDescription})
        label(d, QString(), description, 0x81);
    label(ui.mSendTessaResetWarning, QString(), warning, 0x81);
    label(ui.mReturnLabel, Own("Return"), LabelFont(), 0x81);
    label(ui.mCurrentReturnLabel, Own("Current:"), LabelFont(), 0x86);
    label(ui.mCurrentReturnDescription, QString(), LabelFont(), 0x81);
    label(ui.mReturnSocketLabel, QString(), LabelFont(), 0x81);
    label(ui.mReturnTessaResetWarning, QString(), warning, 0x81);
    // A little air between "Current:" and what it names.
    for (cTextDisplay* d : {ui.mCurrentSendLeftDescription, ui.mCurrentSendRightDescription,
                            ui.mCurrentReturnDescription})
        d->SetIndent(6);
    ui.mSendLeftSecondDescription->hide();
    ui.mSendTessaResetWarning->hide();
    ui.mReturnTessaResetWarning->hide();

    SetSwitchStyleAndFonts(ui.mInSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    // Lit and reading "In" while the bypass parameter is 0.
    ui.mInSwitch->SetInverted(true);
    ui.mInSwitch->SetLabelText(Common("Out", "Processing control"), Common("In", "Processing control"));
    SetSwitchStyleAndFonts(ui.mUnassignSwitch, QStringLiteral("MOMENTARY_DEFAULT"));
    ui.mUnassignSwitch->SetLabelText(Own("Unassign"));
    SetSwitchStyleAndFonts(ui.mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    ui.mApplyButton->SetLabelText(Common("Apply", "Button label"));
    ui.mApplyButton->setEnabled(false);
    SetSwitchStyleAndFonts(ui.mCancelButton, QStringLiteral("MOMENTARY_RED"));
    ui.mCancelButton->SetLabelText(Common("Cancel", "Button label"));
    ui.mCancelButton->setEnabled(false);
    ui.mCancelCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_STRETCH);
    ui.mCancelCross->hide();

    for (cValueWidget* value : {ui.mSendLeftSocketValue, ui.mSendRightSocketValue, ui.mReturnSocketValue})
        value->Init(LabelFont(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);

    CreateLists();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    setFixedSize(cQRVScreenScaling::Truncated(790), cQRVScreenScaling::Truncated(560));
    // The switch keeps the touch screen's small In size at every scale.
    ui.mInSwitch->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));

    CreateBindings();

    mUnassignPopup = new cPopupMessage(this, Own("Unassign?"), Own("Unassign insert.\nContinue?"), YesNoButtons(),
                                       POPUP_ICON_QUESTION, false, true, this);
    mUnassignPopup->hide();
    ui.mPermissionBlock = new cPermissionBlockingWidget(this, eUserPermissions(kInsertPermission), true);

    connect(ui.mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertForm::InsertInStateChanged);
    connect(ui.mApplyButton, &cSwitchWidget::Released, this, &cInsertForm::ApplyPressed);
    connect(ui.mCancelButton, &cSwitchWidget::Released, this, &cInsertForm::CancelPressed);
    connect(ui.mUnassignSwitch, &cSwitchWidget::Released, this, &cInsertForm::UnassignPressed);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr) {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cInsertForm::TopologyChanged);
        TopologyChanged(proxies->GetVeloxConnection());
    } else {
        TopologyChanged(VELOX_CONNECTION_NONE);
    }
    CreateFXLibraryForm();
}

void cInsertForm::CreateLists()
{
    Ui_cInsertForm& ui = *mUi;
    const cFontManager* fonts = cFontManager::Instance();
    for (cListSelectionWidget* list : {ui.mOperatingLevelModeSelect, ui.mSendLeftTargetSelect,
                                       ui.mSendRightTargetSelect, ui.mReturnSourceSelect}) {
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
        if (fonts != nullptr)
            list->Init(this, this, fonts->mWhite10, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12, fonts->mGrey12);
    }
    ui.mOperatingLevelModeSelect->AddItem(Own("Digital"));
    ui.mOperatingLevelModeSelect->AddItem(Own("Analogue"));
    ui.mOperatingLevelModeSelect->AddItem(Own("-10 dBV"));
    ui.mOperatingLevelModeSelect->SetCurrentIndex(0);

    // Unassigned, the units, then the socket groups with the link last.
    static const eSourceSelection kBoth[] = {eSourceSelection(0),  eSourceSelection(12), eSourceSelection(11),
                                             eSourceSelection(1),  eSourceSelection(2),  eSourceSelection(3),
                                             eSourceSelection(4),  eSourceSelection(5),  eSourceSelection(6),
                                             eSourceSelection(7),  eSourceSelection(8),  eSourceSelection(9),
                                             eSourceSelection(10), eSourceSelection(13)};
    for (cListSelectionWidget* list : {ui.mSendLeftTargetSelect, ui.mReturnSourceSelect})
        for (eSourceSelection kind : kBoth)
            list->AddItem(new cSourcesListItem(kind, list), true);
    for (int kind = 1; kind <= 10; ++kind)
        ui.mSendRightTargetSelect->AddItem(new cSourcesListItem(eSourceSelection(kind), ui.mSendRightTargetSelect),
                                           true);
    ui.mSendRightTargetSelect->AddItem(new cSourcesListItem(SOURCE_SELECTION_MAIN_VELOX, ui.mSendRightTargetSelect),
                                       true);
    for (cListSelectionWidget* list : {ui.mSendLeftTargetSelect, ui.mSendRightTargetSelect, ui.mReturnSourceSelect})
        list->SetCurrentIndex(0);

    const struct
    {
        cListSelectionWidget* mList;
        const char* mName;
    } popups[] = {{ui.mOperatingLevelModeSelect, "OperatingLevelModeSelect"},
                  {ui.mSendLeftTargetSelect, "InsertSendTargetSelect"},
                  {ui.mSendRightTargetSelect, "InsertSendTargetSelect"},
                  {ui.mReturnSourceSelect, "InsertReturnSourceSelect"}};
    for (const auto& p : popups)
        if (QWidget* popup = p.mList->GetPopup())
            popup->setObjectName(QString::fromLatin1(p.mName));
}

void cInsertForm::CreateBindings()
{
    Ui_cInsertForm& ui = *mUi;
    const bool b = mInsertPoint == cChannel::INSERT_B;
    const QByteArray letter = mLetter.toLatin1();
    auto name = [&](const char* format) { return QString::asprintf(format, letter.constData()).toLatin1(); };
    const QByteArray names[ROW_COUNT] = {
        name("Insert %s In Switch"),
        name("Insert %s Level Mode"),
        name("Insert %s Send Left Target Select Driver"),
        name("Insert %s Send Right Target Select Driver"),
        name("Insert %s Return Source Select Driver"),
        name("Insert %s Send Left Socket Driver"),
        name("Insert %s Send Right Socket Driver"),
        name("Insert %s Return Socket Driver"),
    };
    const sRepresentedData* sockets = cProjectUIUtility::GetDefaultRepresentedData();
    // The patch lists and views link nothing: they have drivers only so that the rotary can move
    // them, and the views show their own texts.
    const sBindingRow rows[ROW_COUNT] = {
        sBindingRow::Switch(ui.mInSwitch, names[ROW_IN_SWITCH].constData(), b ? kInsertBInSwitch : kInsertAInSwitch)
            .Fixed(),
        sBindingRow::List(ui.mOperatingLevelModeSelect->GetListbox(), names[ROW_LEVEL_MODE].constData(),
                          b ? kInsertBLevelMode : kInsertALevelMode)
            .Fixed(),
        sBindingRow::List(ui.mSendLeftTargetSelect->GetListbox(), names[ROW_SEND_LEFT_LIST].constData(), 0).Unlinked(),
        sBindingRow::List(ui.mSendRightTargetSelect->GetListbox(), names[ROW_SEND_RIGHT_LIST].constData(), 0)
            .Unlinked(),
        sBindingRow::List(ui.mReturnSourceSelect->GetListbox(), names[ROW_RETURN_LIST].constData(), 0).Unlinked(),
        sBindingRow::Data(ui.mSendLeftSocketValue, names[ROW_SEND_LEFT_VIEW].constData(), 0, sockets)
            .Unlinked()
            .NotShown(),
        sBindingRow::Data(ui.mSendRightSocketValue, names[ROW_SEND_RIGHT_VIEW].constData(), 0, sockets)
            .Unlinked()
            .NotShown(),
        sBindingRow::Data(ui.mReturnSocketValue, names[ROW_RETURN_VIEW].constData(), 0, sockets).Unlinked().NotShown(),
    };

    mBindings = std::make_unique<cBindingTable>("Insert", GetTouchScreenType(), GetExternalControllerManager());
    mBindings->SetRemotePath(SurfaceObjectPath(kSelector));
    mBindings->AddRows(rows);
    mBindings->Bind(this, -1);
    for (int view = 0; view < VIEW_COUNT; ++view) {
        mViews[size_t(view)].mTable = cProjectUIUtility::GetDefaultRepresentedData();
        cUserControlDataRepresenter* driver = GetViewDriver(eView(view));
        if (driver == nullptr)
            continue;
        connect(driver, &cUserControlDataRepresenter::SelectedDataChanged, this,
                [this, view](UWORD data) { ViewOperated(eView(view), data, IsViewOperated(eView(view))); });
    }
}

void cInsertForm::SetChannelAndInitState()
{
    Ui_cInsertForm& ui = *mUi;
    connect(ui.mSendLeftTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendLeftTargetSelectChanged);
    connect(ui.mSendRightTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendRightTargetSelectChanged);
    connect(ui.mReturnSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::ReturnSourceSelectChanged);
    connect(ui.mSendLeftTargetSelect, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cInsertForm::SendLeftTargetDisplayStateChanged);
    connect(ui.mReturnSourceSelect, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cInsertForm::ReturnSourceDisplayStateChanged);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
        return;
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInsertForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cInsertForm::SetActiveHelpTag()
{
    if (mShownDynamicsUnit != nullptr)
        mHelpTag = QStringLiteral("InsertDynamics");
    else if (mShownFXUnit != nullptr)
        mHelpTag = QStringLiteral("InsertFX");
    else
        mHelpTag = QStringLiteral("InsertSocketAssign");
}

void cInsertForm::DisconnectChannel()
{
    for (const QMetaObject::Connection& connection : mChannelConnections)
        QObject::disconnect(connection);
    mChannelConnections.clear();
}

bool cInsertForm::IsStereo() const
{
    return mChannel != nullptr && mChannel->IsStereo() && mChannel->GetPairedChannel() != nullptr;
}

void cInsertForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasInserts())
        return;
    DisconnectChannel();
    const bool outermost = SuspendTestForDirtyStatus();
    const bool returnWasDynamics = mCurrentDynamicsUnit != nullptr;
    mChannel = channel;
    // Insert B exists on inputs only.
    if (mInsertPoint == cChannel::INSERT_B && channel->GetChannelType() != cChannel::CT_INPUT) {
        if (outermost)
            mSuspended = false;
        return;
    }
    FollowCurrentUnits();
    if (returnWasDynamics && isVisible())
        if (cExternalControllerManagerBase* rotary = GetExternalControllerManager())
            rotary->DisconnectCurrentWidget();

    mChannelConnections.append(
        connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated));
    mChannelConnections.append(
        connect(channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertForm::ReceivePointUpdated));
    mRightSendPoint = NullSource();
    if (IsStereo()) {
        cChannel* partner = channel->GetPairedChannel();
        mRightSendPoint = partner->GetInsertSendPoint(mInsertPoint);
        mChannelConnections.append(
            connect(partner, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated));
    }
    CancelPressed();
    CheckIfAssigned();
    // The flag set at construction ends with the first channel: Apply and Cancel keep their
    // disabled state until then.
    PerformTestForDirtyStatus(true);
}

// One patch change reports the send and the return (and a stereo partner's send) one after the
// other: the form shows the patch once, after the last report of the batch.
void cInsertForm::SendPointUpdated(cChannel* channel)
{
    if (channel == nullptr || (channel != mChannel && (mChannel == nullptr || channel != mChannel->GetPairedChannel())))
        return;
    if (mRefreshQueued)
        return;
    mRefreshQueued = true;
    QMetaObject::invokeMethod(this, [this] { ShowReportedPatch(); }, Qt::QueuedConnection);
}

void cInsertForm::ShowReportedPatch()
{
    mRefreshQueued = false;
    if (mChannel == nullptr)
        return;
    const bool outermost = SuspendTestForDirtyStatus();
    CancelPressed();
    CheckIfAssigned();
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::ReceivePointUpdated(cChannel* channel)
{
    SendPointUpdated(channel);
}

void cInsertForm::InsertInStateChanged(UBYTE state)
{
    mUi->mInsertBypassedLabel->SetText(state != 0 ? Own("Insert Bypassed") : QString());
}

cAudioReceivePoint* cInsertForm::NullTarget() const
{
    return mPointManager != nullptr ? mPointManager->GetNullReceivePoint() : nullptr;
}

cAudioSendPoint* cInsertForm::NullSource() const
{
    return mPointManager != nullptr ? mPointManager->GetDefaultSendPoint() : nullptr;
}

cAudioReceivePoint* cInsertForm::FirstTargetOf(cAudioSendPoint* point) const
{
    return point != nullptr ? point->GetFirstReceivePoint() : NullTarget();
}

cAudioSendPoint* cInsertForm::CurrentReturnSource() const
{
    if (mChannel == nullptr || !mChannel->HasInserts(mInsertPoint))
        return NullSource();
    cAudioReceivePoint* point = mChannel->GetInsertReturnPoint(mInsertPoint);
    cAudioSendPoint* source = point != nullptr ? point->GetSendPoint() : nullptr;
    return source != nullptr ? source : NullSource();
}

cFXUnit* cInsertForm::GetCurrentFXUnit() const
{
    cAudioSendPoint* source = CurrentReturnSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_FX_UNIT)
        return nullptr;
    return dynamic_cast<cFXUnit*>(source->GetParent());
}

cDynamicsUnitClient* cInsertForm::GetCurrentDynamicsUnit() const
{
    cAudioSendPoint* source = CurrentReturnSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_DYNAMICS_UNIT)
        return nullptr;
    return dynamic_cast<cDynamicsUnitClient*>(source->GetParent());
}

void cInsertForm::FollowCurrentUnits()
{
    mCurrentFXUnit = GetCurrentFXUnit();
    mCurrentDynamicsUnit = GetCurrentDynamicsUnit();
    FXUnitChanged(mCurrentFXUnit);
    DynamicsUnitChanged(mCurrentDynamicsUnit);
}

void cInsertForm::CheckIfAssigned()
{
    if (mChannel == nullptr)
        return;
    auto assigned = [this](cAudioSendPoint* send) {
        const cAudioReceivePoint* first = FirstTargetOf(send);
        return first != nullptr && first->GetTargetType() != INVALID_TARGET;
    };
    const bool left = assigned(mChannel->GetInsertSendPoint(mInsertPoint));
    const bool right = IsStereo() ? assigned(mRightSendPoint) : left;
    const cAudioSendPoint* source = CurrentReturnSource();
    const bool returned = source != nullptr && source->GetSourceType() != SOURCE_MUTED_CHANNEL;
    const bool anyAssigned = left || right || returned;
    const bool fullyAssigned = left && right && returned;
    mUi->mInsertBypassedLabel->setVisible(anyAssigned);
    mUi->mInSwitch->setVisible(anyAssigned);
    mUi->mUnassignSwitch->setEnabled(anyAssigned);
    SwitchMode(fullyAssigned, anyAssigned);
}

void cInsertForm::SwitchMode(bool fullyAssigned, bool anyAssigned)
{
    Ui_cInsertForm& ui = *mUi;
    const cAudioSendPoint* source = CurrentReturnSource();
    const eAudioPointParent owner = source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
    const bool unitFace = fullyAssigned
                          && (owner == AUDIO_POINT_PARENT_DYNAMICS_UNIT || owner == AUDIO_POINT_PARENT_FX_UNIT);
    ui.mOperatingLevelLabel->setVisible(!unitFace && anyAssigned);
    ui.mOperatingLevelModeSelect->setVisible(!unitFace && anyAssigned);
    ui.mSendPanel->setVisible(!unitFace);
    ui.mReturnPanel->setVisible(!unitFace);
    if (unitFace && owner == AUDIO_POINT_PARENT_DYNAMICS_UNIT) {
        HideFXUnitControls();
        ShowDynamicsUnitControls();
        return;
    }
    if (mDynamicsShown)
        HideDynamicsUnitControls();
    if (unitFace)
        ShowFXUnitControls();
    else
        HideFXUnitControls();
}

void cInsertForm::ShowDynamicsUnitControls()
{
    if (mShownDynamicsUnit == nullptr)
        return;
    if (mDynamicsInsertForm == nullptr) {
        mDynamicsInsertForm = new cDynamicsInsertForm(this);
        mDynamicsInsertForm->setGeometry(0, 0, cQRVScreenScaling::Truncated(790), cQRVScreenScaling::Truncated(560));
        mDynamicsInsertForm->CreateComponents(mInsertPoint, QStringLiteral("Insert ") + mLetter, mShownDynamicsUnit,
                                              mChannel);
    }
    AddChildForm(mDynamicsInsertForm);
    if (IsShowing()) {
        if (!mDynamicsInsertForm->IsShowing())
            mDynamicsInsertForm->AboutToShowForm();
        mDynamicsInsertForm->SetDynamicsLibraryPanelCanShow();
    } else {
        mDynamicsInsertForm->SetDynamicsLibraryPanelMustHide();
    }
    mDynamicsInsertForm->show();
    mDynamicsInsertForm->raise();
    mUi->mPermissionBlock->raise();
    mDynamicsShown = true;
    mUi->mControlPanel->hide();
}

void cInsertForm::HideDynamicsUnitControls()
{
    if (mDynamicsInsertForm == nullptr || !mDynamicsShown)
        return;
    mDynamicsInsertForm->SetDynamicsLibraryPanelMustHide();
    RemoveChildForm(mDynamicsInsertForm);
    mDynamicsInsertForm->hide();
    mUi->mControlPanel->show();
    mDynamicsShown = false;
}

void cInsertForm::DynamicsUnitChanged(cDynamicsUnitClient* unit)
{
    if (unit == mShownDynamicsUnit) {
        if (unit != nullptr && mDynamicsInsertForm != nullptr)
            mDynamicsInsertForm->SetDynamicsUnit(unit, mChannel);
        return;
    }
    HideDynamicsUnitControls();
    mShownDynamicsUnit = unit;
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->HideHelp();
    if (mDynamicsInsertForm != nullptr)
        mDynamicsInsertForm->SetDynamicsUnit(unit, mChannel);
    SetActiveHelpTag();
    ShowDynamicsUnitControls();
}

void cInsertForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    FXLibraryAboutToHide();
    if (mDynamicsShown && mDynamicsInsertForm != nullptr) {
        mDynamicsInsertForm->SetDynamicsLibraryPanelMustHide();
        if (mDynamicsInsertForm->IsShowing())
            mDynamicsInsertForm->AboutToHideForm();
    }
}

void cInsertForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    FXLibraryAboutToShow();
    if (mDynamicsShown && mDynamicsInsertForm != nullptr && mCurrentDynamicsUnit != nullptr) {
        mDynamicsInsertForm->SetDynamicsLibraryPanelCanShow();
        if (!mDynamicsInsertForm->IsShowing())
            mDynamicsInsertForm->AboutToShowForm();
    }
}

void cInsertForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mUnassignPopup || result != eMessageResult(0) || mChannel == nullptr)
        return;
    sChannelInsertTargetAndSourcePoints points;
    points.mLeftTarget = NullTarget();
    points.mRightTarget = NullTarget();
    points.mLeftSource = NullSource();
    points.mRightSource = NullSource();
    mChannel->SetInserts(points, mInsertPoint);
    mUi->mInSwitch->SetState(1);
}

#include "moc_InsertForm.cpp"
