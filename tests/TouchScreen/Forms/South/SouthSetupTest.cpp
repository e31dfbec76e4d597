#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthMeterConfig.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"
#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Surface/Core/SouthConfigManager.h"
#include "Surface/Core/Surface.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using eViewType = cSouthConfigDataBase::eSouthViewType;

std::vector<int> TypesOf(const QList<cSouthConfigBase*>& configs)
{
    std::vector<int> types;
    for (const cSouthConfigBase* config : configs)
        types.push_back(int(config->type()));
    return types;
}

cKVNetMessage MessageOf(const std::vector<UBYTE>& bytes)
{
    cKVNetMessage message{UWORD(bytes.size())};
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    message.mMethod = cSouthConfigClient::kConfigParameter;
    return message;
}

// The south setup as the south form holds it, on the offline rack and surface: one south form on
// a screen record with a setup switch of its own, and its setup holder linked to the surface's
// processing list, both kept for the suite. Every case starts with the setup closed, the chosen
// views those of the surface and no change waiting, and leaves the surface's list as it found it.
class SouthSetupTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        cOfflineFormSuiteTest::SetUpTestSuite();
        sSetupSwitch = new cUISetupSwitchManager("Un South Setup Test Switch");
        sRecord = new cControlData::cControlDataInternal(static_cast<cExternalControllerManagerBase*>(nullptr),
                                                         QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_UNIFIED,
                                                         sSetupSwitch);
        sSouthForm = new cFormBase(cControlData(sRecord));
        sSouthForm->setObjectName(QStringLiteral("SouthForm"));
        sSouthHolder = new cFormHolder(cControlData(sRecord), sSouthForm, QSize(1024, 163));
        Dialog().ShowForm(sSouthHolder, FORM_POSITION_SOUTH);
        sSetup = new cSouthSetupFormHolder(sSouthForm);
        QObject::connect(sSetup, &cSouthSetupFormHolder::ConfigChanged, sSetup,
                         [](bool informOthers) { sApplied.push_back(informOthers); });
        sSetup->Link();
        WaitFor([] { return !sApplied.empty(); });
    }
    static void TearDownTestSuite()
    {
        delete sSouthHolder;
        sSouthHolder = nullptr;
        sSouthForm = nullptr;
        sSetup = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cControlData(sRecord).DestroyControlData();
        sRecord = nullptr;
        sSetupSwitch = nullptr;
        cOfflineFormSuiteTest::TearDownTestSuite();
        cQMLEngineManager::DeleteInstance();
    }

    SouthSetupTest()
    {
        sApplied.clear();
        ShowSurfaceList();
    }
    ~SouthSetupTest() override
    {
        mSetup->ForceCloseAndDestroy();
        mSetup->AcknowledgeChanges(false);
        if (SurfaceTypes() != mSurfaceAtStart)
            SendToSurface(mSurfaceAtStart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool WaitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 400 && !done(); ++i)
            Settle();
        return done();
    }

    // The chosen views become the surface's list as the south form would show it.
    void ShowSurfaceList()
    {
        mSetup->GetSetupForm()->GetClient()->SetConfigMessage(SurfaceMessage());
        mSetup->AcknowledgeChanges(false);
        sApplied.clear();
    }
    cKVNetMessage SurfaceMessage() const
    {
        cMessagesPollLocker lock;
        cKVNetMessage message;
        mManager->CreateStatusMessage(message);
        return message;
    }
    void SendToSurface(const std::vector<int>& types)
    {
        QList<cSouthConfigBase*> configs;
        for (int type : types)
            configs.append(cSouthConfigBase::CreateConfig(type, cControlData(sRecord), nullptr));
        mSetup->GetSetupForm()->SendConfigMessage(configs);
        qDeleteAll(configs);
        WaitFor([this, types] { return SurfaceTypes() == types; });
    }
    std::vector<int> SurfaceTypes() const
    {
        // The manager's list changes on the syscall thread.
        cMessagesPollLocker lock;
        std::vector<int> types;
        for (const auto& record : mManager->GetViews())
            types.push_back(int(record->GetViewType()));
        return types;
    }
    std::vector<int> ChosenTypes() const { return TypesOf(mSetup->GetViewConfigList()); }
    cSouthConfigModel& Model() const { return *mSetup->GetSetupForm()->GetConfigModel(); }
    bool PopupShown() const { return mSetup->GetUnsavedChangesPopup()->IsDisplaying(); }
    QQuickItem* QmlItem(const char* name) const
    {
        QQuickItem* root = mSetup->GetSetupForm()->rootObject();
        return root != nullptr ? root->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }
    // An item of the setup's QML by name, list rows included (their delegates are not children of
    // the list in the object tree).
    QQuickItem* FindItem(const QString& name) const
    {
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == name)
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = find(child))
                    return found;
            return nullptr;
        };
        QQuickItem* root = mSetup->GetSetupForm()->rootObject();
        return root != nullptr ? find(root) : nullptr;
    }
    // The centre of a named item, once it is there: a list's rows are made when it lays out,
    // which on the software renderer can come after the setup is shown.
    QPoint CentreOf(const QString& name) const
    {
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = FindItem(name)) != nullptr; }, 1000)) {
            ADD_FAILURE() << qPrintable(name) << " is not in the setup";
            return {};
        }
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A finger put down at one point of the setup and lifted at another, moving between.
    void Drag(QPoint from, QPoint to) const
    {
        QWidget* view = mSetup->GetSetupForm();
        auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / kSteps, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    // The graphics factory's pictures load on the engine's image thread.
    void WaitForImages() const
    {
        QQuickItem* root = mSetup->GetSetupForm()->rootObject();
        auto loading = [root] {
            for (QQuickItem* item : root->findChildren<QQuickItem*>())
                if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
                    return true;
            return false;
        };
        for (int i = 0; i < 200 && loading(); ++i)
            QTest::qWait(5);
    }

    static inline cUISetupSwitchManager* sSetupSwitch = nullptr;
    static inline cControlData::cControlDataInternal* sRecord = nullptr;
    static inline cFormBase* sSouthForm = nullptr;
    static inline cFormHolder* sSouthHolder = nullptr;
    static inline cSouthSetupFormHolder* sSetup = nullptr;
    // Each ConfigChanged of the holder: true for Apply, false for a list to show at once.
    static inline std::vector<bool> sApplied;

    cSouthSetupFormHolder* const mSetup = sSetup;
    cSouthConfigManager* const mManager = System().Surface().GetSouthProcessingConfigManager();
    const std::vector<int> mSurfaceAtStart = SurfaceTypes();
};

