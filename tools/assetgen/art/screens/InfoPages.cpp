// The instruction pages and the credits: text set over a night-blue page with a frame.

#include "tools/assetgen/art/paint/Shading.h"
#include "tools/assetgen/art/paint/Shapes.h"
#include "tools/assetgen/art/paint/Text.h"
#include "tools/assetgen/art/screens/Screens.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <string>
#include <vector>

namespace tw::art {

namespace {
// An empty Key makes the row's Text start in the key column at x 56 instead of x 200.
struct Line {
    std::string Key; // highlighted first column (may be empty)
    std::string Text;
};

// The title sits at y 70 and rows start at y 118, 28 px apart. Ten rows end at 118 + 9 * 28 = 370,
// well above the footer at y 440.
Canvas Page(const std::string& title, const std::vector<Line>& lines, const std::string& footer) {
    Canvas c(640, 480);
    cairo_t* cr = c.Cr();
    cairo_rectangle(cr, 0, 0, 640, 480);
    FillGradient(cr, 0, 0, 0, 480, {{0, Hex(0x0C1638)}, {1, Hex(0x1C3464)}});
    RoundedRect(cr, 20, 20, 600, 440, 16);
    FillFlat(cr, Hex(0x081028), 0.6);
    RoundedRect(cr, 20, 20, 600, 440, 16);
    StrokeInk(cr, 2, pal::RiduCanopy, 0.7);
    UseFace(cr, Face::CondensedBold, 34);
    CentredText(cr, title, 320, 70, pal::RiduTrim, 3);
    double y = 118;
    for (const Line& l : lines) {
        // The face is chosen for every row, because the key and the text use different faces.
        if (!l.Key.empty()) {
            UseFace(cr, Face::SansBold, 16);
            LeftText(cr, l.Key, 56, y, pal::RiduCanopy);
        }
        UseFace(cr, Face::Sans, 16);
        // The row step is taken even for an empty line, so a row of empty strings acts as a
        // spacer.
        LeftText(cr, l.Text, l.Key.empty() ? 56 : 200, y, Hex(0xE8EEF8));
        y += 28;
    }
    UseFace(cr, Face::Condensed, 15);
    CentredText(cr, footer, 320, 440, Hex(0x9FB4D8));
    return c;
}
} // namespace

// 0 selects the controls page with the fighter picture. Any other value gives the second page.
Canvas InstructionsPage(int page) {
    if (page == 0) {
        Canvas c = Page("HOW TO FLY RIDU",
                        {{"Arrow keys", "move Ridu and aim the gun"},
                         {"Z", "jump"},
                         {"Z near the top", "transform into the fighter - and back"},
                         {"X", "fire"},
                         {"Hold X", "charged shot: the only thing that hurts bosses"},
                         {"Esc", "pause (Enter in the pause quits)"},
                         {"", ""},
                         {"", "On foot Ridu walks, jumps and shoots at the ground."},
                         {"", "In the air it flies fast but burns fuel, and it must"},
                         {"", "turn back into the walker before it touches the land."}},
                        "Press any key for the next page");
        // The fighter is painted onto the finished page at (590, 400), near the lower right inside
        // the frame.
        cairo_t* cr = c.Cr();
        // save and restore keep the translation from leaking into any later drawing on this
        // context.
        cairo_save(cr);
        cairo_translate(cr, 590, 400);
        DrawRidu(cr, Placed(FighterShape(), 0, 0, -8));
        cairo_restore(cr);
        return c;
    }
    // The pairs of empty strings are blank rows that split the page into groups.
    return Page("STAYING ALIVE",
                {{"Fuel", "flying burns fuel: collect the floating canisters"},
                 {"Shield", "absorbs hits and slowly recharges"},
                 {"Lives", "three, shown at the bottom of the screen"},
                 {"", ""},
                 {"Stage 1", "the green Earth and its open sea"},
                 {"Stage 2", "the desert, the sea again, and the first boss"},
                 {"Stage 3", "the Moon, where the fortress waits"},
                 {"", ""},
                 {"", "Destroy the escort ships before the fortress itself."},
                 {"", "Walkers drown in water; fighters crash on land."}},
                "Press any key to return to the menu");
}

// Nine rows, two of them blank, on the same layout as the instruction pages.
Canvas CreditsPage() {
    return Page("TARNWING",
                {{"", "A game of the Tarnwing project."},
                 {"", ""},
                 {"Design", "the Tarnwing project"},
                 {"Code", "the Tarnwing project"},
                 {"Pictures", "drawn by the Tarnwing asset generator"},
                 {"Sound", "made by the Tarnwing asset generator"},
                 {"Built with", "C++, SDL2, OpenAL Soft, libsndfile, cairo"},
                 {"", ""},
                 {"", "Thank you for playing!"}},
                "Press any key to return to the menu");
}

} // namespace tw::art
