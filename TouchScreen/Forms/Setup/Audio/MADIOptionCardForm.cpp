#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusWidget.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The aux BNC modes by value; the form offers three of them.
const char* const kAuxBNCModeNames[] = {
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "In 1 Thru"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Out 1 Mirror"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock In"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock Out"),
};
const UBYTE kOfferedAuxBNCModes[] = {0, 1, 3};

const sFontStyle& FormLabelFont() { return cFontManager::StyleOrNone(&cFontManager::mWhite10); }
const sFontStyle& HeadingFont() { return cFontManager::StyleOrNone(&cFontManager::mWhite12); }
// The block labels over the routing buttons fit the buttons' width.
const sFontStyle& BlockLabelFont() { return cFontManager::StyleOrNone(&cFontManager::mWhite9); }
const sFontStyle& TitleFont() { return cFontManager::StyleOrNone(&cFontManager::mWhite14); }

cSwitchWidget* LatchingSwitch(QWidget* parent, int width, const QString& off, const QString& on)
{
    auto* widget = new cSwitchWidget(parent);
    widget->setFixedSize(width, 30);
    SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
    widget->SetLabelText(off, on);
    return widget;
}

QByteArray PortName(eTouchScreenType screen, const char* base, UBYTE port)
{
    char name[sScreenObjectName::kSize];
    std::snprintf(name, sizeof(name), "%s, Port %d", base, int(port) + 1);
    return QByteArray(cControlData::ApplyPrefix(screen, name).mName);
}

} // namespace

// The designer record of the form, carrying the form's control data: the labelled mode list,
// redundancy switch and routing container, and the status heading and tabs.
struct Ui_cMADIOptionCardForm : public cControlData
{
    explicit Ui_cMADIOptionCardForm(const cControlData& controlData) : cControlData(controlData) {}

    cLabeledComponent* mAuxBNCModeLabeledComponent = nullptr;
    cListSelectionWidget* mAuxBNCModeCombo = nullptr;
    cLabeledComponent* mRedundantLinkLabeledComponent = nullptr;
    cSwitchWidget* mRedundantLinkSwitch = nullptr;
    cLabeledComponent* mInputRoutingLabeledComponent = nullptr;
    QWidget* mInputRoutingContainer = nullptr;
    cTextDisplay* mStatusLabel = nullptr;
    cTabWidget* mStatusTabbedWidget = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cMADIOptionCardForm"));
        form->resize(778, 487);
        mAuxBNCModeLabeledComponent = new cLabeledComponent(form);
        mAuxBNCModeLabeledComponent->setObjectName(QStringLiteral("mAuxBNCModeLabeledComponent"));
        mAuxBNCModeLabeledComponent->setGeometry(68, 40, 221, 61);
        mAuxBNCModeCombo = new cListSelectionWidget(*this, mAuxBNCModeLabeledComponent);
        mAuxBNCModeCombo->setObjectName(QStringLiteral("mAuxBNCModeCombo"));
        mRedundantLinkLabeledComponent = new cLabeledComponent(form);
        mRedundantLinkLabeledComponent->setObjectName(QStringLiteral("mRedundantLinkLabeledComponent"));
        mRedundantLinkLabeledComponent->setGeometry(113, 120, 131, 52);
        mRedundantLinkSwitch = new cSwitchWidget(mRedundantLinkLabeledComponent);
        mRedundantLinkSwitch->setObjectName(QStringLiteral("mRedundantLinkSwitch"));
        mInputRoutingLabeledComponent = new cLabeledComponent(form);
        mInputRoutingLabeledComponent->setObjectName(QStringLiteral("mInputRoutingLabeledComponent"));
        mInputRoutingLabeledComponent->setGeometry(83, 190, 195, 135);
        mInputRoutingContainer = new QWidget(mInputRoutingLabeledComponent);
        mInputRoutingContainer->setObjectName(QStringLiteral("mInputRoutingContainer"));
        mStatusLabel = new cTextDisplay(form);
        mStatusLabel->setObjectName(QStringLiteral("mStatusLabel"));
        mStatusLabel->setGeometry(370, 0, 341, 31);
        mStatusTabbedWidget = new cTabWidget(form);
        mStatusTabbedWidget->setObjectName(QStringLiteral("mStatusTabbedWidget"));
        mStatusTabbedWidget->setGeometry(357, 30, 351, 345);
        mStatusTabbedWidget->setAutoFillBackground(false);
    }
};

