#include "TouchScreen/Forms/Processing/MIDIStripForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kStripObjectFormat = "Surface Strip, MIDI %02d";
constexpr UWORD kNoLocalParameter = 0;

struct sRowDescription
{
    const char* mLabel;
    // The custom rotaries number their label from 1 and their names from 0.
    int mCustom;
    const char* mEditorName;
    const char* mObjectName;
    UWORD mMessageParameter;
    UWORD mLocalParameter;
    int mTop;
    const char* mSwitchName;
};

// On screen, top to bottom; the strip's parameters put PAFL before mix.
const sRowDescription kRows[cMIDIStripForm::CONTROL_COUNT] = {
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Fader"), -1, "FaderMIDIEditForm", "Fader Midi Strip UI Object", 0x1038,
     kNoLocalParameter, 28, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Gain Rotary"), -1, "RotaryGainMIDIEditForm",
     "Rotary Gain Midi Strip UI Object", 0x1039, kNoLocalParameter, 90, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Pan Rotary"), -1, "RotaryPanMIDIEditForm", "Rotary Pan Midi Strip UI Object",
     0x103A, kNoLocalParameter, 137, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Custom %1 Rotary"), 0, "RotaryCustomMIDIEditForm%1",
     "Rotary Custom %1 Midi Strip UI Object", 0x103B, kNoLocalParameter, 184, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Custom %1 Rotary"), 1, "RotaryCustomMIDIEditForm%1",
     "Rotary Custom %1 Midi Strip UI Object", 0x103C, kNoLocalParameter, 231, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Custom %1 Rotary"), 2, "RotaryCustomMIDIEditForm%1",
     "Rotary Custom %1 Midi Strip UI Object", 0x103D, kNoLocalParameter, 278, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Custom %1 Rotary"), 3, "RotaryCustomMIDIEditForm%1",
     "Rotary Custom %1 Midi Strip UI Object", 0x103E, kNoLocalParameter, 325, nullptr},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Mute Switch"), -1, "SwitchMuteMIDIEditForm",
     "Switch Mute Midi Strip UI Object", 0x103F, 0x1042, 387, "MuteIsLocalSwitch"},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "Mix Switch"), -1, "SwitchMixMIDIEditForm", "Switch Mix Midi Strip UI Object",
     0x1041, 0x1044, 434, "MixIsLocalSwitch"},
    {QT_TRANSLATE_NOOP("cMIDIStripForm", "PAFL Switch"), -1, "SwitchPAFLMIDIEditForm",
     "Switch PAFL Midi Strip UI Object", 0x1040, 0x1043, 481, "PAFLIsLocalSwitch"},
};

// The order the links are made and removed in: the strip's own.
const cMIDIStripForm::eControl kLinkOrder[cMIDIStripForm::CONTROL_COUNT] = {
    cMIDIStripForm::CONTROL_FADER,    cMIDIStripForm::CONTROL_GAIN,     cMIDIStripForm::CONTROL_PAN,
    cMIDIStripForm::CONTROL_CUSTOM_1, cMIDIStripForm::CONTROL_CUSTOM_2, cMIDIStripForm::CONTROL_CUSTOM_3,
    cMIDIStripForm::CONTROL_CUSTOM_4, cMIDIStripForm::CONTROL_MUTE,     cMIDIStripForm::CONTROL_PAFL,
    cMIDIStripForm::CONTROL_MIX};

// Columns of a row, on the panel.
constexpr int kRowHeight = 30;
constexpr int kLabelLeft = 20;
constexpr int kLabelWidth = 140;
constexpr int kEditorLeft = 170;
constexpr int kEditorWidth = 450;
constexpr int kLocalLabelLeft = 637;
constexpr int kLocalLabelWidth = 40;
constexpr int kSwitchLeft = 694;
// 48 rather than the row's 45: at 45 the switch's "OFF" runs into its rims in our switch font.
constexpr int kSwitchWidth = 48;

QString Arg(const char* text, int custom)
{
    const QString s = QString::fromLatin1(text);
    return custom >= 0 ? s.arg(custom) : s;
}

QString LabelText(const sRowDescription& row)
{
    const QString text = QCoreApplication::translate("cMIDIStripForm", row.mLabel);
    return row.mCustom >= 0 ? text.arg(row.mCustom + 1) : text;
}

cTextDisplay* MakeLabel(const QString& text, QWidget* parent, QRect geometry)
{
    auto* label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->White10(), parent);
    label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

} // namespace

void Ui_cMIDIStripForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cMIDIStripForm"));
    form->resize(790, 510);
    form->setWindowTitle(QString());
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(10, 10, 770, 540);
}

cMIDIStripForm::cMIDIStripForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MIDIStripForm"));
    mHelpTag = QStringLiteral("MIDIStrip");
    mUi.setupUi(this);
    CreateUI();
    mPermissionBlock = new cPermissionBlockingWidget(mUi.mMainPanel, this, eUserPermissions(kPermission), true);
    // Blocking only once a MIDI strip is selected.
    mPermissionBlock->SetEnabled(false);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMIDIStripForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

