#include "QRVQtGUIComponents/ListItems/AudioSetupListItems.h"

#include <QCoreApplication>

namespace {

constexpr const char* kContext = "cUICommonTr";

// A text and its disambiguation, as the translation tools find them.
struct sTranslatable
{
    const char* mSource;
    const char* mComment;
};

const sTranslatable kSampleRateTexts[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "44.1kHz (SRC Enabled)", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "48kHz (SRC Enabled)", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "96kHz (SRC Bypass)", "Audio source/destination"),
};

const sTranslatable kClockSourceTexts[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Internal (96kHz)", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo I/O Port 1", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo I/O Port 2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo I/O Port 3", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Linx 1", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Linx 2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Linx 3", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Linx 4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo Ext BNC (96kHz only)", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Main Velox Surface I/O Port 4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Main Velox Surface I/O Port 5", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Main Velox Surface Ext BNC (96kHz only)", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Linx 5", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Linx 6", "Audio source/destination"),
};

const sTranslatable kSourceSelectionTexts[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Unassigned", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface Linx 5/6", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 5", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo Linx 1/2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo Linx 3/4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo I/O Port 1", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo I/O Port 2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Korvo I/O Port 3", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Rack FX", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Tessa", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Main Velox", "Audio source/destination"),
};

const sTranslatable kWordClockOutTexts[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Off", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "44.1kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "48kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "96kHz", "Audio source/destination"),
};

// A value past the table names nothing, untraced: the lists offer only the table's values.
template <size_t N>
QString TextOf(const sTranslatable (&texts)[N], long long value)
{
    if (value < 0 || value >= static_cast<long long>(N))
        return QString();
    return QCoreApplication::translate(kContext, texts[value].mSource, texts[value].mComment);
}

} // namespace

cAESSampleRateListItem::cAESSampleRateListItem(eAESSampleRate rate, QObject* parent)
    : cTextListItem(CreateDescription(rate), parent)
    , mValue(rate)
{
}

QString cAESSampleRateListItem::CreateDescription(eAESSampleRate rate)
{
    return TextOf(kSampleRateTexts, static_cast<long long>(rate));
}

cClockSourcesListItem::cClockSourcesListItem(eClockSource source, QObject* parent)
    : cTextListItem(CreateDescription(source), parent)
    , mValue(source)
{
}

QString cClockSourcesListItem::CreateDescription(eClockSource source)
{
    return TextOf(kClockSourceTexts, static_cast<long long>(source));
}

cSourcesListItem::cSourcesListItem(eSourceSelection selection, QObject* parent)
    : cTextListItem(CreateDescription(selection), parent)
    , mValue(selection)
{
}

QString cSourcesListItem::CreateDescription(eSourceSelection selection)
{
    return TextOf(kSourceSelectionTexts, static_cast<long long>(selection));
}

cWordClockOutListItem::cWordClockOutListItem(eWordClockOut rate, QObject* parent)
    : cTextListItem(CreateDescription(rate), parent)
    , mValue(rate)
{
}

QString cWordClockOutListItem::CreateDescription(eWordClockOut rate)
{
    // Other values are no choice of the list: they name nothing, untraced.
    const ULONG value = rate;
    if (value >= sizeof(kWordClockOutTexts) / sizeof(kWordClockOutTexts[0]))
        return QString();
    return QCoreApplication::translate(kContext, kWordClockOutTexts[value].mSource, kWordClockOutTexts[value].mComment);
}

#include "moc_AudioSetupListItems.cpp"
