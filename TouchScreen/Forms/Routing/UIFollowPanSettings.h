#pragma once

#include "QRVCommon/StageBox/FollowPanSettingsBase.h"

#include <QMutex>
#include <QObject>

// A screen's mirror of the rack's "Follow Pan Settings" list, linked to its parameter 0x1000: the
// rack delivers its list when the link is made and on every change, and an applied list goes back
// to it whole. Messages arrive on the syscall thread; the list is read and written under the
// mutex from both threads, which is never held while a signal is emitted or a message sent.
class cUIFollowPanSettings : public QObject, public cFollowPanSettingsBase
{
    Q_OBJECT

public:
    static constexpr const char* kRackObjectName = "Follow Pan Settings";
    static constexpr UWORD kSettingsParameter = 0x1000;

    // Made and deleted under the messages-poll lock.
    explicit cUIFollowPanSettings(const char* name);
    ~cUIFollowPanSettings() override;

    // Queues the synchronised, two-way link to the rack's list.
    void LinkToStagebox();

    void EntrypointMessage(cKVNetMessage& message) override;

    containerType GetFollowPanSettings() const;
    // Makes the list equal to the given one and sends it to the rack.
    void SetSettings(const containerType& settings);
    void InformOtherObjectsOfSettingsChange();

Q_SIGNALS:
    // On the syscall thread, after a delivered list replaced the stored one.
    void SettingsChangedViaKVNetMessage();

private:
    void SetFromKVNetMessage(const cKVNetMessage& message);

    mutable QMutex mMutex;
    containerType mSettings;
};
