/*
 * Checks the way of a text from a binary file to the screen: the file's layout, the choice of a
 * language with its fallbacks, and the breaking and fitting of lines. The first tests build small
 * tables by hand and ask the reader or a LocaleService of their own. Those on the Texts fixture
 * use the real font and the built texts, and work out what they expect from the font's own
 * measures. They also set overrides through Locale, which is reached without an object, so each
 * such test takes its override back before it ends.
 */
#include "services/locale/Locale.h"

#include "engine/assets/Assets.h"
#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/text/Bidi.h"
#include "engine/text/Font.h"
#include "render/widgets/FancyLabel.h"
#include "services/locale/LocaleService.h"
#include "services/locale/TextHelpers.h"
#include "support/EngineTest.h"

namespace {

using namespace std::string_literals;
using namespace Vosk;
using namespace Vosk::LocaleFileIO;
using namespace Vosk::UI::TextHelpers;

TEST(LocaleFile, HasItsFixedLayoutAndRefusesWhatIsCutShort) {
    const ScratchFolder scratch;
    const std::string longText(200, 'x');
    const Localization texts{{"de", {{"a", "ü"}, {"b", longText}}}};
    WriteBinaryLocalization(texts, scratch.Path() / "texts");
    const std::string bytes = *Files::Read(scratch.Path() / "texts");

    // Counts take four bytes with the lowest first, and a string's length is counted in bytes, so
    // "ü" has 2. The length 200 needs two bytes: its low seven bits, 72, plus the top bit give
    // 200, which is \310, and then comes 200 / 128 = 1. The s suffix is needed because the literal
    // holds zero bytes, at which a plain C string would end.
    EXPECT_EQ(bytes, "\1\0\0\0\2de\2\0\0\0\1a\2ü\1b\310\1"s + longText);
    EXPECT_EQ(ReadBinaryLocalization(bytes), texts);
    // Each shorter piece must be refused, from no bytes at all up to one byte too few.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(ReadBinaryLocalization(bytes.substr(0, length))) << length;
    }
    EXPECT_THROW(WriteBinaryLocalization(texts, scratch.Path() / "no" / "folder"), std::runtime_error);
}

TEST(LocaleFile, ALaterLanguageOrKeyReplacesAnEarlierOne) {
    const auto read = ReadBinaryLocalization("\2\0\0\0\2en\1\0\0\0\1a\1x\2en\2\0\0\0\1b\1y\1b\1z"s);
    // The second "en" table takes the place of the whole first one and is not merged with it, so
    // the key a is gone. Within it, the later z replaces y.
    EXPECT_EQ(read, (Localization{{"en", {{"b", "z"}}}}));
}

TEST(Languages, TheFirstPreferredOneWithTextsWins) {
    // Tables without entries are enough here: for the choice of a language it only matters that
    // its table is there.
    const Localization tables{{"en", {}}, {"de", {}}, {"id", {}}, {"zh-Hant", {}}, {"zh", {}}};
    using Case = std::pair<std::vector<std::string>, std::string>;
    // Taiwan writes the traditional script, hence zh-Hant, and "in" is the old code for
    // Indonesian, id. Swedish has no table, so alone it ends at English. In the last row it is
    // passed over, and de-AT finds de before id gets its turn.
    for (const auto& [preferred, chosen] : std::vector<Case>{{{"zh-TW"}, "zh-Hant"},
                                                             {{"zh-CN"}, "zh"},
                                                             {{"in-ID"}, "id"},
                                                             {{"sv-SE"}, "en"},
                                                             {{"sv-SE", "de-AT", "id"}, "de"}}) {
        EXPECT_EQ(LocaleService(tables, preferred).Language(), chosen) << preferred.front();
    }

    LocaleService service(tables, {"de-DE"});
    service.SetOverrideLanguage("zh-HK");
    EXPECT_EQ(service.Language(), "zh-Hant");
    // An override without a table is as good as none: the choice goes back to the device's de,
    // neither to English nor to the override before it.
    service.SetOverrideLanguage("sv");
    EXPECT_EQ(service.Language(), "de");
}

