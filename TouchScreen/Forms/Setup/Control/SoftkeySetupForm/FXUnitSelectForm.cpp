#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace {

// The unit number as a plain integer.
const cKVCCFormat kUnitNumberFormat;

enum : UBYTE { MODE_GLOBAL = 0, MODE_LOCAL = 1 };
enum : UBYTE { SIDE_LEFT = 0, SIDE_RIGHT = 1 };

cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* label, const QRect& geometry)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    const QString text = QCoreApplication::translate("cUICommonTr", label, "Button label");
    button->SetLabelText(text, text);
    return button;
}

} // namespace

cFXUnitSelectForm::cFXUnitSelectForm(const QString& driverName, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cFXUnitSelectForm"));
    resize(350, 160);
    CreateUI();
    CreateDrivers(driverName);
    connect(mModeContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::ModeChanged);
    connect(mFXUnitDriver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
            &cFXUnitSelectForm::FXUnitChanged);
    connect(mSideContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::SideChanged);
}

cFXUnitSelectForm::~cFXUnitSelectForm() = default;

void cFXUnitSelectForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mModeContainer = new cRadioButtonContainer(this);
    mGlobalButton = MakeButton(this, "mGlobalButton", QT_TRANSLATE_NOOP("cUICommonTr", "Global"), QRect(70, 0, 100, 30));
    mLocalButton = MakeButton(this, "mLocalButton", QT_TRANSLATE_NOOP("cUICommonTr", "Local"), QRect(180, 0, 100, 30));
    mModeContainer->AddButton(mGlobalButton);
    mModeContainer->AddButton(mLocalButton);

    mFXUnitComponent = new cLabeledComponent(this);
    mFXUnitComponent->setObjectName(QStringLiteral("mFXUnitComponent"));
    mFXUnitComponent->setGeometry(15, 68, 80, 65);
    mFXUnitLabel = new cTextDisplay(mFXUnitComponent);
    mFXUnitLabel->setObjectName(QStringLiteral("mFXUnitLabel"));
    mFXUnitLabel->SetFontStyle(fonts->White10());
    mFXUnitLabel->SetText(QCoreApplication::translate("cFXUnitSelectForm", "FX Unit"));
    mFXUnitEdit = new cValueWidget(GetControlFlags(), mFXUnitComponent);
    mFXUnitEdit->setObjectName(QStringLiteral("mFXUnitEdit"));
    mFXUnitEdit->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mFXUnitEdit->setFixedSize(80, 40);
    mFXUnitComponent->Init(mFXUnitLabel, mFXUnitEdit, 2, LABEL_ABOVE);

    mSideContainer = new cRadioButtonContainer(this);
    mLeftButton = MakeButton(this, "mLeftButton", QT_TRANSLATE_NOOP("cUICommonTr", "Left"), QRect(115, 93, 100, 30));
    mRightButton = MakeButton(this, "mRightButton", QT_TRANSLATE_NOOP("cUICommonTr", "Right"), QRect(225, 93, 100, 30));
    mSideContainer->AddButton(mLeftButton);
    mSideContainer->AddButton(mRightButton);
}

void cFXUnitSelectForm::CreateDrivers(const QString& driverName)
{
    const QByteArray name = (driverName + QStringLiteral(" FX Unit Number Driver")).toLocal8Bit();
    mFXUnitDriver = new cUserControlDriverWrapper(&kUnitNumberFormat, mFXUnitEdit,
                                                  ApplyPrefix(GetTouchScreenType(), name.constData()).mName, 1,
                                                  kFXUnitCount, false, GetExternalControllerManager(),
                                                  cUserControl::DELTA);
    mFXUnitEdit->ConnectToValueInterpreter(mFXUnitDriver->GetValueInterpreter());
}

void cFXUnitSelectForm::Reset()
{
    mModeContainer->SetSelectedButtonIndex(MODE_LOCAL);
    mSelectedFXUnit = 0;
    mFXUnitDriver->PostContinuousControllerValue(1);
    mSideContainer->SetSelectedButtonIndex(SIDE_LEFT);
}

void cFXUnitSelectForm::SetGlobalMode(bool global)
{
    mModeContainer->SetSelectedButtonIndex(global ? MODE_GLOBAL : MODE_LOCAL);
}

bool cFXUnitSelectForm::GetGlobalMode() const
{
    return mModeContainer->GetSelectedButton() == mGlobalButton;
}

void cFXUnitSelectForm::SetSelectedFXUnit(UWORD unit)
{
    if (unit >= kFXUnitCount) {
        DebugErrTrace(TRACE_HERE, "FX Unit %d out of range", int(unit));
        return;
    }
    mSelectedFXUnit = unit;
    mFXUnitDriver->PostContinuousControllerValue(UWORD(unit + 1));
}

void cFXUnitSelectForm::SetLeftSide(bool left)
{
    mSideContainer->SetSelectedButtonIndex(left ? SIDE_LEFT : SIDE_RIGHT);
}

bool cFXUnitSelectForm::GetLeftSide() const
{
    return mSideContainer->GetSelectedButton() == mLeftButton;
}

void cFXUnitSelectForm::ModeChanged(UBYTE Button)
{
    const bool local = Button != MODE_GLOBAL;
    // The screen's rotary must not go on turning a unit that is no longer shown.
    if (!local)
        mFXUnitEdit->PublicRequestDisconnection();
    mFXUnitComponent->setVisible(local);
    mLeftButton->setVisible(local);
    mRightButton->setVisible(local);
    Q_EMIT FormControlsChanged();
}

void cFXUnitSelectForm::FXUnitChanged()
{
    const UWORD value = mFXUnitDriver->GetValueInterpreter()->GetCurrentValue();
    // The driver keeps its value within 1 to 16; anything else is not a unit.
    if (value >= 1 && value <= kFXUnitCount)
        mSelectedFXUnit = UWORD(value - 1);
    Q_EMIT FormControlsChanged();
}

void cFXUnitSelectForm::SideChanged(UBYTE)
{
    Q_EMIT FormControlsChanged();
}

#include "moc_FXUnitSelectForm.cpp"
