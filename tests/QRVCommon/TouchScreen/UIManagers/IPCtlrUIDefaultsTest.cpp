#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/RackConfigurationFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// The files the defaults are kept in, each in the data folder.
const char kRackUpper[] = "IPControllerStageBoxUpperKeyFunction.dat";
const char kRackLower[] = "IPControllerStageBoxLowerKeyFunction.dat";
const char kSurfaceUpper[] = "IPControllerSurfaceUpperKeyFunction.dat";
const char kSurfaceLower[] = "IPControllerSurfaceLowerKeyFunction.dat";
const char kShift[] = "IPControllerDefaultCCShiftFunction.dat";

// The default files as another program sees them: written and read back with python3.
class cIPCtlrUIDefaultsTest : public cRackConfigurationFixture
{
protected:
    static QString Path(const char* fileName) { return cFileLocations::DataDirectory() + fileName; }

    static void WriteWithPython(const char* fileName, const QString& text)
    {
        QDir().mkpath(cFileLocations::DataDirectory());
        QProcess python;
        python.start("python3", {"-c", "import sys; open(sys.argv[1], 'w').write(sys.argv[2])", Path(fileName), text});
        ASSERT_TRUE(python.waitForFinished(10000));
        ASSERT_EQ(python.exitCode(), 0);
    }
    static QString ReadWithPython(const char* fileName)
    {
        QProcess python;
        python.start("python3", {"-c", "import sys; sys.stdout.write(open(sys.argv[1]).read())", Path(fileName)});
        EXPECT_TRUE(python.waitForFinished(10000));
        return python.exitCode() == 0 ? QString::fromUtf8(python.readAllStandardOutput()) : QString("<unreadable>");
    }
};

TEST_F(cIPCtlrUIDefaultsTest, FilesAreReadCheckedAndRewritten)
{
    struct sCase
    {
        const char* mUpper;   // null: no file
        const char* mLower;
        const char* mShift;
        eSoftFunction mExpectedUpper;
        eSoftFunction mExpectedLower;
        eIPControllerCCShiftFunction mExpectedShift;
        const char* mUpperFile;
        const char* mLowerFile;
        const char* mShiftFile;
    };
    const sCase cases[] = {
        {"3", "7", "0", SF_SEL, SF_LEVEL_UP, IPCTLR_CC_SHIFT_UNUSED, "3", "7", "0"},
        {nullptr, nullptr, nullptr, SF_MUTE, SF_PAFL, IPCTLR_CC_SHIFT_PAN, "2", "5", "1"},
        {"abc", "xyz", "q", SF_UNUSED, SF_UNUSED, IPCTLR_CC_SHIFT_UNUSED, "abc", "xyz", "q"},
        {"-1", "28", "2", SF_MUTE, SF_PAFL, IPCTLR_CC_SHIFT_PAN, "2", "5", "1"},
        {"27", "0", "1", SF_STATIC_OUTPUT, SF_UNUSED, IPCTLR_CC_SHIFT_PAN, "27", "0", "1"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mUpper != nullptr ? c.mUpper : "none");
        for (const char* name : {kSurfaceUpper, kSurfaceLower, kShift})
            QFile::remove(Path(name));
        if (c.mUpper != nullptr) {
            WriteWithPython(kSurfaceUpper, c.mUpper);
            WriteWithPython(kSurfaceLower, c.mLower);
            WriteWithPython(kShift, c.mShift);
        }
        mSystem.Log().Clear();
        cIPCtlrUIManager manager("IPCtlr UI Surface Manager", false);
        EXPECT_EQ(manager.GetDefaultUpperSoftKeyFunction(), c.mExpectedUpper);
        EXPECT_EQ(manager.GetDefaultLowerSoftKeyFunction(), c.mExpectedLower);
        EXPECT_EQ(manager.GetDefaultCCShiftFunction(), c.mExpectedShift);
        EXPECT_EQ(ReadWithPython(kSurfaceUpper), c.mUpperFile);
        EXPECT_EQ(ReadWithPython(kSurfaceLower), c.mLowerFile);
        EXPECT_EQ(ReadWithPython(kShift), c.mShiftFile);
        const bool outOfRange = c.mUpper != nullptr && QByteArray(c.mUpper) == "-1";
        EXPECT_EQ(mSystem.Log().CountErrors("Unknown Soft Function Type"), outOfRange ? 2 : 0);
        EXPECT_EQ(mSystem.Log().CountErrors("Unknown CC Shift Function Type"), outOfRange ? 1 : 0);
        mSystem.DeliverAll();
    }
}

TEST_F(cIPCtlrUIDefaultsTest, ASetDefaultIsWrittenToItsSidesFile)
{
    cIPCtlrUIManager manager("IPCtlr UI StageBox Manager", true);
    manager.SetDefaultUpperSoftKeyFunction(SF_FADER_START, true);
    manager.SetDefaultLowerSoftKeyFunction(eSoftFunction(31), true);
    manager.SetDefaultCCShiftFunction(IPCTLR_CC_SHIFT_UNUSED);
    EXPECT_EQ(ReadWithPython(kRackUpper), "26");
    EXPECT_EQ(ReadWithPython(kRackLower), "5");
    EXPECT_EQ(manager.GetDefaultLowerSoftKeyFunction(), SF_PAFL);
    EXPECT_EQ(ReadWithPython(kShift), "0");
    EXPECT_FALSE(QFile::exists(Path(kSurfaceUpper)));

    manager.SetPAFLNumber(10);
    EXPECT_TRUE(mSystem.Log().HasError("PAFLNumber 10 out of range"));
    manager.SetPAFLNumber(4);
    EXPECT_EQ(manager.GetPAFLNumber(), 4);
    mSystem.DeliverAll();
}

TEST_F(cIPCtlrUIDefaultsTest, AnUnwritableFolderKeepsTheDefaultInMemory)
{
    // The data folder's place is taken by a plain file, so nothing can be read or written there.
    const QString data = cFileLocations::DataDirectory();
    QDir().mkpath(QFileInfo(data.left(data.size() - 1)).path());
    QFile blocker(data.left(data.size() - 1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    cIPCtlrUIManager manager("IPCtlr UI StageBox Manager", true);
    EXPECT_EQ(manager.GetDefaultUpperSoftKeyFunction(), SF_MUTE);
    EXPECT_EQ(manager.GetDefaultLowerSoftKeyFunction(), SF_PAFL);
    EXPECT_TRUE(mSystem.Log().HasError("Still can't open it"));
    manager.SetDefaultUpperSoftKeyFunction(SF_SEL, true);
    EXPECT_EQ(manager.GetDefaultUpperSoftKeyFunction(), SF_SEL);
    EXPECT_TRUE(mSystem.Log().HasError("Could not open file IPControllerStageBoxUpperKeyFunction.dat"));
    mSystem.DeliverAll();
}

} // namespace
