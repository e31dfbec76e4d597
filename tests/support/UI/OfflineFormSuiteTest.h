#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QPoint>
#include <QSize>

#include <memory>

class cFormBase;
class cFormHolder;

// cOfflineFormTest's system and test dialog built once for a whole suite, where building them for
// every case was most of the suite's time. Every case gets a fresh form in a fresh holder in the
// dialog's north-west corner (what the case builds on it goes with it), or, for a suite whose
// cases only read what its forms show, the first case's form kept to the end of the suite
// (FORM_KEPT_FOR_THE_SUITE; mFormIsNew says whether the case has to build on it). Every case
// starts from an empty log with every permission granted. The dialog outlives the cases: its
// screen state and counts go on from the case before, and a case must put back what else it
// changes (a selected channel, a preference, a parameter on the rack).
class cOfflineFormSuiteTest : public cOfflineSuiteTest
{
protected:
    enum eFormLifetime { FORM_PER_CASE, FORM_KEPT_FOR_THE_SUITE };

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    explicit cOfflineFormSuiteTest(QSize formSize = QSize(790, 598), eFormLifetime lifetime = FORM_PER_CASE);
    ~cOfflineFormSuiteTest() override;

    static cTestDialog& Dialog() { return *sDialog; }
    static cControlData::cControlDataInternal* Record() { return sRecord; }
    // A press where the screen's user would touch: on the topmost widget at that point of the dialog.
    static void TouchDialogAt(QPoint point);

    // The names cOfflineFormTest's cases use.
    cControlData::cControlDataInternal* const mRecord = sRecord;
    cTestDialog& mDialog = *sDialog;
    cFormBase* mForm = nullptr;
    cFormHolder* mHolder = nullptr;
    // False when the form is the one an earlier case of the suite built on.
    bool mFormIsNew = true;

private:
    const eFormLifetime mLifetime;

    static inline cControlData::cControlDataInternal* sRecord = nullptr;
    static inline std::unique_ptr<cTestDialog> sDialog;
    // The kept form's holder, the dialog's child.
    static inline cFormHolder* sKeptHolder = nullptr;
};
