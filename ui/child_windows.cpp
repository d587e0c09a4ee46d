/*
 * Implements the frame's child windows: a font-fitting helper, the board canvas that hands
 * painting to a callback, the game log that draws its lines and an input cursor itself, and
 * windows that clear to their parent's background colour before drawing. Every window here paints
 * only from its wxEVT_PAINT handler, so setters store state and call Refresh, and some also call
 * Update to paint at once. The tray label's handle holds a weak reference, so it destroys its
 * control only while that control still exists.
 */
#include "ui/child_windows.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "ui/input.h"
#include "ui/wx_surface.h"
#include "ui/wx_text.h"

namespace {
// The floor for FitFont: shrinking stops once the size is 5 points or less, even if a text is
// still wider than asked.
constexpr double kMinFontPoints = 5.0;
}  // namespace

// Measures each text in the candidate font, without changing the window's own font, and keeps the
// widest; with no texts the widest is 0.
bool FitFont(wxWindow* window, wxFont& font, const std::vector<wxString>& texts, int width) {
  auto widest = [&](const wxFont& f) {
    int most = 0;
    for (const wxString& t : texts) {
      int w = 0, h = 0;
      window->GetTextExtent(t, &w, &h, nullptr, nullptr, &f);
      most = std::max(most, w);
    }
    return most;
  };
  bool changed = false;
  // Steps down by half a point. For example, at 9 points a line too wide at 9 and 8.5 but fitting
  // at 8 costs two steps and returns true. A size of 5.2 ends at 4.7, half a point under the
  // floor.
  while (font.GetFractionalPointSize() > kMinFontPoints && widest(font) > width) {
    font.SetFractionalPointSize(font.GetFractionalPointSize() - 0.5);
    changed = true;
  }
  return changed;
}

// ---- the board canvas ----------------------------------------------------------

BoardCanvas::BoardCanvas(wxWindow* parent, std::function<void()> paint)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_NONE, kBoardWindowName) {
  // With wxBG_STYLE_PAINT no background erase comes first, so the paint handler must cover every
  // pixel itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, [paint = std::move(paint)](wxPaintEvent&) { paint(); });
}

// ---- the game log --------------------------------------------------------------

GameLogPanel::GameLogPanel(wxWindow* parent, const wxRect& r)
    : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxBORDER_NONE, kLogWindowName) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetFont(WxSurface::GameFont());
  SetCanFocus(false);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  // The line height depends on the font just set; SetLines measures it again whenever FitFont
  // shrinks that font.
  MeasureLineHeight();
}

void GameLogPanel::SetLines(const std::vector<std::string>& lines) {
  m_lines.clear();
  for (const std::string& l : lines) m_lines.push_back(Wx(l));
  // On a small screen the log is narrow: the font gets smaller until every
  // line fits, and stays so, so that it does not change to and fro.
  wxFont font = GetFont();
  // Starts from the current font and only ever shrinks it, so once narrowed the font never grows
  // back.
  if (FitFont(this, font, m_lines, GetClientSize().x - 2 * kTextIndent)) {
    SetFont(font);
    MeasureLineHeight();
  }
  // A repaint of the log takes the cursor away, as a redrawn list would.
  m_cursorShown = false;
  Refresh(false);
  // Update paints at once instead of waiting for the next idle repaint.
  Update();
}

void GameLogPanel::SetColour(const wxColour& c) {
  m_bg = c;
  Refresh(false);
}

void GameLogPanel::SetCursorText(const wxPoint& at, const wxString& text) {
  m_cursorAt = at;
  m_cursorText = text;
  m_cursorShown = true;
  int w = 0, h = 0;
  GetTextExtent(text, &w, &h);
  // Only the cursor's cell is invalidated, one pixel larger each way; the paint DC clips to it, so
  // the other lines are not redrawn.
  RefreshRect(wxRect(at.x, at.y, w + 1, h + 1), false);
  Update();
}

void GameLogPanel::MeasureLineHeight() {
  int w = 0, h = 0;
  GetTextExtent("Xg", &w, &h);
  // "Xg" spans ascender and descender, with 2 pixels between lines; the minimum of 1 keeps
  // LinesPerPage from dividing by zero.
  m_lineHeight = std::max(1, h + 2);
}

