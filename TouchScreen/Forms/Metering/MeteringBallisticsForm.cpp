#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/ProjectCCFormat.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const cKVCCFormat kAttackFormat(cKVCCFormat::TIME_SEC, cKVCCFormat::NO_DECIMAL_PLACES);
constexpr const char* kFieldStyle = "background-color: rgb(158, 165, 255);";

// Our 12-point face draws "Peak Hold" 88 pixels wide, past its 81-pixel field: those two labels
// take 10 points (at 11 it is still 83), the others the 12-point label font.
sFontStyle PeakHoldLabelStyle()
{
    return sFontStyle(&cFontManager::Instance()->mArial10, ScreenTextStyles::Value().mColour);
}

QString ProcessingLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

std::string FormName(eTouchScreenType screen)
{
    return cControlData::ApplyPrefix(screen, "Metering Ballistics Form").mName;
}

cLabeledComponent* Field(QWidget* panel, const char* name, QRect geometry)
{
    auto* field = new cLabeledComponent(panel);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setFixedSize(geometry.size());
    field->setStyleSheet(QString::fromLatin1(kFieldStyle));
    return field;
}

} // namespace

cMeteringBallisticsForm::cMeteringBallisticsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , cNetObject(FormName(controlData.GetTouchScreenType()).c_str(), 2, false, false)
{
    MarkWholeValueParameter(kAttackParam);
    MarkWholeValueParameter(kPeakHoldParam);
    setObjectName(QStringLiteral("MeteringBallisticsForm"));
    mHelpTag = QStringLiteral("MeteringBallistics");
    setFixedSize(770, 502);

    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 756, 488);
    mMainPanel->setFixedSize(756, 488);
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mAttackTextField = Field(mMainPanel, "mAttackTextField", QRect(273, 109, 81, 80));
    mReleaseTextField = Field(mMainPanel, "mReleaseTextField", QRect(401, 109, 81, 80));
    mPeakHoldFramesTextField = Field(mMainPanel, "mPeakHoldFramesTextField", QRect(273, 209, 81, 80));
    mPeakHoldResetButton = Field(mMainPanel, "mPeakHoldResetButton", QRect(401, 205, 81, 80));
    mLibraryButton = Field(mMainPanel, "mLibraryButton", QRect(273, 299, 209, 80));

    CreateDrivers();
    connect(this, &cMeteringBallisticsForm::IncomingAttackValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingAttackValueChanged, Qt::QueuedConnection);
    connect(this, &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged, Qt::QueuedConnection);
    CreateAssignments();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    if (mHighlight != nullptr)
        mHighlight->setGeometry(QRect(QPoint(0, 0), mMainPanel->size()));
    CreateLibraryPopup();
}

// The form's own object leaves the registry, its links with it; the table then deletes the
// drivers under the lock, while their widgets still stand.
cMeteringBallisticsForm::~cMeteringBallisticsForm()
{
    cMessagesPollLocker lock;
    Unregister();
}

cValueWidget* cMeteringBallisticsForm::MakeValueField(cLabeledComponent* field, const QString& label, const char* name,
                                                      const sFontStyle& labelStyle)
{
    auto* widget = new cValueWidget(ScreenTextStyles::Value(), QSize(80, 40), GetControlFlags(),
                                    cValueWidgetBase::DISPLAY_STYLE_SLIDER, field);
    widget->setObjectName(QString::fromLatin1(name));
    field->Init(label, labelStyle, widget, 2, LABEL_ABOVE);
    return widget;
}

