#include "TouchScreen/Forms/Setup/Control/MuteGroupSelectForm.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QPalette>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The sub-form in a set-up form of the test's own, with every signal it gives written down in
// order as "Key 13 24" and "Changed".
class MuteGroupSelectFormTest : public cOfflineFormSuiteTest
{
protected:
    MuteGroupSelectFormTest()
    {
        cProjectUIUtility::Init();
        mSubForm = new cMuteGroupSelectForm(QStringLiteral("SoftkeySetupForm MuteGroup"), cControlData(mRecord), mForm);
        Settle();
        QObject::connect(mSubForm, &cMuteGroupSelectForm::SelectedChannelStripKeyChanged, [this](sChannelStripKey key) {
            mSignals << QStringLiteral("Key %1 %2").arg(int(key.mChannelStripType)).arg(key.mChannelStripTypeNumber);
        });
        QObject::connect(mSubForm, &cMuteGroupSelectForm::FormControlsChanged,
                         [this]() { mSignals << QStringLiteral("Changed"); });
    }

    QString Shown() const { return mSubForm->GetNumberDriver()->GetText(); }
    sChannelStripKey Key() const { return mSubForm->mSelectedChannelStripKey; }

    cMuteGroupSelectForm* mSubForm;
    QStringList mSignals;
};

TEST_F(MuteGroupSelectFormTest, ANewFormShowsGroupOneSilently)
{
    EXPECT_EQ(Shown(), QStringLiteral("1"));
    EXPECT_EQ(Key(), (sChannelStripKey{CST_DCA, 24}));
    EXPECT_TRUE(mSignals.isEmpty());
}

TEST_F(MuteGroupSelectFormTest, LoadsOnlyTheEightMuteGroups)
{
    mSubForm->SetSetSelectedChannelStripKey(sChannelStripKey{CST_DCA, 31});
    Settle();
    EXPECT_EQ(Shown(), QStringLiteral("8"));
    EXPECT_EQ(Key(), (sChannelStripKey{CST_DCA, 31}));
    EXPECT_EQ(mSignals, (QStringList{"Key 13 31", "Changed"})) << "once, though the driver reports it twice";
    mSignals.clear();

    for (sChannelStripKey key : {sChannelStripKey{CST_DCA, 32}, sChannelStripKey{CST_DCA, 23},
                                 sChannelStripKey{CST_INPUT, 25}, sChannelStripKey{CST_MONO_AUX, 24}}) {
        mSubForm->SetSetSelectedChannelStripKey(key);
        Settle();
        EXPECT_EQ(Shown(), QStringLiteral("8")) << int(key.mChannelStripType) << " " << int(key.mChannelStripTypeNumber);
        EXPECT_EQ(Key(), (sChannelStripKey{CST_DCA, 31}));
    }
    EXPECT_TRUE(mSignals.isEmpty());
    EXPECT_EQ(Log().CountErrors("not available in current selection"), 2) << "the other strip types";
    EXPECT_EQ(Log().CountErrors("not available in current data selection"), 2) << "the other numbers";
}

TEST_F(MuteGroupSelectFormTest, ResetAndEveryChangeReportTheKeyThenTheFormChange)
{
    mSubForm->SetSetSelectedChannelStripKey(sChannelStripKey{CST_DCA, 27});
    Settle();
    mSignals.clear();
    mSubForm->Reset();
    Settle();
    EXPECT_EQ(Shown(), QStringLiteral("1"));
    EXPECT_EQ(Key(), (sChannelStripKey{CST_DCA, 24}));
    EXPECT_EQ(mSignals, (QStringList{"Key 13 24", "Changed"}));

    // A turn of the box, as the user or a surface control makes it.
    mSignals.clear();
    mSubForm->GetNumberDriver()->SetSelectedData(29);
    Settle();
    EXPECT_EQ(Key(), (sChannelStripKey{CST_DCA, 29}));
    EXPECT_EQ(mSignals, (QStringList{"Key 13 29", "Changed"}));
}

TEST_F(MuteGroupSelectFormTest, Picture)
{
    mSubForm->SetSetSelectedChannelStripKey(sChannelStripKey{CST_DCA, 26});
    Settle();
    // On the dark panel of the set-up forms that embed it.
    QPalette palette = mSubForm->palette();
    palette.setColor(QPalette::Window, QColor(45, 48, 52));
    mSubForm->setPalette(palette);
    mSubForm->setAutoFillBackground(true);
    mSubForm->show();
    SavePicture(mSubForm, "mute-group-select");
    EXPECT_EQ(Shown(), QStringLiteral("3"));
}

} // namespace
