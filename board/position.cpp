#include "board/position.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "board/board_window.h"
#include "board/piece.h"
#include "settings/options.h"

int g_turn = SideNone;
int g_HitCount[3] = {0, 0, 0};
int g_AutoFinishActive = 0;
int g_AutoFinishFast = 0;
int g_Unit = 0;
int g_CheckerSize = 0;
int g_ShadowOffset = 0;
uint16_t g_SpriteSize = 0;
BoardWindow* g_BoardWnd = nullptr;
PointRecord g_BoardRecord[kBoardSize] = {};

namespace {
Surface* Dc() { return g_BoardWnd ? g_BoardWnd->BoardSurface() : nullptr; }
bool Drawing() { return Dc() != nullptr; }
}  // namespace

// ---- Position: the model -------------------------------------------------

Position::Position(int number_, int owner_, Position** board_)
    : number(static_cast<int8_t>(number_)), owner(owner_), board(board_) {}

Position::Position(const Position& other) { CopyFields(other); }

Position& Position::operator=(const Position& other) {
  CopyFields(other);
  return *this;
}

Position::~Position() {
  // Bounded: a count is never above 15.
  for (int i = 0; i < kMaxCheckers && count > 0; ++i) ModelRemove();
  count = 0;
}

int Position::HitTest(int px, int py) { return rect.Contains(px, py) ? 1 : 0; }

void Position::ModelAdd() {
  if (count >= kMaxCheckers) return;  // the model never holds more than 15
  ++count;
  if (owner == SideNone) owner = g_turn;
}

void Position::ModelRemove() {
  if (count <= 0) return;
  --count;
  if (count == 0 && number != kHumanBar && number != kComputerBar) owner = SideNone;
}

void Position::MoveTo(int index) {
  if (count <= 0 || board == nullptr || index < 0 || index >= kBoardSize) return;
  ModelRemove();
  Position* d = board[index];
  if (d == nullptr) return;
  if (d->LoneOpponent()) d->Position::MoveTo(HitBarFor(g_turn));
  d->ModelAdd();
}

void Position::RemovePiece() { ModelRemove(); }

void Position::AddPiece() { ModelAdd(); }

void Position::Draw() {}

// ---- PositionTop and the drawn entries -------------------------------------

PositionTop::PositionTop(int number_, int owner_, Position** board_) : Position(number_, owner_, board_) {}

PositionTop::~PositionTop() { ClearPieces(); }

void PositionTop::ClearPieces() {
  // Sprites leave from the top down, so each puts back what lay under it.
  for (int i = 0; i < kMaxCheckers && count > 0; ++i) PositionTop::RemovePiece();
  for (Piece*& p : pieces) {
    delete p;
    p = nullptr;
  }
}

void PositionTop::AddPiece() {
  if (count >= kMaxCheckers) return;
  ModelAdd();
  if (!Drawing()) return;
  delete pieces[count];
  pieces[count] = new Piece(x + static_cast<int>(0.4 * g_CheckerSize), PieceY(count), owner, count);
}

void PositionTop::RemovePiece() {
  if (count <= 0) return;
  if (count < 16 && pieces[count] != nullptr) {
    delete pieces[count];
    pieces[count] = nullptr;
  }
  ModelRemove();
}

// ---- The flight of a moving checker ---------------------------------------

namespace {
void Sound(SoundEvent event) {
  if (FastMode() || g_BoardWnd == nullptr) return;
  PlayEventSound(event, [](const std::string& file) { g_BoardWnd->PlaySoundFile(file); });
}

// One frame's wait; in fast mode the frame is only shown.
void FrameWait() {
  if (g_BoardWnd == nullptr) return;
  if (FastMode()) {
    if (Surface* dc = Dc()) dc->Flush();
  } else {
    g_BoardWnd->Wait(g_SpeedDelay);
  }
}

// No animation phase may run for ever, whatever the geometry: this many frames
// cross the whole window at the smallest step.
int FrameLimit() {
  const Rect w = g_BoardWnd ? g_BoardWnd->WindowRect() : Rect{};
  return std::max(64, w.Width() + w.Height() + 64);
}

int Step() { return std::max(1, static_cast<int>(0.6 * g_CheckerSize)); }

// Flights under way: the outermost one paces the frames.
int g_flights = 0;

// How the top checker of an entry is seen to move to a board index: up out of
// the entry and across over the destination, then down onto it. Only drawing
// and sounds: PositionTop::MoveTo moves the checker, and between the two
// halves sends a hit checker to its bar, itself seen in a flight of its own.
// A flight, with the hit checker's inside it, is paced as a whole from its
// first frame.
class CheckerFlight {
 public:
  CheckerFlight(PositionTop& from, int index, bool hit);
  ~CheckerFlight();
  CheckerFlight(const CheckerFlight&) = delete;
  CheckerFlight& operator=(const CheckerFlight&) = delete;

