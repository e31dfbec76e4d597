#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QtGUIComponents/QMLItems/QQmlVariantListModel.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QSGTexture>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
QVariantList Items(const QQmlVariantListModel& model)
{
    return model.list();
}

// Writes a QML file into the folder and gives its URL.
QUrl WriteQml(const QTemporaryDir& folder, const char* name, const char* text)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write(text);
    return QUrl::fromLocalFile(path);
}

// A picture whose scene-graph textures are counted as they are made and deleted.
struct sTextureCounts
{
    int mMade = 0;
    int mDeleted = 0;
};
sTextureCounts gTextures;

class cCountedPictureFactory : public QQuickTextureFactory
{
public:
    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        QSGTexture* texture = window->createTextureFromImage(mImage);
        ++gTextures.mMade;
        QObject::connect(texture, &QObject::destroyed, [] { ++gTextures.mDeleted; });
        return texture;
    }
    int textureByteCount() const override { return int(mImage.sizeInBytes()); }
    QSize textureSize() const override { return mImage.size(); }
    QImage image() const override { return mImage; }

private:
    QImage mImage{QSize(40, 30), QImage::Format_ARGB32_Premultiplied};
};

class cCountedPictures : public QQuickImageProvider
{
public:
    cCountedPictures()
        : QQuickImageProvider(QQuickImageProvider::Texture)
    {
    }
    QQuickTextureFactory* requestTexture(const QString&, QSize* size, const QSize&) override
    {
        auto* factory = new cCountedPictureFactory;
        if (size != nullptr)
            *size = factory->textureSize();
        return factory;
    }
};

// The widgets share the process's engine; it goes when the test is done with it.
} // namespace

// The offscreen platform has no OpenGL: the widgets draw with Qt Quick's software renderer, as
// QT_QUICK_BACKEND=software would have them.
class QuickWidgetWithOwnContextTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
    void TearDown() override
    {
        cQMLEngineManager::Instance()->Cleanup();
        cQMLEngineManager::DeleteInstance();
    }
};

TEST(VariantListModelTest, ListInsertionsKeepTheirOrderAndCount)
{
    QQmlVariantListModel model;
    QSignalSpy counts(&model, &QQmlVariantListModel::countChanged);
    model.append("x");
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 1);

    model.prependList({"a", "b", "c"});
    EXPECT_EQ(Items(model), (QVariantList{"c", "b", "a", "x"}));
    model.insertList(0, {"1", "2"});
    EXPECT_EQ(Items(model), (QVariantList{"1", "2", "c", "b", "a", "x"}));
    model.move(0, 5);
    EXPECT_EQ(Items(model), (QVariantList{"2", "c", "b", "a", "x", "1"}));
    model.remove(1);
    EXPECT_EQ(model.count(), 5);
    EXPECT_EQ(counts.last().at(0).toInt(), 5);

    counts.clear();
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.replace(0, "first");
    EXPECT_EQ(model.get(0), QVariant("first"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(counts.count(), 0);
}

TEST(VariantListModelTest, AMoveIsToldToViewsAsOneMoveThatIndexesFollow)
{
    const struct
    {
        int mFrom;
        int mTo;
        int mDestination;
        QVariantList mItems;
    } kCases[] = {
        {0, 2, 3, {"b", "c", "a", "d"}},
        {3, 1, 1, {"a", "d", "b", "c"}},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.mFrom);
        QQmlVariantListModel model;
        model.appendList({"a", "b", "c", "d"});
        const QPersistentModelIndex moved(model.index(test.mFrom));
        QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
        model.move(test.mFrom, test.mTo);
        EXPECT_EQ(Items(model), test.mItems);
        ASSERT_EQ(moves.count(), 1);
        EXPECT_EQ(moves.at(0).at(1).toInt(), test.mFrom);
        EXPECT_EQ(moves.at(0).at(4).toInt(), test.mDestination);
        EXPECT_EQ(removals.count() + insertions.count(), 0);
        ASSERT_TRUE(moved.isValid());
        EXPECT_EQ(moved.row(), test.mTo);
    }
}

TEST(VariantListModelTest, BadRowsAndRolesGiveInvalidValuesAndChangeNothing)
{
    cRecordingEventLogger logger;
    QQmlVariantListModel model;
    QSignalSpy counts(&model, &QQmlVariantListModel::countChanged);
    model.clear();
    EXPECT_EQ(counts.count(), 0);
    model.appendList({"a", "b"});
    EXPECT_FALSE(model.get(-1).isValid());
    EXPECT_FALSE(model.get(2).isValid());
    EXPECT_TRUE(model.get(2).toString().isEmpty());
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.setData(model.index(0), "z", Qt::DisplayRole));
    EXPECT_EQ(model.roleNames().value(Qt::UserRole), QByteArray("qtVariant"));

    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    model.insert(5, "far");
    model.insert(-1, "before");
    model.move(0, 7);
    model.remove(9);
    model.replace(-3, "none");
    EXPECT_EQ(Items(model), (QVariantList{"a", "b"}));
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_GE(logger.CountErrors("out of range"), 3);
}

