// Resource identifiers, read by the windows' resource script and the code.
#pragma once

// The lowest icon identifier is the one the shell shows for the file.
#define IDI_APPLICATION_ICON 1
#define IDI_ABOUT_ICON 2
#define IDB_LOGO 100
