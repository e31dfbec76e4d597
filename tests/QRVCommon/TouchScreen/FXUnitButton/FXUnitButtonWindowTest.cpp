#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitButton.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineShellTest.h"

#include <QImage>
#include <QPointer>

#include <array>

#include <gtest/gtest.h>

namespace {

// The rack as the FX screen will show it: sixteen unit buttons in two rows of eight, the pressed
// one marked.
class cRackForm : public cFormBase, public cFXUnitParent
{
public:
    static constexpr int kColumns = 8;

    explicit cRackForm(const cControlData& controlData)
        : cFormBase(controlData)
    {
        setObjectName(QStringLiteral("FXRackTestForm"));
        for (UBYTE n = 0; n < cFXUnit::kNumberOfFXUnits; ++n) {
            mButtons[n] = new cFXUnitButton(this, cUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(n), controlData,
                                            this);
            mButtons[n]->move(cQRVScreenScaling::GetScaledGeometry((n % kColumns) * 92, (n / kColumns) * 78, 92, 78)
                                  .topLeft());
        }
        resize(cQRVScreenScaling::GetScaledGeometry(0, 0, kColumns * 92, 2 * 78).size());
    }

    void FXUnitSelected(UBYTE fxUnit, bool) override
    {
        for (UBYTE n = 0; n < cFXUnit::kNumberOfFXUnits; ++n)
            mButtons[n]->SetOn(n == fxUnit);
    }

    std::array<cFXUnitButton*, cFXUnit::kNumberOfFXUnits> mButtons{};
};

// The running window on the offline rack and surface, with the FX picture cache the program makes
// (the fixture's, made before its window: a cache made anew under a standing window would leave
// the window's widgets drawing from the old one).
class FXUnitButtonWindowTest : public cOfflineShellTest
{
protected:
    cRackForm* ShowRack()
    {
        auto* form = new cRackForm(static_cast<const cControlData&>(Window()));
        auto* holder = new cFormHolder(static_cast<const cControlData&>(Window()), form, form->size());
        holder->setObjectName(QStringLiteral("FXRackHolder"));
        Window().ShowForm(holder, FORM_POSITION_CENTRE);
        SettleShell();
        return form;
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
        const QByteArray name = QString::asprintf("FX Manager %02d", unit + 1).toLatin1();
        const cNetObject* manager = RackObject(name.constData());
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

    static QImage Shown(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }
    static QImage Shown(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

    cRecordingNetObject mProbe{"FX Rack Window Probe", 8};
};

TEST_F(FXUnitButtonWindowTest, TheRackShowsEachUnitsEffectInTheRunningWindow)
{
    cRackForm* rack = ShowRack();
    ASSERT_EQ(ShownForm<cFormBase>(), rack);
    cFXImages* images = Holder().GetFXImages();
    for (cFXUnitButton* button : rack->mButtons)
        EXPECT_EQ(Shown(button->GetLogoOffPixmap()), Shown(images->GetNullUnitLabelOff()));
    SavePicture(ShownForm<cFormBase>(), "fx-unit-buttons-empty");

    LoadProgram(0, 36);
    LoadProgram(1, 2);
    LoadProgram(2, 27);
    LoadProgram(3, 17);
    EXPECT_EQ(rack->mButtons[0]->GetShownFXUnitType(), FX_UNIT_TYPE_ECHO);
    EXPECT_EQ(Shown(rack->mButtons[0]->GetLogoOffPixmap()), Shown(images->GetEchoButtonOFF()));
    EXPECT_EQ(Shown(rack->mButtons[1]->GetLogoOffPixmap()), Shown(images->GetRVXAButtonOFF()));
    EXPECT_EQ(rack->mButtons[4]->GetShownFXUnitType(), FX_UNIT_TYPE_EMPTY_RACK);
    EXPECT_FALSE(rack->mButtons[3]->GetLeftMeter()->isVisibleTo(rack->mButtons[3])) << "expanded I/O";

    Touch(rack->mButtons[0]);
    SettleShell();
    EXPECT_TRUE(rack->mButtons[0]->IsOn());
    EXPECT_FALSE(rack->mButtons[1]->IsOn());
    SavePicture(ShownForm<cFormBase>(), "fx-unit-buttons-loaded");
    SavePicture(&Window(), "fx-unit-buttons-window");
}

TEST_F(FXUnitButtonWindowTest, RemakingTheWindowTwiceLeavesNoButtonOnTheOldPictures)
{
    LoadProgram(0, 36);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        QPointer<cRackForm> rack = ShowRack();
        ASSERT_FALSE(rack.isNull());
        const cFXImages* before = Holder().GetFXImages();
        RemakeWindow();
        EXPECT_TRUE(rack.isNull()) << "the buttons went with their window";
        ASSERT_NE(Holder().GetFXImages(), nullptr);
        EXPECT_EQ(Holder().GetFXImages()->GetResourceReadCount(), 0) << (before != nullptr);
    }
    cRackForm* rack = ShowRack();
    EXPECT_EQ(Shown(rack->mButtons[0]->GetLogoOnPixmap()), Shown(Holder().GetFXImages()->GetEchoButtonON()));
}

} // namespace