TEST_F(SouthSetupTest, LinkedSetupShowsTheSurfaceListAtOnce)
{
    // The link made by the suite's set-up brought the processing screens' defaults.
    EXPECT_EQ(mSurfaceAtStart, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ChosenTypes(), mSurfaceAtStart);
    EXPECT_EQ(mSetup->objectName(), QStringLiteral("cSouthSetupFormHolder - SouthForm - Un"));
    EXPECT_EQ(mSetup->Location(), QRect(112, 84, 800, 600));
    EXPECT_EQ(QString::fromLatin1(mSetup->GetSetupForm()->GetClient()->GetName()),
              QStringLiteral("South Config Client Un"));
    EXPECT_EQ(TypesOf(mSetup->GetSetupForm()->GetAvailableViews()->toList()), (std::vector<int>{0, 1, 2, 3}));
    // An external screen has no list on the surface to follow.
    EXPECT_EQ(cSouthConfigClient::ManagerName(TOUCH_SCREEN_EXTERNAL), nullptr);
}

struct sReceivedCase
{
    const char* mName;
    std::vector<UBYTE> mMessage;
    std::vector<int> mViews;
};

// Lists as they may come from the surface: each replaces the chosen views with what it holds, up
// to the first view that cannot be read.
const sReceivedCase kReceivedCases[] = {
    {"two views", {2, 3, 1, 5, 15, 2}, {3, 2}},
    {"the version byte alone", {2}, {}},
    {"nothing", {}, {}},
    {"an unknown view type", {2, 2, 9, 0, 1, 1}, {2}},
    {"a view cut short", {2, 1, 0, 3, 1}, {1}},
};

