#include "Common/Qt/TextFields.h"

#include <gtest/gtest.h>

// Typed text stored in fixed fields of UTF-8 bytes comes back as it was typed, as far as it fits.

namespace {

TEST(TextFieldsTest, AFieldKeepsWholeCharactersWithinItsBytes)
{
    const struct
    {
        const char* mTyped;
        int mBytes;
        const char* mKept;
    } cases[] = {
        {"Café Müller", 20, "Café Müller"},
        // "é" is two bytes: at four bytes it does not fit whole and is left out.
        {"Café", 4, "Caf"},
        {"Café", 5, "Café"},
        // Three bytes a character, four for one outside the basic plane.
        {"日本語", 7, "日本"},
        {"a😀b", 4, "a"},
        {"a😀b", 5, "a😀"},
        {"", 3, ""},
        {"abc", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTyped);
        const QByteArray field = TextFields::Utf8Field(QString::fromUtf8(c.mTyped), c.mBytes);
        EXPECT_LE(field.size(), c.mBytes);
        EXPECT_EQ(field, QByteArray(c.mKept));
        EXPECT_EQ(TextFields::FittedText(QString::fromUtf8(c.mTyped), c.mBytes), QString::fromUtf8(c.mKept));
    }
}

TEST(TextFieldsTest, TheKeyboardTakesOnlyTextThatShowsAsTyped)
{
    const QString rightToLeftOverride(QChar(0x202E));
    const QString zeroWidthJoiner(QChar(0x200D));
    const QString loneSurrogate(QChar(0xD800));
    const QString privateUse(QChar(0xE000));
    const QString lineSeparator(QChar(0x2028));
    EXPECT_EQ(TextFields::KeyboardText("Café" + rightToLeftOverride + "rellüM", false), QString::fromUtf8("CaférellüM"));
    EXPECT_EQ(TextFields::KeyboardText("a" + zeroWidthJoiner + loneSurrogate + privateUse + lineSeparator + "b", false),
              "ab");
    EXPECT_EQ(TextFields::KeyboardText("one\ntwo\tthree\r", false), "onetwothree");
    EXPECT_EQ(TextFields::KeyboardText("one\ntwo", true), "one\ntwo");
    EXPECT_EQ(TextFields::KeyboardText(QString::fromUtf8("日本 😀 ß"), false), QString::fromUtf8("日本 😀 ß"));
}

} // namespace
