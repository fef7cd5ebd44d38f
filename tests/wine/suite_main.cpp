// The core suites' main in the Windows build: GoogleTest's own, run so that
// Wine ends the process cleanly.
#include "OffMainThread.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    return qbc::test::Run_Off_Main_Thread([&] {
        testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
