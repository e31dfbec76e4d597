#include "QRVEditor/FileLocations.h"
#include "QtGUIComponents/Widgets/SquishObjectMapBuilder.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<missing>");
}

void Write(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// The data tree of every test lies in a temporary home folder, set before the first path is asked.
class SquishObjectMapTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sHome = new QTemporaryDir;
        qputenv("HOME", sHome->path().toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        delete sHome;
        sHome = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(cFileLocations::SquishDirectory().startsWith(sHome->path()));
        QDir(cFileLocations::SquishDirectory()).removeRecursively();
    }

    cSquishableWidget* Add(QWidget* parent, const QString& name, bool nominalParent = false)
    {
        auto* widget = new cSquishableWidget(true, nominalParent, false, parent);
        widget->QObject::setObjectName(name);
        return widget;
    }

    static QTemporaryDir* sHome;
};

QTemporaryDir* SquishObjectMapTest::sHome = nullptr;

TEST_F(SquishObjectMapTest, FoldersLieInTheVersionsDataTree)
{
    const QString data = sHome->path() + "/Library/Application Support/Kelvane/Kelvane/QRVV1.71/QRVData/Vantor/";
    EXPECT_EQ(cFileLocations::DataDirectory(), data);
    EXPECT_EQ(cFileLocations::SquishDirectory(), data + "Squish/");
    EXPECT_EQ(cFileLocations::SquishObjectMapFilePath(), data + "Squish/objects.map");
    EXPECT_EQ(cFileLocations::SquishObjectListFilePath(), data + "Squish/objects.js");
}

TEST_F(SquishObjectMapTest, SymbolicNamesJoinNominalParentsAndDropIllegalCharacters)
{
    cSquishableWidget form(true, true, false);
    form.QObject::setObjectName("Form");
    QWidget* plain = new QWidget(&form); // not squishable: skipped on the way up
    cSquishableWidget* panel = Add(plain, "Panel", true);
    const struct
    {
        const char* name;
        const char* symbolic;
    } cases[] = {{"Gain", "Form_Panel_Gain"},
                 {"Level & Trim", "Form_Panel_LevelAndTrim"},
                 {"a-b/c:d(e),f.g?h!i", "Form_Panel_abcdefghi"},
                 {"No\u00A0Break", "Form_Panel_NoBreak"}};
    for (const auto& c : cases)
        EXPECT_EQ(cSquishObjectMapBuilder::GetSymbolicName(Add(panel, QString::fromUtf8(c.name))), c.symbolic);
    EXPECT_EQ(cSquishObjectMapBuilder::GetRealName(true, Add(panel, "Gain")),
              "{name='Gain' type='cSquishableWidget' container=':Form_Panel'}");
    EXPECT_EQ(cSquishObjectMapBuilder::GetRealName(false, Add(panel, "Gain")),
              "{name='Gain' type='cSquishableWidget' container='{name='Panel' type='cSquishableWidget' "
              "container='{name='Form' type='cSquishableWidget' windowTitle=''}'}'}");
}

