// The Linux font engine: fontconfig picks the files, FreeType draws them with grey
// anti-aliasing. Headless and SDL hosts share it so their screenshots match pixel for pixel.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "forms/font.h"
#include "forms/hosts/freetype/font_match.h"

struct FT_LibraryRec_;

namespace forms {

class RasterFace;

// Not thread-safe: one engine per host, used from its UI thread.
class FreeTypeFontEngine final : public FontEngine {
 public:
  FreeTypeFontEngine();
  ~FreeTypeFontEngine() override;
  FreeTypeFontEngine(const FreeTypeFontEngine&) = delete;
  FreeTypeFontEngine& operator=(const FreeTypeFontEngine&) = delete;

  TextMetrics Metrics(const FontFace& face) override;
  int TextWidth(const FontFace& face, std::string_view text) override;
  void DrawText(Bitmap& target, const Rect& clip, int x, int y, const FontFace& face, Pixel colour,
                std::string_view text) override;

  // The file `face` is drawn from, as opened by this engine.
  const std::string& FontFile(const FontFace& face);

 private:
  struct FaceLess {
    bool operator()(const FontFace& a, const FontFace& b) const;
  };

  RasterFace& FaceFor(const FontFace& face);

  FT_LibraryRec_* library_ = nullptr;
  FontMatcher matcher_;
  std::map<FontFace, std::unique_ptr<RasterFace>, FaceLess> faces_;
  // Callers draw run after run in one face; this spares them the map lookup.
  FontFace last_face_;
  RasterFace* last_ = nullptr;
};

std::unique_ptr<FontEngine> MakeFreeTypeFontEngine();

}  // namespace forms
