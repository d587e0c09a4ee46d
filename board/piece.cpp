// Checker sprites and the hit shake.
#include "board/piece.h"

#include <algorithm>
#include <cstdio>

#include "board/board_window.h"
#include "board/globals.h"
#include "platform/random.h"
#include "settings/colors.h"
#include "settings/options.h"

namespace {
// Dc yields null when there is no board window or no surface, and every drawing step below checks
// it, so a piece can exist and be moved without anything being drawn.
Surface* Dc() { return g_BoardWnd ? g_BoardWnd->BoardSurface() : nullptr; }

// Any owner other than the computer, SideNone included, gets the human's colour.
Color CheckerColor(int owner) { return g_Colors[owner == SideComputer ? ColorComputer : ColorHuman]; }
}  // namespace

Piece::Piece(int x_, int y_, int owner_, int stackIndex_)
    : x(x_), y(y_), stackIndex(stackIndex_), owner(owner_), color(CheckerColor(owner_)) {
  // The saved square is made only when a surface exists; without it Draw and Erase do nothing.
  if (Surface* dc = Dc()) background = dc->CreateSquare(g_SpriteSize, g_SpriteSize);
  Draw(0, 0);
}

Piece::~Piece() { Erase(); }

void Piece::Draw(int plain, int forceShadow) {
  Surface* dc = Dc();
  if (dc == nullptr || !background) return;
  saved = 0;  // what was drawn before stays: Draw does not erase
  dc->CopyOut(*background, x, y);
  const int d = g_CheckerSize, o = g_ShadowOffset, s = g_SpriteSize;
  if (plain == 0) {
    // A stack index of 6 or more shows only its number; the % 100 keeps the text to at most two
    // digits, so it fits num[4] with its terminator.
    if (forceShadow == 0 && stackIndex > 5) {
      char num[4];
      std::snprintf(num, sizeof num, "%d", static_cast<int>(stackIndex % 100));
      const Size ext = dc->TextExtent(num);
      dc->Text(x + d / 2 - ext.cx / 2, y + o + 1, num, kBlack, color);
      saved = 1;
      return;
    }
    // The shadow is the same ellipse shifted right by g_ShadowOffset, drawn first so the checker
    // covers it.
    dc->FillEllipse(Rect{x + o, y, x + s, y + d}, kDarkGray);
  }
  dc->FillEllipse(Rect{x, y, x + d, y + d}, color);
  saved = 1;
}

void Piece::Erase() {
  if (saved == 0) return;
  // Erase only puts back the saved square when something was drawn since the last erase.
  if (Surface* dc = Dc(); dc != nullptr && background) dc->CopyIn(*background, x, y);
  saved = 0;
}

void Piece::Shake(int number) {
  if (g_HitShake == 0 || g_BoardWnd == nullptr) return;
  // At least 1, so GameRand() % u below never divides by zero.
  const int u = std::max(1, g_Unit);
  const int lo = u;
  // When the client area is narrower than two units, hi < lo and each jump takes one step with no
  // margin check.
  const int hi = g_BoardWnd->ClientRect().right - u;
  for (int jump = 0; jump < 5; ++jump) {
    if (!FastMode()) g_BoardWnd->Wait(static_cast<uint16_t>(4 * g_SpeedDelay));
    Erase();
    // Jump sideways until the checker lies inside the window's margins; a window
    // too narrow for that gets at most a bounded number of tries.
    for (int tries = 0; tries < 1000; ++tries) {
      x += (GameRand() & 1) ? u : -u;
      if (x < 0) x = 0;
      if (number < 13)
        y += GameRand() % u;
      else
        y -= GameRand() % u;
      if (hi >= lo && x >= lo && x <= hi) break;
      if (hi < lo) break;
    }
    // Clamping catches a checker still outside the margins after all tries.
    if (hi >= lo) x = std::clamp(x, lo, hi);
    Draw(0, 0);
  }
}
