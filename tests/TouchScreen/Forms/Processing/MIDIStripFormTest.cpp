#include "TouchScreen/Forms/Processing/MIDIStripForm.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "Surface/Core/Strips/StripMIDIController.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/HexKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tBytes = std::vector<UBYTE>;

struct sLinkCommand
{
    std::string mSource;
    UWORD mSourceParam;
    std::string mDestination;
    UBYTE mRemove;
};
std::vector<sLinkCommand> gCommands;

// Records the row objects' link commands, and makes them as the form would.
void RecordLink(const char* sourcePath, UWORD sourceParam, const char* destinationPath, UWORD destinationParam,
                bool bidirectional, UBYTE remove, UBYTE sync)
{
    gCommands.push_back({sourcePath, sourceParam, destinationPath, remove});
    CreateAssignmentsUtility(sourcePath, sourceParam, destinationPath, destinationParam, bidirectional, remove, sync);
}

// The row objects' links go to RecordLink while it stands, whatever ends the case.
struct sRecordedLinks
{
    sRecordedLinks() { cMIDIStripNetObject::SetLinkFunction(&RecordLink); }
    ~sRecordedLinks() { cMIDIStripNetObject::SetLinkFunction(nullptr); }
};

std::string StripName(int strip)
{
    char name[40];
    std::snprintf(name, sizeof(name), "Surface Strip, MIDI %02d", strip);
    return name;
}

// The MIDI strip tab in a form of the test's own, on the offline surface's MIDI strips. Every case
// puts back the strips' messages and flags it changes, and leaves an input selected.
class MIDIStripFormTest : public cOfflineFormSuiteTest
{
protected:
    MIDIStripFormTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
    {
        for (int strip : kStripsUsed) {
            sSaved saved;
            saved.mStrip = strip;
            for (int control = 0; control < cStripMIDIController::NUMBER_OF_CONTROLS; ++control)
                saved.mMessages.push_back(StoredMessage(strip, cStripMIDIController::eControl(control)));
            for (int key = 0; key < cStripMIDIController::NUMBER_OF_KEYS; ++key)
                saved.mIsLocal.push_back(Strip(strip)->GetIsLocal(cStripMIDIController::eKey(key)) ? 1 : 0);
            mSaved.push_back(saved);
        }
    }
    ~MIDIStripFormTest() override
    {
        for (const sSaved& saved : mSaved) {
            for (size_t control = 0; control < saved.mMessages.size(); ++control) {
                tBytes payload{UBYTE(saved.mMessages[control].size())};
                payload.insert(payload.end(), saved.mMessages[control].begin(), saved.mMessages[control].end());
                ToStrip(saved.mStrip, UWORD(cStripMIDIController::P_MESSAGE + control), payload);
            }
            for (size_t key = 0; key < saved.mIsLocal.size(); ++key)
                ToStrip(saved.mStrip, UWORD(cStripMIDIController::P_IS_LOCAL + key), {saved.mIsLocal[key]});
        }
        Select(Channel(CST_INPUT, 0));
        Settle();
    }