  // A checker bound for a bar first shakes there with the hit sound (unless a
  // step is taken back); then the lift and the slide.
  void Rise();
  // The descent onto the destination's stack and the move sound.
  void Land();

 private:
  PositionTop& m_from;
  Position* m_dest;
  Piece* m_piece;
  int m_index;
  bool m_hit;
};

CheckerFlight::CheckerFlight(PositionTop& from, int index, bool hit)
    : m_from(from), m_dest(from.board[index]), m_piece(from.pieces[from.count]), m_index(index), m_hit(hit) {
  if (g_flights++ == 0 && g_BoardWnd != nullptr) g_BoardWnd->BeginAnimation();
}

CheckerFlight::~CheckerFlight() {
  if (--g_flights == 0 && g_BoardWnd != nullptr) g_BoardWnd->EndAnimation();
}

void CheckerFlight::Rise() {
  Piece* p = m_piece;
  const int n = m_from.number;
  const int t = Step();
  const int u = g_Unit;
  const int limit = FrameLimit();
  const bool hit = m_hit;

  if ((m_index == kHumanBar || m_index == kComputerBar) && !g_BoardWnd->Undoing()) {
    Sound(SoundHit);
    p->Shake(n);
  }

  // Lift: out of the entry, towards the middle of the board.
  const int v = n < 13 ? t : -t;
  for (int f = 0; f < limit; ++f) {
    p->Erase();
    p->y += v;
    p->Draw(hit ? 0 : 1, hit ? 1 : 0);
    FrameWait();
    if (!m_from.HitTest(p->x, p->y)) break;
  }

  // Slide: across to the destination's column.
  const bool sameColumn = m_index == std::abs(n - 25);
  const bool outerBearOff = (n == 1 || n == 24) && (m_index == kComputerTray || m_index == kHumanTray);
  if (!sameColumn && !outerBearOff) {
    const int h = m_dest->x > p->x ? t : -t;
    for (int f = 0; f < limit; ++f) {
      p->Erase();
      p->x += h;
      const bool arrived = h > 0 ? p->x >= m_dest->x : p->x - u <= m_dest->x;
      p->Draw(arrived && hit ? 0 : 1, hit ? 1 : 0);
      FrameWait();
      if (arrived) break;
    }
  }
}

void CheckerFlight::Land() {
  Piece* p = m_piece;
  const Position* dest = m_dest;
  const int t = Step();
  const int u = g_Unit;
  const int limit = FrameLimit();

  // Descent: onto the destination's stack; a tray takes the checker at once.
  p->Erase();
  p->x = dest->x + static_cast<int>(0.4 * g_CheckerSize);
  p->Draw(1, 0);
  if (m_index != kComputerTray && m_index != kHumanTray) {
    const int w = dest->y > p->y ? t : -t;
    for (int f = 0; f < limit; ++f) {
      p->Erase();
      p->y += w;
      p->Draw(1, 0);
      FrameWait();
      const bool arrived =
          w < 0 ? p->y + w <= dest->y + (dest->count + 1) * u : p->y + w >= dest->y - (dest->count + 1) * u;
      if (arrived) break;
    }
  }

  Sound(SoundMove);
}

}  // namespace

void PositionTop::MoveTo(int index) {
  // A move needs a checker on its source; a damaged call does nothing.
  if (count <= 0 || board == nullptr || index < 0 || index >= kBoardSize || board[index] == nullptr) return;
  Position* d = board[index];
  // Decided before anything moves; nothing is hit on a bar.
  const bool hit = d->LoneOpponent() && index != kHumanBar && index != kComputerBar;
  std::optional<CheckerFlight> flight;
  if (Drawing() && pieces[count] != nullptr) {
    flight.emplace(*this, index, hit);
    flight->Rise();
  }
  // The hit checker goes to its bar while the hitting one hovers over it.
  if (hit) {
    ++g_HitCount[g_turn];
    d->MoveTo(HitBarFor(g_turn));
  }
  if (flight) flight->Land();
  RemovePiece();
  d->AddPiece();
}

// ---- Bars -----------------------------------------------------------------

PositionBottom::PositionBottom(int number_, int owner_, Position** board_) : PositionTop(number_, owner_, board_) {}

BarHuman::BarHuman(Position** board_) : PositionTop(kHumanBar, SideHuman, board_) {}

BarComputer::BarComputer(Position** board_) : PositionBottom(kComputerBar, SideComputer, board_) {}

// ---- Trays ----------------------------------------------------------------

BearOffPosition::BearOffPosition(Position** board_, int side)
    : Position(side == SideComputer ? kComputerTray : kHumanTray, side, board_) {
  const int stored = g_BoardRecord[number].count;
  for (int i = 0; i < kMaxCheckers && count < stored; ++i) ++count;  // the owner stays
  CreateLabel();
}