TEST_F(SouthSetupTest, ReceivedListReplacesTheChosenViews)
{
    for (const sReceivedCase& c : kReceivedCases) {
        SCOPED_TRACE(c.mName);
        sApplied.clear();
        mSetup->GetSetupForm()->GetClient()->SetConfigMessage(MessageOf(c.mMessage));
        EXPECT_EQ(ChosenTypes(), c.mViews);
        // The south form is asked to show it at once, without sending it back.
        EXPECT_EQ(sApplied, std::vector<bool>{false});
        // Its replay removes every view it showed, then adds the received ones in order.
        const QList<cSouthConfigChange> changes = cSouthConfigChange::Compact(mSetup->GetConfigChanges());
        ASSERT_FALSE(changes.isEmpty() && !c.mViews.empty());
        int adds = 0;
        for (const cSouthConfigChange& change : changes) {
            if (change.GetTask() == cSouthConfigChange::TASK_ADD) {
                EXPECT_EQ(change.GetIndex(), adds++);
            }
        }
        EXPECT_EQ(adds, int(c.mViews.size()));
        mSetup->AcknowledgeChanges(false);
        ShowSurfaceList();
    }
    const QList<cSouthConfigBase*> views = mSetup->GetViewConfigList();
    mSetup->GetSetupForm()->GetClient()->SetConfigMessage(MessageOf({2, 3, 1, 5, 15}));
    auto* meters = qobject_cast<cSouthMeterConfig*>(mSetup->GetViewConfigList().value(0));
    ASSERT_NE(meters, nullptr);
    EXPECT_EQ(meters->Bank(), cSouthMeterConfig::SouthFXMeters);
    EXPECT_EQ(meters->parent(), &Model());
}

TEST_F(SouthSetupTest, ApplySendsTheEditedListToTheSurface)
{
    mSetup->Display();
    ASSERT_TRUE(mSetup->IsDisplayed());
    EXPECT_TRUE(mSetup->isVisible());
    EXPECT_EQ(mSetup->geometry(), QRect(112, 84, 800, 600));
    EXPECT_EQ(sSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM);

    Model().insertView(9, cSouthConfigDataBase::SOUTH_VIEW_METERS);
    EXPECT_TRUE(mSetup->HasUnsavedChanges());
    EXPECT_TRUE(sApplied.empty());
    Touch(mSetup->GetCloseButton());
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(mSetup->IsDisplayed());
    mSetup->GetUnsavedChangesPopup()->ReportNoAction();
    EXPECT_TRUE(mSetup->IsDisplayed());
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{0, 1, 2, 3}));

    mSetup->Close();
    mSetup->GetUnsavedChangesPopup()->ReportPositiveAction();
    EXPECT_EQ(sApplied, std::vector<bool>{true});
    EXPECT_FALSE(mSetup->IsDisplayed());
    EXPECT_FALSE(mSetup->isVisible());
    EXPECT_EQ(sSetupSwitch->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_ACCESS);

    // What the south form does on Apply: replay the compacted changes, then acknowledge.
    EXPECT_EQ(cSouthConfigChange::DescribeResult(cSouthConfigChange::Compact(mSetup->GetConfigChanges())),
              QStringLiteral("Add @ 3"));
    mSetup->AcknowledgeChanges(true);
    EXPECT_TRUE(mSetup->GetConfigChanges().isEmpty());
    EXPECT_FALSE(mSetup->HasUnsavedChanges());
    EXPECT_TRUE(WaitFor([this] { return SurfaceTypes() == std::vector<int>{0, 1, 2, 3}; }));
}

TEST_F(SouthSetupTest, DiscardBringsTheSavedListBack)
{
    mSetup->Display();
    Model().removeView(0);
    Model().moveView(0, 2);
    ASSERT_EQ(ChosenTypes(), (std::vector<int>{2, 1}));
    mSetup->Close();
    ASSERT_TRUE(PopupShown());
    mSetup->GetUnsavedChangesPopup()->ReportNegativeAction();
    EXPECT_FALSE(mSetup->IsDisplayed());
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mSetup->GetConfigChanges().isEmpty());
    EXPECT_TRUE(sApplied.empty());

    // Nothing is left to ask about: the next close is at once.
    mSetup->Display();
    mSetup->Close();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(mSetup->IsDisplayed());
}

