// What the program calls itself, and the two addresses the About window links to.
#pragma once

// App_Title, the version numbers and the link addresses, from the build.
#include "Version.h"

#include <string>

namespace qbc {

// App_Title + " - Version " + major.minor.revision
std::string Main_Caption();
// "About " + App_Title + " Version " + major.minor.revision (no dash)
std::string About_Caption();

} // namespace qbc
