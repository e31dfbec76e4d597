#include "KVNet/Core/Syscall.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/QRVEditor/OnScreenSurface/RecordingLinkCommands.h"
#include "tests/support/KVNetTestSystem.h"

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The soft key panel of the editor's window on a back end of its own, its keys drawn by the
// graphics factory.
class SoftKeyPanelTest : public EditorSettingsFixture
{
protected:
    void SetUp() override
    {
        EditorSettingsFixture::SetUp();
        RegisterMetaTypes();
        {
            cMessagesPollLocker lock;
            mBackEnd = std::make_unique<cSurfaceQmlBackEnd>(UNIT_TYPE_VARO_A);
        }
        mView = std::make_unique<QQuickWidget>();
        mView->engine()->addImageProvider(QStringLiteral("graphicsfactory"), new cQMLFactoryImageProvider);
        mView->rootContext()->setContextProperty(QStringLiteral("surfaceBackEnd"), mBackEnd.get());
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(700, 160);
        mView->setSource(QUrl(QStringLiteral("qrc:/qml/SoftKeyPanel.qml")));
        for (const QQmlError& error : mView->errors())
            ADD_FAILURE() << error.toString().toStdString();
        ASSERT_NE(mView->rootObject(), nullptr);
        mView->rootObject()->setProperty("backEnd", QVariant::fromValue<QObject*>(mBackEnd.get()));
        mView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
        QTest::qWait(50);
    }
    void TearDown() override
    {
        mView.reset();
        {
            cMessagesPollLocker lock;
            mBackEnd.reset();
        }
        EditorSettingsFixture::TearDown();
    }
    // Repeater delegates hang in the item tree, not under their QML parent.
    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = FindIn(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* Key(int number) const { return FindIn(mView->rootObject(), QStringLiteral("softKey%1").arg(number)); }

    cKVNetTestSystem mSystem{false};
    cLinkCommandRecorder mRecorder;
    cUILooks mLooks{ProjectLooks()};
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<QQuickWidget> mView;
};

TEST_F(SoftKeyPanelTest, EachKeyTakesTheEditorRGBButtonOfItsLEDValueAndIsLitAboveZero)
{
    QQuickItem* first = Key(1);
    QQuickItem* second = Key(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->property("imageStyle").toString(), QStringLiteral("BUTTON_EDITOR_RGB_RECT_BUTTON **0**"));
    EXPECT_FALSE(first->property("lit").toBool());

    mBackEnd->softkeyLedDriverList()->at(0)->WriteSwitch(4);
    mBackEnd->softkeyLedDriverList()->at(1)->WriteSwitch(1);
    QTest::qWait(50);
    EXPECT_EQ(first->property("imageStyle").toString(), QStringLiteral("BUTTON_EDITOR_RGB_RECT_BUTTON **4**"));
    EXPECT_TRUE(first->property("lit").toBool());
    EXPECT_EQ(second->property("imageStyle").toString(), QStringLiteral("BUTTON_EDITOR_RGB_RECT_BUTTON **1**"));

    const QImage picture = mView->grabFramebuffer();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    picture.save(QStringLiteral(PICTURES_DIR "/soft-key-panel.png"));
    // The middle of the first key shows the palette's blue, the third key's the unlit grey.
    const QPoint firstCentre = first->mapToScene(QPointF(first->width() / 2, first->height() * 0.8)).toPoint();
    const QPoint thirdCentre = Key(3)->mapToScene(QPointF(Key(3)->width() / 2, Key(3)->height() * 0.8)).toPoint();
    EXPECT_EQ(picture.pixelColor(firstCentre), QColor(0x00, 0xB4, 0xE5));
    EXPECT_EQ(picture.pixelColor(thirdCentre), QColor(0x8B, 0x8B, 0x8B));
}

} // namespace
