/*
 * Checks text from single letters up to a drawn scene: which glyphs a font finds, where lines
 * break, how right-to-left text is ordered, and where glyphs lie in the font's texture. Expected
 * line widths are measured with the same style, so they do not depend on the font's exact sizes.
 */
#include "engine/base/Codec.h"
#include "engine/gfx/Camera.h"
#include "engine/text/Bidi.h"
#include "engine/text/TextRenderer.h"
#include "support/EngineTest.h"

using Text = EngineTest;
using Lines = std::vector<std::u32string>;

TEST_F(Text, OtherScriptsComeFromOtherFaces) {
    Font& font = *Font::Get();
    for (const char32_t letter : std::u32string(U"aЖש\uFEB3")) {
        EXPECT_GT(font.Advance(letter).value_or(0.0f), 0.0f) << uint32_t(letter);
        EXPECT_GT(font.Render(letter, 30).area.height, 5.0f) << uint32_t(letter);
    }
    EXPECT_GT(font.Advance(U'W'), font.Advance(U'i'));
    // A control character has no advance at all, which differs from an advance of zero.
    EXPECT_FALSE(font.Advance(U'\r'));
}

TEST_F(Text, LinesBreakAtBlanksThenInsideWords) {
    TextStyle style;
    // Just wide enough for the first two words, so the third has to wrap.
    const float width = TextLayout::Measure("one two", style).x + 1.0f;
    EXPECT_EQ(TextLayout::Lines("one two three\n\nx", style, width), (Lines{U"one two", U"three", U"", U"x"}));
    // No letter fits, and each line still takes one, so breaking always moves forward.
    EXPECT_EQ(TextLayout::Lines("ab", style, 1.0f), (Lines{U"a", U"b"}));
    EXPECT_EQ(TextLayout::Measure("a\n\rb", style), TextLayout::Measure("a\nb", style));
    style.rightToLeft = true;
    // The text is already in visual order, where reading starts at the right, so the first line
    // takes the last words.
    EXPECT_EQ(TextLayout::Lines("three one two", style, width), (Lines{U"one two", U"three"}));
}

TEST_F(Text, RightToLeftTextIsReorderedAndJoinedLineByLine) {
    // The Hebrew letters are reversed and moved behind the number, whose digits keep their order;
    // the second line is untouched.
    EXPECT_EQ(Bidi::ToVisual("אב 12\nplain"), "12 בא\nplain");
    // From right to left these are the initial seen, the lam and alef joined into one glyph, and
    // the meem standing alone.
    EXPECT_EQ(Codec::DecodeUtf8(Bidi::ToVisual("سلام")), U"\uFEE1\uFEFC\uFEB3");
}

TEST_F(Text, AFullAtlasIsReplacedAndTheTextIsSetInTheNewOne) {
    // Letters this large fill the texture within two strings, and a font of its own keeps other
    // text out of it.
    const TextStyle style{.font = std::make_shared<Font>(Font::Style::Bold), .size = 250.0f, .wrap = false};
    const SetText before = TextLayout::Set("ABCDEFGHIJKLMNOPQRST", style, {});
    const SetText after = TextLayout::Set("TUVWXYZÄÖÜÅÉÑ@%&", style, {});
    ASSERT_NE(before.texture, after.texture);
    EXPECT_EQ(after.glyphs.front().uv, style.font->Render(U'T', 250).uv);
    // T ends the first string and starts the second, so its place must be the one in the new
    // texture, not the remembered one.
    EXPECT_NE(after.glyphs.front().uv, before.glyphs.back().uv);
}

TEST_F(Text, InTheSceneItReadsFromLeftToRight) {
    Node& eye = Node::Create("camera");
    eye.SetPosition({0, 0, 3});
    eye.LookAt({});
    eye.Add<Camera>();
    // Nearly all the ink is in the M, so a mirrored text would put the heavy half on the right.
    Node::Create("text").Add<TextRenderer>("M  .", 0.5f);
    Step();
    const Image picture = app->Screenshot();
    int ink[2] = {};
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        // The comparison picks the counter: 0 for the left half, 1 for the right.
        ink[int(i) % picture.width > picture.width / 2] += picture.pixels[i].r > 128;
    }
    EXPECT_GT(ink[1], 0);
    EXPECT_GT(ink[0], 3 * ink[1]);
}
