#include "TouchScreen/Forms/Processing/FXLibraryForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QCoreApplication>
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QVBoxLayout>

namespace {

const sFontStyle& Font(bool title)
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    if (fonts == nullptr)
        return none;
    return title ? fonts->mWhite12Bold : fonts->mWhite10;
}

cFXUnit* FindUnit(UBYTE number)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    return rack != nullptr ? rack->GetFXUnit(number) : nullptr;
}

} // namespace

cFXLibraryPopup::cFXLibraryPopup(const cControlData& controlData, cFXLibraryForm* owner, const QString& name)
    : cLibraryPopupBase(controlData, owner, LIBRARY_TYPE_FX)
    , mForm(owner)
{
    const QString alias = sLibraryKey::GetTypeAlias(LIBRARY_TYPE_FX, false);
    sLayout layout;
    layout.mObjectName = QStringLiteral("FXLibraryPopup - ") + name;
    layout.mHelpTag = QStringLiteral("FXLibrary");
    layout.mPanelTitle = tr("FX Libraries");
    const QByteArray driver = QStringLiteral("%1 Library List Box UserAndUSB %2").arg(alias, name).toLatin1();
    layout.mListDriverName = QByteArray(cControlData::ApplyPrefix(controlData.GetTouchScreenType(), driver.constData()).mName);
    Build(layout);
    hide();
}

bool cFXLibraryPopup::CanUseLibraries() const
{
    return mForm != nullptr && !mForm->GetFXManagerPath().isEmpty();
}

void cFXLibraryPopup::AddToLayer()
{
    const QPoint offset = mOwner != nullptr ? mOwner->GetFormHolderOffset() : QPoint();
    if (x() + offset.x() < 0)
        move(-offset.x(), y());
    cLibraryPopupBase::AddToLayer();
}

QList<QString> cFXLibraryPopup::GetLibraryObjectTargetNames(eLibraryObject object, bool) const
{
    QList<QString> names;
    if (object == LIBRARY_OBJECT_FX_UNIT && mForm != nullptr)
        names.append(mForm->GetFXManagerPath());
    else
        DebugErrTrace(TRACE_HERE, "FX library given library object %d", int(object));
    return names;
}

cFXLibraryForm::cFXLibraryForm(const QString& name, int width, int height, const cControlData& controlData,
                               QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("FXLibraryForm - ") + name);
    mHelpTag = QStringLiteral("FXLibrary");
    resize(width, height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mLibraryPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(mPanel);
    auto* inner = new QVBoxLayout(mPanel);
    inner->setContentsMargins(6, 8, 6, 8);
    mUnitLabel = new cTextDisplay(QString(), Font(false), mPanel);
    mUnitLabel->setObjectName(QStringLiteral("mUnitLabel"));
    mUnitLabel->SetAlignment(Qt::AlignCenter);
    inner->addWidget(mUnitLabel);
    mProgramLabel = new cTextDisplay(QString(), Font(false), mPanel);
    mProgramLabel->setObjectName(QStringLiteral("mProgramLabel"));
    mProgramLabel->SetAlignment(Qt::AlignCenter);
    mProgramLabel->SetElideMode(Qt::ElideRight);
    inner->addWidget(mProgramLabel);
    const int x = (width - 110) / 2;
    auto button = [&](const char* objectName, int y, const char* style) {
        auto* widget = new cSwitchWidget(mPanel);
        widget->setObjectName(QString::fromLatin1(objectName));
        widget->setGeometry(cQRVScreenScaling::GetScaledGeometry(x, y, 110, 30));
        SetSwitchStyleAndFonts(widget, QString::fromLatin1(style));
        return widget;
    };
    const auto label = [](const char* text) { return QCoreApplication::translate("cUICommonTr", text, "Button label"); };
    mLibrarySwitch = button("mLibrarySwitch", 30, "LATCHING_GREY_GREEN");
    mLibrarySwitch->SetLabelText(label("Library"), label("Exit Library"));
    mStoreNewButton = button("mStoreNewButton", 100, "MOMENTARY_YELLOW");
    mStoreNewButton->SetLabelText(label("Store New"), label("Store New"));
    // The unit and its program sit between the two buttons.
    const int top = qRound(62 * cScreenScaling::GetScalingFactor());
    const int bottom = qMax(0, height - qRound(98 * cScreenScaling::GetScalingFactor()));
    inner->setContentsMargins(6, top, 6, bottom);
    inner->setSpacing(0);
    connect(mLibrarySwitch, &cSwitchWidget::StateChangedSignal, this, &cFXLibraryForm::LibraryButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cFXLibraryForm::StoreNewButtonClicked);
    mPopup = new cFXLibraryPopup(controlData, this, name);
    // A recall, a user change or a press beside the popup closes it: the switch follows.
    connect(mPopup.data(), &cPopupMenuBase::IsClosedHasChanged, this, [this](bool closed) {
        if (closed && mPopupOpen)
            SetPopupState(false);
    });
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cUIUserProfileManager* users = holder->GetUserProfileManager())
            connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cFXLibraryForm::UserChanged);
    ResetEnabledStatus();
}

