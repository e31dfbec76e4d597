#include "TouchScreen/Forms/Setup/Audio/AMMForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelOverview.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMInputAssignForm.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMSetupForm.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr eUserPermissions kControlsPermission = eUserPermissions(47);
constexpr UWORD kNOMMode = 0x1186;
constexpr UWORD kFirstBestMicOn = 0x128A;
constexpr UWORD kFirstGlobalBypass = 0x128F;
constexpr int kHolderY = 118;
constexpr int kOverviewY = 17;

// Holder x by number of mixers: 4, 2, 1.
constexpr int kHolderX4[] = {33, 225, 416, 606};
constexpr int kHolderX2[] = {129, 511};
constexpr int kHolderX1[] = {320};
// Overview column x of the eight groups by number of mixers: the gaps between mixers are wider.
constexpr int kOverviewX1[] = {14, 108, 202, 296, 390, 484, 578, 672};
constexpr int kOverviewX2[] = {12, 105, 198, 291, 394, 487, 580, 673};
constexpr int kOverviewX4[] = {10, 102, 202, 294, 392, 484, 583, 675};

double AMMScale()
{
    return cScreenScaling::GetScalingFactor();
}

// Each piece is placed at its scaled place once: the strips and overview columns scale their own
// insides, so scaling a panel's whole tree afterwards would scale them twice.
QRect Scaled(int x, int y, int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(x, y, width, height);
}

cUIAutoMicMixerManager* FormAMMManager()
{
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (managers == nullptr)
        return nullptr;
    return qobject_cast<cUIAutoMicMixerManager*>(managers->GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
}

cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, QRect geometry, const QString& style, const QString& text,
                          cSwitchImages* images)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, style);
    // The AMM pictures carry their words; the plain look needs a label.
    if (images != nullptr)
        button->SetSwitchImages(images);
    else
        button->SetLabelText(text, text);
    return button;
}

} // namespace

cAMMForm::cAMMForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mManager(FormAMMManager())
{
    setObjectName(QStringLiteral("AMMForm"));
    mHelpTag = QStringLiteral("AMM");
    mHelpSubTag = QStringLiteral("AMMSetupForm");

    CreateUI();
    mInputAssign = new cAMMInputAssignForm(this);
    AddChildForm(mInputAssign);
    ConnectSignalSlots();
    CreateAssignments();
    NOMModeChanged(UBYTE(mModeSwitch->GetStateProperty()));
    ReconfigureOverviewPanel();
    SetSelectedOverviewIndex(0);
    SetupState();
}

cAMMForm::~cAMMForm()
{
    if (mInputAssign != nullptr)
        mInputAssign->deleteLater();
}

UBYTE cAMMForm::NumberOfAMMs() const
{
    return mManager.isNull() ? 1 : mManager->GetNumberOfAMMs();
}

