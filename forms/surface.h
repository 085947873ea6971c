// A drawing surface: a picture box's inner area with its persistent bitmap and drawing state.
#pragma once

#include <cstdint>
#include <string>

#include "forms/bitmap.h"
#include "forms/color.h"
#include "forms/font.h"

namespace forms {

class Runtime;

enum class ScaleMode { Twips = 1, Pixels = 3 };

struct FontDesc {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
};

class Surface {
 public:
  explicit Surface(Runtime& runtime);
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Scale: the inner area in the surface's unit.
  ScaleMode scale_mode() const { return scale_mode_; }
  void set_scale_mode(ScaleMode mode);
  float ScaleWidth() const;
  float ScaleHeight() const;
  float ScaleTop() const { return 0.0f; }
  float ScaleLeft() const { return 0.0f; }

  float CurrentX() const { return current_x_; }
  float CurrentY() const { return current_y_; }
  void set_CurrentX(float x) { current_x_ = x; }
  void set_CurrentY(float y) { current_y_ = y; }

  Color ForeColor() const { return fore_color_; }
  void set_ForeColor(Color c) { fore_color_ = c; }
  Color BackColor() const { return back_color_; }
  void set_BackColor(Color c);  // also clears the surface, as a new back colour does
  Color FillColor() const { return fill_color_; }
  void set_FillColor(Color c) { fill_color_ = c; }

  const FontDesc& Font() const { return font_; }
  void set_Font(const FontDesc& font) { font_ = font; }
  double FontSize() const { return font_.size; }
  void set_FontSize(double points) { font_.size = points; }

  bool AutoRedraw() const { return auto_redraw_; }
  void set_AutoRedraw(bool on) { auto_redraw_ = on; }

  // Width and height of a text in the surface's font, in scale units.
  float TextWidth(const std::string& text) const;
  float TextHeight(const std::string& text) const;

  // The text cell's top-left at the current position, letters only, in the fore colour; the
  // current position then moves to the start of the next line.
  void Print(const std::string& text);
  // A box filled in `color` covering every pixel between the two corners, both included.
  void FilledBox(float x1, float y1, float x2, float y2, Color color);
  void Cls();

  // The device-context handle of the persistent bitmap.
  std::intptr_t hDC() const { return dc_; }
  // Repaints the window that shows this surface at once.
  void Refresh();

  Bitmap& pixels() { return bitmap_; }
  const Bitmap& pixels() const { return bitmap_; }
  // Called by the runtime after drawing into pixels() directly (a copy between surfaces).
  void Changed();

 protected:
  // The owner sets the inner size in pixels; contents are kept where they overlap.
  void SetInnerPixels(Size size);
  virtual void OnChanged() = 0;  // the owning window needs repainting
  virtual void OnRefresh() = 0;  // ... and at once
  Runtime& runtime_;

 private:
  int ToPixelX(float x) const;
  int ToPixelY(float y) const;
  float UnitsPerPixel() const;
  FontFace Face() const;

  Bitmap bitmap_;
  ScaleMode scale_mode_ = ScaleMode::Twips;
  float current_x_ = 0;
  float current_y_ = 0;
  Color fore_color_ = syscolor::ButtonText;
  Color back_color_ = syscolor::ButtonFace;
  Color fill_color_ = 0;
  FontDesc font_;
  bool auto_redraw_ = false;
  std::intptr_t dc_ = 0;
};

}  // namespace forms
