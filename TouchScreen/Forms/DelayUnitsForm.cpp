#include "TouchScreen/Forms/DelayUnitsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <string>

namespace {

const cKVCCFormat kCelsius(cKVCCFormat::TEMP_C, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat kFahrenheit(cKVCCFormat::TEMP_F, cKVCCFormat::ONE_DECIMAL_PLACE);

const char* const kUnitTexts[cDelayUnitsForm::UNITS_COUNT] = {"Milliseconds (ms)", "Metres (m)", "Feet (ft)",
                                                               "Samples (S)"};

QString KindText(cDelayUnitsForm::eDelayUnitsChannelType type)
{
    switch (type) {
    case cDelayUnitsForm::DELAY_UNITS_INPUT:
        return QStringLiteral("Input");
    case cDelayUnitsForm::DELAY_UNITS_MIX:
        return QStringLiteral("Mix");
    case cDelayUnitsForm::DELAY_UNITS_PAFL:
        return QStringLiteral("PAFL");
    }
    return QString();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("Delay Units", text);
}

// The rows' names live as long as the tables, which copy what they keep of them.
struct sNames
{
    std::string mTemperature;
    std::string mInputList;
    std::string mMixList;
    std::string mSettings;
};

} // namespace

void Ui_cDelayUnitsForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cDelayUnitsForm"));
    form->resize(300, 300);
    form->setWindowTitle(QString());
    mInputUnitsCombo = new cLabeledComponent(form);
    mInputUnitsCombo->setGeometry(50, 60, 200, 60);
    mTemperatureTextField = new cLabeledComponent(form);
    // 96 wide about the layout's centre, not 90: "Temperature" needs 95 in our label font.
    mTemperatureTextField->setGeometry(102, 210, 96, 65);
    mMixUnitsCombo = new cLabeledComponent(form);
    mMixUnitsCombo->setGeometry(50, 130, 200, 60);
}

cDelayUnitsForm::cDelayUnitsForm(eDelayUnitsChannelType type, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cDelayUnitsForm>())
{
    setObjectName(QStringLiteral("DelayUnitsForm"));
    mUi->setupUi(this);

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mTemperatureField = new cValueWidget(GetControlFlags(), mUi->mTemperatureTextField);
    mTemperatureField->setObjectName(QStringLiteral("DelayTemperatureField"));
    mTemperatureField->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mTemperatureField->setFixedSize(80, 40);
    mTemperatureField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mTemperatureField->setEnabled(false);
    mUi->mTemperatureTextField->Init(Tr("Temperature"), fonts->White10(), mTemperatureField, 2, LABEL_ABOVE);

    if (type == DELAY_UNITS_PAFL) {
        mUi->mInputUnitsCombo->hide();
    } else {
        mInputUnits = MakeUnitsList(mUi->mInputUnitsCombo);
        mInputUnits->setObjectName(QStringLiteral("InputDelayUnitsList"));
        if (type == DELAY_UNITS_INPUT)
            connect(mInputUnits, &cListSelectionWidget::CurrentIndexChanged, this,
                    &cDelayUnitsForm::DelayUnitsComboChanged);
        else
            mInputUnits->setEnabled(false);
        mUi->mInputUnitsCombo->Init(Tr("Input Delay Units"), fonts->White10(), mInputUnits, 2, LABEL_ABOVE);
    }
    mMixUnits = MakeUnitsList(mUi->mMixUnitsCombo);
    mMixUnits->setObjectName(QStringLiteral("MixDelayUnitsList"));
    if (type != DELAY_UNITS_INPUT)
        connect(mMixUnits, &cListSelectionWidget::CurrentIndexChanged, this, &cDelayUnitsForm::DelayUnitsComboChanged);
    else
        mMixUnits->setEnabled(false);
    if (type == DELAY_UNITS_PAFL) {
        mUi->mMixUnitsCombo->setGeometry((width() - 200) / 2, 55, 200, 70);
        mUi->mMixUnitsCombo->Init(Tr("PAFL Delay Units"), fonts->White10(), mMixUnits, 2, LABEL_ABOVE);
    } else {
        mUi->mMixUnitsCombo->Init(Tr("Mix Delay Units"), fonts->White10(), mMixUnits, 2, LABEL_ABOVE);
    }

    // Row 0 until the rack's stored units arrive; the active list tells the form of it at once.
    if (mInputUnits != nullptr)
        mInputUnits->SetCurrentIndex(UNITS_MILLISECONDS);
    mMixUnits->SetCurrentIndex(UNITS_MILLISECONDS);

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    if (type != DELAY_UNITS_INPUT && type != DELAY_UNITS_MIX && type != DELAY_UNITS_PAFL)
        return;
    const QByteArray kind = KindText(type).toLatin1();
    const sNames names{QString::asprintf("%s Delay Temperature TextField", kind.constData()).toStdString(),
                       QString::asprintf("%s Delay Input Units Combo", kind.constData()).toStdString(),
                       QString::asprintf("%s Delay Mix Units Combo", kind.constData()).toStdString(),
                       RackObjectPath(kSettingsObject)};

    const sBindingRow rows[] = {
        sBindingRow::Value(mTemperatureField, names.mTemperature.c_str(), kTemperatureParam)
            .ControlNamed("Delay Temperature")
            .Format(&kCelsius)
            .Range(kLowestTemperature, kHighestTemperature)
            .Fixed(),
        sBindingRow::List(mMixUnits->GetListbox(), names.mMixList.c_str(), kMixUnitsParam)
            .ControlNamed("Mix Delay Units")
            .Fixed(),
    };
    mScreenBindings = std::make_unique<cBindingTable>("Delay Units", GetTouchScreenType(), GetExternalControllerManager());
    mScreenBindings->SetRemotePath(names.mSettings);
    mScreenBindings->AddRows(rows);
    mScreenBindings->Bind(this);
    if (cUserControlDriverWrapper* driver = GetTemperatureDriver())
        connect(driver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cDelayUnitsForm::TemperatureFieldChanged);

    if (mInputUnits == nullptr)
        return;
    mInputBindings = std::make_unique<cBindingTable>("Delay Units", GetTouchScreenType());
    // The input units list is named in full, the same on every screen.
    mInputBindings->SetScreenPrefix(false);
    mInputBindings->SetRemotePath(names.mSettings);
    mInputBindings->AddRow(sBindingRow::List(mInputUnits->GetListbox(), names.mInputList.c_str(), kInputUnitsParam)
                               .ControlNamed("Input Delay Units")
                               .Fixed());
    mInputBindings->Bind(this);
}

