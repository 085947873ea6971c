/*
 * Exercises the font engine, the matcher that picks its font files, and the decoder that turns
 * bytes into code points, against the fonts installed on the machine. One engine serves all the
 * fixture's tests, so glyphs rendered by one test may be reused by the next. Drawing tests paint
 * text on a flat background and compare the bitmap with another drawing, with a blank bitmap or
 * with the text's measured cell, so no stored pictures are needed. Several expected file names,
 * heights and widths hold only where the Liberation fonts are installed.
 */
#include "forms/hosts/freetype/freetype_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/hosts/freetype/text_decode.h"

namespace forms {
namespace {

constexpr Pixel kBlue = MakePixel(0, 0, 160);
constexpr Pixel kGrey = MakePixel(192, 192, 192);
constexpr Pixel kWhite = MakePixel(255, 255, 255);

// The fields are family, pixel size, bold and italic, in that order; swapping the last two would
// still compile.
const FontFace kArial16{"Arial", 16, false, false};
const FontFace kArial16Bold{"Arial", 16, true, false};
const FontFace kDialog{"MS Sans Serif", 11, false, false};

// The size test comes first because the subtraction is unsigned and would wrap when the tail is
// longer than the string.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The bounding box of the pixels that differ from `background`; empty when none do.
Rect InkBox(const Bitmap& bitmap, Pixel background) {
  // The box starts inside out, with left and top at the far edges and right and bottom at 0, so
  // the first inked pixel sets all four. Right and bottom are exclusive: a single pixel at (3, 4)
  // gives {3, 4, 1, 1}. With no ink, right stays 0 and the empty rectangle is returned.
  int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.at(x, y) == background) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

// The first installed outline family with a single, regular upright face; "" when none is.
std::string SingleStyleFamily() {
  // An empty pattern matches every installed font, and the object set names the properties to be
  // filled in for each. All three fontconfig objects belong to this function and are destroyed
  // below.
  FcPattern* any = FcPatternCreate();
  FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_OUTLINE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, any, fields);
  // The map is ordered by family name, so "first" means first in byte order, whatever order
  // fontconfig lists the fonts in.
  std::map<std::string, std::pair<int, bool>> faces;  // family: face count, all plain
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    // These defaults decide what a missing property means, since the results of the reads below
    // are not checked. A missing weight stays 0, which is not regular, and a missing outline flag
    // stays false, so either rules the family out; a missing slant stays 0, which is upright.
    int weight = 0, slant = 0;
    FcBool outline = FcFalse;
    // The string returned here still belongs to the font set. The map copies it into its key, so
    // the name outlives the destruction of the set.
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    FcPatternGetInteger(fonts->fonts[i], FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(fonts->fonts[i], FC_SLANT, 0, &slant);
    FcPatternGetBool(fonts->fonts[i], FC_OUTLINE, 0, &outline);
    // The entry is created at the family's first face and bound by reference, so the two lines
    // below update the map itself. Once one face fails the test, plain stays false for the family.
    auto& [count, plain] =
        faces.try_emplace(reinterpret_cast<const char*>(family), 0, true).first->second;
    ++count;
    plain = plain && outline && weight == FC_WEIGHT_REGULAR && slant == FC_SLANT_ROMAN;
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(fields);
  FcPatternDestroy(any);
  // A second face rules a family out even when both are plain, because the synthesis test needs
  // the matcher to have no other file to choose.
  for (const auto& [family, face] : faces) {
    if (face.first == 1 && face.second) return family;
  }
  return {};
}

class FreeTypeFontsTest : public ::testing::Test {
 protected:
  // Built once for the suite, so the font lookup and glyph rendering are not repeated for each
  // test. The explicit reset frees the engine when the suite ends rather than during static
  // destruction.
  static void SetUpTestSuite() { engine_ = std::make_unique<FreeTypeFontEngine>(); }
  static void TearDownTestSuite() { engine_.reset(); }