TEST(Languages, ATextFallsBackOnEnglishAndOnlyRightToLeftTablesAreReordered) {
    const LocaleService service(
        {{"en", {{"empty", "Yes!"}, {"missing", "אב"}}}, {"he", {{"own", "אב!"}, {"empty", ""}}}}, {"he-IL"});
    // The table holds the text in reading order, and the service returns it in the order in which
    // it is drawn from left to right. So the mark at the end comes first.
    EXPECT_EQ(service.GetLocalizedString("own", "?"), "!בא");
    EXPECT_EQ(service.GetLocalizedString("empty", "?"), "Yes!");
    // This text comes from the English table and keeps its order, although it is made of Hebrew
    // letters and the language is Hebrew. The table it was found in decides, not its letters.
    EXPECT_EQ(service.GetLocalizedString("missing", "?"), "אב");
    EXPECT_EQ(service.GetLocalizedString("nowhere", "?"), "?");
    EXPECT_EQ(LocaleService({}, {"de"}).GetLocalizedString("own", "?"), "?");
}

TEST(Languages, ARightToLeftLanguageIsKnownByTheFirstPartOfItsCode) {
    using Case = std::pair<const char*, bool>;
    // The part before the first hyphen must match as a whole: "arn" merely begins like "ar", and
    // in "en-AR" the letters name a region.
    for (const auto& [code, rtl] : {Case{"ar", true},
                                    {"ar-EG", true},
                                    {"he-IL", true},
                                    {"arn", false},
                                    {"en-AR", false},
                                    {"zh-Hant-TW", false},
                                    {"", false}}) {
        EXPECT_EQ(LocaleService::IsLanguageRTL(code), rtl) << code;
    }
}

class Texts : public EngineTest {
protected:
    // Measured at the font's own size, where the scale is 1.
    float WidthOf(std::string_view text) { return CalculateTextDimensions(text, font, Font::kSize).x; }

    Font& font = *Font::Get(Font::Style::Bold);
};

TEST_F(Texts, EveryLanguageHasEveryTextAndTheFontHasEveryLetter) {
    // A file that cannot be read gives no value, and value() then throws, which ends the test
    // here.
    const Localization built = ReadBinaryLocalization(Assets::Read(LOCALIZATION_BINARY_NAME, kExtension)).value();
    const Json swipeGate = Json::Load("localization");
    EXPECT_GE(built.size(), 8u);
    for (const auto& [language, table] : built) {
        EXPECT_EQ(table.size(), built.at("en").size()) << language;
        std::string all;
        for (const auto& [key, text] : table) {
            all += text;
        }
        for (const auto& [key, text] : swipeGate[language].Members()) {
            all += text.String();
            // Entries with "font" in their key are settings that languages may share. Any other
            // text that equals the default one would mean that it was never translated.
            if (language != "en" && key.find("font") == std::string::npos) {
                EXPECT_NE(text.String(), swipeGate["default"][key].String()) << language;
            }
        }
        for (const char32_t letter : Codec::DecodeUtf8(Bidi::ToVisual(all))) {
            // Advance gives no value for a letter that the font lacks. A line feed is not drawn,
            // so it may be missing.
            EXPECT_TRUE(letter == U'\n' || font.Advance(letter)) << language << " " << int(letter);
        }
    }
}

TEST_F(Texts, TheSwipeGatesRowsFitItsCard) {
    constexpr float kRoom = 226.0f;  // at the small size
    for (const auto& [language, texts] : Json::Load("localization").Members()) {
        for (const auto& [key, text] : texts.Members()) {
            // The texts come from a file, so their format cannot be checked at compile time, and
            // runtime() says so.
            const auto rows = FancyLabel::Parse(fmt::format(fmt::runtime(text.String()), "", ""));
            EXPECT_LE(rows.size(), 3u) << language << " " << key;
            for (const FancyLabel::Row& row : rows) {
                const std::string shown = Bidi::ToVisual(row.at(0).text);
                // Titles are measured at size 20 and other texts at 13, in the order in which they
                // are drawn.
                EXPECT_LT(CalculateTextDimensions(shown, font, key.ends_with("title") ? 20 : 13).x, kRoom) << shown;
            }
        }
    }
}

