#pragma once

#include "QRVEditor/FileLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The editor's settings store and file locations in a folder of the test's own, named as the
// program names them.
class EditorSettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("Kelvane");
        QCoreApplication::setApplicationName("Orvex Vantor 1.71");
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mFolder.path() + "/settings");
        cFileLocations::SetRootDirectory(mFolder.path() + "/home");
    }
    void TearDown() override { cFileLocations::SetRootDirectory(QString()); }

    // Writes raw lines into the INI file, as a hand edit would.
    void WriteIni(const QByteArray& text)
    {
        const QString path = QSettings().fileName();
        QSettings().clear();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir mFolder;
};
