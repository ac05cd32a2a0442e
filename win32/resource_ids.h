#pragma once
// Resource numbers of the pictures and the icon embedded in vornaks.exe;
// shared by the resource script and the code that loads them.

#define VORNAKS_ICON 1
#define VORNAKS_TITLE 101
#define VORNAKS_COMMAND_BAR 102
#define VORNAKS_GLYPH_FIFTY 103
#define VORNAKS_GLYPH_AUDIENCE 104
#define VORNAKS_GLYPH_PHONE 105
