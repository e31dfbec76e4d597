#include "tests/TouchScreen/Forms/Corners/CornerFormsFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPropertyAnimation>

void CornerFormsTest::SetUpTestSuite()
{
    cOfflineSuiteTest::SetUpTestSuite();
    sDialog = std::make_unique<cTestDialog>(TOUCH_SCREEN_UNIFIED, Record(TOUCH_SCREEN_UNIFIED));
    sDialog->show();
}

void CornerFormsTest::TearDownTestSuite()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sDialog.reset();
    for (auto& record : sRecords)
        cControlData(record.second).DestroyControlData();
    sRecords.clear();
    cOfflineSuiteTest::TearDownTestSuite();
}

cControlData::cControlDataInternal* CornerFormsTest::Record(eTouchScreenType type)
{
    cControlData::cControlDataInternal*& record = sRecords[type];
    if (record == nullptr)
        record = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(), type, nullptr);
    return record;
}

CornerFormsTest::~CornerFormsTest()
{
    TakeDown();
    Preferences().SetSceneDisplayLastRecalled(0);
    Scenes().SetSceneIndexes(0, 0);
    Deliver();
}

void CornerFormsTest::Build(eTouchScreenType type)
{
    TakeDown();
    const cControlData controlData(Record(type));
    mWest = new cNorthWestCornerForm(controlData, nullptr);
    mEast = new cNorthEastCornerForm(controlData, nullptr);
    QObject::connect(mWest, &cNorthWestCornerForm::GoTimerStarted, mEast, &cNorthEastCornerForm::GoTimerStarted);
    QObject::connect(mWest, &cNorthWestCornerForm::GoTimerComplete, mEast, &cNorthEastCornerForm::GoTimerComplete);
    QObject::connect(mWest, &cNorthWestCornerForm::StartAnimateSceneIndication, mEast,
                     &cNorthEastCornerForm::AnimateSceneIndication);
    for (cFormBase* form : {static_cast<cFormBase*>(mWest), static_cast<cFormBase*>(mEast)}) {
        auto* holder = new cFormHolder(controlData, form, QSize(112, 55));
        holder->setParent(sDialog.get());
        holder->move(form == mWest ? 0 : 912, 0);
        holder->AboutToShowForm();
        holder->show();
        (form == mWest ? mWestHolder : mEastHolder) = holder;
    }
}

void CornerFormsTest::TakeDown()
{
    delete mWestHolder.data();
    delete mEastHolder.data();
    mWest = nullptr;
    mEast = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CornerFormsTest::Deliver()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

void CornerFormsTest::Finish(QPropertyAnimation* slide)
{
    ASSERT_NE(slide, nullptr);
    slide->setCurrentTime(slide->duration());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CornerFormsTest::Expire(QTimer& timer)
{
    ASSERT_TRUE(timer.isActive());
    timer.start(0);
    QElapsedTimer waited;
    waited.start();
    while (timer.isActive() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CornerFormsTest::Report(UWORD current, UWORD go)
{
    Scenes().SetSceneIndexes(current, go);
    Deliver();
}
