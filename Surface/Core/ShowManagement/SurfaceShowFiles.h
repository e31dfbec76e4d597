#pragma once

#include <QDir>
#include <QString>

#include <functional>

class QTextStream;

// The surface's own settings files that a show carries, and the objects that own them: where
// the live files lie (folders end in a separator) and how their owners take a show's copies. The
// surface root fills it in; a member whose owner is unset leaves that part of the surface alone.
struct sSurfaceShowFiles
{
    QString mCustomMetersDirectory;
    QString mQuickNameDirectory;
    QString mPreferencesFilePath;
    QString mExternalAppTypePath;
    QString mVGAViewportPositionPath;

    // The owners read the show's copies from the member's folder and rewrite their live files.
    std::function<void(const QDir&)> mLoadCustomMetering;
    std::function<void(const QDir&)> mLoadQuickNames;
    std::function<void(QTextStream&)> mLoadPreferences;
    // The external screen rereads both live files and tells its links of a change.
    std::function<void()> mReloadExternalScreen;
};
