#pragma once
// The system colours the windows name, as the fixed values of the standard
// desktop scheme, so that every window looks the same on every desktop.
#include "base/farbe.h"
#include "platform/qfarbe.h"

namespace fluvan::platform {

inline constexpr base::Farbe Bildlaufleiste{200, 200, 200};
inline constexpr base::Farbe AktiverRahmen{180, 180, 180};
inline constexpr base::Farbe InaktiverRahmen{244, 247, 252};
inline constexpr base::Farbe Fensterhintergrund{255, 255, 255};
inline constexpr base::Farbe Fenstertext{0, 0, 0};
inline constexpr base::Farbe Fensterrahmen{0, 0, 0};
inline constexpr base::Farbe Titelleistentext{255, 255, 255};
inline constexpr base::Farbe Schaltflaeche{240, 240, 240};  // control faces

// The rest of the standard scheme, in which Qt has always drawn what a window
// leaves to it: texts, buttons, menus, lists, boxes, fields and their frames
// (platform/farbschema.h makes the windows' palette of it).
inline constexpr base::Farbe Flaeche{239, 239, 239};  // window and button grounds
inline constexpr base::Farbe Wechselgrund{247, 247, 247};
// The shades of raised and sunken frames, from the lit edge to the shadow.
inline constexpr base::Farbe Hell{255, 255, 255};
inline constexpr base::Farbe Halbhell{202, 202, 202};
inline constexpr base::Farbe Mittel{184, 184, 184};
inline constexpr base::Farbe Dunkel{159, 159, 159};
inline constexpr base::Farbe Schatten{118, 118, 118};
inline constexpr base::Farbe Auswahl{48, 140, 198};
inline constexpr base::Farbe Auswahltext{255, 255, 255};
inline constexpr base::Farbe Verweis{0, 0, 255};
inline constexpr base::Farbe BesuchterVerweis{255, 0, 255};
inline constexpr base::Farbe Hinweisgrund{255, 255, 220};
// A disabled control.
inline constexpr base::Farbe GesperrterText{190, 190, 190};
inline constexpr base::Farbe GesperrterSchatten{177, 177, 177};
inline constexpr base::Farbe GesperrteAuswahl{145, 145, 145};

}  // namespace fluvan::platform
