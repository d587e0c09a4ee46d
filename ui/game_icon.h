#pragma once
// The game's icon on its windows.

// From now on every window of the program shows the game's icon in the window
// manager's title bar, task bar and window switcher: the main window, its
// dialogs and message boxes, and GTK's own file and colour choosers (none of
// them sets an icon of its own). The pictures are the ones built into the
// program, one for each size a desktop asks for.
void ShowGameIconOnEveryWindow();
