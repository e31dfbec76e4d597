#include "Common/Qt/ShellCommands.h"

sShellCommandSlot Commands[kShellCommandSlots];

namespace {

void ShellCommandsReportUnsupported(int* exitCode, QString* output, QString* errorText)
{
    if (exitCode != nullptr)
        *exitCode = 1;
    if (output != nullptr)
        *output = QString();
    if (errorText != nullptr)
        *errorText = QStringLiteral("RunShellCommand only supported on Linux");
}

} // namespace

bool RunShellCommand(const QString& command, int* exitCode, QString* output, QString* errorText,
                     bool waitForCompletion, int commandSlot)
{
    ShellCommandsReportUnsupported(exitCode, output, errorText);
    return false;
}

bool GetShellCommandOutput(int* exitCode, QString* output, QString* errorText, int commandSlot)
{
    ShellCommandsReportUnsupported(exitCode, output, errorText);
    return false;
}

int CheckShellCommand(int commandSlot, bool wait)
{
    return 0;
}

bool StartRunShellCommandChildProcess()
{
    return true;
}
