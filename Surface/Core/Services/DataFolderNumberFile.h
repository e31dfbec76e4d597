#pragma once

#include <QString>

// A setting of the surface kept as one decimal number on the first line of a small text file in
// the data folder, so that it outlives the program and travels with shows.
class cDataFolderNumberFile
{
public:
    enum class eReadStatus { READ, MISSING, UNREADABLE, NOT_A_NUMBER };
    struct sReadResult
    {
        eReadStatus mStatus;
        // 0 unless read.
        long long mValue;
    };

    static sReadResult Read(const QString& path);
    // Creates the file's folder with its parents and replaces the file whole (never a half
    // written file); false, with a trace naming the path, when that fails.
    static bool Write(const QString& path, long long value);
};
