#include "fuzz/QRVQtGUIComponents/HelpFileFuzzEntry.h"

#include "QRVQtGUIComponents/Help/HelpFile.h"

#include <QByteArray>
#include <QStringList>

namespace {

constexpr double kScales[] = {0.75, 1.0, 1.25, 1.5};

} // namespace

bool RunHelpFileFuzzInput(const UBYTE* data, size_t size)
{
    if (size == 0)
        return true;
    const double scale = kScales[data[0] % 4];
    const QByteArray contents(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const QVector<sHelpBubbleRecord> records = cHelpFile::ParseContents(contents, scale, "fuzz");

    QByteArray written;
    QVector<sHelpBubbleRecord> kept;
    for (const sHelpBubbleRecord& record : records) {
        const QString line = cHelpFile::MakeLine(record, scale);
        if (!line.endsWith('\n') || line.count('\n') != 1)
            return false;
        if (line.chopped(1).split('|').size() != 6)
            return false;
        // Bytes that are not UTF-8 come back as three-byte replacement characters, which can
        // lengthen a line past what the reader takes.
        const QByteArray bytes = line.toUtf8();
        if (bytes.size() - 1 > cHelpFile::kMaxLineBytes)
            continue;
        written += bytes;
        kept.append(record);
    }
    const QVector<sHelpBubbleRecord> again = cHelpFile::ParseContents(written, scale, "fuzz");
    if (again.size() != kept.size())
        return false;
    // At any scale a coordinate read, written back and read again is the one first read.
    for (int index = 0; index < kept.size(); ++index)
        if (!(again[index] == kept[index]))
            return false;
    return true;
}