void cMeteringBallisticsForm::CreateDrivers()
{
    mAttack = MakeValueField(mAttackTextField, ProcessingLabel("Attack"), "AttackValue", ScreenTextStyles::Value());
    mRelease = MakeValueField(mReleaseTextField, ProcessingLabel("Release"), "ReleaseValue", ScreenTextStyles::Value());
    mPeakHold = MakeValueField(mPeakHoldFramesTextField, ProcessingLabel("Peak Hold"), "PeakHoldValue",
                               PeakHoldLabelStyle());

    mPeakHoldReset = new cSwitchWidget(mPeakHoldResetButton);
    mPeakHoldReset->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(mPeakHoldReset, QStringLiteral("MOMENTARY_YELLOW"));
    mPeakHoldResetButton->Init(ProcessingLabel("Peak Hold\nReset"), PeakHoldLabelStyle(), mPeakHoldReset, 2,
                               LABEL_ABOVE);

    // The attack and peak hold reach the repeater through the form's own object, which converts
    // them; the release and the reset link straight to it.
    const sBindingRow rows[] = {
        sBindingRow::Value(mAttack, "Metering Attack Control", PARAMETER_BASE)
            .Format(&kAttackFormat)
            .Range(kFastestAttack, kSlowestAttack)
            .Unlinked(),
        sBindingRow::Value(mRelease, "Metering Release Control", kRepeaterRelease)
            .Format(&FORMAT_PROJECT_TIME_FROM_GAIN)
            .Range(kReleaseLower, kReleaseUpper)
            .Fixed(),
        sBindingRow::Value(mPeakHold, "Metering Peak Hold Frames Control", PARAMETER_BASE)
            .Format(&FORMAT_PROJECT_TIME_OR_INFINITE)
            .Range(0, kPeakHoldTop)
            .Unlinked(),
        sBindingRow::Switch(mPeakHoldReset, "Metering Peak Hold Release Control", kRepeaterPeakReset)
            .Sync(0)
            .Fixed(),
    };
    mBindings = std::make_unique<cBindingTable>("MeteringBallisticsForm", GetTouchScreenType(),
                                                GetExternalControllerManager());
    // The surface's repeater may come up after the touch screen.
    mBindings->SetCheckRemoteObjects(false);
    mBindings->SetRemotePath(SurfaceObjectPath(kRepeater));
    mBindings->AddRows(rows);
    mBindings->Bind(this);
    mAttackDriver = mBindings->Wrapper<cUserControlDriverWrapper>(0);
    mReleaseDriver = mBindings->Wrapper<cUserControlDriverWrapper>(1);
    mPeakHoldDriver = mBindings->Wrapper<cUserControlDriverWrapper>(2);
    mPeakHoldResetDriver = mBindings->Wrapper<cSwitchControlDriverWrapper>(3);
    if (mAttackDriver->GetValueInterpreter() != nullptr)
        connect(mAttackDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cMeteringBallisticsForm::AttackWidgetValueChanged);
    if (mPeakHoldDriver->GetValueInterpreter() != nullptr)
        connect(mPeakHoldDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged);

    mLibrarySwitch = new cSwitchWidget(mLibraryButton);
    mLibrarySwitch->setFixedSize(110, 30);
    SetSwitchStyleAndFonts(mLibrarySwitch, QStringLiteral("MOMENTARY_GREEN"));
    mLibrarySwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Library", "Button label"));
    mLibraryButton->Init(QString(), ScreenTextStyles::Value(), mLibrarySwitch, 2, LABEL_ABOVE);
    mLibrarySwitch->setObjectName(QStringLiteral("Library Button"));

    // Shown only for a reset: copying or pasting ballistics between channels means nothing.
    mHighlight = new cCPRHighlightWidget(mMainPanel, METERING_BALLISTICS_TARGET, QString(), QString(),
                                         QColor(0, 0, 0, 0));
    mHighlight->setObjectName(QStringLiteral("CPRHighlightWidget"));
    mHighlight->mHideDuringCopy = true;
    mHighlight->mHideDuringPaste = true;
    mHighlight->SetRoundedCornerFlags(15);
    mHighlight->SetCornerRadius(3, 3);
    mHighlight->SetChannelLocked(sChannelStripKey{});
    mHighlight->setGeometry(QRect(QPoint(0, 0), mMainPanel->size()));
    mHighlight->hide();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr)
        copyPasteReset->ConnectCPRHighlightWidget(mHighlight);
}

void cMeteringBallisticsForm::CreateAssignments()
{
    const std::string repeater = SurfaceObjectPath(kRepeater);
    {
        cMessagesPollLocker lock;
        CreateAssignmentsUtility(repeater.c_str(), kRepeaterAttack, GetName(), kAttackParam, true, 0, 1);
        CreateAssignmentsUtility(repeater.c_str(), kRepeaterPeakHold, GetName(), kPeakHoldParam, true, 0, 1);
    }
}

