// The program's name, version and maker, spelt once for every test.
#include "forms/frmAboutDesign.h"
#include "shell/Identity.h"

#include <gtest/gtest.h>

#include <string>

using namespace qbc;

namespace {

// The one place the tests spell what the top CMakeLists.txt sets; every
// other test, script and user case takes it from the build.
TEST(Identity, Title)
{
    EXPECT_EQ(App_Title, "Quelvane Ban Calculator");
}

TEST(Identity, Version)
{
    EXPECT_EQ(Main_Caption(), std::string(App_Title) + " - Version 1.0.7");
    EXPECT_EQ(About_Caption(), "About " + std::string(App_Title) + " Version 1.0.7");
}

TEST(Identity, Credit)
{
    EXPECT_EQ(frmAboutDesign.find("lblBy")->caption, "Program by Jastel Pellowin.");
}

} // namespace
