#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBrowserPanel.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceListItem.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceSuite.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>

namespace {

// The browser hosted in a form in the centre holder, as the "RF Devices" tab will host it.
class ExternalDeviceBrowserTest : public cExternalDeviceSuiteTest
{
protected:
    static void SetUpTestSuite() { cExternalDeviceSuiteTest::SetUpTestSuite(); }

    cExternalDeviceBrowserPanel* MakeBrowser(bool freeMode)
    {
        mBrowser = new cExternalDeviceBrowserPanel(mForm, freeMode);
        mBrowser->setParent(mForm);
        mBrowser->setGeometry(10, 48, 770, 502);
        mBrowser->show();
        Settle();
        return mBrowser;
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (cAbstractListItem* item : mBrowser->List()->Items()) {
            auto* row = qobject_cast<cExternalDeviceListItem*>(item);
            rows << row->ListNumberText() + row->NodeName() + QLatin1Char(' ') + row->ChannelText();
        }
        return rows;
    }
    // The panel tests its dirty state two passes of the event loop after a change.
    static void Flush()
    {
        for (int pass = 0; pass < 3; ++pass)
            Settle();
    }
    void Choose(int row)
    {
        mBrowser->List()->SetSelectedIndex(row);
        Flush();
    }

    cExternalDeviceBrowserPanel* mBrowser = nullptr;
};

TEST_F(ExternalDeviceBrowserTest, ListsNamedReceiversValidChannelsInOrder)
{
    MakeBrowser(true);
    cUIExternalDevice* second = Mirror(3);
    second->SetChannelValidity(0, true);
    second->SetChannelValidity(2, true);
    second->SetChannelName(0, QStringLiteral("Lead"));
    EXPECT_TRUE(Rows().isEmpty()) << "a receiver without a node name is not listed";

    second->SetNodeName(QStringLiteral("RxB"));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("  1)RxB Rx1:Lead"), QStringLiteral("  2)RxB Rx3:")}));

    // Naming an earlier receiver lists it first and renumbers the rows after it.
    Receiver(1, QStringLiteral("RxA"), {1});
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("  1)RxA Rx2:Mic2"), QStringLiteral("  2)RxB Rx1:Lead"),
                                   QStringLiteral("  3)RxB Rx3:")}));
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(Dialog().grab().save(QStringLiteral(PICTURES_DIR "/Browser.png")));

    second->SetChannelValidity(0, false);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("  1)RxA Rx2:Mic2"), QStringLiteral("  2)RxB Rx3:")}));
}

TEST_F(ExternalDeviceBrowserTest, RowsDescribeTheirSocketAndGreyOffline)
{
    cExternalDeviceListItem unlisted(0, 0, nullptr);
    EXPECT_EQ(unlisted.ListNumberText(), QStringLiteral(" -1)"));
    unlisted.SetListIndex(123);
    EXPECT_EQ(unlisted.ListNumberText(), QStringLiteral("123)"));

    const sAudioSource third = SocketSource(cSocket::LOC_KORVO_LOCAL, 3);
    ASSERT_NE(third.mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(cExternalDeviceListItem::BuildAudioSourceDesc(third), QStringLiteral("Korvo Socket: 3"));
    EXPECT_EQ(cExternalDeviceListItem::BuildAudioSourceDesc(sAudioSource()), QStringLiteral("-"));
    EXPECT_EQ(cExternalDeviceListItem::BuildAudioSourceDesc({SOURCE_MONO_GROUP, 0}), QStringLiteral("-"));

    cUIExternalDevice* mirror = Receiver(4, QStringLiteral("Stage"), {0, 1}, false);
    mirror->SetAudioSource(0, third);
    cExternalDeviceListItem row(4, 0, mirror);
    QSignalSpy updated(&row, &cExternalDeviceListItem::DataUpdated);
    mirror->SetAudioSource(1, SocketSource(cSocket::LOC_KORVO_LOCAL, 5));
    EXPECT_EQ(updated.count(), 0) << "another channel's source";
    EXPECT_EQ(row.AssignedText(), QStringLiteral("Korvo Socket: 3"));
    EXPECT_EQ(row.StatusText(), QStringLiteral("Offline"));

    // Offline rows are wholly grey; an online row's status is green.
    QImage picture(700, 30, QImage::Format_ARGB32);
    const auto paint = [&] {
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(18);
        painter.setFont(font);
        QRect rect(0, 0, 700, 30);
        row.CustomPaint(painter, rect);
    };
    const auto colours = [&](int from, int to) {
        std::set<QRgb> seen;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < 30; ++y)
                if (picture.pixel(x, y) != qRgb(0, 0, 0))
                    seen.insert(picture.pixel(x, y));
        return seen;
    };
    paint();
    for (QRgb seen : colours(0, 700))
        EXPECT_TRUE(qRed(seen) == qGreen(seen) && qGreen(seen) == qBlue(seen) && qRed(seen) <= 128);
    mirror->SetConnected(true);
    paint();
    bool green = false;
    for (QRgb seen : colours(548, 700))
        green = green || (qGreen(seen) > 128 && qRed(seen) < 64);
    EXPECT_TRUE(green);
    EXPECT_EQ(row.StatusText(), QStringLiteral("Online"));
}

