/*
 * Draws one text per call, moving its typewriter position and its fade on by the lag. The display
 * owns its texts: Add builds a text with the display's font and returns a pointer to it. The
 * display's Draw frees the texts that their own Draw marked Finished.
 */
#include "game/shell/uTextDisplay.h"

#include "engine/core/Rounding.h"

#include <algorithm>

namespace tw {

void TKxText::Draw(float Lag) {
    if (Text.empty()) return;
    int32_t alpha = static_cast<int32_t>(Color >> 24);
    const int64_t length = static_cast<int64_t>(Text.size());
    std::string shown;
    // While a text is being typed it neither ages nor fades. For example, TypePos 0 with Lag 0.3
    // shows 3 letters of "Hello" followed by 2 spaces.
    if (TypePos > -1 && Round(TypePos) < length) {
        TypePos += Lag * 10; // ten characters a second
        const int64_t typed = std::clamp<int64_t>(Round(TypePos), 0, length);
        // Padded to the full length so a centred text does not shift while it is typed.
        shown = Text.substr(0, static_cast<size_t>(typed)) +
                std::string(static_cast<size_t>(length - typed), ' ');
    } else {
        shown = Text;
        Elapsed += Lag;
        if (LifeTime > -1) {
            // Alpha is scaled by the share of LifeTime left: LifeTime 4 at Elapsed 1 keeps 0.75 of
            // it, and a LifeTime of 0 drops it to 0 at once.
            const float left = LifeTime > 0 ? (LifeTime - Elapsed) / LifeTime : 0.0f;
            alpha = static_cast<int32_t>(Round(alpha * std::clamp(left, 0.0f, 1.0f)));
        }
    }
    // Finished is set before the font check, so a text without a font still ends and is freed.
    Finished = LifeTime > -1 && Elapsed >= LifeTime;
    if (!Font) return;
    Font->SetRed(static_cast<int32_t>((Color >> 16) & 0xFF));
    Font->SetGreen(static_cast<int32_t>((Color >> 8) & 0xFF));
    Font->SetBlue(static_cast<int32_t>(Color & 0xFF));
    Font->SetAlpha(alpha);
    Font->ScaleX = ScaleX;
    Font->ScaleY = ScaleY;
    Font->Spacing = static_cast<int32_t>(Round(Spacing));
    Font->PositionMode = PositionMode;
    Font->TextOut(static_cast<float>(X), static_cast<float>(Y), 0, shown);
}

TKxText* TKxTextDisplay::Add(int32_t X, int32_t Y, uint32_t Color, float ScaleX, float ScaleY,
                             const std::string& Text, float LifeTime, float TypePos, float Spacing,
                             TBitmapFontPositionMode PositionMode) {
    auto text = std::make_unique<TKxText>();
    text->X = X;
    text->Y = Y;
    text->Font = Font;
    text->Color = Color;
    text->ScaleX = ScaleX;
    text->ScaleY = ScaleY;
    text->Text = Text;
    text->LifeTime = LifeTime;
    text->TypePos = TypePos;
    text->Spacing = Spacing;
    text->PositionMode = PositionMode;
    Texts.push_back(std::move(text));
    return Texts.back().get();
}

void TKxTextDisplay::Draw(float Lag) {
    for (const std::unique_ptr<TKxText>& text : Texts)
        text->Draw(Lag);
    // Texts are erased only after the loop has drawn all of them. A pointer that Add returned for
    // an erased text no longer refers to a live text.
    std::erase_if(Texts, [](const std::unique_ptr<TKxText>& text) { return text->Finished; });
}

void TKxTextDisplay::Remove(TKxText* text) {
    std::erase_if(Texts, [text](const std::unique_ptr<TKxText>& held) { return held.get() == text; });
}

} // namespace tw
