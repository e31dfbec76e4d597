#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// The touch screen's end of the show-recall handshake run by the rack's "Show Recall Activation
// Manager": a recall announced as pending becomes ShowRecallPending, the window answers ready
// through ShowRecallActivationReady once it has let go of its menus, and the recall's end
// becomes ShowRecallComplete.
//
// Only the manager this client linked itself to may announce: a pending from anyone else would
// tear down every menu of the screen, with nothing to build them again, so the announcements of
// other connections and handles are refused with a trace.
//
// Announcements arrive on the syscall thread and the signals are emitted there; the ready answer
// is sent from the GUI thread under the messages-poll lock.
class cShowRecallActivationClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "TouchScreen Show Recall Active Client";
    static constexpr const char* kManagerName = "Show Recall Activation Manager";
    static constexpr UWORD kRecallPending = PARAMETER_BASE + 0;
    static constexpr UWORD kRecallComplete = PARAMETER_BASE + 1;

    explicit cShowRecallActivationClient(QObject* parent = nullptr);
    ~cShowRecallActivationClient() override;

    // Links the manager of the rack with that host name.
    void CreateAssignments(const char* rackHostName);

    bool IsShowRecallPending() const { return mShowRecallPending.load(); }
    bool IsAwaitingRecallComplete() const { return mAwaitingRecallComplete.load(); }

    // What a pending announcement does, started here.
    void ShowRecallActivationPending();

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    // Tells the manager this screen is ready for the pending recall; nothing without one.
    void ShowRecallActivationReady();

Q_SIGNALS:
    void ShowRecallPending();
    void ShowRecallComplete();

private:
    // Written on the syscall thread and by the ready answer on the GUI thread.
    std::atomic<bool> mShowRecallPending{false};
    std::atomic<bool> mAwaitingRecallComplete{false};
};
