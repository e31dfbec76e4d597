#include "TouchScreen/Forms/IPKeyboardForm.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/TouchScreen/Forms/Keyboards/KeyboardFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

namespace {

class IPKeyboardFormTest : public cKeyboardFixture
{
protected:
    void SetUp() override
    {
        cKeyboardFixture::SetUp();
        static const sButtonDetail applyCancel[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
        mKeypad = std::make_unique<cIPKeyboardForm>(applyCancel, mForm);
        mForm->AddToGlobalLayer(mKeypad.get(), QRect(362, 254, 300, 260), UI_LAYER_12, true);
        mKeypad->PrepareForEditing();
    }
    void TearDown() override
    {
        mKeypad.reset();
        cKeyboardFixture::TearDown();
    }
    void Type(const char* digits) const
    {
        for (const char* digit = digits; *digit != 0; ++digit)
            Press(mKeypad->findChild<cSwitchWidget*>(QStringLiteral("Btn%1").arg(QLatin1Char(*digit))));
    }
    QLineEdit* Field(int index) const { return mKeypad->Fields().at(index); }
    QStringList Texts() const
    {
        QStringList texts;
        for (QLineEdit* field : mKeypad->Fields())
            texts << field->text();
        return texts;
    }

    std::unique_ptr<cIPKeyboardForm> mKeypad;
};

TEST_F(IPKeyboardFormTest, TheFocusMovesOnOnceAnOctetIsFull)
{
    struct sCase
    {
        const char* mStart; // in the first field, cursor at the end
        const char* mTyped;
        const char* mKept;
        bool mMovedOn;
    };
    const sCase cases[] = {
        {"", "192", "192", true},  {"", "19", "19", false}, {"25", "6", "25", false}, {"25", "5", "255", true},
        {"", "26", "26", true},    {"", "00", "00", false}, {"", "000", "000", true}, {"", "100", "100", true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mStart << " + " << c.mTyped);
        Field(1)->setText(QStringLiteral("168"));
        Field(0)->setText(QLatin1String(c.mStart));
        Field(0)->setFocus();
        Field(0)->end(false);
        Type(c.mTyped);
        EXPECT_EQ(Field(0)->text(), QLatin1String(c.mKept));
        EXPECT_EQ(Field(1)->hasFocus(), c.mMovedOn);
        if (c.mMovedOn) {
            EXPECT_EQ(Field(1)->selectedText(), "168") << "the next octet is selected to be replaced";
        }
    }

    // Deleting the first digit of 255 leaves 55, which is full too.
    Field(0)->setText(QStringLiteral("255"));
    Field(0)->setFocus();
    Field(0)->setCursorPosition(1);
    Press(mKeypad->findChild<cSwitchWidget*>(QStringLiteral("btnBackSpace")));
    EXPECT_EQ(Field(0)->text(), "55");
    EXPECT_TRUE(Field(1)->hasFocus());

    // The last field keeps the focus and takes no fourth digit.
    Field(3)->clear();
    Field(3)->setFocus();
    Type("2550");
    EXPECT_EQ(Field(3)->text(), "255");
    EXPECT_TRUE(Field(3)->hasFocus());

    // Without a focused field the keys do nothing.
    Field(3)->clearFocus();
    const QStringList before = Texts();
    Type("1");
    Press(mKeypad->findChild<cSwitchWidget*>(QStringLiteral("btnBackSpace")));
    EXPECT_EQ(Texts(), before);
}

TEST_F(IPKeyboardFormTest, AddressesShowAndReadBackAsFourDecimalOctets)
{
    cRecordingEventLogger log;
    mKeypad->SetAddress(QHostAddress(QStringLiteral("192.168.1.20")));
    EXPECT_EQ(Texts(), (QStringList{"192", "168", "1", "20"}));
    EXPECT_EQ(mKeypad->GetAddress(), QHostAddress(QStringLiteral("192.168.1.20")));
    mKeypad->SetAddress(QHostAddress());
    EXPECT_EQ(Texts(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(log.CountErrors("parts instead of 4"), 0);
    EXPECT_EQ(mKeypad->GetAddress(), QHostAddress(QStringLiteral("0.0.0.0")));

    mKeypad->SetAddress(QHostAddress(QStringLiteral("10.0.0.7")));
    mKeypad->SetAddress(QHostAddress(QStringLiteral("::1")));
    EXPECT_EQ(log.CountErrors("IP Address has 1 parts instead of 4"), 1);
    EXPECT_EQ(Texts(), (QStringList{"", "", "", ""}));

    Field(0)->setText(QStringLiteral("010"));
    Field(2)->setText(QStringLiteral("0"));
    Field(3)->setText(QStringLiteral("007"));
    EXPECT_EQ(mKeypad->GetAddress(), QHostAddress(QStringLiteral("10.0.0.7"))) << "leading zeros are not octal";
}

TEST_F(IPKeyboardFormTest, ButtonsAndEscapeReportTheirResults)
{
    QList<int> results;
    RecordResults(mKeypad.get(), results);
    QSignalSpy close(mKeypad.get(), &cIPKeyboardForm::CloseRequest);
    auto* apply = mKeypad->findChild<cSwitchWidget*>(QStringLiteral("Apply Button 0"));
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->size(), QSize(80, 30));
    Press(apply);
    Press(mKeypad->findChild<cSwitchWidget*>(QStringLiteral("Cancel Button 1")));
    QTest::keyClick(Field(2), Qt::Key_Escape);
    EXPECT_EQ(results, (QList<int>{POPUP_RESULT_POSITIVE, POPUP_RESULT_NO_ACTION, POPUP_RESULT_NEGATIVE}));
    mKeypad->ExternalCloseRequest(QPoint(3, 4));
    ASSERT_EQ(close.count(), 1);
    EXPECT_EQ(close.at(0).at(0).toPoint(), QPoint(3, 4));

    mKeypad->SetAddress(QHostAddress(QStringLiteral("10.0.0.31")));
    mKeypad->PrepareForEditing();
    Type("172");
    SavePicture("IPKeyboard");
}

} // namespace