  static FreeTypeFontEngine& engine() { return *engine_; }

  // The point is the top left corner of the text's cell, not a place on the baseline.
  static Bitmap Draw(const FontFace& face, std::string_view text, Size size, Point at,
                     Pixel background = kBlue, Pixel colour = kWhite) {
    Bitmap bitmap(size.width, size.height, background);
    engine().DrawText(bitmap, bitmap.bounds(), at.x, at.y, face, colour, text);
    return bitmap;
  }

  // The whole text drawn unclipped with `pad` pixels round its cell.
  static Bitmap Reference(const FontFace& face, std::string_view text, int pad) {
    // The padding goes on both sides, so the cell starts at (pad, pad) and ink straying up to pad
    // pixels outside it is still recorded.
    const int width = engine().TextWidth(face, text) + 2 * pad;
    const int height = engine().Metrics(face).height() + 2 * pad;
    return Draw(face, text, {width, height}, {pad, pad});
  }

  static std::unique_ptr<FreeTypeFontEngine> engine_;
};

std::unique_ptr<FreeTypeFontEngine> FreeTypeFontsTest::engine_;

TEST_F(FreeTypeFontsTest, NamesResolveToTheLiberationFiles) {
  struct Case {
    FontFace face;
    std::string file;
  };
  const std::vector<Case> cases = {
      {{"Arial", 16, false, false}, "/LiberationSans-Regular.ttf"},
      {{"Arial", 16, true, false}, "/LiberationSans-Bold.ttf"},
      {{"Arial", 16, false, true}, "/LiberationSans-Italic.ttf"},
      {{"Arial", 16, true, true}, "/LiberationSans-BoldItalic.ttf"},
      {{"ARIAL", 12, false, false}, "/LiberationSans-Regular.ttf"},
      {{"MS Sans Serif", 11, false, false}, "/LiberationSans-Regular.ttf"},
      {{"MS Sans Serif", 11, true, false}, "/LiberationSans-Bold.ttf"},
      {{"Times New Roman", 16, false, false}, "/LiberationSerif-Regular.ttf"},
      {{"Times New Roman", 16, false, true}, "/LiberationSerif-Italic.ttf"},
      {{"Courier New", 13, false, false}, "/LiberationMono-Regular.ttf"},
      {{"Courier New", 13, true, false}, "/LiberationMono-Bold.ttf"},
      // Outside the alias table: fontconfig's own match, and the fallback when it has none.
      {{"Liberation Serif", 16, true, false}, "/LiberationSerif-Bold.ttf"},
      {{"Skelder Runic Nonexistent", 16, false, false}, "/LiberationSans-Regular.ttf"},
      {{"", 16, false, false}, "/LiberationSans-Regular.ttf"},
  };
  // Only the end of the path is compared, as the font directory differs between installations.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.name + (c.face.bold ? " bold" : "") + (c.face.italic ? " italic" : ""));
    EXPECT_PRED2(EndsWith, engine().FontFile(c.face), c.file);
  }
}

TEST_F(FreeTypeFontsTest, RealFacesAreNotSynthesised) {
  FontMatcher matcher;
  for (const FontFace& face :
       {FontFace{"Arial", 16, true, true}, FontFace{"Courier New", 13, true, true}}) {
    SCOPED_TRACE(face.name);
    // Both families have a real bold italic file. If a flag were set as well, its letters would be
    // thickened or slanted a second time.
    const FontMatch match = matcher.Match(face);
    EXPECT_FALSE(match.embolden);
    EXPECT_FALSE(match.oblique);
  }
}

TEST_F(FreeTypeFontsTest, MissingStylesAreSynthesised) {
  const std::string family = SingleStyleFamily();
  if (family.empty()) GTEST_SKIP() << "no single-style font installed";
  SCOPED_TRACE(family);
  const FontFace regular{family, 16, false, false};
  const FontFace bold{family, 16, true, false};
  const FontFace italic{family, 16, false, true};
  FontMatcher matcher;
  EXPECT_TRUE(matcher.Match(bold).embolden);
  EXPECT_TRUE(matcher.Match(italic).oblique);
  // The same file serves all three styles, so the differences checked below can only come from
  // synthesis.
  EXPECT_EQ(engine().FontFile(bold), engine().FontFile(regular));
  EXPECT_EQ(engine().FontFile(italic), engine().FontFile(regular));

  const std::string text = "Hill";
  // Emboldening has to widen the advance along with the strokes, while slanting moves pixels but
  // leaves the advance alone.
  EXPECT_GT(engine().TextWidth(bold, text), engine().TextWidth(regular, text));
  EXPECT_EQ(engine().TextWidth(italic, text), engine().TextWidth(regular, text));
  const Bitmap plain = Draw(regular, text, {80, 30}, {4, 4});
  const auto ink = [](const Bitmap& b) {
    return std::count_if(b.pixels().begin(), b.pixels().end(), [](Pixel p) { return p != kBlue; });
  };
  EXPECT_GT(ink(Draw(bold, text, {80, 30}, {4, 4})), ink(plain));
  // A slant need not change how many pixels are inked, so the bitmaps are compared instead of the
  // counts.
  EXPECT_FALSE(Draw(italic, text, {80, 30}, {4, 4}) == plain);
}

TEST_F(FreeTypeFontsTest, CellHeightIsTheClassicOne) {
  struct Case {
    FontFace face;
    int ascent;
    int descent;
  };
  // The pixel size is the em, not the cell, so 16 pixels need 15 + 4 = 19 rows. Liberation Sans
  // has an ascent of 1854 and a descent of 434 per 2048 units: at 16 pixels that is 14.48 and
  // 3.39, at 11 pixels 9.96 and 2.33, and the expected values are these rounded up.
  const std::vector<Case> cases = {
      {kArial16, 15, 4},
      {kArial16Bold, 15, 4},
      {kDialog, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.name + " " + std::to_string(c.face.pixel_size));
    const TextMetrics metrics = engine().Metrics(c.face);
    EXPECT_EQ(metrics.ascent, c.ascent);
    EXPECT_EQ(metrics.descent, c.descent);
  }
}

TEST_F(FreeTypeFontsTest, LargerSizesAreWiderAndTaller) {
  const std::string text = "The quick brown fox";
  // Starting from zero makes the smallest size prove that its width and height are positive.
  int last_width = 0, last_height = 0;
  for (double size : {8.0, 11.0, 13.5, 16.0, 24.0, 36.0}) {
    SCOPED_TRACE(size);
    const FontFace face{"Arial", size, false, false};
    const int width = engine().TextWidth(face, text);
    const int height = engine().Metrics(face).height();
    EXPECT_GT(width, last_width);
    EXPECT_GT(height, last_height);
    last_width = width;
    last_height = height;
  }
}

TEST_F(FreeTypeFontsTest, BoldIsWiderThanRegular) {
  // A whole phrase is measured because rounding to whole pixels can leave a single letter equally
  // wide in both weights.
  const std::string text = "Options Graphics Exit";
  for (const char* name : {"Arial", "Times New Roman", "MS Sans Serif"}) {
    for (double size : {11.0, 16.0}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(size));
      EXPECT_GT(engine().TextWidth({name, size, true, false}, text),
                engine().TextWidth({name, size, false, false}, text));
    }
  }
}

