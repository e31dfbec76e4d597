#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder of this process's own below a temporary folder, for the trees a show is assembled in
// and unpacked into: the data folder may be read-only, and a fixed name in a shared folder could
// be made beforehand by someone else. It is made with a name no one can foresee and rights for
// its owner alone (mkdtemp), and removed when the process that made it ends (not by a child that
// ends without exec).
//
// A process that is killed cannot remove its folder, and a recall's unpacked show is many
// megabytes (on a tmpfs, memory). So the folder holds an owner file that the process keeps locked
// for its whole life; the kernel lets the lock go however the process ends. Making a folder first
// removes the folders of this user whose owner file is no longer locked by anyone.
class cProcessTemporaryFolder
{
public:
    // The folder is made in parent (the system's temporary folder when empty).
    explicit cProcessTemporaryFolder(const QString& parent = QString());
    ~cProcessTemporaryFolder();
    cProcessTemporaryFolder(const cProcessTemporaryFolder&) = delete;
    cProcessTemporaryFolder& operator=(const cProcessTemporaryFolder&) = delete;

    // Empty when it could not be made.
    QString Path() const;
    // Removes the folder and lets its owner file go now, as the end of the process that made it
    // does; once only.
    void Remove();

    // Removes the folders of this program in parent, owned by this user, whose maker has gone.
    // A folder with no owner file (one being made this moment, or made by a program that kept
    // none) is left alone, as is every folder of another user and every link; so is, traced, one
    // whose owner file is no regular file of this user (nothing is opened that could wait). A
    // folder is removed through a descriptor of it, never by its path again. Returns how many
    // were removed.
    static int RemoveAbandoned(const QString& parent);

    // The name every such folder starts with, and its owner file's.
    static const char* const kNamePrefix;
    static const char* const kOwnerFileName;

private:
    bool HoldOwnerFile();

    QTemporaryDir mFolder;
    qint64 mOwner;
    int mOwnerFile = -1;
    bool mRemoved = false;
};