void cAMMForm::CreateUI()
{
    setFixedSize(770, 502);
    cQRVScreenScaling::ScaleWidget(this);
    mBackground = new cColouredWidget(this, QColor(0, 0, 0));
    mBackground->setObjectName(QStringLiteral("Background"));
    mBackground->setGeometry(rect());
    // The three panels leave a one-pixel margin round the form and one empty row between the top
    // and overview panels; the bottom panel takes the rest but the form's last row.
    const int inner = width() - 2;
    const int topHeight = cQRVScreenScaling::Truncated(50);
    const int overviewY = 1 + topHeight + 1;
    const int bottomY = overviewY + cQRVScreenScaling::Truncated(149);
    mPanelGeometries = {QRect(1, 1, inner, topHeight), QRect(1, overviewY, inner, bottomY - overviewY),
                        QRect(1, bottomY, inner, height() - 1 - bottomY)};
    CreateTopPanel();
    CreateOverviewPanel();
    CreateBottomPanel();

    // Never shown: it carries the mode for the rest of the screen.
    mModeSwitch = new cSwitchWidget(this);
    mModeSwitch->setObjectName(QStringLiteral("AMMInvisibleNOMModeSwitch"));
    SetSwitchStyleAndFonts(mModeSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mModeSwitch->hide();
}

void cAMMForm::CreateTopPanel()
{
    cAMMImages* images = cAMMImages::Instance();
    mTopPanel = new cImageWidget(mBackground);
    mTopPanel->setObjectName(QStringLiteral("TopPanel"));
    mTopPanel->setGeometry(mPanelGeometries[0]);
    mNOMLogo = new cImageWidget(mTopPanel);
    mNOMLogo->setObjectName(QStringLiteral("NOMLogo"));
    mNOMLogo->setGeometry(Scaled(167, 17, 73, 17));
    mVintraLogo = new cImageWidget(mTopPanel);
    mVintraLogo->setObjectName(QStringLiteral("VintraLogo"));
    mVintraLogo->setGeometry(Scaled(167, 13, 92, 26));
    if (images != nullptr) {
        mTopPanel->SetImage(images->GetTopPanel(), cImageWidget::SCALE_MODE_STRETCH);
        mNOMLogo->SetImage(images->GetNOMLogo(), cImageWidget::SCALE_MODE_STRETCH);
        mVintraLogo->SetImage(images->GetVintraLogo(), cImageWidget::SCALE_MODE_STRETCH);
    }
    mInputAssignSwitch = MakeSwitch(mTopPanel, "InputAssignSwitch", Scaled(548, 10, 100, 30),
                                    QStringLiteral("MOMENTARY_DEFAULT"), tr("Assign"),
                                    images != nullptr ? images->GetAssignSwitch() : nullptr);
    mInputAssignSwitch->SetMomentary(true);
    mSetupSwitch = MakeSwitch(mTopPanel, "SetupSwitch", Scaled(658, 10, 100, 30),
                              QStringLiteral("LATCHING_GREY_GREEN"), tr("Setup"),
                              images != nullptr ? images->GetSetupSwitch() : nullptr);
}

void cAMMForm::CreateOverviewPanel()
{
    mOverviewPanel = new cColouredWidget(mBackground, QColor(163, 185, 195));
    mOverviewPanel->setObjectName(QStringLiteral("OverviewPanel"));
    mOverviewPanel->setGeometry(mPanelGeometries[1]);
    static const char* const kPanelNames[kNumberOfModePanels] = {
        "OverviewPanelNOM1AMMs",    "OverviewPanelNOM2AMMs",    "OverviewPanelNOM4AMMs",
        "OverviewPanelVintra1AMMs", "OverviewPanelVintra2AMMs", "OverviewPanelVintra4AMMs"};
    using tPanelImage = QImage (cAMMImages::*)();
    static const tPanelImage kPanelImages[kNumberOfModePanels] = {
        &cAMMImages::GetOverviewPanelNOM1AMMs,    &cAMMImages::GetOverviewPanelNOM2AMMs,
        &cAMMImages::GetOverviewPanelNOM4AMMs,    &cAMMImages::GetOverviewPanelVintra1AMMs,
        &cAMMImages::GetOverviewPanelVintra2AMMs, &cAMMImages::GetOverviewPanelVintra4AMMs};
    cAMMImages* images = cAMMImages::Instance();
    for (int i = 0; i < kNumberOfModePanels; ++i) {
        auto* panel = new cImageWidget(mOverviewPanel);
        panel->setObjectName(QString::fromLatin1(kPanelNames[i]));
        panel->setGeometry(Scaled(0, 0, 768, 149));
        if (images != nullptr)
            panel->SetImage((images->*kPanelImages[i])(), cImageWidget::SCALE_MODE_STRETCH);
        panel->hide();
        mModePanels[size_t(i)] = panel;
    }
    for (int amm = 0; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm) {
        auto* holder = new QWidget(mOverviewPanel);
        holder->setObjectName(QStringLiteral("AMMButtonHolder%1").arg(amm));
        holder->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
        holder->setGeometry(QRect(Scaled(kHolderX4[amm], kHolderY, 0, 0).topLeft(), Scaled(0, 0, 129, 23).size()));
        mHolders[size_t(amm)] = holder;
        cSwitchWidget* bypass = MakeSwitch(holder, "GlobalBypassSwitch", Scaled(0, 0, 60, 23),
                                           QStringLiteral("LATCHING_GREY_GREEN"), tr("In"),
                                           images != nullptr ? images->GetGlobalBypassSwitch() : nullptr);
        bypass->SetInverted(true);
        bypass->SetDynamicName(QStringLiteral("GlobalBypassSwitch"), UBYTE(amm));
        mBypassSwitches[size_t(amm)] = bypass;
        cSwitchWidget* best = MakeSwitch(holder, "BestMicOnSwitch", Scaled(78, 0, 51, 23),
                                         QStringLiteral("LATCHING_GREY_GREEN"), tr("Best"),
                                         images != nullptr ? images->GetBestMicOnSwitch() : nullptr);
        best->SetDynamicName(QStringLiteral("BestMicOnSwitch"), UBYTE(amm));
        mBestMicSwitches[size_t(amm)] = best;
    }
    for (int group = 0; group < kNumberOfGroups; ++group) {
        auto* column = new cAMMOverviewWidget(UBYTE(group), *this, mOverviewPanel);
        column->setObjectName(QStringLiteral("OverviewWidget%1").arg(group));
        column->move(Scaled(kOverviewX1[group], kOverviewY, 0, 0).topLeft());
        connect(column, &cAMMOverviewWidget::Pressed, this, &cAMMForm::OverViewWidgetPressed);
        mOverviewColumns[size_t(group)] = column;
    }
    for (int amm = 0; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm) {
        new cPermissionBlockingWidget(mBypassSwitches[size_t(amm)], this, kControlsPermission, false);
        new cPermissionBlockingWidget(mBestMicSwitches[size_t(amm)], this, kControlsPermission, false);
    }
}

void cAMMForm::CreateBottomPanel()
{
    cAMMImages* images = cAMMImages::Instance();
    mBottomPanel = new cImageWidget(mBackground);
    mBottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    mBottomPanel->setGeometry(mPanelGeometries[2]);
    auto* holder = new cImageWidget(mBottomPanel);
    holder->setObjectName(QStringLiteral("ChannelControlsHolder"));
    holder->setGeometry(Scaled(0, 0, 768, 300));
    if (images != nullptr) {
        mBottomPanel->SetImage(images->GetBottomPanel(), cImageWidget::SCALE_MODE_STRETCH);
        holder->SetImage(images->GetBottomPanel(), cImageWidget::SCALE_MODE_NONE);
    }
    mChannelControlsHolder = holder;
    CreateChannelControls();
}

void cAMMForm::CreateChannelControls()
{
    for (int k = 0; k < kStripsPerGroup; ++k) {
        auto* strip = new cAMMChannelControls(UBYTE(k), *this, this, mChannelControlsHolder);
        // The strip sizes itself.
        strip->move(Scaled(1 + 96 * k, 3, 0, 0).topLeft());
        mStrips[size_t(k)] = strip;
    }
}

void cAMMForm::ConnectSignalSlots()
{
    connect(mSetupSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMForm::SetupState);
    connect(mInputAssignSwitch, &cSwitchWidget::Released, this, &cAMMForm::InputAssignPressed);
    if (!mManager.isNull()) {
        connect(mManager, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this, &cAMMForm::NumberOfAMMsChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cAMMForm::AMMInputsChanged,
                Qt::QueuedConnection);
    }
    connect(mModeSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMForm::NOMModeChanged);
    connect(mInputAssign, &cAMMInputAssignForm::AboutToClose, this, &cAMMForm::InputAssignClosing);
}

void cAMMForm::CreateAssignments()
{
    const eTouchScreenType screen = GetTouchScreenType();
    const char* manager = cUIAutoMicMixerManager::kObjectName;
    auto named = [screen](const char* name) { return QByteArray(ApplyPrefix(screen, name).mName); };
    // The drivers are Qt children of their switches and go with them.
    auto* mode = new cSwitchControlDriverWrapper(mModeSwitch, named("AMM Invisible NOM Mode Driver").constData());
    mode->Link(manager, kNOMMode, 0, 1);
    for (int amm = 0; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm) {
        char name[64];
        std::snprintf(name, sizeof(name), "AMM %d NOM Best Mic On Driver", amm + 1);
        auto* best = new cSwitchControlDriverWrapper(mBestMicSwitches[size_t(amm)], named(name).constData());
        best->Link(manager, UWORD(kFirstBestMicOn + amm), 0, 1);
        std::snprintf(name, sizeof(name), "AMM %d Global Bypass Driver", amm + 1);
        auto* bypass = new cSwitchControlDriverWrapper(mBypassSwitches[size_t(amm)], named(name).constData());
        bypass->Link(manager, UWORD(kFirstGlobalBypass + amm), 0, 1);
    }
}

void cAMMForm::NOMModeChanged(UBYTE NOMMode)
{
    mNOMLogo->setVisible(NOMMode != 0);
    mVintraLogo->setVisible(NOMMode == 0);
    for (cAMMChannelControls* strip : mStrips)
        strip->SetNOMMode(NOMMode != 0);
    ReconfigureOverviewPanel();
}

void cAMMForm::ReconfigureOverviewPanel()
{
    const bool nom = mModeSwitch->GetIsOn();
    const UBYTE n = NumberOfAMMs();
    const double s = AMMScale();
    const int* holderX = n == 4 ? kHolderX4 : n == 2 ? kHolderX2 : n == 1 ? kHolderX1 : nullptr;
    const int* overviewX = n == 4 ? kOverviewX4 : n == 2 ? kOverviewX2 : n == 1 ? kOverviewX1 : nullptr;
    if (holderX == nullptr) {
        DebugErrTrace(TRACE_HERE, "Invalid Number of AMMs %d", int(n));
    } else {
        for (int amm = 0; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm) {
            QWidget* holder = mHolders[size_t(amm)];
            if (amm < n) {
                holder->move(int(std::lround(holderX[amm] * s)), int(std::lround(kHolderY * s)));
                holder->show();
            } else {
                holder->hide();
            }
        }
    }
    for (int amm = 0; amm < cUIAutoMicMixerManager::kMaximumAMMs; ++amm) {
        mBestMicSwitches[size_t(amm)]->setVisible(nom);
        mBypassSwitches[size_t(amm)]->move(nom ? 0 : int(std::lround(34 * s)), 0);
    }
    const int shown = n == 1 ? 0 : n == 2 ? 1 : n == 4 ? 2 : -1;
    for (int i = 0; i < kNumberOfModePanels; ++i)
        mModePanels[size_t(i)]->setVisible(shown >= 0 && i == shown + (nom ? 0 : 3));
    if (overviewX != nullptr) {
        for (int group = 0; group < kNumberOfGroups; ++group)
            mOverviewColumns[size_t(group)]->move(int(overviewX[group] * s), int(kOverviewY * s));
    }
    for (cSwitchWidget* bypass : mBypassSwitches)
        bypass->raise();
    for (QWidget* holder : mHolders)
        holder->raise();
}

void cAMMForm::OverViewWidgetPressed(UBYTE Index)
{
    mSetupSwitch->SetState(0);
    if (Index != mSelectedGroup && Index < kNumberOfGroups)
        SetSelectedOverviewIndex(Index);
}

void cAMMForm::SetSelectedOverviewIndex(UBYTE group)
{
    mSelectedGroup = group;
    for (int k = 0; k < kNumberOfGroups; ++k)
        static_cast<cAMMOverviewWidget*>(mOverviewColumns[size_t(k)])->SetAppearsSelected(k == group);
    RelinkChannelControls();
}

void cAMMForm::RelinkChannelControls()
{
    for (int k = 0; k < kStripsPerGroup; ++k)
        mStrips[size_t(k)]->SetAMMChannelIndex(UBYTE(ChannelIndexOfStrip(k)));
}

void cAMMForm::AMMInputsChanged()
{
    RelinkChannelControls();
}

void cAMMForm::NumberOfAMMsChanged(UBYTE)
{
    ReconfigureOverviewPanel();
    RelinkChannelControls();
}

void cAMMForm::SetupState()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    const bool setup = mSetupSwitch->GetIsOn();
    if (setup && mSetupForm == nullptr) {
        mSetupForm = new cAMMSetupForm(*this, this, this, mBottomPanel);
        mSetupForm->move(0, 3);
        AddChildForm(mSetupForm);
    }
    mChannelControlsHolder->setVisible(!setup);
    if (mSetupForm != nullptr)
        mSetupForm->setVisible(setup);
    mHelpSubTag = setup ? QStringLiteral("AMMSetupSubForm") : QStringLiteral("AMMSetupForm");
}

void cAMMForm::InputAssignPressed()
{
    mInputAssign->Display();
    mInputAssignShown = true;
}

void cAMMForm::InputAssignClosing()
{
    mInputAssignShown = false;
}

void cAMMForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mInputAssignShown)
        mInputAssign->Close();
}

void cAMMForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (mInputAssignShown)
        mInputAssign->Display();
}

#include "moc_AMMForm.cpp"
