#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <array>
#include <functional>

class cUSBManager;

constexpr int kNumberOfRackJumpers = 4;

// Where the rack keeps its files and how it reaches its hardware. The program fills it from its
// file locations; a test roots every path in a folder of its own and may hand the USB manager a
// device.
struct sRKBoxSettings
{
    // The per-version data folder, cleared with the stored data when jumper 0 is set.
    QString mDataDirectory;
    // The rack's battery-backed memory file.
    QString mAudioCoreSRAMFilePath;
    // The rack's scenes folder, also cleared by jumper 0. The scene manager keeps its scenes in
    // the data folder's "Scenes/StageBox", which is where the program puts this one too.
    QString mStageBoxScenesDirectory;
    std::array<UBYTE, kNumberOfRackJumpers> mJumpers = {};
    // Opens the USB manager's device; the editor opens none.
    std::function<void(cUSBManager&)> mOpenDevice;
    // How long the DSP cores get to start before their self test (only with a device open).
    int mDSPSelfTestWaitMs = 200;
    // Where MIDI over TCP listens; 0 takes any free port, as tests that run racks side by side do.
    quint16 mMIDIOverTCPPort = 51325;
    // The address MIDI over TCP listens on: every IPv4 address unless the owner keeps it local.
    QString mMIDIOverTCPAddress = QStringLiteral("0.0.0.0");
    // The user profile files' folder and the last recalled show's file; empty: in the data folder,
    // "UserProfiles/" and "StageBoxLastShowRecalled.dat", where the program puts them too.
    QString mUserProfilesDirectory;
    QString mLastRecalledShowFilePath;
    // The administrator's password while its profile file is missing or corrupt: the unit's
    // setting, blank unless set.
    QString mAdminDefaultPassword;
};
