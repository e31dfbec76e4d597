#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/QRVCommon/TouchScreen/FXWidgets/DressedBackPanel.h"
#include "tests/support/UI/OfflineShellTest.h"

#include <QFontMetrics>
#include <QPointer>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// Unit 1's back panel at the centre of the window the program builds, on the offline rack and
// surface, as the FX screen will show it.
class FXUniversalBackPanelWindowTest : public cOfflineShellTest
{
protected:
    FXUniversalBackPanelWindowTest()
    {
        cProjectUIUtility::Init();
        cFXGUIFontManager::Init(1.0f);
        // The FX pictures' cache is the fixture's, made before its window: a cache made anew under
        // a standing window would leave the window's widgets drawing from the old one.
    }
    ~FXUniversalBackPanelWindowTest() override
    {
        mWindow.reset();
        SettleShell();
        cFXGUIFontManager::Cleanup();
        cProjectUIUtility::CleanUp();
    }

    cDressedBackPanel* ShowBackPanel()
    {
        auto* panel = new cDressedBackPanel(nullptr, Holder().GetFXRack()->GetFXUnit(0));
        auto* holder = new cFormHolder(static_cast<const cControlData&>(Window()), panel, panel->size());
        holder->setObjectName(QStringLiteral("FXUniversalBackPanelHolder"));
        Window().ShowForm(holder, FORM_POSITION_CENTRE);
        SettleShell();
        return panel;
    }

    // As the touch screen is rebuilt at a new size: the window with its forms goes first, then
    // the image caches are made anew, then a new window is built.
    void RemakeWindow()
    {
        mWindow.reset();
        SettleShell();
        Holder().RecreateImageCaches();
        mWindow = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_UNIFIED, 2, nullptr);
        mWindow->InitialEnquiryComplete();
        SettleShell();
        mWindow->show();
        SettleShell();
    }

    void LoadProgram(int unit, UWORD program)
    {
        char name[16];
        std::snprintf(name, sizeof(name), "FX Manager %02d", unit + 1);
        const cNetObject* manager = RackObject(name);
        if (manager == nullptr)
            return;
        const UBYTE payload[] = {UBYTE(program >> 8), UBYTE(program & 0xFF)};
        cKVNetMessage message;
        message.SetLength(sizeof(payload));
        message.SetDataBufferBytes(payload, sizeof(payload), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = manager->GetHandle();
        message.mSource = mProbe.GetHandle();
        message.mMethod = 0x1000;
        SyscallSendMessage(message);
        SettleShell();
    }

    static qint64 Key(const QImage& image) { return image.cacheKey(); }

    cRecordingNetObject mProbe{"FX Back Panel Window Probe", 8};
};

TEST_F(FXUniversalBackPanelWindowTest, TheRunningWindowsBackPanelIsDressedForEachProgram)
{
    cDressedBackPanel* panel = ShowBackPanel();
    ASSERT_EQ(ShownForm<cFXControlUnitBackPanelBase>(), panel);
    EXPECT_EQ(panel->objectName(), QStringLiteral("FXControlUnitBackPanelBase: 1"));
    cFXImages& images = *Holder().GetFXImages();
    EXPECT_EQ(Key(panel->SystemFX()), Key(images.GetNullFXUnitBackground()));
    SavePicture(panel, "fx-back-panel-empty");

    struct sCase
    {
        const char* mName;
        UWORD mProgram;
        eFXUnitType mType;
        QImage (cFXImages::*mSystemFX)();
        QImage (cFXImages::*mInsertFX)();
    };
    const sCase cases[] = {
        {"fx-back-panel-delay", 36, FX_UNIT_TYPE_ECHO, &cFXImages::GetEchoBackpanelSystemFXBackground,
         &cFXImages::GetEchoBackpanelInsertFXBackground},
        {"fx-back-panel-reverb", 3, FX_UNIT_TYPE_RVX, &cFXImages::GetRVXABackpanelSystemFXBackground,
         &cFXImages::GetRVXABackpanelInsertFXBackground},
        {"fx-back-panel-chorus", 8, FX_UNIT_TYPE_CHORUS, &cFXImages::GetModulatorChorusBackpanelSystemFXBackground,
         &cFXImages::GetModulatorChorusBackpanelInsertFXBackground},
        {"fx-back-panel-dynamics", 21, FX_UNIT_TYPE_DE_ESSER, &cFXImages::GetDeEsserBackpanelSystemFXBackground,
         &cFXImages::GetDeEsserBackpanelInsertFXBackground},
        {"fx-back-panel-emptied", 0, FX_UNIT_TYPE_EMPTY_RACK, &cFXImages::GetNullFXUnitBackground,
         &cFXImages::GetNullFXUnitBackground},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        LoadProgram(0, c.mProgram);
        ASSERT_EQ(panel->GetFXUnit()->GetSFXUnitType().mType, c.mType);
        EXPECT_EQ(Key(panel->SystemFX()), Key((images.*c.mSystemFX)()));
        EXPECT_EQ(Key(panel->InsertFX()), Key((images.*c.mInsertFX)()));
        EXPECT_EQ(Key(panel->ExpandedIO()), Key(panel->SystemFX()));
        // The source's name on one line of its place, in the type's own style.
        const cTextDisplay* source = panel->Texts().front();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->FontStyle() == *panel->GetBackPaneReceivePointNameStyle());
        const QFontMetrics metrics(source->FontStyle().mFont->mFont);
        EXPECT_LE(metrics.horizontalAdvance(source->ShownText()), source->contentsRect().width())
            << source->ShownText().toStdString();
        SavePicture(panel, c.mName);
    }
    LoadProgram(0, 36);
    SavePicture(&Window(), "fx-back-panel-window");

    // Every control a GUI test may look for has a name of its own.
    QStringList names;
    for (cUserControl* control : panel->findChildren<cUserControl*>())
        names << control->objectName();
    for (cTextDisplay* text : panel->Texts())
        names << text->objectName();
    EXPECT_FALSE(names.contains(QString()));
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(QStringLiteral(", ")).toStdString();
}

TEST_F(FXUniversalBackPanelWindowTest, RemakingTheWindowTwiceLeavesNoBackPanelOnTheOldPictures)
{
    LoadProgram(0, 36);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        QPointer<cDressedBackPanel> panel = ShowBackPanel();
        ASSERT_FALSE(panel.isNull());
        RemakeWindow();
        EXPECT_TRUE(panel.isNull()) << "the panel went with its window";
    }
    cDressedBackPanel* panel = ShowBackPanel();
    EXPECT_EQ(Key(panel->SystemFX()), Key(Holder().GetFXImages()->GetEchoBackpanelSystemFXBackground()));
    // A program change after the remake dresses the new panel from the new cache.
    LoadProgram(0, 3);
    EXPECT_EQ(Key(panel->SystemFX()), Key(Holder().GetFXImages()->GetRVXABackpanelSystemFXBackground()));
}

} // namespace