TEST_F(FreeTypeFontsTest, WidthsAreTheFontsOwnAdvancesRounded) {
  // Liberation shares Arial's advances (per 2048 units: digits 1139, "m" 1706, "W" 1933,
  // "i" 455, bold "m" 1821); the hinter's own widths would stray from Windows layouts.
  struct Case {
    FontFace face;
    std::string text;
    int width;
  };
  // Each glyph is rounded before the sum is taken. At 16 pixels a digit is 1139 * 16 / 2048 = 8.9,
  // so 9, and an "i" is 3.55, so 4. Four of them make 16, where rounding the total of 14.2 would
  // give 14.
  const std::vector<Case> cases = {
      {kArial16, "0123456789", 10 * 9},
      {{"Arial", 11, false, false}, "0123456789", 10 * 6},
      {kArial16, "mmmm", 4 * 13},
      {kArial16, "iiii", 4 * 4},
      {{"Arial", 11, false, false}, "WWW", 3 * 10},
      {kArial16Bold, "mmmm", 4 * 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.name + " " + std::to_string(c.face.pixel_size) + ": " + c.text);
    EXPECT_EQ(engine().TextWidth(c.face, c.text), c.width);
  }
}

TEST_F(FreeTypeFontsTest, WidthIsTheSumOfItsParts) {
  struct Case {
    std::string left;
    std::string right;
  };
  // "AV", "To" and "Yo" are kerned pairs in the Liberation fonts; kerning must stay off.
  const std::vector<Case> cases = {
      {"A", "V"},
      {"T", "o"},
      {"Y", "o"},
      {"SKELDER ", "3D Credit's"},
      {"Caf\xc3\xa9", " na\xc3\xafve"},
  };
  for (const FontFace& face : {kArial16, kArial16Bold, kDialog}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(face.name + ": " + c.left + "|" + c.right);
      const int left = engine().TextWidth(face, c.left);
      const int right = engine().TextWidth(face, c.right);
      // Without these two checks an engine that measured everything as 0 would satisfy the sum.
      EXPECT_GT(left, 0);
      EXPECT_GT(right, 0);
      EXPECT_EQ(engine().TextWidth(face, c.left + c.right), left + right);
    }
  }
}

