#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QWidget;

// Watches what the editor's touch screen shows, for a test reading the peer's output. Every
// 100 ms it looks again and prints a line only when it differs from the last one of its kind:
//
//   HOME <node>: <line>=<side A state>[/<side B state>], ...   the status lines of the Home
//                                                              tree's rack and surface nodes
//   NEWS <node>: <message>, ...                                their messages
//   SCREEN <name>[: <text> | ...]                              the form the window shows: the
//                                                              centre form's holder, or the
//                                                              unconnected display's form with
//                                                              its texts and button labels
//   KORVOS <unit>, ...                                         the Korvo target list, once made
//   PROFILES online|offline: <name>, ...                       the user profiles form, once made:
//                                                              its panels or its notice, and the
//                                                              names its list shows
//
// and "FOUND <find string> <unit>" for every unit the program's unit finder has found and finds.
// States are the numbers of the status tree's device states. Lives on the GUI thread; the window
// and its forms may come and go between looks.
//
// Commands: "KORVO LIST" makes the Korvo target form, in a window of its own. "PICTURE HOME
// <path>" opens the Home tree on its worst node, as the notification indicator does, and saves
// the window as a PNG; "PICTURE KORVOS <path>" saves the Korvo target form. Each prints "PICTURE
// <path>" once saved, or "NO PICTURE <path>". "PROFILES OPEN" opens the Korvo setup page on its
// "User Profiles" tab and prints "PROFILES OPENED" (or "NO PROFILES" when the page does not
// come); "PROFILE NAME <n> <name>" types the name on the form's keyboard for profile n and
// applies it, printing "PROFILE NAMED <n>"; "PICTURE PROFILES <path>" saves the window.
class cTouchScreenWatcher : public QObject
{
public:
    cTouchScreenWatcher();
    ~cTouchScreenWatcher() override;

    // False for a line that is none of its commands.
    bool HandleCommand(const QString& line);

private:
    void Look();
    void LookAtHome();
    void LookAtScreen();
    void LookAtKorvoList();
    void LookAtUserProfiles();
    void OpenUserProfiles(int triesLeft);
    void NameUserProfile(int user, const QString& name);
    void PrintIfChanged(const QString& key, const QString& line);
    void SavePicture(const QString& what, const QString& path);

    QTimer mTimer;
    QHash<QString, QString> mLastLines;
    std::unique_ptr<QWidget> mKorvoWindow;
};