TEST_F(SouthSetupTest, LeavingTheSetupStateClosesWithoutAskingAndKeepsTheEdits)
{
    mSetup->Display();
    Model().insertView(0, cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY);
    sSetupSwitch->ExitAnySetupState();
    EXPECT_FALSE(mSetup->IsDisplayed());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(sSetupSwitch->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_ACCESS);

    mSetup->Display();
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{2, 0, 1, 2}));
    mSetup->Close();
    EXPECT_TRUE(PopupShown());
    mSetup->GetUnsavedChangesPopup()->ReportNegativeAction();
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{0, 1, 2}));
}

TEST_F(SouthSetupTest, OpensOnlyWithSetupAccessAndClosesOnAPressOutside)
{
    ASSERT_TRUE(sSetupSwitch->RequestSetupAccess(cUISetupSwitchManager::EAST_PANEL_SETUP_FORM));
    mSetup->Display();
    EXPECT_FALSE(mSetup->IsDisplayed());
    EXPECT_FALSE(mSetup->isVisible());
    sSetupSwitch->CancelSetupAccess(cUISetupSwitchManager::EAST_PANEL_SETUP_FORM);

    mSetup->Display();
    mSetup->ExternalCloseRequest(QPoint(500, 400));
    EXPECT_TRUE(mSetup->IsDisplayed());
    mSetup->ExternalCloseRequest(QPoint(50, 40));
    EXPECT_FALSE(mSetup->IsDisplayed());
}

// A settings screen's setup follows the settings list; deleted with its south form while open, as
// a show recall rebuilds the menus, it leaves the setup access free.
TEST_F(SouthSetupTest, SettingsSetupFollowsItsListAndGoesWithItsForm)
{
    auto* setupSwitch = new cUISetupSwitchManager("Se South Setup Test Switch");
    auto* record = new cControlData::cControlDataInternal(static_cast<cExternalControllerManagerBase*>(nullptr),
                                                          QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_SETTINGS,
                                                          setupSwitch);
    auto* form = new cFormBase(cControlData(record));
    auto* holder = new cFormHolder(cControlData(record), form, QSize(1024, 163));
    Dialog().ShowForm(holder, FORM_POSITION_SOUTH);
    QPointer<cSouthSetupFormHolder> setup = new cSouthSetupFormHolder(form);
    setup->Link();
    EXPECT_TRUE(WaitFor([&] { return setup->GetViewConfigList().size() == 2; }));
    EXPECT_EQ(TypesOf(setup->GetViewConfigList()), (std::vector<int>{3, 3}));
    auto* mixes = qobject_cast<cSouthMeterConfig*>(setup->GetViewConfigList().value(1));
    ASSERT_NE(mixes, nullptr);
    EXPECT_EQ(mixes->BankName(), QStringLiteral("Mixes"));

    setup->Display();
    ASSERT_TRUE(setup->IsDisplayed());
    setup->GetSetupForm()->GetConfigModel()->removeView(0);
    delete holder;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(setup.isNull());
    EXPECT_EQ(setupSwitch->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_ACCESS);
    cControlData(record).DestroyControlData();
    Dialog().ShowForm(sSouthHolder, FORM_POSITION_SOUTH);
}

