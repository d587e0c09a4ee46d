#include "ui/game_icon.h"

#ifdef __WXGTK__
#include <gio/gio.h>
#include <gtk/gtk.h>

#include "ui/game_icon_pictures.h"
#endif

void ShowGameIconOnEveryWindow() {
#ifdef __WXGTK__
  // GTK's default icon list, rather than each window's own: it reaches the
  // windows GTK makes for us too, and the windows made before this call.
  static bool shown = false;
  if (shown) return;
  shown = true;
  GList* pictures = nullptr;
  for (const auto& png : kGameIconPictures) {
    GInputStream* in = g_memory_input_stream_new_from_data(png.data(), static_cast<gssize>(png.size()), nullptr);
    if (GdkPixbuf* picture = gdk_pixbuf_new_from_stream(in, nullptr, nullptr))
      pictures = g_list_append(pictures, picture);
    g_object_unref(in);
  }
  gtk_window_set_default_icon_list(pictures);
  g_list_free_full(pictures, g_object_unref);
#endif
}
