#pragma once

#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

#include <gtest/gtest.h>

// The editor's offline rack and surface under the UI manager holder, so channels carry the rack's
// names and colours and write back to it; a unified test dialog with its global layer, and a
// form in the north-west corner that owns what the test builds. Every permission is granted
// until a test takes one away.
class ChannelToolbarTest : public ::testing::Test, protected cHolderOnOfflineSystem
{
protected:
    ChannelToolbarTest()
        : mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
        , mDialog(TOUCH_SCREEN_UNIFIED, mRecord)
    {
        gProjectGraphicsFactory = &mGraphics;
        gProjectSwitchImageFactory = &mSwitches;
        cTouchScreenFontManager::Init(1.0f);
        cUINameColourManager::InstallInUIManagerHolder();
        cUINameColourManager::SetDisplayColourLookup(
            [](eLCDBacklightColours colour) { return cProjectUIUtility::GetQColour(colour); });
        Holder().InitialEnquiryComplete();
        Settle();
        Holder().GetUserProfileManager()->SetCurrentUserPermissions(AllPermissions());
        mForm = new cFormBase(cControlData(mRecord));
        mHolder = new cFormHolder(cControlData(mRecord), mForm, QSize(112, 55));
        mDialog.ShowForm(mHolder, FORM_POSITION_CENTRE);
        mHolder->move(0, 0);
        mDialog.show();
    }
    ~ChannelToolbarTest() override
    {
        delete mHolder;
        cUIManagerHolder::SetNameColourManagerMaker(nullptr);
        cUINameColourManager::SetDisplayColourLookup(nullptr);
        cControlData(mRecord).DestroyControlData();
        cTouchScreenFontManager::Cleanup();
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        gProjectGraphicsFactory = nullptr;
        cScreenScaling::SetScalingFactor(1.0);
    }

    static cUIUserProfileManager::tPermissions AllPermissions()
    {
        cUIUserProfileManager::tPermissions permissions;
        permissions.fill(true);
        return permissions;
    }
    static cChannel* Channel(eChannelStripType type, int number)
    {
        return Holder().GetChannelManager()->GetChannel(type, UBYTE(number));
    }
    static void Select(cChannel* channel) { Holder().SetCurrentlySelectedChannel(channel); }
    static const cNameColourManager& RackNames(const char* name)
    {
        return dynamic_cast<const cNameColourManager&>(*gRegistryRouter->FindObjectByName(name));
    }
    static const cNameColourManager& RackInputs() { return RackNames("Input Channel Name Colour Manager"); }

    // A press where the screen's user would touch: on the topmost widget at that point of the dialog.
    void TouchDialogAt(QPoint point)
    {
        QWidget* target = mDialog.childAt(point);
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFrom(&mDialog, point);
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    static void SavePicture(QWidget* widget, const char* name)
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        widget->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)));
    }

    cProjectGraphicsFactory mGraphics;
    cProjectSwitchImageFactory mSwitches;
    cControlData::cControlDataInternal* mRecord;
    cTestDialog mDialog;
    cFormBase* mForm;
    cFormHolder* mHolder;
};