TEST_F(ExternalDeviceBrowserTest, ApplyOfAHeldSocketAsksToMoveAndUnassignsFirst)
{
    const sAudioSource socket = SocketSource(cSocket::LOC_KORVO_LOCAL, 2);
    cUIExternalDevice* holder = Receiver(0, QStringLiteral("Holder"), {0});
    holder->SetAudioSource(0, socket);
    Receiver(1, QStringLiteral("Taker"), {1});
    MakeBrowser(false);
    mBrowser->ForceToSocketInfo(socket);
    Choose(1);  // Taker's channel 2
    Settle();
    EXPECT_TRUE(mBrowser->ApplyButton()->isEnabled());

    mBrowser->ApplyPressed();
    ASSERT_NE(mBrowser->MovePopup(), nullptr);
    EXPECT_EQ(mBrowser->MovePopup()->Title(), QStringLiteral("Move Association?"));
    EXPECT_TRUE(Sent().empty()) << "nothing is sent before the answer";

    mBrowser->PopupResult(mBrowser->MovePopup(), POPUP_RESULT_NEGATIVE);
    EXPECT_TRUE(Sent().empty());
    mBrowser->PopupResult(mBrowser->MovePopup(), POPUP_RESULT_POSITIVE);
    const std::vector<sAssignment> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mNode, QStringLiteral("Holder"));
    EXPECT_EQ(sent[0].mChannel, 0);
    EXPECT_EQ(sent[0].mSource.mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(sent[1].mNode, QStringLiteral("Taker"));
    EXPECT_EQ(sent[1].mChannel, 1);
    EXPECT_TRUE(sent[1].mSource == socket);
}

TEST_F(ExternalDeviceBrowserTest, ApplyOfTheSameSocketOrUnassignedAsksNothing)
{
    const sAudioSource socket = SocketSource(cSocket::LOC_KORVO_LOCAL, 4);
    cUIExternalDevice* mirror = Receiver(2, QStringLiteral("Own"), {0});
    mirror->SetAudioSource(0, socket);
    MakeBrowser(true);
    Choose(0);
    EXPECT_EQ(mBrowser->SourceSelector()->CurrentIndex(), 1) << "the row's own socket is shown";
    ASSERT_NE(mBrowser->SourceSelector()->GetPopup(), nullptr);
    EXPECT_EQ(mBrowser->SourceSelector()->GetPopup()->mHelpTag, QStringLiteral("SocketTypeSelect"));
    EXPECT_EQ(mBrowser->SocketDriver()->GetIndex(), 3);
    EXPECT_TRUE(mBrowser->GetSelectedAudioSource() == socket)
        << mBrowser->GetSelectedAudioSource().mSourceType << "/" << mBrowser->GetSelectedAudioSource().mSourceNumber
        << " for " << socket.mSourceType << "/" << socket.mSourceNumber;
    EXPECT_FALSE(mBrowser->ApplyButton()->isEnabled());
    mBrowser->ApplyPressed();
    EXPECT_EQ(mBrowser->MovePopup(), nullptr);
    EXPECT_TRUE(Sent().empty());

    mBrowser->SourceSelector()->SetCurrentIndex(0);
    Flush();
    EXPECT_TRUE(mBrowser->ApplyButton()->isEnabled());
    mBrowser->ApplyPressed();
    EXPECT_EQ(mBrowser->MovePopup(), nullptr);
    const std::vector<sAssignment> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mNode, QStringLiteral("Own"));
    EXPECT_EQ(sent[0].mSource.mSourceType, SOURCE_MUTED_CHANNEL);
}

TEST_F(ExternalDeviceBrowserTest, TopologyDisablesTheLinkPortsAndDetectionOffHidesThePanel)
{
    const QList<UBYTE> third = cExternalDeviceBrowserPanel::GetDisabledSelections(eVeloxConnection(3));
    EXPECT_EQ(std::set<UBYTE>(third.begin(), third.end()), (std::set<UBYTE>{4, 5, 9, 11}));
    EXPECT_TRUE(cExternalDeviceBrowserPanel::GetDisabledSelections(eVeloxConnection(5)).isEmpty());
    Devices()->SetShureSystemActive(true);
    MakeBrowser(true);
    // An index beyond the selector traces and gives nothing.
    EXPECT_TRUE(mBrowser->GetInputSocketsBySourceSelectIndex(12).empty());
    EXPECT_FALSE(mBrowser->isHidden());
    Devices()->SetShureSystemActive(false);
    EXPECT_TRUE(mBrowser->isHidden());
}

TEST_F(ExternalDeviceBrowserTest, TheAssociationPopupForcesTheSocketAndClosesOnceOnAnOutsidePress)
{
    Devices()->SetShureSystemActive(true);
    auto* popup = new cExternalDeviceAssociatePreampPopupForm(mForm, mForm);
    const sAudioSource socket = SocketSource(cSocket::LOC_KORVO_LOCAL, 3);
    popup->SetChannelSource(nullptr);
    EXPECT_EQ(popup->Browser()->SourceSelector()->CurrentIndex(), 0) << "unassigned until a source is given";
    popup->Display();
    popup->SetChannelSource(SendPoint(socket));
    Settle();
    EXPECT_EQ(popup->Browser()->SourceSelector()->CurrentIndex(), 1);
    EXPECT_EQ(popup->Browser()->SocketDriver()->GetIndex(), 2);
    EXPECT_FALSE(popup->Browser()->SourceSelector()->isEnabled());
    EXPECT_TRUE(popup->IsDisplaying());

    QSignalSpy closed(popup, &cExternalDeviceAssociatePreampPopupForm::PopupClosed);
    popup->ExternalCloseRequest(popup->PopupRect().center());
    EXPECT_EQ(closed.count(), 0);
    popup->ExternalCloseRequest(popup->PopupRect().topLeft() - QPoint(1, 1));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(popup->IsDisplaying());

    // Shown with two receivers, for the eye.
    Receiver(0, QStringLiteral("Vocals"), {0, 1});
    Receiver(1, QStringLiteral("Drums"), {0}, false);
    popup->Display();
    Settle();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(Dialog().grab().save(QStringLiteral(PICTURES_DIR "/AssociatePopup.png")));
    popup->CloseButtonPressed();
    delete popup;
}

} // namespace
