#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "tests/support/RecordingEventLogger.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

class cTestChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(int level READ Level WRITE SetLevel NOTIFY LevelChanged)

public:
    explicit cTestChannel(const QString& name, QObject* parent = nullptr)
        : QObject(parent)
        , mName(name)
    {
    }
    QString Name() const { return mName; }
    void SetName(const QString& name)
    {
        mName = name;
        Q_EMIT NameChanged();
    }
    int Level() const { return mLevel; }
    void SetLevel(int level)
    {
        mLevel = level;
        Q_EMIT LevelChanged();
    }

Q_SIGNALS:
    void NameChanged();
    void LevelChanged();

private:
    QString mName;
    int mLevel = 0;
};

QStringList Names(const QQmlObjectListModel<cTestChannel>& model)
{
    QStringList names;
    for (cTestChannel* channel : model.toList())
        names << channel->Name();
    return names;
}

TEST(QmlObjectListModelTest, RowsAreTheItemsAndRolesTheirProperties)
{
    cRecordingEventLogger logger;
    QQmlObjectListModel<cTestChannel> model;
    QSignalSpy counts(&model, &QQmlObjectListModelBase::countChanged);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QObject owner;
    cTestChannel owned("Kick", &owner);
    auto* adopted = new cTestChannel("Snare");
    model.append(&owned);
    model.append(adopted);
    model.prepend(new cTestChannel("Bass"));
    EXPECT_EQ(counts.count(), 3);
    EXPECT_EQ(Names(model), (QStringList{"Bass", "Kick", "Snare"}));
    EXPECT_EQ(adopted->parent(), &model) << "a parentless item goes with the model";
    EXPECT_EQ(owned.parent(), &owner);

    const int levelRole = model.roleForName("level");
    EXPECT_EQ(model.roleNames().value(QQmlObjectListModelBase::kObjectRole), QByteArray("qtObject"));
    EXPECT_EQ(model.roleForName("qtObject"), QQmlObjectListModelBase::kObjectRole);
    EXPECT_EQ(model.roleForName("volume"), -1);
    owned.SetLevel(-6);
    EXPECT_EQ(model.data(model.index(1), levelRole).toInt(), -6);
    EXPECT_EQ(model.data(model.index(1), QQmlObjectListModelBase::kObjectRole).value<QObject*>(), &owned);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changes.at(0).at(2).value<QVector<int>>(), QVector<int>{levelRole});
    EXPECT_FALSE(model.data(model.index(3), levelRole).isValid());
    EXPECT_EQ(model.get(-1), nullptr);

    // Refused with a trace: a row outside the list, a stranger, an item twice.
    QObject stranger;
    model.insert(4, new cTestChannel("Far", &model));
    model.QQmlObjectListModelBase::append(&stranger);
    model.append(&owned);
    model.move(0, 3);
    model.remove(3);
    EXPECT_EQ(logger.ErrorCount(), 5);
    EXPECT_EQ(model.count(), 3);

    model.move(0, 2);
    EXPECT_EQ(Names(model), (QStringList{"Kick", "Snare", "Bass"}));
    model.remove(&owned);
    EXPECT_EQ(Names(model), (QStringList{"Snare", "Bass"}));
    owned.SetLevel(3);
    EXPECT_EQ(changes.count(), 1) << "a removed item is not watched";

    // An item its owner deletes leaves the list.
    delete adopted;
    EXPECT_EQ(Names(model), QStringList{"Bass"});
    counts.clear();
    model.clear();
    model.clear();
    EXPECT_EQ(counts.count(), 1);
    EXPECT_TRUE(model.isEmpty());
}

TEST(QmlObjectListModelTest, QmlViewsReadRolesAndFollowChanges)
{
    QQmlObjectListModel<cTestChannel> model;
    cTestChannel kick("Kick");
    cTestChannel snare("Snare");
    model.append(&kick);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("channels", &model);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick 2.15
Item {
    property int rows: channels.count
    property alias strips: strips
    Repeater {
        id: strips
        model: channels
        Item { property string label: name; property int meter: qtObject.level }
    }
}
)",
                      QUrl("qrc:/test/Strips.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto evaluate = [&](const char* expression) {
        QQmlExpression qml(engine.rootContext(), root.get(), expression);
        const QVariant result = qml.evaluate();
        EXPECT_FALSE(qml.hasError()) << expression << ": " << qml.error().toString().toStdString();
        return result;
    };
    EXPECT_EQ(root->property("rows").toInt(), 1);
    EXPECT_EQ(evaluate("strips.itemAt(0).label").toString(), "Kick");

    model.append(&snare);
    kick.SetLevel(-12);
    kick.SetName("Kick In");
    EXPECT_EQ(root->property("rows").toInt(), 2);
    EXPECT_EQ(evaluate("strips.itemAt(1).label").toString(), "Snare");
    EXPECT_EQ(evaluate("strips.itemAt(0).meter").toInt(), -12);
    EXPECT_EQ(evaluate("strips.itemAt(0).label").toString(), "Kick In");
    EXPECT_EQ(evaluate("channels.get(1).name").toString(), "Snare");
    evaluate("channels.remove(0)");
    EXPECT_EQ(root->property("rows").toInt(), 1);
    EXPECT_EQ(evaluate("strips.itemAt(0).label").toString(), "Snare");
}

} // namespace

#include "QmlObjectListModelTest.moc"