TEST_F(FreeTypeFontsTest, DrawingAdvancesAsMeasuringDoes) {
  // Letter by letter at the measured pen positions must give the same pixels as one call.
  for (const std::string text : {"AVAWAY", "SKELDER 3D Credit's", "fill the jug"}) {
    SCOPED_TRACE(text);
    const Bitmap whole = Draw(kArial16Bold, text, {220, 24}, {3, 2});
    Bitmap pieces(220, 24, kBlue);
    int pen = 3;
    // Cutting the text into single bytes is right only because these texts are ASCII; a multi-byte
    // character would be split and decoded as something else.
    for (char letter : text) {
      const std::string one(1, letter);
      engine().DrawText(pieces, pieces.bounds(), pen, 2, kArial16Bold, kWhite, one);
      // The pen moves by the measured width alone, so any kerning or fractional advance inside the
      // single call would shift the later letters and break the match.
      pen += engine().TextWidth(kArial16Bold, one);
    }
    EXPECT_TRUE(pieces == whole);
  }
}

TEST_F(FreeTypeFontsTest, InkStaysInsideTheTextCell) {
  for (const FontFace& face : {kArial16, kArial16Bold, kDialog}) {
    for (const std::string text : {"Hello World", "Typing 0123"}) {
      SCOPED_TRACE(face.name + ": " + text);
      const Point at{7, 5};
      const Bitmap bitmap = Draw(face, text, {200, 40}, at);
      const Rect cell{at.x, at.y, engine().TextWidth(face, text), engine().Metrics(face).height()};
      const Rect ink = InkBox(bitmap, kBlue);
      // Stops here when nothing was drawn, since an empty box would tell nothing about where ink
      // falls.
      ASSERT_FALSE(ink.empty());
      // The intersection equals the ink box only when the box lies wholly inside the cell.
      EXPECT_EQ(ink.intersect(cell), ink);
    }
  }
}

