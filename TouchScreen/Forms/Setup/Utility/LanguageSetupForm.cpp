#include "TouchScreen/Forms/Setup/Utility/LanguageSetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>

namespace {

const char* const kOfferedLocales[] = {"en_GB"};

QString PopupText(const char* text)
{
    return QCoreApplication::translate("Common Popup Messages", text);
}

} // namespace

void Ui_cLanguageSetupForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cLanguageSetupForm"));
    form->resize(790, 510);
    form->setWindowTitle(QString());
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    widget = new cStyledPanel(form);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout->addWidget(widget);
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    mLanguageSelect = new cLabeledComponent(widget);
    mLanguageSelect->setObjectName(QStringLiteral("mLanguageSelect"));
    mLanguageSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLanguageSelect->setMinimumSize(200, 60);
    horizontalLayout_2->addWidget(mLanguageSelect);
}

cLanguageSetupForm::cLanguageSetupForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cLanguageSetupForm>())
{
    mHelpTag = QStringLiteral("Language");
    mUi->setupUi(this);
    CreateUI();
    new cPermissionBlockingWidget(this, eUserPermissions(kLanguagePermission), true);
}

cLanguageSetupForm::~cLanguageSetupForm() = default;

void cLanguageSetupForm::CreateUI()
{
    for (const char* name : kOfferedLocales) {
        const QLocale locale(QString::fromLatin1(name));
        mLocales.append(locale);
        mLanguages.append(locale.language());
    }

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mLanguageSelect = new cListSelectionWidget(*this, mUi->mLanguageSelect);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mLanguageSelect->GetListbox());
    mLanguageSelect->Init(this, this, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                          styles->Inactive);
    mLanguageSelect->SetPopupHelpTag(QStringLiteral("LanguageSelect"));
    for (const QLocale& locale : mLocales) {
        const QString language = QLocale::languageToString(locale.language());
        if (mLanguages.indexOf(locale.language()) == mLanguages.lastIndexOf(locale.language()))
            mLanguageSelect->AddItem(language);
        else
            mLanguageSelect->AddItem(
                QStringLiteral("%1 (%2)").arg(language, QLocale::countryToString(locale.country())));
    }

    const int stored = mLocales.indexOf(ReadFirmwareLanguageFile());
    if (stored >= 0) {
        mCurrentIndex = stored;
    } else {
        // A missing, unreadable or foreign file: the first language, written back.
        mCurrentIndex = 0;
        WriteFirmwareLanguageFile(mLocales.first());
    }
    mLanguageSelect->SetCurrentIndex(mCurrentIndex);
    connect(mLanguageSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLanguageSetupForm::LanguageSelectIndexChanged);
    mUi->mLanguageSelect->Init(tr("Language"), fonts->White10(), mLanguageSelect, 2, LABEL_ABOVE);

    mLanguageChangePopup = new cPopupMessage(this, tr("Language Change"),
                                             PopupText("This will restart the desk.\nContinue?"),
                                             POPUP_BUTTONS_YES_NO, POPUP_ICON_POWER, true, true);
    mWriteErrorPopup = new cPopupMessage(this, tr("Language Change"),
                                         PopupText("The language could not be saved.\nNothing was changed."),
                                         POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true);
}

void cLanguageSetupForm::ShowCurrentIndex()
{
    const QSignalBlocker blocker(mLanguageSelect);
    mLanguageSelect->SetCurrentIndex(mCurrentIndex);
}

void cLanguageSetupForm::LanguageSelectIndexChanged(int Index)
{
    mPendingIndex = Index;
    mLanguageChangePopup->Display(UI_LAYER_13);
}

void cLanguageSetupForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mLanguageChangePopup)
        return;
    if (result == POPUP_RESULT_NEGATIVE) {
        mPendingIndex = -1;
        ShowCurrentIndex();
        return;
    }
    if (result != POPUP_RESULT_POSITIVE)
        return;
    const int chosen = mPendingIndex;
    mPendingIndex = -1;
    if (chosen < 0 || chosen >= mLocales.size())
        return;
    // A choice that could not be kept would be lost by the restart: say so and stay.
    if (!WriteFirmwareLanguageFile(mLocales.at(chosen))) {
        ShowCurrentIndex();
        mWriteErrorPopup->Display(UI_LAYER_13);
        return;
    }
    mCurrentIndex = chosen;
    if (cUserInterfaceDialogBase* window = GetUserInterfaceDialog())
        window->RestartApplication();
    else
        DebugErrTrace(TRACE_HERE, "No window to restart the application");
}

QLocale cLanguageSetupForm::ReadFirmwareLanguageFile()
{
    QFile file(cFileLocations::FirmwareLanguageFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QLocale::c();
    const QByteArray bytes = file.read(kMaximumFileBytes);
    file.close();
    return LocaleFromFileBytes(bytes);
}

QLocale cLanguageSetupForm::LocaleFromFileBytes(QByteArray bytes)
{
    bytes.truncate(int(kMaximumFileBytes));
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QLocale(QString::fromLocal8Bit(bytes));
}

bool cLanguageSetupForm::WriteFirmwareLanguageFile(const QLocale& locale)
{
    const QString path = cFileLocations::FirmwareLanguageFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        DebugErrTrace(TRACE_HERE, "Couldn't open firmware language file: %s", qPrintable(file.errorString()));
        return false;
    }
    const QByteArray name = locale.name().toLocal8Bit();
    // The whole name and nothing of a longer earlier content.
    const bool written = file.seek(0) && file.write(name) == name.size() && file.resize(name.size());
    file.close();
    if (!written)
        DebugErrTrace(TRACE_HERE, "Couldn't write firmware language file: %s", qPrintable(file.errorString()));
    return written;
}

#include "moc_LanguageSetupForm.cpp"
