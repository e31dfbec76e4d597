#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The south panel views of one touch screen (the south configuration manager's status record:
// version 2, then each view in its message form) in "SouthConfig", one file per screen.
class cSouthConfigManagerArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    enum eSouthScreen : UBYTE { SOUTH_PROCESSING_SCREEN = 0, SOUTH_SETTINGS_SCREEN = 1 };
    static constexpr const char* kDirectory = "SouthConfig";
    static constexpr const char* kProcessingFile = "SouthConfigProcessing.dat";
    static constexpr const char* kSettingsFile = "SouthConfigSettings.dat";
    static constexpr const char* kProcessingTarget = "South Processing Config Manager";
    static constexpr const char* kSettingsTarget = "South Settings Config Manager";
    // The version byte and a screen's views, each at most a type byte and three of its own.
    static constexpr int kMaximumRecordLength = 1 + 4 * 128;

    cSouthConfigManagerArchiverRestorer(const char* name, eSouthScreen screen);

    eSouthScreen GetSouthScreen() const { return mScreen; }

private:
    eSouthScreen mScreen;
};
