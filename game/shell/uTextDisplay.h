#pragma once
// Every text the game shows (menu lines, HUD numbers, loading progress, pause and cheat
// messages, the opening and the end message) is a TKxText in the one list GameTexts. A text
// can be typed out letter by letter, can fade out and remove itself after its life time, or can
// stay and be changed by the game from frame to frame.

#include "engine/graphics/VantaBitmapFont.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class TKxText {
public:
    float Elapsed = 0; // seconds shown since the typewriter finished
    int32_t X = 0;
    int32_t Y = 0;
    TVantaBitmapFont* Font = nullptr; // not owned
    uint32_t Color = 0xFFFFFFFF;      // ARGB
    float ScaleX = 1;
    float ScaleY = 1;
    float Spacing = 0;   // extra pixels between characters, rounded when applied
    std::string Text;    // an empty text is not drawn
    float TypePos = -1;  // characters typed so far; -1: shown whole at once
    float LifeTime = -1; // seconds of fading after typing; -1: stays
    TBitmapFontPositionMode PositionMode = pmTopLeft;
    bool Finished = false; // faded out; removed at the end of the current Draw

    // Draws the text as it stands after another Lag seconds.
    void Draw(float Lag);
};

class TKxTextDisplay {
public:
    explicit TKxTextDisplay(TVantaBitmapFont* font) : Font(font) {}

    TVantaBitmapFont* Font;                      // not owned
    std::vector<std::unique_ptr<TKxText>> Texts; // in the order added

    TKxText* Add(int32_t X, int32_t Y, uint32_t Color, float ScaleX, float ScaleY, const std::string& Text,
                 float LifeTime, float TypePos, float Spacing, TBitmapFontPositionMode PositionMode);
    // Draws every text in order, then frees the finished ones.
    void Draw(float Lag);
    // Takes a text off the list and frees it; a text not on the list is left alone.
    void Remove(TKxText* text);
    int32_t Count() const { return static_cast<int32_t>(Texts.size()); }
};

} // namespace tw
