#include "fuzz/TouchScreen/LanguageFile/LanguageFileFuzzEntry.h"

#include "TouchScreen/Forms/Setup/Utility/LanguageSetupForm.h"

sLanguageFileFuzzOutcome RunLanguageFileFuzzInput(const UBYTE* data, size_t size)
{
    sLanguageFileFuzzOutcome outcome;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QLocale locale = cLanguageSetupForm::LocaleFromFileBytes(bytes);
    outcome.mEnglish = locale == QLocale(QStringLiteral("en_GB"));
    const QLocale head = cLanguageSetupForm::LocaleFromFileBytes(bytes.left(int(cLanguageSetupForm::kMaximumFileBytes)));
    const QLocale again = cLanguageSetupForm::LocaleFromFileBytes(locale.name().toLocal8Bit());
    outcome.mConsistent = head == locale && again == locale;
    return outcome;
}
