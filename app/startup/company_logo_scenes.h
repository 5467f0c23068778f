#pragma once
// The contents of the scenes "CompanyLogo" and "StarExtruder", made in the active scene from the
// logo's art (company_logo_art.h); the program's scene builders call these. Main thread only.
//
// The logo scene: a camera behind the star field's emission volume (clearing to black) with the
// four emitters, and over it a GUI camera whose canvas holds the full-screen clouds and the logo
// (glow, letters, the block with the cursor) scaled to fit the canvas's width, every picture drawn
// through the one viewer material; the logo controller with its audio source and click.
// The star extruder scene: the extruder with its streak material and texture, and its camera
// behind the star plane (local z -60) with the player's field of view once a player exists.
#include "app/startup/company_logo_art.h"

namespace QORCode::QORCompanyLogo {

class LogoController;
class StarExtruder;

// The logo controller's warm-up list is left empty for the caller.
LogoController& BuildCompanyLogoScene(const CompanyLogoArt& art);
StarExtruder& BuildStarExtruderScene();

}  // namespace QORCode::QORCompanyLogo