TEST_F(FreeTypeFontsTest, OnlyTheLettersAreDrawn) {
  // The middle of a closed letter is background: nothing is filled behind the text.
  for (const FontFace& face : {kArial16, kArial16Bold, kDialog}) {
    for (const char* letter : {"O", "o", "D", "0"}) {
      SCOPED_TRACE(face.name + ": " + letter);
      const Bitmap bitmap = Draw(face, letter, {40, 30}, {5, 5});
      const Rect ink = InkBox(bitmap, kBlue);
      // The box must be wide and high enough for its middle to fall in the hole rather than on a
      // stroke, so a smaller one ends the test before the sample is taken.
      ASSERT_GE(ink.width, 4);
      ASSERT_GE(ink.height, 4);
      EXPECT_EQ(bitmap.at(ink.left + ink.width / 2, ink.top + ink.height / 2), kBlue);
    }
  }
}

TEST_F(FreeTypeFontsTest, SolidStemsTakeExactlyTheColour) {
  struct Case {
    FontFace face;
    std::string text;
  };
  const std::vector<Case> cases = {
      {kArial16, "l"},
      {kArial16, "I"},
      {kArial16Bold, "I"},
      {{"Times New Roman", 16, false, false}, "l"},
  };
  // The colour is red 200, green 30, blue 50 over a background of 0, 0, 160. From background to
  // text, red and green therefore rise while blue falls, which is why the blue comparisons below
  // run the other way.
  const Pixel colour = 0xFFC81E32;  // the top byte must not reach the target
  const Pixel rgb = colour & 0x00FFFFFF;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.name + ": " + c.text);
    const Bitmap bitmap = Draw(c.face, c.text, {30, 30}, {5, 5}, kBlue, colour);
    int solid = 0, blended = 0;
    for (Pixel p : bitmap.pixels()) {
      EXPECT_EQ(p >> 24, 0u);
      if (p == kBlue) continue;
      // An exact match means full coverage; anything else that differs from the background counts
      // as a blended edge.
      if (p == rgb) {
        ++solid;
        continue;
      }
      ++blended;
      // A blend lies between the background and the colour on every channel.
      EXPECT_LE(PixelRed(p), PixelRed(rgb));
      EXPECT_LE(PixelGreen(p), PixelGreen(rgb));
      EXPECT_GE(PixelBlue(p), PixelBlue(rgb));
      EXPECT_LE(PixelBlue(p), PixelBlue(kBlue));
    }
    EXPECT_GE(solid, 8) << "a stem at least one pixel wide down most of the letter";
    EXPECT_GT(blended, 0) << "anti-aliased edges";
  }
}

TEST_F(FreeTypeFontsTest, BlendingIsExactAtBothEnds) {
  const std::string text = "Blend Credit's";
  // Over its own colour a text leaves no trace, so repeated frames cannot drift.
  for (Pixel colour : {kWhite, kGrey, kBlue, MakePixel(0, 0, 0)}) {
    SCOPED_TRACE(colour);
    EXPECT_TRUE(Draw(kArial16, text, {130, 24}, {2, 2}, colour, colour) == Bitmap(130, 24, colour));
  }
  // White over black and black over white split every pixel's 255 between them exactly.
  const Bitmap light = Draw(kArial16, text, {130, 24}, {2, 2}, MakePixel(0, 0, 0), kWhite);
  // Both drawings use the same text, size and position, so a given index has the same coverage in
  // each.
  const Bitmap dark = Draw(kArial16, text, {130, 24}, {2, 2}, kWhite, MakePixel(0, 0, 0));
  int partial = 0;
  for (size_t i = 0; i < light.pixels().size(); ++i) {
    const Pixel l = light.pixels()[i], d = dark.pixels()[i];
    // A coverage that gives 100 in the light drawing must give 155 in the dark one. A blend that
    // rounded down in both directions would lose 1 on some pixels.
    ASSERT_EQ(PixelRed(l) + PixelRed(d), 255) << "pixel " << i;
    ASSERT_EQ(l, MakePixel(PixelRed(l), PixelRed(l), PixelRed(l)));
    partial += PixelRed(l) > 0 && PixelRed(l) < 255;
  }
  // If every pixel were fully on or off, the sums above would hold trivially as 0 + 255, so some
  // partial coverage has to be present.
  EXPECT_GT(partial, 0);
}

