/*
 * Defines the launcher's pictures, each built from a PNG byte array and its length that are linked
 * in as separate symbols.
 */
#include "assets/pictures.h"

#include <cstddef>

namespace skelder::assets {

// The symbol names derive from the picture's: kTitle needs kTitlePng and kTitlePng_size at link
// time.
#define SKELDER_PICTURE(name)                 \
  extern const unsigned char name##Png[];     \
  extern const std::size_t name##Png_size;    \
  const forms::Picture name(name##Png, name##Png_size);

SKELDER_PICTURE(kStudioLogo)
SKELDER_PICTURE(kTitle)
SKELDER_PICTURE(kMenuBackdrop)
SKELDER_PICTURE(kButtonPlay)
SKELDER_PICTURE(kButtonWebSite)
SKELDER_PICTURE(kButtonAbout)
SKELDER_PICTURE(kButtonCredits)
SKELDER_PICTURE(kButtonEmail)
SKELDER_PICTURE(kButtonRequirements)
SKELDER_PICTURE(kButtonQuit)
SKELDER_PICTURE(kProgramIcon)
SKELDER_PICTURE(kRequirementsPage)
SKELDER_PICTURE(kSystemIcon)

}  // namespace skelder::assets
