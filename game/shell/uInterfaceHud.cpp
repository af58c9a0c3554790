// The HUD: the panel, the fuel gauge and the life icon, and the three numbers beside them.

#include "engine/core/Rounding.h"
#include "game/player/uSpriteRidu.h"
#include "game/shell/GameAssets.h"
#include "game/shell/uInterface.h"

#include <string>

namespace tw {

namespace {

// A number written without decimals, rounded the way number formatting rounds.
std::string NoDecimals(float value) {
    return std::to_string(RoundHalfAway(value));
}

} // namespace

void TfrmInterface::DrawHud() {
    const TKxRidu& player = *World.GamePlayer;
    DrawWholeImage(imgDisplay, 2, 10, 430); // the panel
    ShieldText->Text = NoDecimals(player.Shield) + "%";
    // The top of the gauge darkens and fades as the fuel runs out.
    if (imgDisplay.ImageList.Count() > 0) {
        const auto f = static_cast<uint32_t>(Round(player.Fuel / 100 * 255)) & 0xFFu;
        const uint32_t top = f << 24 | f << 16 | f << 8 | f;
        imgDisplay.ImageList.Items(0)->DrawQuad(top, top, 69, 427, 102, 427, 102, 458, 69, 458, 0, 0, 0, 1, 1,
                                                ColorWhite, ColorWhite, -1, 0);
    }
    FuelText->Text = NoDecimals(player.Fuel);
    DrawWholeImage(imgDisplay, 1, 111, 426); // the life icon
    LivesText->Text = "x " + std::to_string(player.Lives);
}

} // namespace tw
