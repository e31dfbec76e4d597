#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QByteArray>
#include <QList>
#include <QLocale>

#include <memory>

class cLabeledComponent;
class cListSelectionWidget;
class cPopupMessage;
class cStyledPanel;

class QHBoxLayout;

// The language page's widgets at the 790 x 510 design size; the form fills them in.
struct Ui_cLanguageSetupForm
{
    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* widget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    cLabeledComponent* mLanguageSelect = nullptr;

    void setupUi(QWidget* form);
};

// The set-up page that chooses the touch screen's language. The choice is kept in the one-line
// language file as the locale's name ("en_GB") and a confirmed change asks the window to
// restart the program. One language is offered today, so no menu creates the page yet; it is
// blocked for users without the language permission. GUI thread only.
class cLanguageSetupForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kLanguagePermission = 38;
    // The most of the language file that is read; a locale name is far shorter.
    static constexpr qint64 kMaximumFileBytes = 64;

    cLanguageSetupForm(const cControlData& controlData, QWidget* parent);
    ~cLanguageSetupForm() override;

    // The C locale when the file is missing or unreadable.
    static QLocale ReadFirmwareLanguageFile();
    // The locale a file's content names: its first kMaximumFileBytes, up to the first zero byte.
    static QLocale LocaleFromFileBytes(QByteArray bytes);
    // False, traced, when the file could not be written whole.
    static bool WriteFirmwareLanguageFile(const QLocale& locale);
    static bool AlternateUILanguagesAreAvailable() { return false; }

    cListSelectionWidget* GetLanguageSelect() const { return mLanguageSelect; }
    cPopupMessage* GetLanguageChangePopup() const { return mLanguageChangePopup; }
    cPopupMessage* GetWriteErrorPopup() const { return mWriteErrorPopup; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    int GetPendingIndex() const { return mPendingIndex; }

public Q_SLOTS:
    void LanguageSelectIndexChanged(int Index);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    // Back to the current entry without asking again.
    void ShowCurrentIndex();

    QList<QLocale::Language> mLanguages;
    QList<QLocale> mLocales;
    int mCurrentIndex = 0;
    int mPendingIndex = -1;
    std::unique_ptr<Ui_cLanguageSetupForm> mUi;
    cListSelectionWidget* mLanguageSelect = nullptr;
    cPopupMessage* mLanguageChangePopup = nullptr;
    cPopupMessage* mWriteErrorPopup = nullptr;
};
