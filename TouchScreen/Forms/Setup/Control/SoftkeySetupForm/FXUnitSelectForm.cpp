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

cSwitchWidget* MakeButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

void StyleButton(cSwitchWidget* button, const char* label)
{
    SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    const QString text = QCoreApplication::translate("cUICommonTr", label, "Button label");
    button->SetLabelText(text, text);
}

} // namespace

void Ui_cFXUnitSelectForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cFXUnitSelectForm"));
    form->resize(350, 160);
    mGlobalButton = MakeButton(form, "mGlobalButton", QRect(70, 0, 100, 30));
    mLocalButton = MakeButton(form, "mLocalButton", QRect(180, 0, 100, 30));
    mFXUnitComponent = new cLabeledComponent(form);
    mFXUnitComponent->setObjectName(QStringLiteral("mFXUnitComponent"));
    mFXUnitComponent->setGeometry(15, 68, 80, 65);
    mFXUnitLabel = new cTextDisplay(mFXUnitComponent);
    mFXUnitLabel->setObjectName(QStringLiteral("mFXUnitLabel"));
    mFXUnitEdit = new cValueWidget(GetControlFlags(), mFXUnitComponent);
    mFXUnitEdit->setObjectName(QStringLiteral("mFXUnitEdit"));
    mLeftButton = MakeButton(form, "mLeftButton", QRect(115, 93, 100, 30));
    mRightButton = MakeButton(form, "mRightButton", QRect(225, 93, 100, 30));
}

cFXUnitSelectForm::cFXUnitSelectForm(const QString& driverName, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mUi(std::make_unique<Ui_cFXUnitSelectForm>(controlData))
{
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
    mUi->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mModeContainer = new cRadioButtonContainer(this);
    StyleButton(mUi->mGlobalButton, QT_TRANSLATE_NOOP("cUICommonTr", "Global"));
    StyleButton(mUi->mLocalButton, QT_TRANSLATE_NOOP("cUICommonTr", "Local"));
    mModeContainer->AddButton(mUi->mGlobalButton);
    mModeContainer->AddButton(mUi->mLocalButton);

    mUi->mFXUnitLabel->SetFontStyle(fonts->White10());
    mUi->mFXUnitLabel->SetText(QCoreApplication::translate("cFXUnitSelectForm", "FX Unit"));
    mUi->mFXUnitEdit->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mUi->mFXUnitEdit->setFixedSize(80, 40);
    mUi->mFXUnitComponent->Init(mUi->mFXUnitLabel, mUi->mFXUnitEdit, 2, LABEL_ABOVE);

    mSideContainer = new cRadioButtonContainer(this);
    StyleButton(mUi->mLeftButton, QT_TRANSLATE_NOOP("cUICommonTr", "Left"));
    StyleButton(mUi->mRightButton, QT_TRANSLATE_NOOP("cUICommonTr", "Right"));
    mSideContainer->AddButton(mUi->mLeftButton);
    mSideContainer->AddButton(mUi->mRightButton);
}

void cFXUnitSelectForm::CreateDrivers(const QString& driverName)
{
    const QByteArray name = (driverName + QStringLiteral(" FX Unit Number Driver")).toLocal8Bit();
    mFXUnitDriver = new cUserControlDriverWrapper(&kUnitNumberFormat, mUi->mFXUnitEdit,
                                                  ApplyPrefix(GetTouchScreenType(), name.constData()).mName, 1,
                                                  kFXUnitCount, false, GetExternalControllerManager(),
                                                  cUserControl::DELTA);
    mUi->mFXUnitEdit->ConnectToValueInterpreter(mFXUnitDriver->GetValueInterpreter());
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
    return mModeContainer->GetSelectedButton() == mUi->mGlobalButton;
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
    return mSideContainer->GetSelectedButton() == mUi->mLeftButton;
}

void cFXUnitSelectForm::ModeChanged(UBYTE Button)
{
    const bool local = Button != MODE_GLOBAL;
    // The screen's rotary must not go on turning a unit that is no longer shown.
    if (!local)
        mUi->mFXUnitEdit->PublicRequestDisconnection();
    mUi->mFXUnitComponent->setVisible(local);
    mUi->mLeftButton->setVisible(local);
    mUi->mRightButton->setVisible(local);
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