    cMIDIStripForm* Make()
    {
        auto* form = new cMIDIStripForm(*mForm, mForm);
        EXPECT_EQ(form->size(), QSize(790, 510)) << "the form's own size";
        // The tab's pane lays its form out over the whole pane.
        form->setGeometry(mForm->rect());
        mForm->AddChildForm(form);
        form->show();
        // Shown as its tab shows it: its editors' keypads open on its layer.
        form->AboutToShowForm();
        SettleAll();
        return form;
    }
    void SelectStrip(int strip)
    {
        Select(Channel(CST_MIDI_STRIP, strip - 1));
        SettleAll();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static const cStripMIDIController* Strip(int strip)
    {
        return dynamic_cast<const cStripMIDIController*>(RackObject(StripName(strip).c_str()));
    }
    static tBytes StoredMessage(int strip, cStripMIDIController::eControl control)
    {
        const cStripMIDIController::sCustomMIDIMessage& message = Strip(strip)->GetMessage(control);
        return tBytes(message.mBytes, message.mBytes + message.mLength);
    }
    // A change of the strip's settings made elsewhere (the surface, a scene).
    static void ToStrip(int strip, UWORD parameter, const tBytes& payload)
    {
        const cStripMIDIController* object = Strip(strip);
        ASSERT_NE(object, nullptr);
        PostToObject(System().Rack().System(), *object, parameter, payload);
        SettleAll();
    }
    static void ToObject(const char* name, UWORD parameter, const tBytes& payload)
    {
        const cNetObject* object = RackObject(name);
        ASSERT_NE(object, nullptr);
        PostToObject(System().Rack().System(), *object, parameter, payload);
        SettleAll();
    }
    // Typed on the editor's keyboard and applied.
    void Type(cCustomMIDIForm* editor, const QString& text)
    {
        Touch(editor->GetField());
        SettleAll();
        ASSERT_TRUE(editor->IsKeyboardOpen());
        cHexKeyboardForm* keyboard = editor->GetKeyboard();
        keyboard->SetText(text);
        ASSERT_FALSE(keyboard->ActionButtons().isEmpty());
        Touch(keyboard->ActionButtons().at(0));
        SettleAll();
        EXPECT_FALSE(editor->IsKeyboardOpen());
    }

    // The strips the cases change, as the suite found them.
    static constexpr int kStripsUsed[] = {1, 3, 7};
    struct sSaved
    {
        int mStrip;
        std::vector<tBytes> mMessages;
        tBytes mIsLocal;
    };
    std::vector<sSaved> mSaved;
};

TEST_F(MIDIStripFormTest, RowsStandWhereTheScreenPutsThem)
{
    cMIDIStripForm* form = Make();
    EXPECT_EQ(form->objectName(), QStringLiteral("MIDIStripForm"));
    EXPECT_EQ(form->mHelpTag, QStringLiteral("MIDIStrip"));
    const struct
    {
        cMIDIStripForm::eControl mControl;
        const char* mEditor;
        const char* mObject;
        int mTop;
        const char* mSwitch;
    } rows[] = {
        {cMIDIStripForm::CONTROL_FADER, "FaderMIDIEditForm", "Fader Midi Strip UI Object", 28, nullptr},
        {cMIDIStripForm::CONTROL_PAN, "RotaryPanMIDIEditForm", "Rotary Pan Midi Strip UI Object", 137, nullptr},
        {cMIDIStripForm::CONTROL_CUSTOM_1, "RotaryCustomMIDIEditForm0", "Rotary Custom 0 Midi Strip UI Object", 184,
         nullptr},
        {cMIDIStripForm::CONTROL_CUSTOM_4, "RotaryCustomMIDIEditForm3", "Rotary Custom 3 Midi Strip UI Object", 325,
         nullptr},
        {cMIDIStripForm::CONTROL_MUTE, "SwitchMuteMIDIEditForm", "Switch Mute Midi Strip UI Object", 387,
         "MuteIsLocalSwitch"},
        {cMIDIStripForm::CONTROL_MIX, "SwitchMixMIDIEditForm", "Switch Mix Midi Strip UI Object", 434,
         "MixIsLocalSwitch"},
        {cMIDIStripForm::CONTROL_PAFL, "SwitchPAFLMIDIEditForm", "Switch PAFL Midi Strip UI Object", 481,
         "PAFLIsLocalSwitch"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mEditor);
        cCustomMIDIForm* editor = form->findChild<cCustomMIDIForm*>(row.mEditor);
        ASSERT_EQ(editor, form->GetEditor(row.mControl));
        EXPECT_EQ(editor->geometry(), QRect(170, row.mTop, 450, 30));
        EXPECT_TRUE(editor->GetKeyboard()->IsVarKeyShown());
        EXPECT_EQ(editor->GetMaximumLength(), 15);
        EXPECT_STREQ(form->GetNetObject(row.mControl)->GetName(), row.mObject);
        cSwitchWidget* isLocal = form->GetIsLocalSwitch(row.mControl);
        if (row.mSwitch == nullptr) {
            EXPECT_EQ(isLocal, nullptr);
            continue;
        }
        ASSERT_NE(isLocal, nullptr);
        EXPECT_EQ(isLocal->objectName(), QString::fromLatin1(row.mSwitch));
        EXPECT_EQ(isLocal->geometry(), QRect(694, row.mTop, 48, 30));
        // Either label keeps clear of the switch's rim on both sides, as "OFF" would not at the
        // row's 45.
        const cTextDisplay* label = isLocal->Label();
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->FontStyle().mFont->mFont);
        for (const char* text : {"OFF", "ON"})
            EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(text)) + 8, isLocal->width()) << text;
        EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("OFF")) + 8, 45);
    }
    EXPECT_EQ(form->GetMainPanel()->geometry(), QRect(10, 10, 770, 540));
}

