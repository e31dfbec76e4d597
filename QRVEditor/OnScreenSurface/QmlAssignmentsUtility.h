#pragma once

#include <QObject>

#include <functional>

class QJSEngine;
class QQmlEngine;

// The links of the on-screen surface's QML drivers. While the program starts, the drivers' links
// are queued; once both sides are up they are made in one go and later ones at once. A restart
// queues them again.
class cQmlAssignmentsUtility : public QObject
{
    Q_OBJECT

public:
    using tAssignment = std::function<void()>;

    // The QML singleton "QmlAssignmentsUtility"; the engine owns it.
    static QObject* GetQmlAssignmentUtility(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Makes the link now, or queues it while the program starts.
    static void AddAssignment(tAssignment assignment);
    static void ProcessDelayedAssignments();
    static void ResetDelayedAssignments();
    static bool IsDelaying();
    static int GetDelayedAssignmentCount();

private:
    explicit cQmlAssignmentsUtility(QObject* parent = nullptr);
};