TEST_F(QuickWidgetWithOwnContextTest, FormsShareTheEngineButNotTheirProperties)
{
    QTemporaryDir folder;
    const QUrl label = WriteQml(folder, "Label.qml",
                                "import QtQuick 2.15\nRectangle { property string label: formText; color: formColour }\n");

    cQQuickWidgetWithOwnContext first;
    cQQuickWidgetWithOwnContext second;
    EXPECT_EQ(first.engine(), second.engine());
    EXPECT_EQ(first.engine(), cQQuickWidgetWithOwnContext::GetQmlEngine());
    EXPECT_TRUE(first.testAttribute(Qt::WA_AcceptTouchEvents));
    first.Context()->setContextProperty("formText", "first");
    first.Context()->setContextProperty("formColour", QColor(Qt::red));
    second.Context()->setContextProperty("formText", "second");
    second.Context()->setContextProperty("formColour", QColor(Qt::blue));
    for (cQQuickWidgetWithOwnContext* widget : {&first, &second}) {
        widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget->resize(40, 30);
        widget->setSource(label);
    }
    ASSERT_NE(first.rootObject(), nullptr);
    ASSERT_NE(second.rootObject(), nullptr);
    EXPECT_EQ(first.rootObject()->property("label").toString(), "first");
    EXPECT_EQ(second.rootObject()->property("label").toString(), "second");

    // Each form draws what its own context gave it.
    EXPECT_EQ(first.grabFramebuffer().pixelColor(20, 15), QColor(Qt::red));
    EXPECT_EQ(second.grabFramebuffer().pixelColor(20, 15), QColor(Qt::blue));
}

// Qt Quick's software renderer frees a released picture's texture only at the scene's next sync,
// and a widget that goes never has one: each Home view left its 3 MB background behind.
TEST_F(QuickWidgetWithOwnContextTest, ReleasedContentTakesItsPicturesTexturesWithIt)
{
    QTemporaryDir folder;
    const QUrl picture = WriteQml(folder, "Picture.qml",
                                  "import QtQuick 2.15\nImage { cache: false; source: \"image://countedpictures/a\" }\n");
    cQQuickWidgetWithOwnContext::GetQmlEngine()->addImageProvider(QStringLiteral("countedpictures"), new cCountedPictures);
    gTextures = sTextureCounts();
    cQQuickWidgetWithOwnContext widget;
    widget.resize(40, 30);
    widget.setSource(picture);
    ASSERT_NE(widget.rootObject(), nullptr);
    widget.grabFramebuffer();
    ASSERT_EQ(gTextures.mMade, 1);
    EXPECT_EQ(gTextures.mDeleted, 0);

    widget.ReleaseContent();
    EXPECT_EQ(widget.rootObject(), nullptr);
    EXPECT_EQ(gTextures.mDeleted, 1);
    // An empty widget may be released again.
    widget.ReleaseContent();
    EXPECT_EQ(gTextures.mMade, 1);
}

TEST_F(QuickWidgetWithOwnContextTest, SourceWithErrorsIsLoggedAndLeavesTheWidgetEmpty)
{
    QTemporaryDir folder;
    const QUrl broken = WriteQml(folder, "Broken.qml", "import QtQuick 2.15\nItem { width: }\n");

    static QStringList critical;
    critical.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg)
            critical << text;
    });
    cQQuickWidgetWithOwnContext widget;
    widget.setSource(broken);
    qInstallMessageHandler(previous);
    EXPECT_EQ(widget.rootObject(), nullptr);
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical.first().contains("Broken.qml"));

    // Still usable: a good source loads afterwards.
    widget.setSource(WriteQml(folder, "Good.qml", "import QtQuick 2.15\nItem { width: 10 }\n"));
    EXPECT_NE(widget.rootObject(), nullptr);

    // No source, as a form's teardown gives it, takes the QML down without a word (each South
    // setup form's end printed "Invalid empty URL").
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg)
            critical << text;
    });
    widget.setSource(QUrl());
    qInstallMessageHandler(previous);
    EXPECT_EQ(widget.rootObject(), nullptr);
    EXPECT_EQ(critical.size(), 1) << critical.join('\n').toStdString();
}