// What the user types reaches the strip as a count and the bytes; an empty message goes as the
// count 0, and no more than 15 bytes go.
TEST_F(MIDIStripFormTest, TypedBytesGoToTheSelectedStrip)
{
    SelectStrip(3);
    const tBytes otherStrip = StoredMessage(2, cStripMIDIController::CONTROL_FADER);
    const tBytes otherControl = StoredMessage(3, cStripMIDIController::CONTROL_GAIN);
    const tBytes mute = StoredMessage(3, cStripMIDIController::CONTROL_MUTE);
    cMIDIStripForm* form = Make();
    cCustomMIDIForm* fader = form->findChild<cCustomMIDIForm*>("FaderMIDIEditForm");
    ASSERT_NE(fader, nullptr);
    const struct
    {
        const char* mTyped;
        tBytes mStored;
        const char* mShown;
    } cases[] = {
        {"90,3C,7F", {0x90, 0x3C, 0x7F}, "90,3C,7F"},
        {"B0,07,<VAR>", {0xB0, 0x07, 0xFF}, "B0,07,<VAR>"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTyped);
        Type(fader, QString::fromLatin1(c.mTyped));
        EXPECT_EQ(StoredMessage(3, cStripMIDIController::CONTROL_FADER), c.mStored);
        EXPECT_EQ(fader->GetField()->GetLabelText(), QString::fromLatin1(c.mShown));
        if (c.mStored.size() == 3 && c.mStored[0] == 0x90)
            SavePicture(&mDialog, "midi-strip");
    }
    // Typed on the keys: a sixteenth byte does not go in.
    Touch(fader->GetField());
    SettleAll();
    cHexKeyboardForm* keypad = fader->GetKeyboard();
    int one = -1;
    for (int key = 0; key < keypad->Keys().size(); ++key)
        if (keypad->Keys().at(key)->GetString(false, false) == QStringLiteral("1"))
            one = key;
    ASSERT_GE(one, 0);
    for (int digit = 0; digit < 2 * 17; ++digit)
        keypad->KeyboardKeyClicked(one);
    Touch(keypad->ActionButtons().at(0));
    SettleAll();
    EXPECT_EQ(StoredMessage(3, cStripMIDIController::CONTROL_FADER), tBytes(15, 0x11));

    EXPECT_EQ(StoredMessage(2, cStripMIDIController::CONTROL_FADER), otherStrip) << "other strips keep theirs";
    EXPECT_EQ(StoredMessage(3, cStripMIDIController::CONTROL_GAIN), otherControl) << "other controls keep theirs";

    // Typing opens the hex keyboard over the screen.
    Touch(form->GetEditor(cMIDIStripForm::CONTROL_MUTE)->GetField());
    SettleAll();
    ASSERT_TRUE(form->GetEditor(cMIDIStripForm::CONTROL_MUTE)->IsKeyboardOpen());
    SavePicture(&mDialog, "midi-strip-keyboard");
    Touch(form->GetEditor(cMIDIStripForm::CONTROL_MUTE)->GetKeyboard()->ActionButtons().at(1));
    SettleAll();
    EXPECT_FALSE(form->GetEditor(cMIDIStripForm::CONTROL_MUTE)->IsKeyboardOpen());
    EXPECT_EQ(StoredMessage(3, cStripMIDIController::CONTROL_MUTE), mute) << "Cancel sends nothing";
}