cFXLibraryForm::~cFXLibraryForm() = default;

void cFXLibraryForm::SetFXUnit(UBYTE number)
{
    if (number >= cFXRack::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX library form %s given unit %u of %d", qPrintable(objectName()), number,
                      cFXRack::kNumberOfFXUnits);
        return;
    }
    mFXUnit = number;
    mFXManagerPath = QString::fromStdString(RackObjectPath(QString::asprintf("FX Manager %02d", number + 1).toLatin1().constData()));
    ResetEnabledStatus();
    mUnitLabel->SetText(QStringLiteral("FX %1").arg(number + 1));
    disconnect(mProgramNameConnection);
    if (cFXUnit* unit = FindUnit(number))
        mProgramNameConnection = connect(unit, &cFXUnit::ProgramNameChanged, this, [this] { ShowProgramName(); });
    ShowProgramName();
}

void cFXLibraryForm::SetPopupState(bool open)
{
    if (mLibrarySwitch != nullptr && (mLibrarySwitch->GetStateProperty() != 0) != open)
        mLibrarySwitch->SetState(open ? 1 : 0);
    LibraryButtonClicked(open ? 1 : 0);
}

void cFXLibraryForm::LibraryButtonClicked(UBYTE NewState)
{
    const bool open = NewState != 0;
    if (open == mPopupOpen)
        return;
    mPopupOpen = open;
    if (mPopup != nullptr) {
        if (open)
            mPopup->Open();
        else if (!mPopup->IsClosed())
            mPopup->Close();
    }
    Q_EMIT LibraryPopupAreaResized();
    Q_EMIT PopupClosedHasChanged(!open);
}

void cFXLibraryForm::SetFactoryMode(bool factory)
{
    if (factory == mFactoryMode)
        return;
    mFactoryMode = factory;
    Q_EMIT LibraryPopupAreaResized();
}

QRect cFXLibraryForm::GetPopupRect() const
{
    return cQRVScreenScaling::GetScaledGeometry(10, 150, mFactoryMode ? 546 : 342, 440);
}

void cFXLibraryForm::DisableLibrarySwitchAction(bool disabled)
{
    mSwitchActionDisabled = disabled;
    Q_EMIT LibrarySwitchDisabled(GetTouchScreenType(), disabled, mPopupOpen);
}

void cFXLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    if (mSwitchActionDisabled || !IsShowing())
        return;
    SetPopupState(LibrarySwitchPressed);
}

void cFXLibraryForm::UserChanged()
{
    SetPopupState(false);
}

void cFXLibraryForm::StoreNewButtonClicked()
{
    if (mPopup != nullptr && !mFXManagerPath.isEmpty())
        mPopup->StoreNewButtonClicked();
}

void cFXLibraryForm::ResetEnabledStatus()
{
    // Nothing to store before the form knows its unit.
    if (mStoreNewButton != nullptr)
        mStoreNewButton->setEnabled(!mFXManagerPath.isEmpty());
    if (mPopup != nullptr)
        mPopup->ResetEnabledStatus();
}

void cFXLibraryForm::AboutToShowForm()
{
    DisableLibrarySwitchAction(false);
    cFormBase::AboutToShowForm();
    ShowProgramName();
}

void cFXLibraryForm::AboutToHideForm()
{
    SetPopupState(false);
    DisableLibrarySwitchAction(true);
    cFormBase::AboutToHideForm();
}

void cFXLibraryForm::ShowProgramName()
{
    const cFXUnit* unit = FindUnit(mFXUnit);
    mProgramLabel->SetText(unit != nullptr ? unit->GetProgramName() : QString());
}

#include "moc_FXLibraryForm.cpp"
