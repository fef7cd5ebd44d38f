// Where a window goes on its screen, frame included.
#include "forms/Centring.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qbc;

namespace {

struct CentreCase {
    const char* name;
    int width, height;
    FrameMargins frame;
    ScreenRect area;
    ScreenPoint client;
};

void PrintTo(const CentreCase& c, std::ostream* out)
{
    *out << c.name;
}

class Centring : public testing::TestWithParam<CentreCase> { };

TEST_P(Centring, CentresTheFramedWindow)
{
    const CentreCase& c = GetParam();
    EXPECT_EQ(Centred_Client_Position(c.width, c.height, c.frame, c.area), c.client);
}

INSTANTIATE_TEST_SUITE_P(Cases, Centring,
    testing::Values(CentreCase { "no frame", 449, 311, {}, { 0, 0, 1024, 768 }, { 287, 228 } },
        // 22 px of title bar and 1 px borders: the frame, not the client, is centred.
        CentreCase { "title bar", 449, 311, { 1, 22, 1, 1 }, { 0, 0, 1024, 768 }, { 287, 239 } },
        CentreCase { "a work area beside a panel", 402, 145, { 4, 30, 4, 4 }, { 64, 24, 960, 744 },
            { 343, 336 } },
        CentreCase { "larger than the area keeps its title bar on screen", 449, 311,
            { 1, 22, 1, 1 }, { 0, 0, 400, 300 }, { 1, 22 } }));

} // namespace