void GameLogPanel::Paint() {
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(m_bg));
  dc.Clear();
  dc.SetFont(GetFont());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(*wxBLACK);
  for (size_t i = 0; i < m_lines.size(); ++i)
    dc.DrawText(m_lines[i], kTextIndent, static_cast<int>(i) * m_lineHeight + 1);
  if (m_cursorShown && !m_cursorText.empty()) {
    int w = 0, h = 0;
    dc.GetTextExtent(m_cursorText, &w, &h);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_bg));
    // The cell is filled first because text is drawn transparently and would otherwise land on
    // whatever was there.
    dc.DrawRectangle(m_cursorAt.x, m_cursorAt.y, w, h);
    dc.DrawText(m_cursorText, m_cursorAt.x, m_cursorAt.y);
  }
}

// ---- windows on the parent's background ----------------------------------------

OnParentBackground::OnParentBackground(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style,
                                       const wxString& name)
    : wxWindow(parent, wxID_ANY, pos, size, style, name) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    Render(dc);
  });
}

void OnParentBackground::Render(wxDC& dc) {
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  Draw(dc);
}

// ---- the trend bar -------------------------------------------------------------

void TrendBarWindow::Set(const wxRect& computer, const wxColour& computerColor, const wxRect& human,
                         const wxColour& humanColor) {
  m_computer = computer;
  m_human = human;
  m_computerColor = computerColor;
  m_humanColor = humanColor;
  m_shown = true;
  Refresh(false);
  Update();
}

void TrendBarWindow::Clear() {
  m_shown = false;
  Refresh(false);
}

void TrendBarWindow::Draw(wxDC& dc) {
  // Clear only hides the bar; the rectangles stay as ComputerRect and HumanRect report them.
  if (!m_shown) return;
  dc.SetPen(*wxBLACK_PEN);
  // A side with no width or no height draws nothing, not even its outline.
  if (m_computer.width > 0 && m_computer.height > 0) {
    dc.SetBrush(wxBrush(m_computerColor));
    dc.DrawRectangle(m_computer);
  }
  if (m_human.width > 0 && m_human.height > 0) {
    dc.SetBrush(wxBrush(m_humanColor));
    dc.DrawRectangle(m_human);
  }
}

// ---- the tray labels -----------------------------------------------------------

TrayLabelCtrl::TrayLabelCtrl(wxWindow* parent, const wxRect& r, bool alignRight, const wxString& text)
    : OnParentBackground(parent, r.GetPosition(), r.GetSize(), wxBORDER_NONE, kBoardWindowName),
      m_alignRight(alignRight),
      m_text(text) {
  SetFont(WxSurface::GameFont());
  SetCanFocus(false);
}

void TrayLabelCtrl::Set(const wxString& text, bool yellow) {
  // An unchanged text and colour cause no repaint.
  if (text == m_text && yellow == m_yellow) return;
  m_text = text;
  m_yellow = yellow;
  Refresh(false);
}

void TrayLabelCtrl::Draw(wxDC& dc) {
  dc.SetFont(GetFont());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(m_yellow ? wxColour(255, 255, 0) : *wxBLACK);
  int w = 0, h = 0;
  dc.GetTextExtent(m_text, &w, &h);
  // Right-aligned text ends at the client's right edge: a client 40 pixels wide and text 12 wide
  // put it at x 28.
  const int x = m_alignRight ? GetClientSize().x - w : 0;
  dc.DrawText(m_text, x, 0);
}

WxTrayLabel::~WxTrayLabel() {
  // The weak reference is null once the control is gone, for example after its parent destroyed
  // it.
  if (m_ctrl) m_ctrl->Destroy();
}

void WxTrayLabel::SetText(const std::string& text, bool yellow) {
  if (m_ctrl) m_ctrl->Set(Wx(text), yellow);
}

// ---- the cube ------------------------------------------------------------------

CubeButtonCtrl::CubeButtonCtrl(wxWindow* parent, const wxRect& r)
    : wxButton(parent, wxID_ANY, wxString(), r.GetPosition(), r.GetSize()) {
  // The cube takes no focus, so the keyboard stays with the window that had it.
  SetCanFocus(false);
}
