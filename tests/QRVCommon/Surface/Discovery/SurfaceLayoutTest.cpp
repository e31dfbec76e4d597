#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscovery.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace {

// The program's settings files, written by another program as a user or an installer would:
// one folder per setting, all written by one run of Python's configparser.
class SurfaceLayoutTest : public ::testing::Test
{
protected:
    void TearDown() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString()); }

    // "Setup/ConsoleID" of each folder; an empty value leaves the key out. Returns the folders.
    QStringList WriteConsoleIDs(const QStringList& values)
    {
        QStringList folders;
        QStringList arguments{"-c", QStringLiteral("import configparser, os, sys\n"
                                                   "for path, value in zip(sys.argv[1::2], sys.argv[2::2]):\n"
                                                   "    c = configparser.ConfigParser()\n"
                                                   "    c.optionxform = str\n"
                                                   "    if value:\n"
                                                   "        c['Setup'] = {'ConsoleID': value}\n"
                                                   "    os.makedirs(os.path.dirname(path), exist_ok=True)\n"
                                                   "    with open(path, 'w') as f:\n"
                                                   "        c.write(f)\n")};
        for (int n = 0; n < values.size(); ++n) {
            folders.append(mFolder.path() + "/" + QString::number(n));
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folders.last());
            arguments << QSettings().fileName() << values[n];
        }
        EXPECT_EQ(QProcess::execute("python3", arguments), 0);
        return folders;
    }

    QTemporaryDir mFolder;
    cKVNetTestSystem mSystem;
    cUSBManager mUSB{"/dev/kv_processing"};
};

TEST_F(SurfaceLayoutTest, TheConsoleSettingChoosesTheSurfaceAndItsBanks)
{
    struct sCase
    {
        QString mSetting;
        eUnitType mType;
        UBYTE mBanks;
        UBYTE mStrips;
        std::vector<eBank> mBankList;
        UBYTE mLeft, mMiddle, mRight;
        UBYTE mRightOffset;
        UBYTE mSoftKeys;
        UBYTE mInputs;
    };
    const sCase cases[] = {
        {"", UNIT_TYPE_VARO_A, 2, 20, {BANK_LEFT, BANK_RIGHT}, 12, 0, 8, 12, 26, 8},
        {"0", UNIT_TYPE_VARO_A, 2, 20, {BANK_LEFT, BANK_RIGHT}, 12, 0, 8, 12, 26, 8},
        {"15", UNIT_TYPE_VARO_A, 2, 20, {BANK_LEFT, BANK_RIGHT}, 12, 0, 8, 12, 26, 8},
        {"zz", UNIT_TYPE_VARO_A, 2, 20, {BANK_LEFT, BANK_RIGHT}, 12, 0, 8, 12, 26, 8},
        {"9", UNIT_TYPE_VARO_A, 2, 20, {BANK_LEFT, BANK_RIGHT}, 12, 0, 8, 12, 26, 8},
        {"10", UNIT_TYPE_VARO_B, 3, 28, {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}, 12, 8, 8, 20, 26, 8},
        {"11", UNIT_TYPE_VARO_C, 3, 36, {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}, 12, 12, 12, 24, 26, 8},
        {"12", UNIT_TYPE_NIMO_A, 1, 12, {BANK_LEFT}, 12, 0, 0, 0, 19, 6},
        {"13", UNIT_TYPE_NIMO_B, 2, 20, {BANK_LEFT, BANK_RIGHT}, 12, 0, 8, 12, 19, 6},
        {"14", UNIT_TYPE_NIMO_C, 2, 24, {BANK_LEFT, BANK_RIGHT}, 12, 0, 12, 12, 19, 6},
    };
    QStringList values;
    for (const sCase& test : cases)
        values.append(test.mSetting);
    const QStringList folders = WriteConsoleIDs(values);
    for (size_t n = 0; n < sizeof(cases) / sizeof(cases[0]); ++n) {
        const sCase& test = cases[n];
        SCOPED_TRACE(test.mSetting.toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folders[int(n)]);
        const size_t logged = mSystem.Log().EntryCount();
        cSurfaceHardwareDiscovery surface(mUSB);
        EXPECT_EQ(surface.GetUnitType(), test.mType);
        // A value that names no surface is said once, with what is used instead.
        const std::string refused = "Setting Setup/ConsoleID holds '" + test.mSetting.toStdString()
                                    + "', not a surface model: VaroA (9) is used";
        const bool named = QStringList{"", "9", "10", "11", "12", "13", "14"}.contains(test.mSetting);
        EXPECT_EQ(mSystem.Log().CountErrorsSince(logged, refused), named ? 0 : 1);
        EXPECT_EQ(surface.GetNumberOfBanks(), test.mBanks);
        EXPECT_EQ(surface.GetTotalNumberOfStrips(), test.mStrips);
        EXPECT_EQ(surface.GetBankList(), test.mBankList);
        EXPECT_EQ(surface.GetNumberOfStripsForBank(BANK_LEFT), test.mLeft);
        EXPECT_EQ(surface.GetNumberOfStripsForBank(BANK_MIDDLE), test.mMiddle);
        EXPECT_EQ(surface.GetNumberOfStripsForBank(BANK_RIGHT), test.mRight);
        EXPECT_EQ(surface.GetStripOffsetForBank(BANK_RIGHT), test.mRightOffset);
        EXPECT_EQ(surface.GetNumberOfSoftKeys(), test.mSoftKeys);
        EXPECT_EQ(surface.GetNumberOfAnalogueInputs(), test.mInputs);
        EXPECT_EQ(mUSB.GetNumberOfDrivers(), 0) << "the question is asked once and the driver goes again";
    }
}

TEST_F(SurfaceLayoutTest, NamesOfBanksAndUnitTypes)
{
    cSurfaceHardwareDiscoveryBase layout;
    EXPECT_EQ(layout.GetTotalNumberOfStrips(), 20);
    EXPECT_TRUE(layout.GetBankList().empty());
    EXPECT_STREQ(layout.GetBankSwitcherName(BANK_MIDDLE), "Channel Middle Bank Switcher");
    EXPECT_STREQ(layout.GetBankSwitcherName(eBank(3)), "");
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown Bank 3"), 1);
    layout.SetUnitType(UNIT_TYPE_NIMO_A);
    layout.SetUnitType(eUnitType(40));
    EXPECT_EQ(layout.GetTotalNumberOfStrips(), 12) << "an unknown type keeps the table it has";
    EXPECT_EQ(layout.GetBankList(), std::vector<eBank>{BANK_LEFT});

    EXPECT_EQ(UnitTypeStrings::GetUnitTypeString(UNIT_TYPE_UNKNOWN_RACK), QStringLiteral("Unknown Korvo"));
    EXPECT_EQ(UnitTypeStrings::GetUnitTypeString(UNIT_TYPE_NIMO_B), QStringLiteral("NimoB"));
    EXPECT_EQ(UnitTypeStrings::GetUnitTypeString(eUnitType(16)), QStringLiteral("Unknown"));
    EXPECT_EQ(GetUnitTypeFromIdentityText("QRV168Surface V1.71", 19), UNIT_TYPE_VARO_B);
    EXPECT_EQ(GetUnitTypeFromIdentityText("QRV168", 6), UNIT_TYPE_NONE);
}

} // namespace
