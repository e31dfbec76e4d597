#pragma once

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The editor's settings store and file locations in a folder of the test's own, named as the
// program names them.
class EditorSettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes raw lines into the INI file, as a hand edit would.
    void WriteIni(const QByteArray& text);

    QTemporaryDir mFolder;
};