void cMeteringBallisticsForm::CreateLibraryPopup()
{
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_BALLISTICS);
    connect(mLibrarySwitch, &cSwitchWidget::Released, mLibrary, [this] { mLibrary->Open(); });
}

void cMeteringBallisticsForm::EntrypointMessage(cKVNetMessage& message)
{
    if ((message.mMethod == kAttackParam || message.mMethod == kPeakHoldParam) && message.GetLength() >= 2) {
        const UWORD value = message.GetDataBufferUWORD(0);
        if (message.mMethod == kAttackParam)
            Q_EMIT IncomingAttackValueChangedSignal(value);
        else
            Q_EMIT IncomingPeakHoldFramesValueChangedSignal(value);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

double cMeteringBallisticsForm::DBPerFRameToSecPer10DB(double x)
{
    return 1.0 / (x / 20.0 * 1000.0) * 10.0;
}

double cMeteringBallisticsForm::SecPer10DBToDBPerFrame(double x)
{
    return 1.0 / (x / 10.0 * 1000.0) * 20.0;
}

// A rise of zero or less never reaches 10 dB: the slowest attack stands for it.
UWORD cMeteringBallisticsForm::AttackPositionOf(UWORD code)
{
    const double dbPerFrame = double(SWORD(UWORDToGain(code))) / 256.0;
    if (dbPerFrame <= 0.0)
        return kSlowestAttack;
    const UWORD position = TimeToUWORD(DBPerFRameToSecPer10DB(dbPerFrame));
    return std::clamp(position, kFastestAttack, kSlowestAttack);
}

UWORD cMeteringBallisticsForm::AttackCodeOf(UWORD position)
{
    const double gain = SecPer10DBToDBPerFrame(UWORDToTime(position)) * 256.0;
    return GainToUWORD(GAIN(std::clamp(std::trunc(gain), -32767.0, 32767.0)));
}

void cMeteringBallisticsForm::IncomingAttackValueChanged(UWORD Value)
{
    if (Value == mLastAttackCode && mAttackReceived)
        return;
    mLastAttackCode = Value;
    const UWORD position = AttackPositionOf(Value);
    mAttackReceived = true;
    mShownAttackPosition = position;
    mAttackDriver->PostContinuousControllerValue(position);
}

void cMeteringBallisticsForm::AttackWidgetValueChanged()
{
    if (!mAttackReceived || mAttackDriver->GetValueInterpreter() == nullptr)
        return;
    const UWORD position = mAttackDriver->GetValueInterpreter()->GetCurrentValue();
    // The repeater's own value coming back from the widget: sending it would round it to the
    // widget's coarser steps (or turn an immediate attack into 5 ms).
    if (position == mShownAttackPosition)
        return;
    mShownAttackPosition = -1;
    const UWORD code = AttackCodeOf(position);
    if (code == mLastAttackCode)
        return;
    mLastAttackCode = code;
    Send(kAttackParam, code);
}

void cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged(UWORD Value)
{
    if (Value == mLastPeakHoldFrames && mPeakHoldReceived)
        return;
    mLastPeakHoldFrames = Value;
    // Holds longer than the widget shows sit at its longest finite hold, not at "Inf".
    const UWORD position = Value == 0 ? kPeakHoldTop : UWORD(std::min<int>(Value - 1, kPeakHoldTop - 1));
    mShownPeakHoldPosition = position;
    mPeakHoldDriver->PostContinuousControllerValue(position);
    mPeakHoldReceived = true;
}

void cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged()
{
    if (!mPeakHoldReceived || mPeakHoldDriver->GetValueInterpreter() == nullptr)
        return;
    const UWORD position = mPeakHoldDriver->GetValueInterpreter()->GetCurrentValue();
    if (position == mShownPeakHoldPosition)
        return;
    mShownPeakHoldPosition = -1;
    const UWORD frames = position >= kPeakHoldTop ? 0 : UWORD(position + 1);
    if (frames == mLastPeakHoldFrames)
        return;
    mLastPeakHoldFrames = frames;
    Send(kPeakHoldParam, frames);
}

void cMeteringBallisticsForm::Send(UWORD parameter, UWORD value)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

#include "moc_MeteringBallisticsForm.cpp"
