#include "QRVQtGUIComponents/Help/HelpFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The factory's help file is written by other tools than ours: the samples come from python3.
class cHelpFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        mPath = mFolder.filePath("HelpBubbles.txt");
    }

    static QString Python(const QString& script, const QStringList& arguments = {})
    {
        QProcess python;
        python.start("python3", QStringList{"-c", script} + arguments);
        EXPECT_TRUE(python.waitForFinished(20000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput());
    }

    QVector<sHelpBubbleRecord> Read(double scale = 1.0) const
    {
        QVector<sHelpBubbleRecord> records;
        EXPECT_TRUE(cHelpFile::Read(mPath, scale, records));
        return records;
    }

    QTemporaryDir mFolder;
    QString mPath;
};

TEST_F(cHelpFileTest, ReadsCrLfAndLfLinesBlankLinesUtf8AndLineBreaks)
{
    Python("import sys\n"
           "open(sys.argv[1], 'wb').write(('  MIXER|10|20|30|40|<b>Fader</b> \\u00fcber\\\\nzwei\\r\\n'\n"
           "  '\\r\\n\\n   \\n'\n"
           "  'Sc\\u00e8ne|-5|abc|1024|768|Recall&nbsp;scene\\n').encode('utf-8'))\n",
           {mPath});
    const QVector<sHelpBubbleRecord> records = Read();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], (sHelpBubbleRecord{"MIXER", 10, 20, 30, 40, QString::fromUtf8("<b>Fader</b> über\nzwei")}));
    // A field that is not a number reads as 0.
    EXPECT_EQ(records[1], (sHelpBubbleRecord{QString::fromUtf8("Scène"), -5, 0, 1024, 768, "Recall&nbsp;scene"}));
}

TEST_F(cHelpFileTest, ScalesToTheNearestPixelAndBack)
{
    struct sCase
    {
        int mBase;
        double mScale;
        int mScreen;
    } cases[] = {{10, 1.5, 15}, {11, 1.25, 14}, {3, 0.5, 2}, {-3, 0.5, -1}, {2147483647, 2.0, 2147483647}};
    for (const sCase& c : cases) {
        EXPECT_EQ(cHelpFile::ScaleToScreen(c.mBase, c.mScale), c.mScreen) << c.mBase << " x " << c.mScale;
    }
    EXPECT_EQ(cHelpFile::ScaleToBase(15, 1.5), 10);
    EXPECT_EQ(cHelpFile::ScaleToBase(14, 1.25), 11);
}

TEST_F(cHelpFileTest, SavedFileHasSixFieldsSortedLinesAndEscapedLineFeeds)
{
    const QVector<sHelpBubbleRecord> records{
        {"ZONE", 30, 60, 90, 120, "two\nlines"},
        {"ALPHA", 3, 6, 9, 12, "Left | Right"},
        {"A|B", 0, 0, 3, 3, "plain"},
    };
    ASSERT_TRUE(cHelpFile::Write(mPath, records, 1.5));
    const QString report = Python("import sys\n"
                                  "data = open(sys.argv[1], 'rb').read().decode('utf-8')\n"
                                  "assert data.endswith('\\n') and '\\r' not in data\n"
                                  "lines = data.split('\\n')[:-1]\n"
                                  "assert lines == sorted(lines), lines\n"
                                  "for line in lines:\n"
                                  "    assert len(line.split('|')) == 6, line\n"
                                  "print('\\n'.join(lines))\n",
                                  {mPath});
    EXPECT_EQ(report, "A&#124;B|0|0|2|2|plain\n"
                      "ALPHA|2|4|6|8|Left &#124; Right\n"
                      "ZONE|20|40|60|80|two\\nlines\n");

    // Read back at the same scale: the same records, "|" and line feeds included.
    QVector<sHelpBubbleRecord> again = Read(1.5);
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(again[0], records[2]);
    EXPECT_EQ(again[1], records[1]);
    EXPECT_EQ(again[2], records[0]);
}