TEST_F(SouthSetupTest, DraggedTilesEditTheChosenViews)
{
    mSetup->Display();
    QCoreApplication::processEvents();
    QQuickItem* chosen = FindItem(QStringLiteral("ChosenViewsPanel"));
    ASSERT_NE(chosen, nullptr);
    const QPoint listEnd = chosen->mapToScene(QPointF(chosen->width() / 2, chosen->height() - 10)).toPoint();

    // A view type dropped at the end of the chosen list is added there.
    Drag(CentreOf(QStringLiteral("AvailableViewsTile3")), listEnd);
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{0, 1, 2, 3}));
    // A chosen view dropped at the end moves there; dropped outside the list it goes.
    Drag(CentreOf(QStringLiteral("ChosenViewsTile0")), listEnd);
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{1, 2, 3, 0}));
    Drag(CentreOf(QStringLiteral("ChosenViewsTile1")), CentreOf(QStringLiteral("ConfigurePanel")));
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{1, 3, 0}));

    // A tap selects the view to configure.
    Drag(CentreOf(QStringLiteral("ChosenViewsTile1")), CentreOf(QStringLiteral("ChosenViewsTile1")));
    EXPECT_EQ(mSetup->GetSetupForm()->rootObject()->property("selectedRow").toInt(), 1);
    EXPECT_EQ(FindItem(QStringLiteral("ConfigurePanel"))->property("title").toString(),
              QStringLiteral("Configure Selected View - Meters: Inputs (View 2)"));

    // Five views fill the list: a sixth dropped on it is not taken.
    Drag(CentreOf(QStringLiteral("AvailableViewsTile2")), listEnd);
    Drag(CentreOf(QStringLiteral("AvailableViewsTile2")), listEnd);
    ASSERT_EQ(Model().count(), 5);
    Drag(CentreOf(QStringLiteral("AvailableViewsTile0")), listEnd);
    EXPECT_EQ(ChosenTypes(), (std::vector<int>{1, 3, 0, 2, 2}));
    EXPECT_EQ(cSouthConfigChange::DescribeResult(cSouthConfigChange::Compact(mSetup->GetConfigChanges())),
              QStringLiteral("Add @ 3, Move from 0 to 3, Remove 1, Add @ 3, Add @ 4"));
}