TEST_F(Texts, AnUnknownKeyStandsForItselfAndArgumentsAreFilledIn) {
    EXPECT_EQ(Locale::GetLocalizedString("NO_SUCH_KEY"), "NO_SUCH_KEY");
    // The key is unknown, so the given text is used. Its numbers pick the arguments by index,
    // whatever their order in the text: {1} is "2" and {0} is "9".
    EXPECT_EQ(Locale::GetLocalizedStringWithFormat("NO_SUCH_KEY", "{1} of {0}", {"9", "2"}), "2 of 9");
}

TEST_F(Texts, AnOverriddenLocaleWinsOverTheDevicesUntilCleared) {
    const std::string device = Locale::GetLocale();
    Locale::SetOverrideLocale("sv-FI");
    EXPECT_EQ(Locale::GetLocale(), "sv-FI");
    Locale::SetOverrideLocale(std::nullopt);
    EXPECT_EQ(Locale::GetLocale(), device);
    // Guards the test itself: on a device already set to sv-FI the checks above would prove
    // nothing.
    EXPECT_NE(device, "sv-FI");
}

TEST_F(Texts, LinesBreakAtBlanksOrInsideLongWordsAndNeverInsideALetter) {
    struct Case {
        // The room is given as a text whose width is the limit, so the cases do not depend on the
        // font's numbers.
        const char *text, *room;
        bool rtl;
        const char* broken;
    };
    // Cyrillic letters take two bytes each in UTF-8, so a break placed by counting bytes would
    // show. With rtl set, a line is filled from the end of the string, where reading begins: the
    // last two words form the first line and the first word is left for the second.
    for (const Case& c : {Case{"aaa aaa", "aaaaa", false, "aaa\naaa"},
                          {"aa\n\na a", "aaaaa", false, "aa\n\na a"},
                          {"жжжжж", "жж", false, "жж\nжж\nж"},
                          {"אב גד הו", "גד הו", true, "גד הו\nאב"},
                          {"W", "i", false, "\n"},
                          {"Wii", "ii", false, "\nii"},
                          {"iWi", "i", false, "i\nW\ni"},
                          {"iiW", "ii", true, "\nii"},
                          // The blank is dropped, yet its width still counts on the next line.
                          {"xxxxx xxxxx", "xxxxx", false, "xxxxx\nxxxx\nx"}}) {
        // The extra 0.5 keeps a rounding error from breaking a line that is just as wide as the
        // room.
        EXPECT_EQ(GetStringConstrainedToWidth(c.text, font, Font::kSize, WidthOf(c.room) + 0.5f, c.rtl), c.broken);
    }
    // A line ends only once it is wider than the room.
    EXPECT_EQ(GetStringConstrainedToWidth("aaa aaa", font, Font::kSize, WidthOf("aaa aaa"), false), "aaa aaa");
}

TEST_F(Texts, HeightsAndDimensionsGrowWithTheSizeAndTheLines) {
    struct Case {
        const char* text;
        int size, lines;
    };
    // The widest line in these cases is "ab". A line feed that ends it adds its own advance, if
    // the font has one, so the case with a single line is measured without it.
    const float advances = *font.Advance(U'a') + *font.Advance(U'b') + font.Advance(U'\n').value_or(0.0f);
    for (const Case& c : {Case{"ab", 32, 1}, {"ab\nc", 16, 2}, {"ab\n\nc", 48, 3}, {"ab\nc", 7, 2}}) {
        // Here the height of one line is rounded up before it is multiplied, and 1 is added at the
        // end, whereas the dimensions below stay unrounded. A line of 18.2 would give 19 * 2 + 1 =
        // 39 for two lines here, but 36.4 there.
        const int lineHeight = int(std::ceil(float(c.size) * font.LineHeight() / Font::kSize));
        EXPECT_EQ(HeightOfTextWithFontSize(c.text, font, c.size), lineHeight * c.lines + 1) << c.text << " " << c.size;
        const float scale = float(c.size) / Font::kSize;
        const Vec2 dimensions = CalculateTextDimensions(c.text, font, float(c.size));
        EXPECT_NEAR(dimensions.x, (c.lines == 1 ? advances - font.Advance(U'\n').value_or(0.0f) : advances) * scale,
                    1e-3f)
            << c.text << " " << c.size;
        EXPECT_NEAR(dimensions.y, font.LineHeight() * float(c.lines) * scale, 1e-3f) << c.text << " " << c.size;
    }
}

