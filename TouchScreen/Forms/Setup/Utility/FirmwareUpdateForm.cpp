#include "TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"

#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr eUserPermissions kFirmwareUpdatePermission = eUserPermissions(5);
constexpr int kVersionLabelWidth = 300;
constexpr int kVersionValueWidth = 450;
constexpr int kVersionRowHeight = 24;
constexpr int kUpdateButtonWidth = 80;
constexpr int kUpdateButtonHeight = 30;
constexpr int kUpdateButtonBottomGap = 50;
constexpr const char* kBuildTag = "Build. ";

// The headings are the units' own words and stay as they are.
const char* const kRowLabels[cFirmwareUpdateForm::kRowCount] = {
    "Surface:",
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Touchscreen Firmware:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Surface Firmware:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Surface Processing Board Driver:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Surface Digital Audio Board Driver:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Motor Fader Drivers:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Help Set:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Factory Shows:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Factory Libraries:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Bootloader:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Operating System:"),
    "Korvo:",
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "Korvo Firmware:"),
    QT_TRANSLATE_NOOP("cFirmwareUpdateForm", "DSP Board Driver:")};

bool IsHeadingRow(int row)
{
    return row == 0 || row == cFirmwareUpdateForm::kKorvoRow;
}

QString WithoutBuildTag(QString text)
{
    return text.remove(QLatin1String(kBuildTag));
}

constexpr const char* kConnectedWarningText =
    "Warning! Updating Orvex firmware resets its parameters and preferences. If you \n"
    "want to keep your current settings then please save these as a User Show first.\n\n"
    "Updating firmware does not delete User Shows or User Profiles.\n\nContinue?";

} // namespace

cFirmwareUpdateForm::cFirmwareUpdateForm(const cControlData& controlData, bool fullScreen, bool unconnected,
                                         QWidget* parent)
    : cFormBase(controlData, parent)
    , mUnconnected(unconnected)
{
    mHelpTag = unconnected ? QStringLiteral("UnconnectedFirmwareUpdate") : QStringLiteral("FirmwareUpdate");
    setObjectName(QStringLiteral("FirmwareUpdateForm"));
    mVersions = std::make_unique<cUIFirmwareVersions>();
    setFixedSize(cQRVScreenScaling::Truncated(770), cQRVScreenScaling::Truncated(500));
    CreateUI(fullScreen);
    LayoutUI();
}

// The widgets and popups are Qt children.
cFirmwareUpdateForm::~cFirmwareUpdateForm() = default;

std::array<QString, cFirmwareUpdateForm::kRowCount> cFirmwareUpdateForm::RowValues(const tVersionTexts& texts)
{
    using V = cUIFirmwareVersions;
    QString faders = texts[V::SURFACE_MOTOR_FADER_LEFT];
    for (V::eVersionText board : {V::SURFACE_MOTOR_FADER_MIDDLE, V::SURFACE_MOTOR_FADER_RIGHT}) {
        if (!texts[board].isEmpty())
            faders += QStringLiteral(" / ") + texts[board];
    }
    return {texts[V::SURFACE_MODEL],
            WithoutBuildTag(texts[V::PROGRAM_VERSION]),
            WithoutBuildTag(texts[V::SURFACE_FIRMWARE]),
            texts[V::SURFACE_PROCESSING_BOARD],
            texts[V::SURFACE_DIGITAL_AUDIO_BOARD],
            faders,
            texts[V::HELP_VERSION],
            texts[V::FACTORY_SHOWS],
            texts[V::FACTORY_LIBRARIES],
            texts[V::BOOTLOADER],
            texts[V::OPERATING_SYSTEM],
            texts[V::RACK_MODEL],
            WithoutBuildTag(texts[V::RACK_FIRMWARE]),
            texts[V::RACK_DSP_BOARD]};
}

