/*
 * Runs ChooseVideoDrivers over a table of desktop sessions and checks both halves of its answer,
 * the driver list and the reason for refusing, against what each case expects.
 */
#include "platform/sdl/window/SdlVideoDriver.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(SdlVideoDriver, WaylandWhereTheSessionIsOneAndNeverACompositorWithoutASeat) {
    const std::string noSeat =
        "the Wayland desktop offers no seat (no keyboard, pointer or touch screen) to play with";
    struct TCase {
        const char* What;
        TDesktopSession Session;
        TVideoDriverChoice Want;
    };
    // An empty Drivers means no list is set; the noSeat reason is expected only for seatless
    // compositors with no X server beside them and for a player's list that names wayland while
    // there is no seat, whereas a player's plain x11 passes with no reason.
    const TCase cases[] = {
        {"a Wayland desktop", {std::nullopt, true, true, true}, {"wayland,x11", ""}},
        {"an X11 desktop", {std::nullopt, false, true, std::nullopt}, {"", ""}},
        {"a Wayland desktop whose compositor cannot be reached",
         {std::nullopt, true, true, std::nullopt},
         {"", ""}},
        {"a seatless compositor beside an X server", {std::nullopt, true, true, false}, {"x11", ""}},
        {"a seatless compositor alone", {std::nullopt, true, false, false}, {"", noSeat}},
        {"a seatless compositor SDL would find on its own",
         {std::nullopt, false, false, false},
         {"", noSeat}},
        {"the player's choice", {"x11", true, true, false}, {"", ""}},
        {"the player's choice of a seatless compositor", {"x11,wayland", true, true, false}, {"", noSeat}},
        {"the player's choice of a compositor with a seat", {"wayland", true, false, true}, {"", ""}},
    };
    for (const TCase& c : cases) {
        const TVideoDriverChoice got = ChooseVideoDrivers(c.Session);
        // Each case's label is attached to its failure messages, so a broken row can be told from
        // the others.
        EXPECT_EQ(got.Drivers, c.Want.Drivers) << c.What;
        EXPECT_EQ(got.WhyNot, c.Want.WhyNot) << c.What;
    }
}

} // namespace
} // namespace tw