BearOffPosition::~BearOffPosition() {
  countLabel.reset();
  count = 0;
}

void BearOffPosition::AddPiece() {
  if (count < kMaxCheckers) ++count;
  Draw();
}

void BearOffPosition::RemovePiece() {
  if (count > 0) --count;
  Draw();
}

// ---- The board as a whole --------------------------------------------------

void SetStartPosition() {
  std::memset(g_BoardRecord, 0, sizeof g_BoardRecord);
  struct Start {
    int index, count, owner;
  };
  static constexpr Start kStart[] = {{1, 2, SideHuman},  {6, 5, SideComputer},  {8, 3, SideComputer},
                                     {12, 5, SideHuman}, {13, 5, SideComputer}, {17, 3, SideHuman},
                                     {19, 5, SideHuman}, {24, 2, SideComputer}};
  for (const Start& s : kStart) {
    g_BoardRecord[s.index].count = static_cast<uint8_t>(s.count);
    g_BoardRecord[s.index].owner = s.owner;
  }
}

void DestroyBoard(Position** board) {
  for (int i = 0; i < kBoardSize; ++i) {
    delete board[i];
    board[i] = nullptr;
  }
}

namespace {
int StoredOwner(int i) {
  const int o = g_BoardRecord[i].owner;
  return (o == SideComputer || o == SideHuman) ? o : SideNone;
}

int StoredCount(int i) {
  const int c = g_BoardRecord[i].count;
  return c > kMaxCheckers ? kMaxCheckers : c;
}

// Puts the stored checkers on a freshly built entry.
void Fill(Position* p, int i) {
  const int n = StoredCount(i);
  for (int k = 0; k < kMaxCheckers && p->count < n; ++k) p->AddPiece();
}
}  // namespace

void CreateBoard(Position** board, bool fromStart) {
  DestroyBoard(board);
  if (fromStart) SetStartPosition();
  // The order matters: bottom points take their x from the top points, the
  // bars from points 1, 12, 16 and 24, the trays from point 1.
  for (int i = 1; i <= 24; ++i) {
    if (i <= 12) {
      auto* p = new PositionTop(i, StoredOwner(i), board);
      p->PositionTop::Draw();
      board[i] = p;
      Fill(p, i);
    } else {
      auto* p = new PositionBottom(i, StoredOwner(i), board);
      p->PositionBottom::Draw();
      board[i] = p;
      Fill(p, i);
    }
  }
  auto* humanBar = new BarHuman(board);
  humanBar->BarHuman::Draw();
  board[kHumanBar] = humanBar;
  Fill(humanBar, kHumanBar);

  auto* computerBar = new BarComputer(board);
  computerBar->BarComputer::Draw();
  board[kComputerBar] = computerBar;
  Fill(computerBar, kComputerBar);

  board[kComputerTray] = new BearOffPosition(board, SideComputer);
  board[kHumanTray] = new BearOffPosition(board, SideHuman);
}

void StoreBoard(Position** board) {
  for (int i = 0; i < kBoardSize; ++i) {
    if (board[i] == nullptr) continue;
    g_BoardRecord[i].owner = board[i]->owner;
    g_BoardRecord[i].count = static_cast<uint8_t>(board[i]->count);
  }
}

void SaveBoard(Position** board, Position** copies) {
  // A board not yet built has no entries to copy.
  for (int i = 0; i < kBoardSize; ++i) copies[i] = board[i] != nullptr ? new Position(*board[i]) : nullptr;
}

void RestoreBoard(Position** copies, Position** board) {
  for (int i = 0; i < kBoardSize; ++i) {
    if (copies[i] == nullptr) continue;
    if (board[i] != nullptr) board[i]->CopyFields(*copies[i]);
    // The copy's checkers are not real: it must not take any off when destroyed.
    copies[i]->count = 0;
    delete copies[i];
    copies[i] = nullptr;
  }
}

bool ClosedOut(const PointRecord* board, int side) {
  if (side != SideHuman && side != SideComputer) return false;
  const int bar = side == SideHuman ? kHumanBar : kComputerBar;
  const int first = side == SideHuman ? 1 : 19;
  if (board[bar].count < 1) return false;
  for (int i = first; i < first + 6; ++i)
    if (board[i].count < 2 || board[i].owner != Opponent(side)) return false;
  return true;
}

bool ClosedOut(Position* const* board, int side) {
  PointRecord image[kBoardSize] = {};
  for (int i = 0; i < kBoardSize; ++i) {
    image[i].count = static_cast<uint8_t>(board[i]->count);
    image[i].owner = board[i]->owner;
  }
  return ClosedOut(image, side);
}

void RefillEntry(Position& p, int owner, int count) {
  for (int k = 0; k < kMaxCheckers && p.count > 0; ++k) p.RemovePiece();
  p.owner = owner;
  for (int k = 0; k < kMaxCheckers && p.count < count; ++k) p.AddPiece();
}
