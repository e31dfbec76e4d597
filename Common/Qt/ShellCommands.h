#pragma once

#include <QMutex>
#include <QString>

// Running shell commands is only supported on the units' Linux builds; here every function
// answers as if the command could not be run, and nothing is started.

constexpr int kShellCommandSlots = 4;

struct sShellCommandSlot
{
    QMutex mMutex;
    bool mBusy = false;
};

extern sShellCommandSlot Commands[kShellCommandSlots];

// Exit code 1, empty output and the error text "RunShellCommand only supported on Linux", each
// set only when its pointer is given; returns false.
bool RunShellCommand(const QString& command, int* exitCode, QString* output, QString* errorText,
                     bool waitForCompletion, int commandSlot);
// The same three results as RunShellCommand; returns false.
bool GetShellCommandOutput(int* exitCode, QString* output, QString* errorText, int commandSlot);
int CheckShellCommand(int commandSlot, bool wait);
bool StartRunShellCommandChildProcess();
