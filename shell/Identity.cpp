/*
 * Joins the build's title and three version numbers into the two captions; both take the dotted
 * version from one helper, so they cannot disagree.
 */
#include "Identity.h"

#include "Version.h"
#include "core/NumConv.h"

namespace qbc {

namespace {

std::string Version_Text()
{
    return Long_To_Text(Version_Major) + "." + Long_To_Text(Version_Minor) + "."
        + Long_To_Text(Version_Revision);
}

} // namespace

std::string Main_Caption()
{
    return std::string(App_Title) + " - Version " + Version_Text();
}

std::string About_Caption()
{
    return "About " + std::string(App_Title) + " Version " + Version_Text();
}

} // namespace qbc
