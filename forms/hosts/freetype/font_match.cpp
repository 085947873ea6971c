#include "forms/hosts/freetype/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace forms {
namespace {

constexpr std::string_view kFallbackFamily = "Liberation Sans";

struct Alias {
  std::string_view name;
  std::string_view family;
};

// Liberation shares Arial's, Times New Roman's and Courier New's advance widths, so layouts
// made on Windows keep their line breaks; the generic names are pinned so that they do not
// follow whichever font the machine happens to prefer.
constexpr std::array kAliases = {
    Alias{"Arial", "Liberation Sans"},
    Alias{"MS Sans Serif", "Liberation Sans"},
    Alias{"Microsoft Sans Serif", "Liberation Sans"},
    Alias{"Times New Roman", "Liberation Serif"},
    Alias{"MS Serif", "Liberation Serif"},
    Alias{"Courier New", "Liberation Mono"},
    Alias{"sans-serif", "Liberation Sans"},
    Alias{"serif", "Liberation Serif"},
    Alias{"monospace", "Liberation Mono"},
};

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

const FcChar8* Chars(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

// Families the substituted pattern binds strongly: the one asked for and what the
// configuration declares equivalent to it, but not the weak defaults fontconfig appends
// for everything.
std::vector<const FcChar8*> StrongFamilies(const FcPattern* pattern) {
  std::vector<const FcChar8*> families;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch;
       ++i) {
    if (value.type == FcTypeString && binding != FcValueBindingWeak) families.push_back(value.u.s);
  }
  return families;
}

bool HasFamily(const FcPattern* font, const std::vector<const FcChar8*>& families) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    for (const FcChar8* wanted : families) {
      if (FcStrCmpIgnoreCase(family, wanted) == 0) return true;
    }
  }
  return false;
}

// With `strict`, only a font of the asked family (or a configured equivalent) is taken.
std::optional<FontMatch> Query(FcConfig* config, const std::string& family, const FontFace& face,
                               bool strict) {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Chars(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, face.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, face.pixel_size);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  // The best font as the file describes it: FcFontMatch would hand it back already edited
  // by the configuration's synthetic-style rules, and this engine makes that choice itself.
  FcResult result = FcResultNoMatch;
  FontSetPtr fonts(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
  if (!fonts || fonts->nfont == 0) return std::nullopt;
  const FcPattern* font = fonts->fonts[0];

  FcBool outline = FcFalse;
  FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
  FcChar8* file = nullptr;
  if (!outline || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  if (strict && !HasFamily(font, StrongFamilies(pattern.get()))) return std::nullopt;

  FontMatch match;
  match.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(font, FC_INDEX, 0, &match.index);
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(font, FC_SLANT, 0, &slant);
  match.embolden = face.bold && weight < FC_WEIGHT_DEMIBOLD;
  match.oblique = face.italic && slant == FC_SLANT_ROMAN;
  return match;
}

}  // namespace

std::string_view AliasFamily(std::string_view name) {
  for (const Alias& alias : kAliases) {
    if (SameName(alias.name, name)) return alias.family;
  }
  return name;
}

FontMatcher::FontMatcher() : config_(FcInitLoadConfigAndFonts()) {
  if (!config_) throw std::runtime_error("fontconfig: cannot load the font configuration");
}

FontMatcher::~FontMatcher() { FcConfigDestroy(config_); }

FontMatch FontMatcher::Match(const FontFace& face) const {
  const std::string fallback(kFallbackFamily);
  if (auto match = Query(config_, std::string(AliasFamily(face.name)), face, true)) return *match;
  if (auto match = Query(config_, fallback, face, true)) return *match;
  // Without Liberation installed, whatever the machine offers beats drawing nothing.
  if (auto match = Query(config_, fallback, face, false)) return *match;
  throw std::runtime_error("fontconfig: no outline font for \"" + face.name + "\"");
}

}  // namespace forms
