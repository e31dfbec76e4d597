#pragma once

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

using tAssignment = cUIBankSwitcherManager::sUIStripAssignmentEvent;

// Input n, counted from 1.
inline sChannelStripKey Input(int number)
{
    return sChannelStripKey{CST_INPUT, UBYTE(number - 1)};
}

// Hears every assignment the bank switcher client applies.
class cRecordingBankListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tAssignment> events) override
    {
        for (const tAssignment& event : events)
            mEvents.push_back(event);
    }
    std::vector<tAssignment> mEvents;
};

// The offline rack and surface with the touch screen's bank switcher client for the VaroA's banks,
// and a shown host of 1024 x 400 with its layered layout and drag and drop framework, as a form
// has them. Drags are pressed, moved and released as a finger would, in the host's coordinates.
// On a system of the case's own (cOfflineSystemTest) or the suite's (cOfflineSuiteTest): the
// client, host and places are each case's own either way.
template <class tSystemTest>
class cStripDragFixture : public tSystemTest
{
protected:
    cStripDragFixture()
    {
        mHardware.SetUnitType(UNIT_TYPE_VARO_A);
        {
            cMessagesPollLocker lock;
            mBanks = std::make_unique<cUIBankSwitcherManager>(&mHardware, "Test UI Bank Switcher Manager");
        }
        cUIManagerHolder::Instance()->SetBankSwitcherManager(mBanks.get());
        mBanks->ListenToBankConfigurationChanges(&mHeard);
        mHost = std::make_unique<QWidget>();
        mHost->resize(1024, 400);
        mLayered = new cLayeredWidgetLayout(QRect(0, 0, 1024, 400), mHost.get());
        mFramework.SetLayeredWidgetLayout(mLayered);
    }
    ~cStripDragFixture() override
    {
        mHost.reset();
        mBanks->StopListeningToBankConfigurationChanges(&mHeard);
        cUIManagerHolder::Instance()->SetBankSwitcherManager(nullptr);
        cMessagesPollLocker lock;
        mBanks.reset();
    }

    void Show()
    {
        mHost->show();
        for (QWidget* child : mHost->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHost.get()));
        // Laid out first, so that the framework takes the places where they end up.
        QCoreApplication::processEvents();
        mFramework.RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
    }
    static QPoint Centre(QWidget* widget, QWidget* host)
    {
        return widget->mapTo(host, widget->rect().center());
    }
    void Mouse(QWidget* widget, QEvent::Type type, QPoint hostPoint, Qt::MouseButtons held)
    {
        const QPoint global = mHost->mapToGlobal(hostPoint);
        QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Pressed at the source's centre and moved to the point, the drag still held.
    void PickUpAndMove(QWidget* source, QPoint hostPoint)
    {
        Mouse(source, QEvent::MouseButtonPress, Centre(source, mHost.get()), Qt::LeftButton);
        // Two moves: the first, just past the threshold, starts the drag with the picture under
        // the finger; the second is one of a drag under way.
        Mouse(source, QEvent::MouseMove, Centre(source, mHost.get()) + QPoint(8, 0), Qt::LeftButton);
        Mouse(source, QEvent::MouseMove, hostPoint, Qt::LeftButton);
    }
    void Release(QWidget* source, QPoint hostPoint) { Mouse(source, QEvent::MouseButtonRelease, hostPoint, Qt::NoButton); }
    // A point of the host that no place covers.
    QPoint Nowhere() const { return QPoint(1000, 380); }

    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cUIBankSwitcherManager> mBanks;
    cRecordingBankListener mHeard;
    cDragAndDropFramework mFramework;
    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout* mLayered = nullptr;
};

using cStripDragTest = cStripDragFixture<cOfflineSystemTest>;