TEST_F(SquishObjectMapTest, WritesOneEntryPerWidgetOneLinePerNumberedSetAndMerges)
{
    const QString folder = cFileLocations::SquishDirectory();
    QDir().mkpath(folder);
    Write(folder + "Another.objects.map", ":Another\t{name='Another' type='QWidget' windowTitle=''}\n");
    Write(folder + "Another.objects.js", "const Another = \"x\"\n");

    cSquishableWidget form(true, true, false);
    form.QObject::setObjectName("Form");
    form.setWindowTitle("Main");
    cSquishableWidget* panel = Add(&form, "Panel", true);
    Add(panel, "Gain");
    Add(panel, "Gain"); // a duplicate
    Add(panel, "Bad'Name");
    Add(panel, "");
    new QWidget(panel); // counted, not squishable
    for (unsigned char i = 0; i < 16; ++i)
    {
        auto* fader = new cSquishableWidget(true, false, false, &form);
        fader->SetDynamicName("GEQFader", i);
    }

    cRecordingEventLogger logger;
    cSquishObjectMapBuilder builder("Test", &form);
    builder.CreateObjectMap();

    EXPECT_EQ(Read(folder + "Test.objects.map"),
              ":Form\t{name='Form' type='cSquishableWidget' windowTitle='Main'}\n"
              ":Form_Panel\t{name='Panel' type='cSquishableWidget' container=':Form'}\n"
              ":Form_Panel_Gain\t{name='Gain' type='cSquishableWidget' container=':Form_Panel'}\n"
              ":Form_GEQFader[n]\t{name='GEQFader0' type='cSquishableWidget' container=':Form'}\n");
    EXPECT_EQ(Read(folder + "Test.objects.js"),
              "const Form = \"{name='Form' type='cSquishableWidget' windowTitle='Main'}\"\n"
              "const Form_Panel = \"{name='Panel' type='cSquishableWidget' container='{name='Form' "
              "type='cSquishableWidget' windowTitle='Main'}'}\"\n"
              "const Form_Panel_Gain = \"{name='Gain' type='cSquishableWidget' container='{name='Panel' "
              "type='cSquishableWidget' container='{name='Form' type='cSquishableWidget' windowTitle='Main'}'}'}\"\n"
              "function Form_GEQFader(Index) { return \"{name='GEQFader\" + Index.toString() + \"' "
              "type='cSquishableWidget' container=':Form'}\"}\n");
    EXPECT_EQ(builder.TotalCount(), 22) << "the root is never in the total";
    EXPECT_EQ(builder.SquishableCount(), 22) << "the root is, when squishable";
    EXPECT_EQ(builder.DuplicateCount(), 1);
    EXPECT_EQ(builder.UnnamedCount(), 1);
    EXPECT_TRUE(logger.HasError("Object map won't be fully populated without the full UI initialised"));
    EXPECT_TRUE(logger.HasError("Form_Panel_Gain is a duplicate"));
    EXPECT_TRUE(logger.HasError("Object name has illegal characters"));
    EXPECT_TRUE(logger.HasError("Unnamed Squishable object type: cSquishableWidget in Panel"));
    EXPECT_EQ(logger.CountEntries(cRecordingEventLogger::eLevel::Event,
                                  "Test.objects.map created - Total: 22 Squishable: 22 Duplicates: 1 Unnamed: 1"),
              1);

    EXPECT_EQ(Read(cFileLocations::SquishObjectMapFilePath()),
              Read(folder + "Another.objects.map") + Read(folder + "Test.objects.map"));
    EXPECT_EQ(Read(cFileLocations::SquishObjectListFilePath()),
              Read(folder + "Another.objects.js") + Read(folder + "Test.objects.js"));

    // A second build starts afresh and merges again, without taking in the merged files.
    builder.CreateObjectMap();
    EXPECT_EQ(builder.DuplicateCount(), 1);
    EXPECT_EQ(Read(cFileLocations::SquishObjectMapFilePath()),
              Read(folder + "Another.objects.map") + Read(folder + "Test.objects.map"));
}

TEST_F(SquishObjectMapTest, ANumberedWidgetWithoutABaseNameGetsNoEntry)
{
    cSquishableWidget form(true, true, false);
    form.QObject::setObjectName("Form");
    auto* orphan = new cSquishableWidget(true, false, true, &form);
    orphan->QObject::setObjectName("Orphan3");
    cRecordingEventLogger logger;
    cSquishObjectMapBuilder builder("Orphans", &form);
    builder.CreateObjectMap();
    EXPECT_TRUE(logger.HasError("Dynamic widget \"Form_Orphan3\" has no dynamic base name"));
    EXPECT_EQ(Read(cFileLocations::SquishDirectory() + "Orphans.objects.map"),
              ":Form\t{name='Form' type='cSquishableWidget' windowTitle=''}\n");
}

} // namespace
