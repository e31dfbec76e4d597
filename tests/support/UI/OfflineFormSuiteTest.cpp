#include "tests/support/UI/OfflineFormSuiteTest.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"

#include <QCoreApplication>
#include <QEvent>

void cOfflineFormSuiteTest::SetUpTestSuite()
{
    cOfflineSuiteTest::SetUpTestSuite();
    sRecord = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                     TOUCH_SCREEN_UNIFIED, nullptr);
    sDialog = std::make_unique<cTestDialog>(TOUCH_SCREEN_UNIFIED, sRecord);
    sDialog->show();
}

void cOfflineFormSuiteTest::TearDownTestSuite()
{
    delete sKeptHolder;
    sKeptHolder = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sDialog.reset();
    cControlData(sRecord).DestroyControlData();
    sRecord = nullptr;
    cOfflineSuiteTest::TearDownTestSuite();
}

cOfflineFormSuiteTest::cOfflineFormSuiteTest(QSize formSize, eFormLifetime lifetime)
    : mLifetime(lifetime)
{
    if (lifetime == FORM_KEPT_FOR_THE_SUITE && sKeptHolder != nullptr) {
        mHolder = sKeptHolder;
        mForm = mHolder->GetForm();
        mFormIsNew = false;
        return;
    }
    mForm = new cFormBase(cControlData(sRecord));
    mHolder = new cFormHolder(cControlData(sRecord), mForm, formSize);
    sDialog->ShowForm(mHolder, FORM_POSITION_CENTRE);
    mHolder->move(0, 0);
    if (lifetime == FORM_KEPT_FOR_THE_SUITE)
        sKeptHolder = mHolder;
}

cOfflineFormSuiteTest::~cOfflineFormSuiteTest()
{
    if (mLifetime == FORM_PER_CASE)
        delete mHolder;
}

void cOfflineFormSuiteTest::TouchDialogAt(QPoint point)
{
    ASSERT_TRUE(TouchAt(sDialog.get(), point)) << "no widget at (" << point.x() << ", " << point.y() << ")";
}