// The strip's messages reach the editors; a count the strip never sends (0, above 15, or more than
// the message holds) shows an empty message.
TEST_F(MIDIStripFormTest, MessagesFromTheStripFillTheEditorWithinTheirCount)
{
    cMIDIStripForm* form = Make();
    cCustomMIDIForm* pan = form->GetEditor(cMIDIStripForm::CONTROL_PAN);
    const struct
    {
        tBytes mPayload;
        const char* mShown;
    } cases[] = {
        {{3, 0x90, 0x3C, 0x7F}, "90,3C,7F"},
        {{0}, ""},
        {{1, 0xC0}, "C0"},
        {{16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, ""},
        {{0xFF, 1, 2}, ""},
        {{1, 0xC0}, "C0"},
        {{5, 0xB0, 0x07}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mShown);
        ToObject("Rotary Pan Midi Strip UI Object", cMIDIStripNetObject::kMessageParam, c.mPayload);
        EXPECT_EQ(pan->GetField()->GetLabelText(), QString::fromLatin1(c.mShown));
        tBytes shown;
        pan->GetMIDIString(shown);
        EXPECT_EQ(shown, form->GetNetObject(cMIDIStripForm::CONTROL_PAN)->GetMessage());
    }
}

TEST_F(MIDIStripFormTest, LocalSwitchesFollowTheStripBothWays)
{
    SelectStrip(3);
    cMIDIStripForm* form = Make();
    cSwitchWidget* mute = form->findChild<cSwitchWidget*>("MuteIsLocalSwitch");
    ASSERT_NE(mute, nullptr);
    EXPECT_FALSE(mute->GetIsOn());

    Touch(mute);
    SettleAll();
    EXPECT_TRUE(Strip(3)->GetIsLocal(cStripMIDIController::KEY_MUTE));
    EXPECT_FALSE(Strip(3)->GetIsLocal(cStripMIDIController::KEY_PAFL));

    ToStrip(3, 0x1042, {0});
    EXPECT_FALSE(mute->GetIsOn()) << "a change on the surface moves the switch";
    ToStrip(3, 0x1043, {1});
    EXPECT_TRUE(form->findChild<cSwitchWidget*>("PAFLIsLocalSwitch")->GetIsOn());
    EXPECT_FALSE(form->findChild<cSwitchWidget*>("MixIsLocalSwitch")->GetIsOn());

    // A flag arriving is shown and not sent back: the strip keeps what it had.
    ToObject("Switch Mix Midi Strip UI Object", cMIDIStripNetObject::kIsLocalParam, {1});
    EXPECT_TRUE(form->findChild<cSwitchWidget*>("MixIsLocalSwitch")->GetIsOn());
    EXPECT_FALSE(Strip(3)->GetIsLocal(cStripMIDIController::KEY_MIX));
}

TEST_F(MIDIStripFormTest, AnotherStripTakesTheLinksOfTheLastOneAway)
{
    SelectStrip(7);
    ToStrip(7, cStripMIDIController::P_MESSAGE + cStripMIDIController::CONTROL_FADER, {2, 0xB0, 0x07});
    SelectStrip(3);
    cMIDIStripForm* form = Make();
    gCommands.clear();
    const sRecordedLinks recorded;

    SelectStrip(7);
    const UWORD order[] = {0x1038, 0x1039, 0x103A, 0x103B, 0x103C, 0x103D, 0x103E,
                           0x103F, 0x1042, 0x1040, 0x1043, 0x1041, 0x1044};
    constexpr size_t kLinks = sizeof(order) / sizeof(order[0]);
    ASSERT_EQ(gCommands.size(), 2 * kLinks);
    for (size_t i = 0; i < gCommands.size(); ++i) {
        SCOPED_TRACE(i);
        const bool removal = i < kLinks;
        EXPECT_EQ(gCommands[i].mRemove != 0, removal);
        EXPECT_EQ(gCommands[i].mSource, StripName(removal ? 3 : 7));
        EXPECT_EQ(gCommands[i].mSourceParam, order[i % kLinks]);
    }
    EXPECT_EQ(form->GetEditor(cMIDIStripForm::CONTROL_FADER)->GetField()->GetLabelText(), QStringLiteral("B0,07"))
        << "the new strip's stored message arrives at once";

    // Another kind of channel leaves the strip linked and shown.
    gCommands.clear();
    Select(Channel(CST_INPUT, 0));
    SettleAll();
    EXPECT_TRUE(gCommands.empty());
    EXPECT_EQ(form->GetChannel(), Channel(CST_MIDI_STRIP, 6));
    ToStrip(7, cStripMIDIController::P_MESSAGE + cStripMIDIController::CONTROL_FADER, {1, 0xF8});
    EXPECT_EQ(form->GetEditor(cMIDIStripForm::CONTROL_FADER)->GetField()->GetLabelText(), QStringLiteral("F8"));
}

TEST_F(MIDIStripFormTest, WithoutTheMIDIPermissionAStripIsBlocked)
{
    cMIDIStripForm* form = Make();
    tUserPermissions permissions = AllPermissions();
    permissions[size_t(cMIDIStripForm::kPermission)] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    EXPECT_FALSE(form->GetPermissionBlock()->IsBlocking()) << "nothing to block before a MIDI strip";
    SelectStrip(1);
    EXPECT_TRUE(form->GetPermissionBlock()->IsBlocking());
    SavePicture(&mDialog, "midi-strip-blocked");
}

} // namespace