TEST_F(FreeTypeFontsTest, ClippingDrawsExactlyTheVisiblePart) {
  struct Case {
    const char* name;
    Point at;
    Rect clip;
    bool visible;
  };
  const Size target{80, 24};
  const Rect all{0, 0, target.width, target.height};
  // The cell is 19 rows high with its baseline 15 rows down. At y = -16 the baseline lies above
  // the target and only the cell's last three rows reach rows 0 to 2, so the text needs letters
  // with descenders to show anything.
  const std::vector<Case> cases = {
      {"whole target", {5, 2}, all, true},
      {"clip through the letters", {5, 2}, {20, 9, 30, 5}, true},
      {"starts left of the target, ends right of it", {-37, 3}, all, true},
      {"clip wider than the target", {-20, 4}, {-50, -50, 300, 200}, true},
      {"cut at the top", {2, -9}, all, true},
      {"cut at the bottom", {2, 15}, all, true},
      {"only the descenders show", {2, -16}, all, true},
      {"far above", {2, -1000}, all, false},
      {"far below", {2, 5000}, all, false},
      {"far right", {500, 2}, all, false},
      {"far left", {-5000, 2}, all, false},
      {"just below the clip", {2, 12}, {0, 0, 80, 12}, false},
      {"empty clip", {5, 2}, {10, 10, 0, 5}, false},
      {"clip outside the target", {5, 2}, {100, 0, 40, 24}, false},
  };
  const std::string text = "gjpqy SKELDER 3D: Credit's";
  const int pad = 10;
  const Bitmap reference = Reference(kArial16Bold, text, pad);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap(target.width, target.height, kBlue);
    engine().DrawText(bitmap, c.clip, c.at.x, c.at.y, kArial16Bold, kWhite, text);
    int differences = 0;
    for (int y = 0; y < target.height; ++y) {
      for (int x = 0; x < target.width; ++x) {
        // Maps a target pixel to the same spot of the text in the padded reference. With the text
        // at (-37, 3), target pixel (0, 3) is 37 columns into the text and maps to (47, 10).
        const int rx = x - c.at.x + pad, ry = y - c.at.y + pad;
        Pixel expected = kBlue;
        // Outside the clip, or beyond the reference, the background must be untouched.
        if (c.clip.contains(x, y) && reference.bounds().contains(rx, ry)) {
          expected = reference.at(rx, ry);
        }
        // Differences are counted so that a bad case reports one number instead of a failure for
        // every pixel.
        differences += bitmap.at(x, y) != expected;
      }
    }
    EXPECT_EQ(differences, 0);
    // Checks the case itself: a position that unexpectedly left both sides blank would otherwise
    // agree without testing anything.
    EXPECT_EQ(!InkBox(bitmap, kBlue).empty(), c.visible);
  }
}

TEST_F(FreeTypeFontsTest, DrawingIsRepeatable) {
  const std::string text = "SKELDER 3D Credit's";
  // The shared engine may already hold these glyphs from earlier tests, so this pair shows only
  // that reuse is stable; the fresh engine below covers the first rendering.
  const Bitmap first = Draw(kArial16Bold, text, {200, 24}, {4, 2});
  const Bitmap second = Draw(kArial16Bold, text, {200, 24}, {4, 2});
  EXPECT_TRUE(first == second);
  EXPECT_FALSE(InkBox(first, kBlue).empty());

  // A fresh engine, with nothing cached yet, draws the same pixels.
  FreeTypeFontEngine fresh;
  Bitmap other(200, 24, kBlue);
  fresh.DrawText(other, other.bounds(), 4, 2, kArial16Bold, kWhite, text);
  EXPECT_TRUE(other == first);
}

