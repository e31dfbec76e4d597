#include "Common/Qt/ShellCommands.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellCommands, RunNothingAndReportThatTheyCannot)
{
    int exitCode = 0;
    QString output = QStringLiteral("stale output");
    QString errorText;
    EXPECT_FALSE(RunShellCommand(QStringLiteral("ls /"), &exitCode, &output, &errorText, true, 0));
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(errorText, QStringLiteral("RunShellCommand only supported on Linux"));

    exitCode = 0;
    output = QStringLiteral("stale output");
    errorText.clear();
    EXPECT_FALSE(GetShellCommandOutput(&exitCode, &output, &errorText, 0));
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(errorText, QStringLiteral("RunShellCommand only supported on Linux"));

    EXPECT_FALSE(RunShellCommand(QStringLiteral("ls /"), nullptr, nullptr, nullptr, false, 1));
    EXPECT_FALSE(GetShellCommandOutput(nullptr, nullptr, nullptr, 1));
    EXPECT_EQ(CheckShellCommand(0, true), 0);
    EXPECT_TRUE(StartRunShellCommandChildProcess());
}

} // namespace