TEST_F(SouthSetupTest, ModelRecordsEveryEditAsAChange)
{
    cSouthConfigModel model{cControlData(sRecord)};
    QSignalSpy edits(&model, &cSouthConfigModel::ConfigModelChanged);
    model.insertView(0, cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS);
    model.insertView(1, cSouthConfigDataBase::SOUTH_VIEW_UNIFIED_GRAPH);
    model.AcknowledgeChanges();
    model.insertView(7, cSouthConfigDataBase::SOUTH_VIEW_METERS);
    EXPECT_EQ(TypesOf(model.toList()), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(cSouthConfigChange::DescribeResult(model.GetChanges()), QStringLiteral("Add @ 2"));

    model.insertView(0, 4);
    model.removeView(3);
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(edits.count(), 5);

    struct sMove
    {
        int mFrom;
        int mTo;
        std::vector<int> mRows;
        const char* mChange;
    };
    // Rows start as [A, B, C] = [0, 1, 3].
    const sMove moves[] = {
        {0, 1, {0, 1, 3}, ""},
        {1, 1, {0, 1, 3}, ""},
        {0, 2, {1, 0, 3}, "Move from 0 to 1"},
        {2, 0, {3, 0, 1}, "Move from 2 to 0"},
        {0, 9, {1, 3, 0}, "Move from 0 to 2"},
        {-4, 3, {1, 3, 0}, "Move from 0 to 2"},
    };
    for (const sMove& move : moves) {
        SCOPED_TRACE(move.mChange);
        model.ClearViews();
        model.insertView(0, 0);
        model.insertView(1, 1);
        model.insertView(2, 3);
        model.AcknowledgeChanges();
        edits.clear();
        model.moveView(move.mFrom, move.mTo);
        EXPECT_EQ(TypesOf(model.toList()), move.mRows);
        EXPECT_EQ(cSouthConfigChange::DescribeResult(model.GetChanges()), QLatin1String(move.mChange));
        EXPECT_EQ(edits.count(), move.mChange[0] != '\0' ? 1 : 0);
    }

    // An edit of a held view is a Change of its row, each time.
    auto* meters = qobject_cast<cSouthMeterConfig*>(model.at(1));
    ASSERT_NE(meters, nullptr);
    model.AcknowledgeChanges();
    meters->setBank(SOUTH_METER_BANK_FX);
    meters->setBank(SOUTH_METER_BANK_FX);
    meters->setBank(SOUTH_METER_BANK_MIXES);
    EXPECT_EQ(cSouthConfigChange::DescribeResult(model.GetChanges()), QStringLiteral("Change 1, Change 1"));
    EXPECT_TRUE(meters->Dirty());

    // The model takes what it is given: the five-view limit belongs to the drop in the list.
    model.insertView(3, 2);
    model.insertView(4, 2);
    model.AcknowledgeChanges();
    model.insertView(5, 2);
    EXPECT_EQ(model.count(), 6);
    EXPECT_EQ(cSouthConfigChange::DescribeResult(model.GetChanges()), QStringLiteral("Add @ 5"));
}

TEST_F(SouthSetupTest, MeterConfigurationReportsABankInOrder)
{
    cSouthMeterConfig meters(cControlData(sRecord), nullptr);
    const UBYTE uid = cSouthMeterConfig::LastUId();
    EXPECT_EQ(QString::fromLatin1(meters.MeterTypeBackend()->Driver()->GetObjectName()),
              QStringLiteral("South Meter Config Bank List %1").arg(uid));
    EXPECT_EQ(meters.MeterTypeBackend()->currentDescription(), QStringLiteral("Inputs"));
    EXPECT_EQ(meters.MixMeterPointBackend()->currentDescription(), QStringLiteral("Post Fader"));

    QStringList heard;
    QObject::connect(&meters, &cSouthMeterConfig::BankChanged, [&](eSouthMeterBank bank) {
        heard << QStringLiteral("Bank %1").arg(int(bank));
    });
    QObject::connect(&meters, &cSouthConfigBase::ConfigChanged,
                     [&](bool dirty) { heard << QStringLiteral("Config %1").arg(dirty); });
    QObject::connect(&meters, &cSouthMeterConfig::BankNameChanged, [&](const QString& name) { heard << name; });
    QObject::connect(&meters, &cSouthMeterConfig::ContainsInputsChanged,
                     [&](bool inputs) { heard << QStringLiteral("Inputs %1").arg(inputs); });
    QObject::connect(&meters, &cSouthMeterConfig::ContainsMixesChanged,
                     [&](bool mixes) { heard << QStringLiteral("Mixes %1").arg(mixes); });
    meters.SetDirty(false);
    heard.clear();
    // The user's choice in the bank list. The configuration's own handler of BankChanged came
    // first, so the setup model has the change before the name changes.
    meters.MeterTypeBackend()->setValue(SOUTH_METER_BANK_FX);
    EXPECT_EQ(heard, QStringList({QStringLiteral("Config 1"), QStringLiteral("Bank 1"), QStringLiteral("FX"),
                                  QStringLiteral("Inputs 0"), QStringLiteral("Mixes 0")}));
    heard.clear();
    meters.setBank(SOUTH_METER_BANK_FX);
    EXPECT_TRUE(heard.isEmpty());

    // A meter point the list does not offer stays in the record until the user chooses one.
    cSouthMeterConfigData record;
    record.mInputMeterPoint = eMeterType(1);
    cSouthMeterConfig odd(record.Clone(), cControlData(sRecord), nullptr);
    EXPECT_EQ(odd.InputMeterPoint(), 1);
    odd.InputMeterPointBackend()->setCurrentIndex(1);
    EXPECT_EQ(static_cast<const cSouthMeterConfigData&>(odd.GetConfigData()).mInputMeterPoint, MT_INPUT_POST_GATE_PEQ);
}

TEST_F(SouthSetupTest, ConfigurationsComeFromMessagesByType)
{
    const cKVNetMessage message = MessageOf({2, 4, 1, 1});
    UWORD position = 1;
    EXPECT_EQ(cSouthConfigBase::GetBaseConfigFromMessage(message, position, cControlData(sRecord), nullptr), nullptr);
    EXPECT_EQ(position, 2);
    std::unique_ptr<cSouthConfigBase> unified(
        cSouthConfigBase::GetBaseConfigFromMessage(message, position, cControlData(sRecord), nullptr));
    ASSERT_NE(unified, nullptr);
    EXPECT_EQ(unified->Type(), cSouthConfigBase::SouthUnifiedGraph);
    EXPECT_EQ(unified->property("ShowValuesOnChannelSelect").toBool(), true);
    EXPECT_EQ(position, 4);

    // A fresh configuration is dirty; marking it again says nothing, an edit says so.
    QSignalSpy changes(unified.get(), &cSouthConfigBase::ConfigChanged);
    unified->SetDirty(true);
    EXPECT_EQ(changes.count(), 0);
    unified->setProperty("ShowValuesOnChannelSelect", false);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toBool(), true);

    // Each view type's configuration stands directly on the common base.
    for (int type = cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS; type <= cSouthConfigDataBase::SOUTH_VIEW_METERS;
         ++type) {
        std::unique_ptr<cSouthConfigBase> config(cSouthConfigBase::CreateConfig(type, cControlData(sRecord), nullptr));
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->metaObject()->superClass(), &cSouthConfigBase::staticMetaObject) << type;
    }
}

