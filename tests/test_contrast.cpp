// The contrast rule both programs draw the designed link colours through.
#include "forms/Contrast.h"

#include <gtest/gtest.h>

namespace {

using qbc::Rgb;

constexpr Rgb White { 255, 255, 255 };
constexpr Rgb Light { 0xef, 0xef, 0xef }; // Qt's Fusion window
constexpr Rgb Button_Face { 0xf0, 0xf0, 0xf0 }; // Windows' dialog background
constexpr Rgb Dark { 0x35, 0x35, 0x35 }; // Adwaita dark
constexpr Rgb Blue { 0, 0, 255 };
constexpr Rgb Red { 255, 0, 0 };

TEST(ContrastRatio, FollowsTheGuidelinesFormula)
{
    struct Case {
        const char* what;
        Rgb text, background;
        double ratio;
    };
    // Black on white is the largest ratio possible, (1 + 0.05) / (0 + 0.05) = 21. Blue has a
    // luminance of 0.0722, so on white it gives 1.05 / 0.1222 = 8.59.
    const Case cases[] = {
        { "black on white", { 0, 0, 0 }, White, 21.0 },
        { "either way round", White, { 0, 0, 0 }, 21.0 },
        { "same colour", { 0x80, 0x40, 0x20 }, { 0x80, 0x40, 0x20 }, 1.0 },
        { "designed blue on white", Blue, White, 8.59 },
        { "designed red on white", Red, White, 4.0 },
        { "designed blue on dark grey", Blue, Dark, 1.43 },
        { "mid grey on white, below the linear knee", { 0x76, 0x76, 0x76 }, White, 4.54 },
    };
    // The expected ratios are written to two decimals at most, hence the tolerance of 0.01.
    for (const Case& c : cases)
        EXPECT_NEAR(qbc::Contrast_Ratio(c.text, c.background), c.ratio, 0.01) << c.what;
}

TEST(LegibleColor, KeepsTheDesignWhereLegibleAndKeepsItsHueWhereNot)
{
    struct Case {
        const char* what;
        Rgb designed, background, shown;
    };
    // The hue is kept by darkening red in its one lit channel, and by lightening a colour in its
    // two empty channels equally, as in 92 92 ff. The slightly brighter dialog background leaves
    // room for a slightly brighter red, dd against dc.
    const Case cases[] = {
        { "blue on the light window is kept", Blue, Light, Blue },
        { "blue on the Windows dialog is kept", Blue, Button_Face, Blue },
        { "blue on a dark window is lightened", Blue, Dark, { 0x92, 0x92, 0xff } },
        { "red on the light window is darkened", Red, Light, { 0xdc, 0, 0 } },
        { "red on the Windows dialog is darkened", Red, Button_Face, { 0xdd, 0, 0 } },
        { "red on a dark window is lightened", Red, Dark, { 0xff, 0x6e, 0x6e } },
    };
    for (const Case& c : cases) {
        const Rgb shown = qbc::Legible_Color(c.designed, c.background);
        EXPECT_EQ(shown, c.shown) << c.what;
        // Checked besides the exact colour, so that an expected value rounded to just under the
        // threshold could not pass.
        EXPECT_GE(qbc::Contrast_Ratio(shown, c.background), qbc::Legible_Contrast) << c.what;
    }
}

TEST(LegibleColor, ReachesTheBoundaryRatioForControlEdges)
{
    // Fusion's outlines, a shade darker than the window, are made just dark
    // or light enough to make out; one that already is stays.
    struct Case {
        const char* what;
        Rgb outline, window, shown;
    };
    // The dark window's outline starts out darker than the window but ends up lighter: even black
    // reaches only about 1.35 against 24 24 24, so darkening could never be enough. Pure black
    // must be lightened too, which multiplying its channels could not do.
    const Case cases[] = {
        { "the light window's outline is darkened", { 0xab, 0xab, 0xab }, Light,
            { 0x8a, 0x8a, 0x8a } },
        { "the dark window's outline is lightened", { 0x1a, 0x1a, 0x1a }, { 0x24, 0x24, 0x24 },
            { 0x6d, 0x6d, 0x6d } },
        { "on black, grey from black", { 0, 0, 0 }, { 0, 0, 0 }, { 0x5a, 0x5a, 0x5a } },
        { "a dark enough outline is kept", { 0x80, 0x80, 0x80 }, White, { 0x80, 0x80, 0x80 } },
    };
    for (const Case& c : cases) {
        // The third argument replaces the default target, which the test above holds to
        // Legible_Contrast.
        const Rgb shown = qbc::Legible_Color(c.outline, c.window, qbc::Boundary_Contrast);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_GE(qbc::Contrast_Ratio(shown, c.window), qbc::Boundary_Contrast) << c.what;
    }
}

} // namespace