void cFirmwareUpdateForm::CreateUI(bool fullScreen)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mBackgroundPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setGeometry(cQRVScreenScaling::Truncated(7), cQRVScreenScaling::Truncated(7),
                        width() - cQRVScreenScaling::Truncated(14), height() - cQRVScreenScaling::Truncated(12));

    tVersionTexts texts;
    for (int text = 0; text < cUIFirmwareVersions::NUMBER_OF_VERSION_TEXTS; ++text)
        texts[size_t(text)] = mVersions->GetText(cUIFirmwareVersions::eVersionText(text));
    const std::array<QString, kRowCount> values = RowValues(texts);
    for (int row = 0; row < kRowCount; ++row) {
        const sFontStyle& font = IsHeadingRow(row) ? fonts->TitleText() : fonts->White10();
        auto* label = new cTextDisplay(mPanel);
        label->setObjectName(QStringLiteral("mLabel%1").arg(row + 1));
        label->SetFontStyle(font);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->SetText(IsHeadingRow(row) ? QString::fromLatin1(kRowLabels[row]) : tr(kRowLabels[row]));
        auto* value = new cTextDisplay(mPanel);
        value->setObjectName(QStringLiteral("mValue%1").arg(row + 1));
        value->SetFontStyle(font);
        value->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->SetText(values[size_t(row)]);
        mLabels[size_t(row)] = label;
        mValues[size_t(row)] = value;
    }

    mUpdateButton = new cSwitchWidget(this);
    mUpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    SetSwitchStyleAndFonts(mUpdateButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUpdateButton->SetLabelText(tr("Update"));
    connect(mUpdateButton, &cSwitchWidget::Released, this, &cFirmwareUpdateForm::UpdateButtonClicked);

    // A surface that runs a firmware this screen accepts asks for the user's right to update it.
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    cSurfaceDiscoveryObject* surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    if (surface != nullptr && surface->IsIdentityFound() && surface->IsVersionAccepted())
        mPermissionBlock = new cPermissionBlockingWidget(mUpdateButton, this, kFirmwareUpdatePermission, true);

    const QString title = tr("Firmware Update");
    // Our font makes the warning as wide as the form: centred on the screen it would be cut at the
    // form's right edge on the form's own layer, as its siblings are; on the screen's layer it is whole.
    mConnectedWarning = new cPopupMessage(this, title, QString::fromLatin1(kConnectedWarningText),
                                          POPUP_BUTTONS_YES_NO, POPUP_ICON_POWER, false, true);
    mConnectedWarning->setObjectName(QStringLiteral("ConnectedWarning"));
    mDisconnectedRestart = new cPopupMessage(
        this, title, QCoreApplication::translate("Common Popup Messages", "This will restart the desk.\nContinue?"),
        POPUP_BUTTONS_YES_NO, POPUP_ICON_POWER, true, true);
    mDisconnectedRestart->setObjectName(QStringLiteral("DisconnectedRestart"));
    mRequestFailed = new cPopupMessage(this, title, tr("The update could not be requested:\nthe desk was not restarted"),
                                       POPUP_BUTTONS_OK, POPUP_ICON_ERROR, true, true);
    mRequestFailed->setObjectName(QStringLiteral("UpdateRequestFailed"));
    if (fullScreen)
        mConnectedWarning->SetScreenDimensions(cQRVScreenScaling::Truncated(1024), cQRVScreenScaling::Truncated(768));
}

void cFirmwareUpdateForm::LayoutUI()
{
    int y = kFirstRowY;
    for (int row = 0; row < kRowCount; ++row) {
        if (row == kKorvoRow)
            y += kKorvoGap;
        mLabels[size_t(row)]->setGeometry(cQRVScreenScaling::Truncated(kLabelX), cQRVScreenScaling::Truncated(y),
                                          cQRVScreenScaling::Truncated(kVersionLabelWidth),
                                          cQRVScreenScaling::Truncated(kVersionRowHeight));
        mValues[size_t(row)]->setGeometry(cQRVScreenScaling::Truncated(kValueX), cQRVScreenScaling::Truncated(y),
                                          cQRVScreenScaling::Truncated(kVersionValueWidth),
                                          cQRVScreenScaling::Truncated(kVersionRowHeight));
        y += kRowPitch;
    }
    const int buttonWidth = cQRVScreenScaling::Scaled(kUpdateButtonWidth);
    const int buttonHeight = cQRVScreenScaling::Scaled(kUpdateButtonHeight);
    mUpdateButton->setGeometry((width() - buttonWidth) / 2,
                               height() - cQRVScreenScaling::Truncated(kUpdateButtonBottomGap), buttonWidth,
                               buttonHeight);
}

void cFirmwareUpdateForm::UpdateButtonClicked()
{
    (mUnconnected ? mDisconnectedRestart : mConnectedWarning)->Display(UI_LAYER_13);
}

void cFirmwareUpdateForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mRequestFailed) {
        mRequestFailed->Close();
        return;
    }
    if (result != POPUP_RESULT_POSITIVE || (source != mConnectedWarning && source != mDisconnectedRestart))
        return;
    // The marker, empty, is written beside and renamed into place, synced: a restart that finds
    // none would not update. Without it there is no restart, and the person is told.
    const QString path = cFileLocations::FirmwareUpdateRequestFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !ReplaceFileContents(path, QByteArray())) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        mRequestFailed->Display(UI_LAYER_13);
        return;
    }
    if (cUserInterfaceDialogBase* window = GetUserInterfaceDialog())
        window->RestartApplication();
    else
        DebugErrTrace(TRACE_HERE, "No window to restart the application");
}

#include "moc_FirmwareUpdateForm.cpp"