// The row objects go while the editors stand, under the lock; their links go with them.
cMIDIStripForm::~cMIDIStripForm()
{
    DeleteNetObjects();
}

void cMIDIStripForm::DeleteNetObjects()
{
    cMessagesPollLocker lock;
    for (sRow& row : mRows) {
        delete row.mObject;
        row.mObject = nullptr;
    }
}

void cMIDIStripForm::CreateUI()
{
    const QString off = QCoreApplication::translate("cUICommonTr", "OFF", "Button label");
    const QString on = QCoreApplication::translate("cUICommonTr", "ON", "Button label");
    for (int i = 0; i < CONTROL_COUNT; ++i) {
        const sRowDescription& description = kRows[i];
        sRow& row = mRows[size_t(i)];
        const int top = description.mTop;
        row.mLabel = MakeLabel(LabelText(description), mUi.mMainPanel, QRect(kLabelLeft, top, kLabelWidth, kRowHeight));
        row.mEditor = new cCustomMIDIForm(this, kLongestMessage, mUi.mMainPanel);
        row.mEditor->setObjectName(Arg(description.mEditorName, description.mCustom));
        row.mEditor->setGeometry(kEditorLeft, top, kEditorWidth, kRowHeight);
        row.mEditor->AllowVarKey();
        if (description.mSwitchName != nullptr) {
            row.mLocalLabel =
                MakeLabel(tr("Local"), mUi.mMainPanel, QRect(kLocalLabelLeft, top, kLocalLabelWidth, kRowHeight));
            row.mIsLocal = new cSwitchWidget(mUi.mMainPanel);
            row.mIsLocal->setObjectName(QString::fromLatin1(description.mSwitchName));
            SetSwitchStyleAndFonts(row.mIsLocal, QStringLiteral("LATCHING_GREY_GREEN"));
            row.mIsLocal->SetLabelText(off, on);
            row.mIsLocal->setGeometry(kSwitchLeft, top, kSwitchWidth, kRowHeight);
        }
    }
    cMessagesPollLocker lock;
    for (int i = 0; i < CONTROL_COUNT; ++i) {
        sRow& row = mRows[size_t(i)];
        const QByteArray name = Arg(kRows[i].mObjectName, kRows[i].mCustom).toLatin1();
        row.mObject = new cMIDIStripNetObject(name.constData(), row.mEditor, row.mIsLocal);
    }
}

cCustomMIDIForm* cMIDIStripForm::GetEditor(eControl control) const
{
    return control >= 0 && control < CONTROL_COUNT ? mRows[size_t(control)].mEditor : nullptr;
}

cMIDIStripNetObject* cMIDIStripForm::GetNetObject(eControl control) const
{
    return control >= 0 && control < CONTROL_COUNT ? mRows[size_t(control)].mObject : nullptr;
}

cSwitchWidget* cMIDIStripForm::GetIsLocalSwitch(eControl control) const
{
    return control >= 0 && control < CONTROL_COUNT ? mRows[size_t(control)].mIsLocal : nullptr;
}

void cMIDIStripForm::CreateDynamicChannelAssignments(unsigned char remove)
{
    int strip = mLinkedStrip;
    if (remove == 0) {
        if (mChannel == nullptr || mChannel->GetChannelType() != cChannel::CT_MIDI_STRIP)
            return;
        strip = mChannel->GetChannelStripKey().mChannelStripTypeNumber + 1;
    }
    // Removing takes down the links made last, whatever became of their channel since.
    if (strip <= 0)
        return;
    char object[32];
    std::snprintf(object, sizeof(object), kStripObjectFormat, strip);
    const std::string source = SurfaceObjectPath(object);
    for (eControl control : kLinkOrder) {
        const sRowDescription& description = kRows[control];
        cMIDIStripNetObject* row = mRows[size_t(control)].mObject;
        if (row == nullptr)
            continue;
        row->LinkSetting(source.c_str(), description.mMessageParameter, remove);
        if (description.mLocalParameter != kNoLocalParameter)
            row->LinkIsLocal(source.c_str(), description.mLocalParameter, remove);
    }
    mLinkedStrip = remove != 0 ? 0 : strip;
}

void cMIDIStripForm::ChangeChannel(cChannel* Channel)
{
    if (Channel == nullptr || Channel->GetChannelType() != cChannel::CT_MIDI_STRIP)
        return;
    // The old strip's links go before the new strip's are asked for.
    CreateDynamicChannelAssignments(1);
    mChannel = Channel;
    CreateDynamicChannelAssignments(0);
    mPermissionBlock->SetEnabled(Channel->GetChannelStripKey().mChannelStripType == CST_MIDI_STRIP);
}

#include "moc_MIDIStripForm.cpp"
