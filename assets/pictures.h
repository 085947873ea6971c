// The pictures stored with the launcher's windows.
#pragma once

#include "forms/picture.h"

namespace skelder::assets {

extern const forms::Picture kStudioLogo;    // 202 x 192
extern const forms::Picture kTitle;         // 477 x 356
extern const forms::Picture kMenuBackdrop;  // 640 x 480
extern const forms::Picture kButtonPlay;    // the seven faces, 102 x 20 each
extern const forms::Picture kButtonWebSite;
extern const forms::Picture kButtonAbout;
extern const forms::Picture kButtonCredits;
extern const forms::Picture kButtonEmail;
extern const forms::Picture kButtonRequirements;
extern const forms::Picture kButtonQuit;
extern const forms::Picture kProgramIcon;   // 32 x 32, transparent where masked
extern const forms::Picture kRequirementsPage;  // 640 x 480
extern const forms::Picture kSystemIcon;        // 32 x 32, the requirements window's own

}  // namespace skelder::assets
