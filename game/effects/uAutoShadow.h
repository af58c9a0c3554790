#pragma once
// Shadows on the ground. Every shadow-casting sprite registers itself once per frame from its
// move step; after the dead sprites are gone and before the sprites are drawn, DrawAll draws a
// slanted, mirrored copy of each registered sprite's image under it and forgets them all, so a
// sprite that stops registering stops casting a shadow.

#include <cstdint>
#include <vector>

namespace tw {

class TKXSprite;

class TKXAutoShadowDevice {
public:
    struct TShadowEntry {
        TKXSprite* Sprite; // not owned
        int32_t Drop;      // pixels added to the shadow's y
        int32_t Shift;     // pixels to the left, scaled by the distance from the right edge
        bool Gone;         // the sprite has been freed since it registered
    };

    // Registers a sprite for a shadow in this frame.
    void Add(TKXSprite* Sprite, int32_t Drop, int32_t Shift);
    // The sprite is being freed: its entries of this frame cast no shadow.
    void Forget(TKXSprite* Sprite);
    // Draws this frame's shadows in the order they were registered, then empties the device.
    void DrawAll();

    // This frame's registrations, in order.
    const std::vector<TShadowEntry>& Entries() const { return entries_; }

private:
    void DrawShadow(const TShadowEntry& entry) const;

    std::vector<TShadowEntry> entries_;
};

} // namespace tw