cMADIOptionCardForm::cMADIOptionCardForm(UBYTE portIndex, cFormBase* parentForm, QWidget* parent)
    : QWidget(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mUi(std::make_unique<Ui_cMADIOptionCardForm>(*this))
    , mParentForm(parentForm)
    , mPortIndex(portIndex)
{
    mUi->setupUi(this);

    mUi->mRedundantLinkSwitch->setFixedSize(110, 30);
    SetSwitchStyleAndFonts(mUi->mRedundantLinkSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mUi->mRedundantLinkSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                            QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
    mUi->mRedundantLinkLabeledComponent->Init(tr("Redundant Link"), FormLabelFont(), mUi->mRedundantLinkSwitch, 2,
                                              LABEL_ABOVE);
    connect(mUi->mRedundantLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::RedundantLinkSwitchStateChanged);

    const eTouchScreenType screen = GetTouchScreenType();
    mRedundancyDriver =
        new cSwitchControlDriverWrapper(mUi->mRedundantLinkSwitch, PortName(screen, "MADI Redundancy Switch", portIndex).constData());
    if (portIndex <= 4) {
        char name[sParameterLinkingCommand::kPathSize];
        const int length = std::snprintf(name, sizeof(name), "%sMADI Set-up Option Card, %02d",
                                         UnitPrefixForIOPort(portIndex), int(portIndex) + 1);
        // A host name too long for the link command links nothing rather than another object.
        if (length > 0 && size_t(length) < sizeof(name))
            mCardObjectName = QByteArray(name);
        else
            DebugErrTrace(TRACE_HERE, "MADI card object name of port %d too long", int(portIndex) + 1);
    }
    // A port past the last leaves the name empty, and the links find no object.
    if (!mCardObjectName.isEmpty())
        mRedundancyDriver->Link(mCardObjectName.constData(), kRedundancyParam, 0, 1);

    CreateRouting();
    CreateAuxBNCMode();
    CreateStatus();
}

cMADIOptionCardForm::~cMADIOptionCardForm()
{
    cMessagesPollLocker lock;
    mAuxBNCModeDriver.reset();
    mStatusObject.reset();
}

cSwitchWidget* cMADIOptionCardForm::RedundantLinkSwitch() const
{
    return mUi->mRedundantLinkSwitch;
}

QWidget* cMADIOptionCardForm::InputRoutingGroup() const
{
    return mUi->mInputRoutingLabeledComponent;
}

cListSelectionWidget* cMADIOptionCardForm::AuxBNCModeList() const
{
    return mUi->mAuxBNCModeCombo;
}

cMADIOptionCardStatusWidget* cMADIOptionCardForm::StatusPage(int link) const
{
    return link == 0 || link == 1 ? mStatusPages[link] : nullptr;
}

void cMADIOptionCardForm::CreateRouting()
{
    QWidget* container = mUi->mInputRoutingContainer;
    for (int button = 0; button < kRoutingButtons; ++button) {
        cSwitchWidget* widget = LatchingSwitch(nullptr, 40, QStringLiteral("1"), QStringLiteral("2"));
        widget->setObjectName(QStringLiteral("InputRoutingButton%1").arg(button + 1));
        auto* component = new cLabeledComponent(container);
        component->Init(QStringLiteral("%1-%2").arg(8 * button + 1).arg(8 * button + 8), BlockLabelFont(), widget, 2,
                        LABEL_ABOVE);
        component->setFixedSize(40, 50);
        component->move((button % 4) * 50, button < 4 ? 0 : 60);
        mRoutingButtons.append(widget);
        connect(widget, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
    container->setFixedSize(195, 110);
    mUi->mInputRoutingLabeledComponent->Init(tr("Input Routing"), HeadingFont(), container, 2, LABEL_ABOVE);

    mRoutingSwitch = new cSwitchWidget(this);
    mRoutingSwitch->setObjectName(QStringLiteral("InputRoutingSwitch"));
    mRoutingSwitch->SetNumberOfStates(256);
    mRoutingSwitch->hide();
    connect(mRoutingSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::InputRoutingDummySwitchStateChanged);
    mRoutingDriver = new cSwitchControlDriverWrapper(
        mRoutingSwitch, PortName(GetTouchScreenType(), "MADI Input Routing Switch Driver", mPortIndex).constData());
    if (!mCardObjectName.isEmpty())
        mRoutingDriver->Link(mCardObjectName.constData(), kInputRoutingParam, 0, 1);
}

void cMADIOptionCardForm::CreateAuxBNCMode()
{
    cListSelectionWidget* list = mUi->mAuxBNCModeCombo;
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    static const QColor kRed(255, 0, 0);
    if (styles != nullptr)
        list->Init(mParentForm, mParentForm, cTouchScreenFontManager::Instance()->White10(), styles->Selected,
                   styles->Normal, styles->Touched, sFontStyle(nullptr, &kRed));
    list->setFixedSize(220, 35);
    for (UBYTE mode : kOfferedAuxBNCModes)
        list->AddItemLater(QCoreApplication::translate("MADI AUX BNC Modes", kAuxBNCModeNames[mode]));
    list->UpdateList();
    list->SetCurrentIndex(0);

    const eTouchScreenType screen = GetTouchScreenType();
    {
        cMessagesPollLocker lock;
        mAuxBNCModeDriver = std::make_unique<cSwitchWidgetDriver>(
            PortName(screen, "MADI Aux BNC Mode Driver", mPortIndex).constData(), nullptr, nullptr);
    }
    if (!mCardObjectName.isEmpty())
        mAuxBNCModeDriver->Link(mCardObjectName.constData(), kAuxBNCModeParam, 0, 1, true);
    connect(mAuxBNCModeDriver.get(), &cSwitchWidgetDriver::Pressed, this,
            qOverload<UBYTE>(&cMADIOptionCardForm::AuxBNCModeChanged));
    mAuxBNCModeListDriver =
        new cListboxControlDriverWrapper(list->GetListbox(), PortName(screen, "MADI Aux BNC Mode Combo", mPortIndex).constData(),
                                         GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, &cMADIOptionCardForm::AuxBNCModeComboChanged);
    mUi->mAuxBNCModeLabeledComponent->Init(tr("Aux BNC Mode"), FormLabelFont(), list, 2, LABEL_ABOVE);
    AuxBNCModeChanged();
}

void cMADIOptionCardForm::CreateStatus()
{
    mUi->mStatusLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mStatusLabel->SetFontStyle(TitleFont());
    mUi->mStatusLabel->SetText(QStringLiteral("Receiver Status"));

    const eTouchScreenType screen = GetTouchScreenType();
    {
        cMessagesPollLocker lock;
        mStatusObject = std::make_unique<cMADIOptionCardStatusNetObject>(
            PortName(screen, "MADI Option Card Status Net Object", mPortIndex).constData(),
            mCardObjectName.constData());
    }
    auto* group = new cTabGroup();
    for (int link = 0; link < 2; ++link) {
        mStatusPages[link] = new cMADIOptionCardStatusWidget(mPortIndex, eMADILink(link), *this, this);
        group->AddTab(QStringLiteral("Link %1").arg(link + 1), mStatusPages[link]);
    }
    mUi->mStatusTabbedWidget->Init(32, 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mUi->mStatusTabbedWidget->AddTabGroup(group);
    mUi->mStatusTabbedWidget->ShowTabGroup(group);
}

void cMADIOptionCardForm::RedundantLinkSwitchStateChanged(UBYTE state)
{
    mUi->mInputRoutingLabeledComponent->setVisible(state == 0);
}

void cMADIOptionCardForm::InputRoutingButtonsChanged()
{
    UBYTE routing = 0;
    for (int button = 0; button < mRoutingButtons.size(); ++button)
        if (mRoutingButtons[button]->GetIsOn())
            routing = UBYTE(routing | (1u << button));
    mRoutingSwitch->SetState(routing);
}

void cMADIOptionCardForm::InputRoutingDummySwitchStateChanged(UBYTE state)
{
    // The card's routing shown on the buttons must not come back as a change of the buttons.
    for (int button = 0; button < mRoutingButtons.size(); ++button) {
        cSwitchWidget* widget = mRoutingButtons[button];
        disconnect(widget, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
        widget->SetState(UBYTE((state >> button) & 1));
        connect(widget, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
}

void cMADIOptionCardForm::AuxBNCModeComboChanged(int index)
{
    if (index < 0 || index >= int(sizeof(kOfferedAuxBNCModes))) {
        DebugErrTrace(TRACE_HERE, "Aux BNC mode list index %d out of range", index);
        return;
    }
    cMessagesPollLocker lock;
    mAuxBNCModeDriver->SetSwitchValue(kOfferedAuxBNCModes[index]);
}

void cMADIOptionCardForm::AuxBNCModeChanged(UBYTE)
{
    AuxBNCModeChanged();
}

void cMADIOptionCardForm::AuxBNCModeChanged()
{
    UBYTE mode = 0;
    {
        cMessagesPollLocker lock;
        mode = mAuxBNCModeDriver->ReadSwitch();
    }
    // "Word Clock In" is not offered and shows as the first mode.
    const int index = mode == 3 ? 2 : mode == 1 ? 1 : 0;
    if (mUi->mAuxBNCModeCombo->CurrentIndex() != index)
        mUi->mAuxBNCModeCombo->SetCurrentIndex(index);
}

#include "moc_MADIOptionCardForm.cpp"
