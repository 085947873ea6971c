// Which font file a FontFace is drawn from: the Windows names the launcher asks for, mapped
// onto the metric-compatible Liberation families, then fontconfig.
#pragma once

#include <string>
#include <string_view>

#include "forms/font.h"

struct _FcConfig;

namespace forms {

struct FontMatch {
  std::string path;
  int index = 0;          // face within a collection file
  bool embolden = false;  // bold asked for, but the family has no bold face
  bool oblique = false;   // italic asked for, but the family has no italic face
};

// The family a requested name stands for on this host; names outside the table are returned
// as they are.
std::string_view AliasFamily(std::string_view name);

// Owns its own fontconfig configuration so that nothing else in the process can change what
// it picks between two lookups.
class FontMatcher {
 public:
  FontMatcher();
  ~FontMatcher();
  FontMatcher(const FontMatcher&) = delete;
  FontMatcher& operator=(const FontMatcher&) = delete;

  // Throws std::runtime_error when fontconfig knows no outline font at all.
  FontMatch Match(const FontFace& face) const;

 private:
  _FcConfig* config_;
};

}  // namespace forms