TEST_F(FreeTypeFontsTest, EmptyAndControlTextsDrawNothing) {
  // The length is given explicitly for the null byte, as a string built from the bare literal
  // would stop there and be empty.
  for (const std::string& text :
       {std::string(), std::string("\t"), std::string("\r\n\x1b\x7f", 4), std::string("\0", 1)}) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(engine().TextWidth(kDialog, text), 0);
    const Bitmap bitmap = Draw(kDialog, text, {40, 20}, {2, 2}, kGrey, 0);
    EXPECT_TRUE(bitmap == Bitmap(40, 20, kGrey));
  }
  // A tab between letters takes no room at all: it neither advances to a tab stop nor draws a
  // placeholder box.
  EXPECT_EQ(engine().TextWidth(kDialog, "A\tB"), engine().TextWidth(kDialog, "AB"));
  EXPECT_TRUE(Draw(kDialog, "A\tB", {40, 20}, {2, 2}) == Draw(kDialog, "AB", {40, 20}, {2, 2}));
}

TEST_F(FreeTypeFontsTest, EightBitTextDrawsAsItsUtf8Spelling) {
  struct Case {
    std::string eight_bit;
    std::string utf8;
  };
  // In Windows-1252 the byte E9 is an accented e, 93 and 94 are curly quotes and 80 is the euro
  // sign. None of them forms valid UTF-8 where it stands, so each falls back to that code page.
  const std::vector<Case> cases = {
      {"Caf\xe9", "Caf\xc3\xa9"},
      {"\x93quoted\x94", "\xe2\x80\x9cquoted\xe2\x80\x9d"},
      {"\x80 5", "\xe2\x82\xac 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(engine().TextWidth(kArial16, c.eight_bit), engine().TextWidth(kArial16, c.utf8));
    EXPECT_TRUE(Draw(kArial16, c.eight_bit, {120, 24}, {2, 2}) ==
                Draw(kArial16, c.utf8, {120, 24}, {2, 2}));
  }
}

TEST(TextDecodeTest, Utf8WithWindows1252ForWhatIsNot) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // A sequence that is cut short, overlong, a surrogate or out of range is not dropped or
  // replaced: its bytes are read singly as Windows-1252. E2 82 thus becomes U+00E2 and U+201A.
  // Some literals are split in two because a hex escape swallows every hex digit after it, so "A"
  // or "b" would otherwise join the byte before.
  const std::vector<Case> cases = {
      {"ASCII", "Az~", U"Az~"},
      {"two bytes", "\xc3\xa9", U"\u00e9"},
      {"three bytes", "\xe2\x82\xac", U"\u20ac"},
      {"four bytes", "\xf0\x9f\x98\x80", U"\U0001F600"},
      {"highest code point", "\xf4\x8f\xbf\xbf", U"\U0010FFFF"},
      {"Latin-1 letter", "Caf\xe9", U"Caf\u00e9"},
      {"Windows quotes", "\x93x\x94", U"\u201cx\u201d"},
      {"byte Windows leaves undefined", "\x81", U"\u0081"},
      {"lead byte at the end", "\xc3", U"\u00c3"},
      {"lead byte before ASCII",
       "\xc3"
       "A",
       U"\u00c3"
       "A"},
      {"cut three-byte form", "\xe2\x82", U"\u00e2\u201a"},
      {"overlong slash", "\xc0\xaf", U"\u00c0\u00af"},
      {"overlong three-byte", "\xe0\x80\xaf", U"\u00e0\u20ac\u00af"},
      {"surrogate", "\xed\xa0\x80", U"\u00ed\u00a0\u20ac"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", U"\u00f4\u0090\u20ac\u20ac"},
      {"stray continuation",
       "a\x9f"
       "b",
       U"a\u0178b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::u32string decoded;
    // The decoder advances pos itself, and the loop ends only because each call consumes at least
    // one byte. After a bad lead byte it must step past that byte alone, so that the following
    // ones are decoded in their own right.
    for (size_t pos = 0; pos < c.bytes.size();) decoded += NextCodePoint(c.bytes, pos);
    EXPECT_EQ(decoded, c.expected);
  }
}

}  // namespace
}  // namespace forms
