#include "TouchScreen/Forms/Setup/SigGenSettingsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kGeneratorObject = "Signal Generator Manager";
// The level meters' floor, as the processing forms' meters.
constexpr SWORD kMeterFloor = -12288;
// In the rack's order of signal types.
const char* const kSignalTypes[] = {QT_TRANSLATE_NOOP("cSigGenSettingsForm", "Sine"),
                                    QT_TRANSLATE_NOOP("cSigGenSettingsForm", "White Noise"),
                                    QT_TRANSLATE_NOOP("cSigGenSettingsForm", "Pink Noise"),
                                    QT_TRANSLATE_NOOP("cSigGenSettingsForm", "Band Pass Noise")};

} // namespace

cSigGenSettingsForm::cSigGenSettingsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("SigGenSettingsForm"));
    resize(420, 160);
}

// The drivers go first, under the messages-poll lock, while their widgets still stand.
cSigGenSettingsForm::~cSigGenSettingsForm()
{
    mBindings.reset();
}

cValueWidget* cSigGenSettingsForm::MakeField(cLabeledComponent* holder, const QString& label)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* field = new cValueWidget(GetControlFlags(), holder);
    field->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    field->setFixedSize(90, 40);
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
    mOwner = owner != nullptr ? owner : this;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();

    auto* typeHolder = new cLabeledComponent(this);
    typeHolder->setGeometry(0, 0, 200, 70);
    mSignalType = new cListSelectionWidget(*this, typeHolder);
    mSignalType->setObjectName(QStringLiteral("SigGenSignalTypeList"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSignalType->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mSignalType->Init(mOwner, mOwner, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                      styles->Inactive);
    for (const char* text : kSignalTypes)
        mSignalType->AddItem(tr(text));
    mSignalType->setFixedSize(200, 35);
    // The first type until the rack's arrives: a stored sine changes nothing and would leave it blank.
    mSignalType->SetCurrentIndex(0);
    typeHolder->Init(tr("Signal Type"), fonts->White10(), mSignalType, 2, LABEL_ABOVE);

    auto* levelHolder = new cLabeledComponent(this);
    levelHolder->setGeometry(210, 0, 90, 70);
    mLevel = MakeField(levelHolder, tr("Level"));
    mLevel->setObjectName(QStringLiteral("SigGenLevelField"));
    auto* frequencyHolder = new cLabeledComponent(this);
    frequencyHolder->setGeometry(305, 0, 90, 70);
    mFrequency = MakeField(frequencyHolder, tr("Frequency"));
    mFrequency->setObjectName(QStringLiteral("SigGenFrequencyField"));

    mMute = new cSwitchWidget(this);
    mMute->setObjectName(QStringLiteral("SigGenMuteSwitch"));
    mMute->setGeometry(0, 100, 90, 40);
    SetSwitchStyleAndFonts(mMute, QStringLiteral("LATCHING_GREY_RED"));
    mMute->SetLabelText(tr("Mute"));

    mMeter = new cMeterWidget(this);
    mMeter->setObjectName(QStringLiteral("SigGenMeterWidget"));
    mMeter->setGeometry(404, 5, 16, 150);
    mMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMeter->Init(kMeterFloor, 0, METER_STYLE_DEFAULT, nullptr, 0);
    mMeter->SetConnected(true);
    mMeter->ShowScaleNumbers(false);

    Bind(prefix);
}

void cSigGenSettingsForm::Bind(const QString& prefix)
{
    // The table copies the names it keeps; these live through Bind.
    const std::string rack = RackObjectPath(kGeneratorObject);
    const QByteArray p = prefix.toLatin1();
    const std::vector<QByteArray> names = {p + " SigGen Signal Type ListBox", p + " SigGen Level TextField",
                                           p + " SigGen Frequency TextField", p + " SigGen Mute Button",
                                           p + " SigGen Meter"};
    sBindingRow type;
    type.mControl = mSignalType->GetListbox();
    type.mControlName = "Signal Type";
    type.mKind = eBindingKind::LIST;
    type.mObjectName = names[0].constData();
    type.mRemotePathFormat = rack.c_str();
    type.mParameter = kSignalTypeParameter;
    type.mPerChannel = false;
    sBindingRow level;
    level.mControl = mLevel;
    level.mControlName = "Level";
    level.mKind = eBindingKind::VALUE;
    level.mObjectName = names[1].constData();
    level.mRemotePathFormat = rack.c_str();
    level.mParameter = kLevelParameter;
    level.mFormat = &FORMAT_GAIN_DB_1DP;
    level.mLevelType = true;
    level.mPerChannel = false;
    sBindingRow frequency = level;
    frequency.mControl = mFrequency;
    frequency.mControlName = "Frequency";
    frequency.mObjectName = names[2].constData();
    frequency.mParameter = kFrequencyParameter;
    frequency.mFormat = &FORMAT_FREQ_HZ;
    frequency.mLevelType = false;
    sBindingRow mute;
    mute.mControl = mMute;
    mute.mControlName = "Mute";
    mute.mKind = eBindingKind::SWITCH;
    mute.mObjectName = names[3].constData();
    mute.mRemotePathFormat = rack.c_str();
    mute.mParameter = kMuteParameter;
    mute.mPerChannel = false;
    // The meter's driver; the metering repeater feeds it once it names the generator's point.
    sBindingRow meter;
    meter.mControl = mMeter;
    meter.mControlName = "Meter";
    meter.mKind = eBindingKind::METER;
    meter.mDirection = eLinkDirection::FROM;
    meter.mObjectName = names[4].constData();
    meter.mPerChannel = false;

    mBindings = std::make_unique<cBindingTable>("Signal Generator Settings", GetTouchScreenType(),
                                                GetExternalControllerManager());
    const sBindingRow rows[] = {type, level, frequency, mute, meter};
    mBindings->AddRows(rows);
    mBindings->Bind(this);
    // The fields show what their drivers' interpreters make of the rack's values.
    cValueWidget* const fields[] = {mLevel, mFrequency};
    for (int row : {1, 2}) {
        if (auto* driver = mBindings->Wrapper<cUserControlDriverWrapper>(row))
            fields[row - 1]->ConnectToValueInterpreter(driver->GetValueInterpreter());
    }
}

#include "moc_SigGenSettingsForm.cpp"
