/*
 * Checks the conversions between UTF-8, Windows-1251 and UTF-16, caseless comparison and Base64
 * decoding, mostly on broken or unmappable input. For Windows-1251 the reference is iconv.
 */
#include "platform/Base64.h"
#include "platform/Unicode.h"
#include "platform/Windows1251.h"
#include "tests/support/Iconv.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

TEST(Windows1251, AgreesWithIconvOnEveryByte) {
  for (int code = 0; code < 256; ++code) {
    // Windows-1251 assigns no character to 0x98. Iconv leaves it out while the driver gives
    // U+FFFD, so the two cannot agree here.
    if (code == 0x98) continue;
    const std::string byte(1, static_cast<char>(code));
    EXPECT_EQ(Windows1251ToUtf8(byte), standin::From1251(byte)) << code;
    EXPECT_EQ(Utf8ToWindows1251(standin::From1251(byte)), byte) << code;
  }
}

TEST(Windows1251, DropsWhatItLacksAndNothingElse) {
  // The lone lead byte 0xD0 must not swallow the "<" after it, and the cut-off sequence at the end
  // vanishes.
  EXPECT_EQ(Utf8ToWindows1251("a₽é🙂\uFFFDЁ\xD0<\xE2\x82"), "a\xA8<");
  EXPECT_EQ(Windows1251ToUtf8("\x98"), "\uFFFD");
}

TEST(Unicode, ConvertsBothWaysAndSurvivesBrokenText) {
  EXPECT_EQ(Utf8ToUtf16("aЖ₽🙂"), u"aЖ₽🙂");
  EXPECT_EQ(Utf16ToUtf8(u"aЖ₽🙂"), "aЖ₽🙂");
  EXPECT_EQ(Utf8ToUtf16("a\xFFz\xD0"), u"a\uFFFDz\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDC00, 0xD800, u'z', 0xD800}), "\uFFFD\uFFFDz\uFFFD");
}

TEST(Unicode, IgnoresTheCaseOfLatinAndCyrillic) {
  EXPECT_TRUE(SameText(u"azаяёé", u"AZАЯЁÉ"));
  EXPECT_FALSE(SameText(u"е", u"Ё"));
  // "{" and "[" differ by 0x20, as "a" and "A" do, so folding must check that it has a letter.
  EXPECT_FALSE(SameText(u"{", u"["));
}

TEST(Base64, DecodesLeniently) {
  // Padding ends a group and discards its spare bits: in the last case "MA==" gives "0" and "MTI"
  // starts afresh and gives "12". A lone "M" holds six bits, too few for a byte.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"MDEy", "012"},
      {"MDE=", "01"},
      {"MDE", "01"},
      {"MA", "0"},
      {"MD\r\nE y!", "012"},
      {"+/8=", "\xFB\xFF"},
      {"M", ""},
      {"=MA==MTI", "012"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(DecodeBase64(text), bytes) << text;
}

}  // namespace
}  // namespace kestu
