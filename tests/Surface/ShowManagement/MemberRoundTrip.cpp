#include "tests/Surface/ShowManagement/MemberRoundTrip.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

bool Store(cShowFixture& shows, const sShowKey& key)
{
    shows.mClient.ClearReceived();
    shows.Command(cShowFileManager::CMD_ARCHIVE, key);
    if (shows.LastByte(cShowFileManager::REPLY_ARCHIVE) != cShowFileManager::ARCHIVE_STARTED)
        return false;
    return shows.RunUntil([&] { return !shows.Received(cShowFileManager::P_ARCHIVE_COMPLETE).empty(); }) &&
           shows.LastByte(cShowFileManager::P_ARCHIVE_COMPLETE) == cShowFileManager::ARCHIVE_STORED;
}

bool Recall(cShowFixture& shows, const sShowKey& key, bool partial)
{
    shows.mClient.ClearReceived();
    shows.Recall(key, false, partial);
    if (shows.LastByte(cShowFileManager::REPLY_RECALL) != cShowFileManager::RECALL_STARTED)
        return false;
    if (!partial)
        shows.GrantAndReport();
    return shows.RunUntil([&] { return !shows.Received(cShowFileManager::P_RECALL_COMPLETED).empty(); }) &&
           shows.LastByte(cShowFileManager::P_LAST_SHOW_RECALLED) == cShowFileManager::RECALL_COMPLETE;
}

void SetAll(cShowFixture& shows, const std::vector<sMemberCase>& cases, int value)
{
    for (const sMemberCase& member : cases)
        member.mSet(value);
    shows.Settle();
    for (const sMemberCase& member : cases)
        ASSERT_EQ(member.mGet(), value) << member.mMember << ": the target did not take the value";
}

} // namespace

void RunMemberRoundTrip(cShowFixture& shows, std::function<sShowMembers(cShowFileManager&)> members,
                        const std::vector<sMemberCase>& cases, const std::function<void()>& built)
{
    shows.Build(std::move(members));
    if (built)
        built();
    const sShowKey key = UserKey("Round Trip");
    SetAll(shows, cases, 1);
    ASSERT_TRUE(Store(shows, key));

    SetAll(shows, cases, 2);
    ASSERT_TRUE(Recall(shows, key, false));
    for (const sMemberCase& member : cases)
        EXPECT_EQ(member.mGet(), 1) << member.mMember << " after a full recall";

    SetAll(shows, cases, 2);
    ASSERT_TRUE(Recall(shows, key, true));
    for (const sMemberCase& member : cases)
        EXPECT_EQ(member.mGet(), member.mPartial ? 1 : 2) << member.mMember << " after a partial recall";
}

QString StoredShowFile(const QString& show, const QString& path)
{
    const QString script = R"(
import sys, tarfile
with tarfile.open(sys.argv[1], 'r:gz') as show:
    try:
        sys.stdout.write(show.extractfile('Show/' + sys.argv[2]).read().decode('latin-1'))
    except KeyError:
        sys.stdout.write('ABSENT')
)";
    QProcess python;
    python.start("python3", QStringList{"-c", script, show, path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return "ERROR " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromLatin1(python.readAllStandardOutput());
}

void WriteMemberFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(bytes);
}

QByteArray ReadMemberFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("ABSENT");
}
