#pragma once

#include "KVNet/Core/NetObject.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QByteArray>
#include <QList>

#include <vector>

class cShowFileManager;

// The PAFL settings of a show: per PAFL bus the additive mode and the input and output AFL
// switches, the mains-to-PAFL gains, the first two buses' trims, delays and external inputs (rack
// objects), and the surface's three follow rules and its PAFL bus ("Bank Switcher Manager"), 162
// values mirrored through as many links and kept on one line of "PAFLSettings.dat". A partial
// recall restores only the surface's values.
class cPAFLSettingsArchiverRestorer final : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* kObjectName = "PAFL Settings Archiver Restorer";
    static constexpr const char* kDirectory = "PAFLSettings";
    static constexpr const char* kFile = "PAFLSettings.dat";
    static constexpr int kFileVersion = 4;
    static constexpr UWORD kNumberOfParameters = 162;
    static constexpr int kNumberOfPAFLs = 10;
    static constexpr int kNumberOfMains = 6;
    // Line 2 of a version 4 file: 162 items, none longer than "false," or "65535,".
    static constexpr int kMaximumItemsLineLength = 162 * 6;

    enum eParameter : UWORD {
        P_EXTERNAL_INPUT_SWITCH = 0x1000, // + PAFL 0 or 1
        P_EXTERNAL_INPUT_TRIM = 0x1002,   // + PAFL 0 or 1
        P_ADDITIVE_MODE = 0x1004,         // + PAFL bus
        P_INPUT_AFL = 0x100E,             // + PAFL bus
        P_OUTPUT_AFL = 0x1018,            // + PAFL bus
        P_MIX_FOLLOWS_INPUT_PAFL = 0x1022,
        P_SELECTION_FOLLOWS_PAFL = 0x1023,
        P_MIX_FOLLOWS_MIX_PAFL = 0x1024,
        P_PAFL_TRIM = 0x1025,  // + PAFL 0 or 1
        P_PAFL_DELAY = 0x1027, // + PAFL 0 or 1
        P_LEFT_GAIN = 0x1029,  // + 10 main + PAFL bus
        P_RIGHT_GAIN = 0x1065, // + 10 main + PAFL bus
        P_SURFACE_PAFL_BUS = 0x10A1,
    };

    explicit cPAFLSettingsArchiverRestorer(cShowFileManager* manager);
    ~cPAFLSettingsArchiverRestorer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return "cPAFLSettingsArchiverRestorer"; }

    // The value a parameter holds (a bool as 0 or 1).
    UWORD GetValue(UWORD parameter) const;
    // How many bytes a parameter's value travels in: 1 for the switches and the PAFL bus, 2 for
    // gains, trims and delays.
    static int ValueLength(UWORD parameter);

private:
    void CreateAssignments(const std::string& rackPrefix);
    void InformOtherObjectsOfNewPAFLSetting(UBYTE value, UWORD parameter);
    void InformOtherObjectsOfNewPAFLSetting(UWORD value, UWORD parameter);
    void Send(UWORD parameter);
    // The items of a file's line 2 into the parameters, by the version's table; false when the
    // line holds too few items for it.
    bool StoreItems(int version, const QList<QByteArray>& items);

    cShowFileManager* mManager;
    UWORD mValues[kNumberOfParameters] = {};
};
