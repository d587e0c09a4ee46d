/*
 * Turns template rectangles given in dialog units into pixel geometry, letting controls grow to
 * their best size where GTK needs more room than the template gives. PlaceButton creates and
 * places one button, and ButtonColumn places several and then gives them all one width.
 * WidenToHold stretches a group box around controls that are already placed.
 * SizeDialogInDialogUnits has to run after every child is placed, because it sizes the client area
 * from their final rectangles and from CaptionWidth.
 */
#include "ui/dialog_place.h"

#include <wx/button.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "ui/wx_text.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void PlaceInDialogUnits(wxWindow* dlg, wxWindow* ctrl, int x, int y, int w, int h, Grow grow) {
  const wxPoint pos = dlg->ConvertDialogToPixels(wxPoint(x, y));
  wxSize size = dlg->ConvertDialogToPixels(wxSize(w, h));
  wxPoint at = pos;
  // With Grow::None the control takes exactly the converted template rectangle, even when GTK
  // would need more.
  if (grow != Grow::None) {
    const wxSize best = ctrl->GetBestSize();
    // The width grows only for Grow::Both and only to the right, since the x position is left as
    // it is.
    if (grow == Grow::Both && best.x > size.x) size.x = best.x;
    if (best.y > size.y) {
      // The extra height is split evenly about the middle line, but the top is never moved above
      // 0. For example, a 24-pixel slot at y 10 with a best height of 30 moves up by 3, to y 7.
      at.y = std::max(0, pos.y - (best.y - size.y) / 2);
      size.y = best.y;
    }
  }
  ctrl->SetSize(at.x, at.y, size.x, size.y);
}

wxButton* PlaceButton(wxWindow* dlg, int id, const char* label, int x, int y, int w, int h) {
  auto* button = new wxButton(dlg, id, Wx(label));
  PlaceInDialogUnits(dlg, button, x, y, w, h, Grow::Both);
  return button;
}

std::vector<wxButton*> ButtonColumn(wxWindow* dlg, std::initializer_list<TemplateButton> column) {
  std::vector<wxButton*> made;
  int width = 0;
  for (const TemplateButton& b : column) {
    made.push_back(PlaceButton(dlg, b.id, b.label, b.x, b.y, b.w, b.h));
    // The first button of the column becomes the dialog's default button.
    if (made.size() == 1) made.front()->SetDefault();
    width = std::max(width, made.back()->GetSize().x);
  }
  // This second pass is needed because the widest button is only known once every button has been
  // placed.
  for (wxButton* b : made) b->SetSize(wxSize(width, b->GetSize().y));
  return made;
}

int WidenToHold(wxWindow* box, std::initializer_list<wxWindow*> held) {
  const wxRect r = box->GetRect();
  // The margin is 4 dialog units of the box's parent, converted to pixels.
  const int margin = box->GetParent()->ConvertDialogToPixels(wxSize(4, 0)).x;
  // Starting at the box's own right edge means the box never shrinks, and the result is 0 when
  // everything already fits.
  int right = r.GetRight();
  // For example, with the box's right edge at 200, a held control ending at 210 and a margin of 6,
  // right becomes 216 and the box grows by 16.
  for (const wxWindow* w : held) right = std::max(right, w->GetRect().GetRight() + margin);
  box->SetSize(r.width + right - r.GetRight(), r.height);
  return right - r.GetRight();
}

void SizeDialogInDialogUnits(wxWindow* dlg, int w, int h, int rightMargin) {
  wxSize client = dlg->ConvertDialogToPixels(wxSize(w, h));
  const int right = dlg->ConvertDialogToPixels(wxSize(rightMargin, 0)).x;
  const int bottom = dlg->ConvertDialogToPixels(wxSize(2, 0)).x;
  for (wxWindow* child : dlg->GetChildren()) {
    const wxRect r = child->GetRect();
    // The +1 is needed because GetRight and GetBottom give the last pixel inside the rectangle.
    // The client area only ever grows beyond the template size.
    client.x = std::max(client.x, r.GetRight() + 1 + right);
    client.y = std::max(client.y, r.GetBottom() + 1 + bottom);
  }
  // Windows that are not top-level get no caption width.
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(dlg)) client.x = std::max(client.x, CaptionWidth(top->GetTitle()));
  dlg->SetClientSize(client);
}

int CaptionWidth(const wxString& caption) {
#ifdef __WXGTK__
  // The title bar of an ordinary window (GTK shows icon, minimise and
  // maximise buttons only for one), never shown, with the caption in bold:
  // its natural width shows the caption unshortened.
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // A blank 16 by 16 icon makes the layout keep room for the window icon.
  GdkPixbuf* icon = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 16, 16);
  gdk_pixbuf_fill(icon, 0);
  gtk_window_set_icon(GTK_WINDOW(window), icon);
  g_object_unref(icon);
  GtkWidget* bar = gtk_header_bar_new();
  gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(bar), "icon:minimize,maximize,close");
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), TRUE);
  GtkWidget* title = gtk_label_new(caption.utf8_str());
  gtk_style_context_add_class(gtk_widget_get_style_context(title), GTK_STYLE_CLASS_TITLE);
  PangoAttrList* bold = pango_attr_list_new();
  pango_attr_list_insert(bold, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
  gtk_label_set_attributes(GTK_LABEL(title), bold);
  pango_attr_list_unref(bold);
  gtk_widget_show(title);
  gtk_header_bar_set_custom_title(GTK_HEADER_BAR(bar), title);
  gtk_widget_show(bar);
  gtk_window_set_titlebar(GTK_WINDOW(window), bar);
  int minimum = 0, natural = 0;
  // The natural width is the one at which the title is not shortened.
  gtk_widget_get_preferred_width(bar, &minimum, &natural);
  gtk_widget_destroy(window);
  return natural;
#else
  (void)caption;
  // Returning 0 here means the caption never widens the dialog, because the width is taken with
  // std::max.
  return 0;
#endif
}
