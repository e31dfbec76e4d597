#include "QRVEditor/ProgramEntry.h"
#include "QRVEditor/RemoteConnectionManagerInterface.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/QRVEditor/RemoteConnection/FakeRemoteConnectionControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

sUnit Unit(const char* name, const char* address, const char* findString)
{
    sUnit unit;
    unit.mUnitName = QString::fromLatin1(name);
    unit.mHostAddress = QHostAddress(QString::fromLatin1(address));
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}

// The connection page as the "Online" tab shows it, in a widget of its own on the virtual
// display, against a recording manager.
class ConnectionTabTest : public EditorSettingsFixture
{
protected:
    void SetUp() override
    {
        EditorSettingsFixture::SetUp();
        RegisterMetaTypes();
        cRemoteConnectionManagerInterface::SetControlProvider([this] { return &mControl; });
        mView = std::make_unique<QQuickWidget>();
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(720, 520);
        mView->setSource(QUrl(QStringLiteral("qrc:/qml/ConnectionTab.qml")));
        for (const QQmlError& error : mView->errors())
            ADD_FAILURE() << error.toString().toStdString();
        mView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
    }
    void TearDown() override
    {
        mView.reset();
        cRemoteConnectionManagerInterface::SetControlProvider({});
        EditorSettingsFixture::TearDown();
    }

    QQuickItem* Root() const { return mView->rootObject(); }
    // Delegates and the contents of open dialogs hang in the item tree, not under their QML
    // parent: both trees are searched.
    static QObject* FindIn(QObject* object, const QString& name)
    {
        if (object == nullptr)
            return nullptr;
        if (object->objectName() == name)
            return object;
        if (QObject* found = object->findChild<QObject*>(name))
            return found;
        if (QQuickItem* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems()) {
                if (QObject* found = FindIn(child, name))
                    return found;
            }
        }
        for (QObject* child : object->children()) {
            if (QObject* found = FindIn(child, name))
                return found;
        }
        return nullptr;
    }
    QObject* Find(const char* name) const
    {
        QObject* found = FindIn(Root(), QString::fromLatin1(name));
        return found != nullptr || Root() == nullptr ? found : FindIn(Root()->window()->contentItem(), QString::fromLatin1(name));
    }
    cRemoteConnectionManagerInterface* Back() const
    {
        return Root() != nullptr ? Root()->property("connection").value<cRemoteConnectionManagerInterface*>() : nullptr;
    }
    void Settle() const
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    void Picture(const char* name) const
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        mView->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)));
    }
    QStringList RowTexts(const char* labelName) const
    {
        QStringList texts;
        for (int row = 0; row < 8; ++row) {
            QObject* delegate = Find(QByteArray("unitRow" + QByteArray::number(row)).constData());
            if (delegate == nullptr)
                break;
            QObject* label = FindIn(delegate, QString::fromLatin1(labelName));
            texts << (label != nullptr && label->property("visible").toBool() ? label->property("text").toString()
                                                                                : QString());
        }
        return texts;
    }

    cFakeRemoteConnectionControl mControl;
    std::unique_ptr<QQuickWidget> mView;
};