// The drivers go first, under the messages-poll lock, while their widgets still stand.
cDelayUnitsForm::~cDelayUnitsForm()
{
    mInputBindings.reset();
    mScreenBindings.reset();
}

cListSelectionWidget* cDelayUnitsForm::MakeUnitsList(cLabeledComponent* component)
{
    auto* list = new cListSelectionWidget(*this, component);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    list->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
    for (const char* text : kUnitTexts)
        list->AddItem(Tr(text));
    list->setFixedSize(200, 35);
    return list;
}

cUserControlDriverWrapper* cDelayUnitsForm::GetTemperatureDriver() const
{
    return mScreenBindings != nullptr ? mScreenBindings->Wrapper<cUserControlDriverWrapper>(0) : nullptr;
}

cListboxControlDriverWrapper* cDelayUnitsForm::GetInputUnitsDriver() const
{
    return mInputBindings != nullptr ? mInputBindings->Wrapper<cListboxControlDriverWrapper>(0) : nullptr;
}

cListboxControlDriverWrapper* cDelayUnitsForm::GetMixUnitsDriver() const
{
    return mScreenBindings != nullptr ? mScreenBindings->Wrapper<cListboxControlDriverWrapper>(1) : nullptr;
}

void cDelayUnitsForm::DelayUnitsComboChanged(int ComboIndex)
{
    if (ComboIndex < 0 || ComboIndex >= UNITS_COUNT) {
        DebugErrTrace(TRACE_HERE, "Delay units row %d out of range 0-%d", ComboIndex, UNITS_COUNT - 1);
        return;
    }
    const bool distance = ComboIndex == UNITS_METRES || ComboIndex == UNITS_FEET;
    mTemperatureField->setEnabled(distance);
    if (distance)
        if (cUserControlDriverWrapper* driver = GetTemperatureDriver())
            driver->GetValueInterpreter()->SetFormat(ComboIndex == UNITS_FEET ? &kFahrenheit : &kCelsius);
    Q_EMIT DelayUnitsChanged(UBYTE(ComboIndex));
}

void cDelayUnitsForm::TemperatureFieldChanged()
{
    if (cUserControlDriverWrapper* driver = GetTemperatureDriver())
        Q_EMIT TemperatureChanged(TemperatureOf(driver->GetValueInterpreter()->GetCurrentValue()));
}

#include "moc_DelayUnitsForm.cpp"
