#pragma once

#include "tests/Surface/ShowManagement/ShowFixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One member's part of a round trip through a stored show: how a test puts a value on the
// member's target object, and reads it back from there.
struct sMemberCase
{
    const char* mMember;
    bool mPartial;
    // Puts the value (1 or 2) on the target and delivers what that sends.
    std::function<void(int)> mSet;
    std::function<int()> mGet;
};

// Builds the fixture's show file manager over the members (then calls built), sets every case
// to 1 and stores the show "Round Trip"; sets 2 and recalls it in full, expecting 1 everywhere;
// sets 2 again and recalls it partially, expecting 1 only where the member is partial. Failures
// are reported through GoogleTest, naming the member.
void RunMemberRoundTrip(cShowFixture& shows, std::function<sShowMembers(cShowFileManager&)> members,
                        const std::vector<sMemberCase>& cases, const std::function<void()>& built = {});
// The stored show's file at the path below "Show/", read with python3's tarfile, as text; "ABSENT"
// when the show holds no such file, "ERROR ..." when python3 failed.
QString StoredShowFile(const QString& show, const QString& path);

// A scratch file with the bytes, its folders made; a file's bytes, "ABSENT" when there is none.
void WriteMemberFile(const QString& path, const QByteArray& bytes);
QByteArray ReadMemberFile(const QString& path);