TEST_F(cHelpFileTest, ABadLineIsTracedByNumberAndEndsTheReading)
{
    cRecordingEventLogger logger;
    Python("import sys\n"
           "open(sys.argv[1], 'wb').write(b'A|1|2|3|4|first\\n\\nB|1|2|3|four fields\\n'\n"
           "  + b'D|5|6|7|8|after\\n')\n",
           {mPath});
    const QVector<sHelpBubbleRecord> records = Read();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].mTag, "A");
    EXPECT_EQ(logger.CountErrors("Wrong number of fields in line 'B|1|2|3|four fields'"), 1);
    EXPECT_EQ(logger.CountErrors("Unable to parse line 2 of help file"), 1);

    // Saved from what was read, the lines the reading never reached are written back as they
    // were, so a damaged line costs no bubble below it.
    QVector<sHelpBubbleRecord> edited = records;
    edited[0].mText = QStringLiteral("edited");
    edited.append(sHelpBubbleRecord{QStringLiteral("C"), 9, 9, 9, 9, QStringLiteral("new")});
    ASSERT_TRUE(cHelpFile::Write(mPath, edited, 1.0));
    QFile file(mPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("A|1|2|3|4|edited\nC|9|9|9|9|new\nB|1|2|3|four fields\nD|5|6|7|8|after\n"));
}

TEST_F(cHelpFileTest, AnOverlongLineIsTracedAndPassedOver)
{
    cRecordingEventLogger logger;
    Python("import sys\n"
           "open(sys.argv[1], 'wb').write(b'A|1|2|3|4|first\\n'\n"
           "  + b'C|' + b'x' * (64 * 1024) + b'|1|1|1|long\\n' + b'D|5|6|7|8|after\\n')\n",
           {mPath});
    const QVector<sHelpBubbleRecord> records = Read();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].mTag, "A");
    EXPECT_EQ(records[1].mTag, "D");
    EXPECT_EQ(logger.CountErrors("Line 1 of help file"), 1);
}

TEST_F(cHelpFileTest, RefusesFilesOverTheLimitAndMissingFiles)
{
    cRecordingEventLogger logger;
    QFile file(mPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line("A|1|2|3|4|text\n");
    QByteArray contents;
    while (contents.size() <= cHelpFile::kMaxFileBytes)
        contents += line;
    file.write(contents);
    file.close();
    QVector<sHelpBubbleRecord> records;
    EXPECT_FALSE(cHelpFile::Read(mPath, 1.0, records));
    EXPECT_TRUE(records.isEmpty());
    EXPECT_TRUE(logger.HasError("is larger than 4194304 bytes"));

    EXPECT_FALSE(cHelpFile::Read(mFolder.filePath("missing.txt"), 1.0, records));
    EXPECT_TRUE(logger.HasError("Could not open help file"));
}

TEST_F(cHelpFileTest, FailedSaveLeavesTheOldFileWhole)
{
    cRecordingEventLogger logger;
    const QVector<sHelpBubbleRecord> old{{"OLD", 1, 2, 3, 4, "kept"}};
    ASSERT_TRUE(cHelpFile::Write(mPath, old, 1.0));
    QVector<sHelpBubbleRecord> large;
    for (int index = 0; index < 2000; ++index)
        large.append({QString("TAG%1").arg(index), index, index, index, index, QString(40, 'x')});
    {
        cFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(cHelpFile::Write(mPath, large, 1.0));
    }
    EXPECT_TRUE(logger.HasError("Could not write help file"));
    EXPECT_EQ(Read(), old);
}

TEST_F(cHelpFileTest, VersionIsTheFirstLineTrimmed)
{
    cRecordingEventLogger logger;
    const QString path = mFolder.filePath("Version.txt");
    Python("import sys\nopen(sys.argv[1], 'wb').write(b'  Help 3.2 \\r\\nsecond\\n')\n", {path});
    EXPECT_EQ(cHelpFile::ReadVersion(path), "Help 3.2");
    EXPECT_EQ(cHelpFile::ReadVersion(mFolder.filePath("none.txt")), "");
    EXPECT_TRUE(logger.HasError("Could not open help version file"));
}

} // namespace
