#include "tests/QRVEditor/EditorSettingsFixture.h"

#include "QRVEditor/FileLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void EditorSettingsFixture::SetUp()
{
    QCoreApplication::setOrganizationName("Kelvane");
    QCoreApplication::setApplicationName("Orvex Vantor 1.71");
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mFolder.path() + "/settings");
    cFileLocations::SetRootDirectory(mFolder.path() + "/home");
}

void EditorSettingsFixture::TearDown()
{
    cFileLocations::SetRootDirectory(QString());
}

void EditorSettingsFixture::WriteIni(const QByteArray& text)
{
    const QString path = QSettings().fileName();
    QSettings().clear();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}
