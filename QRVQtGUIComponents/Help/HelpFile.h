#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One bubble as the help file holds it: the tag it is shown under, the top-left corner of its
// body and the tip of its pointer in window pixels, and its text in the bubble markup.
struct sHelpBubbleRecord
{
    QString mTag;
    int mBodyX = 0;
    int mBodyY = 0;
    int mTipX = 0;
    int mTipY = 0;
    QString mText;

    bool operator==(const sHelpBubbleRecord& other) const
    {
        return mTag == other.mTag && mBodyX == other.mBodyX && mBodyY == other.mBodyY && mTipX == other.mTipX
            && mTipY == other.mTipY && mText == other.mText;
    }
};

// "HelpBubbles.txt": UTF-8, one bubble a line, six fields separated by "|" (tag, body x, body y,
// tip x, tip y, text). The coordinates are stored in base pixels of the 1024 x 768 layout and
// scaled by the screen's factor on reading and back on writing; a line feed of the text is
// stored as backslash and n. A "|" of a tag or a text is stored as its character reference,
// which the bubble's HTML shows as "|" and the reader turns back, so it cannot split a line.
class cHelpFile
{
public:
    static constexpr const char* kFileName = "HelpBubbles.txt";
    static constexpr const char* kVersionFileName = "Version.txt";
    static constexpr int kMaxLineBytes = 64 * 1024;
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    // "HelpBubbles.txt" and "Version.txt" in the program's help folder.
    static QString DefaultPath();
    static QString VersionPath();

    // One trimmed, non-empty line; false (traced) when it has other than six fields.
    static bool ParseLine(const QString& line, double scale, sHelpBubbleRecord& record);
    // The line of one record, line feed included.
    static QString MakeLine(const sHelpBubbleRecord& record, double scale);

    // Every record of the file's bytes in file order, up to the first line that does not parse,
    // which is traced by its number (counted from 0, blank lines included) and ends the reading.
    // A line longer than kMaxLineBytes is traced and passed over, so that one huge line cannot
    // take the memory. fileName only names the file in the traces.
    static QVector<sHelpBubbleRecord> ParseContents(const QByteArray& contents, double scale, const QString& fileName);

    // False (traced) when the file cannot be opened or is larger than kMaxFileBytes; records
    // are then left empty.
    static bool Read(const QString& path, double scale, QVector<sHelpBubbleRecord>& records);
    // Writes the records' lines sorted as whole strings, through a save file, then the old file's
    // lines from the one that ended its reading on, as they were: a write that fails is traced,
    // returns false and leaves the old file whole.
    static bool Write(const QString& path, const QVector<sHelpBubbleRecord>& records, double scale);

    // The first line of "Version.txt", trimmed; empty (traced) when it cannot be opened.
    static QString ReadVersion(const QString& path);

    // floor(v x s + 0.5) and floor(v / s + 0.5), held inside the range of an int.
    static int ScaleToScreen(int value, double scale);
    static int ScaleToBase(int value, double scale);

private:
    // ParseContents' records into records; the offset of the line that ended the reading, or -1.
    static int ParseUpToABadLine(const QByteArray& contents, double scale, const QString& fileName,
                                 QVector<sHelpBubbleRecord>& records);
    // The bytes of the file at path from the line that ends its reading on, or none.
    static QByteArray UnreadTail(const QString& path, double scale);
};
