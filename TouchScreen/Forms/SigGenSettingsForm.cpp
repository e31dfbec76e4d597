#include "TouchScreen/Forms/SigGenSettingsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace {

constexpr const char* kGeneratorObject = "Signal Generator Manager";
constexpr const char* kMeteringRepeater = "Metering Repeater";
// The generator's output on the metering repeater.
constexpr ULONG kOutputMeterType = 23;
// The meter's scale, as the processing forms' meters, and where its scale numbers start.
constexpr SWORD kMeterFloor = -12288;
constexpr SWORD kMeterScaleOffset = 4608;
// In the rack's order of signal types.
const char* const kSignalTypes[cSigGenSettingsForm::NUMBER_OF_SIGNAL_TYPES] = {
    QT_TRANSLATE_NOOP("Signal types", "Sine"), QT_TRANSLATE_NOOP("Signal types", "White Noise"),
    QT_TRANSLATE_NOOP("Signal types", "Pink Noise"), QT_TRANSLATE_NOOP("Signal types", "Band Pass Noise")};

cLabeledComponent* MakeHolder(QWidget* parent, const char* name, const QRect& rect)
{
    auto* holder = new cLabeledComponent(parent);
    holder->setObjectName(QString::fromLatin1(name));
    holder->setGeometry(rect);
    return holder;
}

} // namespace

cSigGenSettingsForm::cSigGenSettingsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("SigGenSettingsForm");
    setObjectName(QStringLiteral("SigGenSettingsForm"));
    // Laid out at the design size: the hosts scale the whole tree under them, this form with it.
    SetupUi();
}

// The drivers go first, under the messages-poll lock, while their widgets still stand.
cSigGenSettingsForm::~cSigGenSettingsForm()
{
    mBindings.reset();
}

// The empty frame the controls go in; Init fills it.
void cSigGenSettingsForm::SetupUi()
{
    resize(803, 500);
    setMinimumSize(340, 161);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mSignalTypeHolder = MakeHolder(this, "mSignalTypeCombo", QRect(10, 20, 220, 55));
    mLevelHolder = MakeHolder(this, "mLevelTextField", QRect(10, 85, 81, 70));
    mFrequencyHolder = MakeHolder(this, "mFrequencyTextField", QRect(150, 85, 81, 70));
    mMeter = new cMeterWidget(this);
    mMeter->setObjectName(QStringLiteral("mOutputMeter"));
    mMeter->setGeometry(250, 20, 11, 130);
    mMeter->setMinimumWidth(11);
    mMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    mMuteHolder = MakeHolder(this, "mMuteButton", QRect(340, 50, 90, 70));
}

cValueWidget* cSigGenSettingsForm::MakeField(cLabeledComponent* holder, const QString& label)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* field = new cValueWidget(GetControlFlags(), holder);
    field->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    field->setFixedSize(80, 40);
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    holder->Init(label, fonts->White10(), field, 2, LABEL_ABOVE);
    return field;
}

void cSigGenSettingsForm::Init(const QString& prefix, cFormBase* owner)
{
    if (mBindings != nullptr) {
        DebugErrTrace(TRACE_HERE, "Signal generator settings already set up");
        return;
    }
    setObjectName(prefix + QStringLiteral("SigGenSettingsForm"));
    mOwner = owner != nullptr ? owner : this;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();

    mSignalType = new cListSelectionWidget(*this, mSignalTypeHolder);
    mSignalType->setObjectName(QStringLiteral("SigGenSignalTypeList"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSignalType->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mSignalType->Init(mOwner, mOwner, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                      styles->Inactive);
    if (cListSelectionPopup* popup = mSignalType->GetPopup())
        popup->mHelpTag = QStringLiteral("SignalTypeSelect");
    for (const char* text : kSignalTypes)
        mSignalType->AddItem(QCoreApplication::translate("Signal types", text));
    mSignalType->setFixedSize(220, 35);
    connect(mSignalType, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSigGenSettingsForm::SignalTypeComboChanged);
    // The first type until the rack's arrives: a stored sine changes nothing and would leave it blank.
    mSignalType->SetCurrentIndex(SIGNAL_SINE);
    mSignalTypeHolder->Init(tr("Signal Type"), fonts->White10(), mSignalType, 2, LABEL_ABOVE);

    mLevel = MakeField(mLevelHolder, QCoreApplication::translate("cUICommonTr", "Level", "Processing control"));
    mLevel->setObjectName(QStringLiteral("SigGenLevelField"));
    mFrequency =
        MakeField(mFrequencyHolder, QCoreApplication::translate("cUICommonTr", "Frequency", "Processing control"));
    mFrequency->setObjectName(QStringLiteral("SigGenFrequencyField"));

    mMute = new cSwitchWidget(mMuteHolder);
    mMute->setObjectName(QStringLiteral("SigGenMuteSwitch"));
    mMute->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(mMute, QStringLiteral("LATCHING_GREY_RED"));
    mMuteHolder->Init(QCoreApplication::translate("cUICommonTr", "Mute"), fonts->White10(), mMute, 2, LABEL_ABOVE);

    mMeter->Init(kMeterFloor, 0, METER_STYLE_DEFAULT, nullptr, kMeterScaleOffset);
    mMeter->SetConnected(true);
    mMeter->ShowScaleNumbers(false);

    CreateAssignments(prefix);
}

void cSigGenSettingsForm::SignalTypeComboChanged(int NewIndex)
{
    if (mFrequencyHolder == nullptr || NewIndex < SIGNAL_SINE || NewIndex >= NUMBER_OF_SIGNAL_TYPES)
        return;
    mFrequencyHolder->setVisible(NewIndex == SIGNAL_SINE || NewIndex == SIGNAL_BAND_PASS_NOISE);
}

void cSigGenSettingsForm::CreateAssignments(const QString& prefix)
{
    const QByteArray p = prefix.toLatin1();
    const QByteArray names[] = {p + " SigGen Signal Type ListBox", p + " SigGen Level TextField",
                                p + " SigGen Frequency TextField", p + " SigGen Mute Button", p + " SigGen Meter"};
    const sBindingRow rows[] = {
        sBindingRow::List(mSignalType->GetListbox(), names[0].constData(), kSignalTypeParameter)
            .ControlNamed("Signal Type")
            .Fixed(),
        sBindingRow::Value(mLevel, names[1].constData(), kLevelParameter)
            .ControlNamed("Level")
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(kLevelLowest, kLevelHighest)
            .LevelType()
            .Fixed(),
        sBindingRow::Value(mFrequency, names[2].constData(), kFrequencyParameter)
            .ControlNamed("Frequency")
            .Format(&FORMAT_FREQ_HZ)
            .Range(kFrequencyLowest, kFrequencyHighest)
            .Fixed(),
        sBindingRow::Switch(mMute, names[3].constData(), kMuteParameter).ControlNamed("Mute").Fixed(),
        sBindingRow::Meter(mMeter, names[4].constData(), cMeteringUtility::GetParamPoint(kOutputMeterType, 0))
            .ControlNamed("Meter")
            .At(kMeteringRepeater)
            .Fixed(),
    };
    mBindings = std::make_unique<cBindingTable>("Signal Generator Settings", GetTouchScreenType(),
                                                GetExternalControllerManager());
    mBindings->SetRemotePath(RackObjectPath(kGeneratorObject));
    mBindings->AddRows(rows);
    mBindings->Bind(this);
}

#include "moc_SigGenSettingsForm.cpp"