TEST_F(ConnectionTabTest, TheFoundUnitsListAfterCustomWithTheirKind)
{
    ASSERT_NE(Back(), nullptr);
    Back()->UnitFound(Unit("b", "10.0.0.2", "QRV Find"));
    Back()->UnitFound(Unit("a", "10.0.0.1", "QRV Surface Find"));
    Back()->UnitFound(Unit("c", "10.0.0.3", "QRV Find"));
    Settle();
    Picture("connection-tab-units");
    EXPECT_EQ(RowTexts("unitName"), (QStringList{"Custom", "a", "b", "c"}));
    EXPECT_EQ(RowTexts("unitKind"), (QStringList{"", "Surface and Korvo", "Korvo only", "Korvo only"}));
    EXPECT_EQ(Find("statusLine")->property("text").toString(), "Status: Disconnected");

    // "Custom" is selected: Connect waits for a valid address.
    QObject* connect = Find("connectButton");
    EXPECT_FALSE(connect->property("enabled").toBool());
    QObject* address = Find("customAddress");
    address->setProperty("text", "192.168.1");
    EXPECT_FALSE(connect->property("enabled").toBool()) << "three parts are no address";
    address->setProperty("text", "192.168.1.70");
    EXPECT_TRUE(connect->property("enabled").toBool());
    QMetaObject::invokeMethod(connect, "clicked");
    Settle();
    EXPECT_EQ(mControl.mCalls, QStringList{"connect Custom 192.168.1.70 pull 2"});

    // The address field takes typing only while "Custom" is the chosen entry.
    EXPECT_TRUE(address->property("enabled").toBool());
    Back()->unitNames()->at(2)->SetSelected(true);
    Settle();
    EXPECT_FALSE(address->property("enabled").toBool());
    Back()->unitNames()->at(0)->SetSelected(true);
    Settle();
    EXPECT_TRUE(address->property("enabled").toBool());
}

TEST_F(ConnectionTabTest, TheConnectionsQuestionsAreAskedAndAnswered)
{
    mControl.mUsers = {cUserProfileLoginInfo(0, cUserProfile()), cUserProfileLoginInfo(3, cUserProfile())};
    Q_EMIT mControl.ActiveUsersUpdated();
    Back()->setConnectionState(cRemoteConnectionManagerInterface::Connecting);
    Q_EMIT mControl.NumberOfScenesRemaingToSyncSignal(0);
    Q_EMIT mControl.RequestingPermissionToReconfigureSignal();
    Settle();
    Picture("connection-tab-reconfigure");
    QObject* reconfigure = Find("reconfigureDialog");
    ASSERT_NE(reconfigure, nullptr);
    EXPECT_TRUE(reconfigure->property("visible").toBool());
    EXPECT_EQ(Find("statusLine")->property("text").toString(), "Status: Target system doesn't match");
    QObject* bar = Find("progressBar");
    QObject* track = Find("progressTrack");
    EXPECT_NEAR(bar->property("width").toReal(), 0.3 * track->property("width").toReal(), 1.0);
    QMetaObject::invokeMethod(reconfigure, "accept");
    Settle();
    EXPECT_EQ(mControl.mCalls, QStringList{"granted"});

    // Any step of an attempt can be cancelled from the page.
    QObject* cancel = Find("cancelButton");
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->property("visible").toBool());
    QMetaObject::invokeMethod(cancel, "clicked");
    Settle();
    EXPECT_EQ(mControl.mCalls.last(), "cancel");
    mControl.mCalls.clear();

    Q_EMIT mControl.PasswordRequested();
    Settle();
    QObject* password = Find("passwordField");
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->property("maximumLength").toInt(), 16);
    password->setProperty("text", "wrong");
    QMetaObject::invokeMethod(password, "accepted");
    Settle();
    Picture("connection-tab-password");
    EXPECT_TRUE(Find("passwordIncorrect")->property("visible").toBool());
    EXPECT_TRUE(Find("passwordDialog")->property("visible").toBool()) << "the user may try again";
    password->setProperty("text", "secret");
    QMetaObject::invokeMethod(password, "accepted");
    Settle();
    EXPECT_FALSE(Find("passwordDialog")->property("visible").toBool());
    EXPECT_EQ(mControl.mCalls, QStringList{"login 1"});

    Q_EMIT mControl.ConnectionFailureReasonChanged("Failed to discover remote unit");
    Q_EMIT mControl.ConnectionAttemptFailedSignal();
    Settle();
    Picture("connection-tab-failed");
    EXPECT_TRUE(Find("failedText")->property("text").toString().endsWith("\nFailed to discover remote unit"));
}

} // namespace

#include "moc_FakeRemoteConnectionControl.cpp"