TEST_F(Texts, InArabicTheLocalizedTextsAreFittedFromTheirEnd) {
    const std::string key = "PARENTAL_LOCK_INFO_TEXT";
    Locale::SetOverrideLanguage("ar-EG");
    ASSERT_EQ(Locale::GetLanguage(), "ar");
    EXPECT_TRUE(Locale::IsCurrentLanguageRTL());
    const std::string shown = Locale::GetLocalizedString(key);
    const std::string leftToRight = GetStringConstrainedToWidth(shown, font, 20, 150, false);
    const std::string rightToLeft = GetStringConstrainedToWidth(shown, font, 20, 150, true);
    // If both ways broke the text alike, the comparisons below could not tell which of them Locale
    // had taken.
    ASSERT_NE(leftToRight, rightToLeft);
    // The text is already in drawing order and is read from its right end, so the first line must
    // be the tail of the string.
    EXPECT_TRUE(shown.ends_with(rightToLeft.substr(0, rightToLeft.find('\n'))));
    EXPECT_EQ(Locale::GetLocalizedStringConstrainedToWidth(key, {}, font, 20, 150), rightToLeft);

    const Vec2 limits(8, 30), rect(150, 90);
    // Gives the broken text and its size together. The two Locale functions each return one half
    // of it and must agree with it.
    const Fitted fitted = LineBrokenTextConstrainedToAutoresizedRect(shown, font, rect, limits, true);
    EXPECT_EQ(Locale::GetLocalizedStringConstrainedToAutoresizedRect(key, {}, font, limits, rect), fitted.text);
    EXPECT_EQ(Locale::BestFitFontSizeForLocalizedText(key, {}, font, limits, rect), fitted.fontSize);

    Locale::SetOverrideLanguage("");
    EXPECT_FALSE(Locale::GetOverrideLanguage());
    EXPECT_FALSE(Locale::IsCurrentLanguageRTL());
}

TEST_F(Texts, TheFittedSizeIsTheGreatestThatFitsWithinItsLimits) {
    const std::string text = "A few short words that take up a line or two";
    for (const Vec2& limits : {Vec2(10, 20), Vec2(10, 90), Vec2(40, 90)}) {
        for (const Vec2& room : {Vec2(200, 10), Vec2(200, 130), Vec2(500, 250), Vec2(2000, 2000)}) {
            const auto fits = [&](int size) {
                const std::string broken = GetStringConstrainedToWidth(text, font, float(size), room.x, false);
                return float(HeightOfTextWithFontSize(broken, font, size)) <= room.y;
            };
            // Finds the answer by plain counting, from the upper limit down. It stops at the lower
            // limit even when that does not fit either, so in a room that is too low the lower
            // limit is expected.
            int greatest = int(limits.y);
            while (greatest > int(limits.x) && !fits(greatest)) {
                --greatest;
            }
            EXPECT_EQ(BestFitFontSizeForText(text, font, limits, room, false), greatest) << limits.x << " " << room.y;
        }
    }
    // The search must have settled in all twelve combinations of limits and rooms without logging
    // that it gave up.
    EXPECT_EQ(log.Count("Too many iterations"), 0);
}

}  // namespace
