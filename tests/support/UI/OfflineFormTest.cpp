#include "tests/support/UI/OfflineFormTest.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"

#include <QApplication>
#include <QMouseEvent>

cOfflineFormTest::cOfflineFormTest(QSize formSize)
    : mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                     TOUCH_SCREEN_UNIFIED, nullptr))
    , mDialog(TOUCH_SCREEN_UNIFIED, mRecord)
{
    mForm = new cFormBase(cControlData(mRecord));
    mHolder = new cFormHolder(cControlData(mRecord), mForm, formSize);
    mDialog.ShowForm(mHolder, FORM_POSITION_CENTRE);
    mHolder->move(0, 0);
    mDialog.show();
}

cOfflineFormTest::~cOfflineFormTest()
{
    delete mHolder;
    cControlData(mRecord).DestroyControlData();
}

void cOfflineFormTest::TouchDialogAt(QPoint point)
{
    QWidget* target = mDialog.childAt(point);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(&mDialog, point);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
