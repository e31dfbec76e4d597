#pragma once

#include "QRVCommon/Shows/ShowKey.h"

#include <QFileInfo>

// The show file manager's record of one show file: the file and the key built from it.
class cShow
{
public:
    static constexpr const char* kFileSuffix = ".tar.gz";

    cShow(const QFileInfo& file, eShowLocation location);

    // Name: the file name without ".tar.gz"; size: whole kilobytes, kept to 16 bits; date: the
    // last modification as "dd.MM.yy  hh:mm:ssAP".
    void CreateShowKey(eShowLocation location);
    // Renames the file to the new name and ".tar.gz" in its folder and rebuilds the key. False,
    // traced, with file and key as they were, when the rename fails.
    bool ReNameShowFile(const QString& newName);

    const QFileInfo& GetFileInfo() const { return mFileInfo; }
    const sShowKey& GetShowKey() const { return mShowKey; }

private:
    QFileInfo mFileInfo;
    sShowKey mShowKey;
};