TEST_F(SouthSetupTest, SetupPictures)
{
    mSetup->GetSetupForm()->GetClient()->SetConfigMessage(MessageOf({2, 0, 0, 3, 2, 5, 15, 2}));
    mSetup->AcknowledgeChanges(false);
    mSetup->Display();
    QQuickItem* root = mSetup->GetSetupForm()->rootObject();
    ASSERT_NE(root, nullptr);
    root->setProperty("selectedRow", 1);
    QCoreApplication::processEvents();
    WaitForImages();
    QTest::qWait(50);
    ASSERT_NE(QmlItem("MeterSelection"), nullptr);
    EXPECT_TRUE(QmlItem("MeterSelection")->isVisible());
    EXPECT_TRUE(QmlItem("MixMeterPoint")->isVisible());
    EXPECT_FALSE(QmlItem("InputMeterPoint")->isVisible());
    // The meter view's settings come from the meter views' folder, the bank list 160 from the
    // panel's left edge.
    QQuickItem* meterSettings = QmlItem("SouthMetersConfig");
    ASSERT_NE(meterSettings, nullptr);
    EXPECT_EQ(qmlContext(QmlItem("MeterSelection"))->baseUrl().toString(),
              QStringLiteral("qrc:/South/Views/Meters/SouthMetersConfig.qml"));
    EXPECT_DOUBLE_EQ(QmlItem("MeterSelection")->mapToItem(meterSettings, QPointF()).x(), 160.0);
    QStringList titles;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("tileTitle"))
            titles << item->property("text").toString();
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(QmlItem("ChosenViews"));
    EXPECT_TRUE(titles.contains(QStringLiteral("Meters: Mixes"))) << titles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Individual PEQ Bands")));
    SavePicture(&Dialog(), "SouthAreaSetup");
    auto* meters = qobject_cast<cSouthMeterConfig*>(Model().at(1));
    ASSERT_NE(meters, nullptr);
    meters->MeterTypeBackend()->setValue(SOUTH_METER_BANK_USER_1);
    QTest::qWait(50);
    EXPECT_TRUE(QmlItem("InputMeterPoint")->isVisible());
    EXPECT_TRUE(QmlItem("MixMeterPoint")->isVisible());
    SavePicture(&Dialog(), "SouthAreaSetupUserMeters");
    // The title is in the font table's first style, dark charcoal: nothing light in its strip
    // (the Close button lies outside it).
    const QImage holder = mSetup->grab().toImage();
    int lightest = 0;
    for (int y = 4; y < 30; ++y)
        for (int x = holder.width() / 2 - 100; x < holder.width() / 2 + 100; ++x)
            lightest = std::max(lightest, qGray(holder.pixel(x, y)));
    EXPECT_LT(lightest, 160) << "the title's ink";

    Model().removeView(2);
    mSetup->Close();
    QTest::qWait(50);
    SavePicture(&Dialog(), "SouthAreaSetupUnsavedChanges");
    mSetup->GetUnsavedChangesPopup()->ReportNegativeAction();
}

} // namespace
