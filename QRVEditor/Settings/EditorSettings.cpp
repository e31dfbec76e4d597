#include "QRVEditor/Settings/EditorSettings.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace {

QByteArray Text(const QVariant& value)
{
    return value.toString().toLocal8Bit();
}

bool Flush(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // The settings stay in force for this session and the writer learns of it: a folder that
        // refuses the file is no fault of the program.
        DebugRefusalTrace(TRACE_HERE, "The settings could not be written to %s",
                          settings.fileName().toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

namespace EditorSettings {

int ReadInt(const char* key, int defaultValue)
{
    const QVariant value = QSettings().value(key);
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok) {
        DebugErrTrace(TRACE_HERE, "Setting %s holds '%s', not a whole number: %d is used", key, Text(value).constData(),
                      defaultValue);
        return defaultValue;
    }
    return number;
}

bool ReadBool(const char* key, bool defaultValue)
{
    const QVariant value = QSettings().value(key);
    if (!value.isValid())
        return defaultValue;
    if (value.type() == QVariant::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    DebugErrTrace(TRACE_HERE, "Setting %s holds '%s', not true or false: %s is used", key, Text(value).constData(),
                  defaultValue ? "true" : "false");
    return defaultValue;
}

float ReadFloat(const char* key, float defaultValue)
{
    const QVariant value = QSettings().value(key);
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const float number = value.toFloat(&ok);
    if (!ok || !std::isfinite(number)) {
        DebugErrTrace(TRACE_HERE, "Setting %s holds '%s', not a number: %f is used", key, Text(value).constData(),
                      double(defaultValue));
        return defaultValue;
    }
    return number;
}

QList<UBYTE> ReadOptionCardIdents(const char* key, int count)
{
    static const QRegularExpression ident(QStringLiteral("^[0-9a-fA-F]{1,2}$"));
    QList<UBYTE> idents;
    const QVariant value = QSettings().value(key);
    const QStringList texts = value.isValid() ? value.toStringList() : QStringList();
    if (value.isValid() && texts.size() != count)
        DebugErrTrace(TRACE_HERE, "Setting %s holds %d option cards, not %d", key, int(texts.size()), count);
    for (int port = 0; port < count; ++port) {
        // A list shorter than the ports (a hand-edited file) reads 0 for the ports it lacks
        // rather than past its end; an entry that is no ident reads 0, as a failed conversion.
        if (port >= texts.size()) {
            idents << 0;
            continue;
        }
        const QString text = texts.at(port).trimmed();
        if (!ident.match(text).hasMatch()) {
            DebugErrTrace(TRACE_HERE, "Setting %s: option card '%s' of port %d is not an ident", key,
                          text.toLocal8Bit().constData(), port + 1);
            idents << 0;
            continue;
        }
        idents << UBYTE(text.toUInt(nullptr, 16));
    }
    return idents;
}

QStringList OptionCardIdentTexts(const QList<UBYTE>& idents)
{
    QStringList texts;
    for (const UBYTE ident : idents)
        texts << QString::number(ident, 16);
    return texts;
}

bool Write(const char* key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    return Flush(settings);
}

bool Write(const QList<QPair<QString, QVariant>>& values)
{
    QSettings settings;
    for (const auto& value : values)
        settings.setValue(value.first, value.second);
    return Flush(settings);
}

QString TellNotWritten()
{
    const QString message = QStringLiteral("The change was not saved: the settings file %1 cannot be written.")
                                .arg(QDir::toNativeSeparators(QSettings().fileName()));
    DebugToldRefusalTrace(TRACE_HERE, "%s", message.toUtf8().constData());
    return message;
}

} // namespace EditorSettings
