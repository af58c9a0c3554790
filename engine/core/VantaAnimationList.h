#pragma once
// Animation lists: named animations of frames over one image list, and the player that walks one
// animation over time for one sprite.
//
// A frame either shows something for a while (fcPlay, with the sprite properties it sets) or is a
// command: stop, die, go to a frame, go to another animation of the same list, or loop back. The
// player keeps the frame after the current one resolved in advance and interpolates the two.

#include "engine/core/VantaCollection.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace tw {

class TVantaImageList;
class TVantaAnimationList;
class TAdvancedAnimationSprite;

enum TVantaAnimationCommand : int32_t {
    fcPlay = 0,
    fcStop = 1,
    fcDie = 2,
    fcGotoFrame = 3,
    fcGotoAnim = 4,
    fcLoop = 5,
};

enum TVantaAnimationAction : uint8_t {
    aaImage = 0,
    aaPosition = 1,
    aaColor = 2,
    aaAlpha = 3,
    aaRotate = 4,
    aaScale = 5,
};

// The set of sprite properties a frame sets, written {aaImage, aaPosition}.
class TVantaAnimationActions {
public:
    constexpr TVantaAnimationActions() = default;
    constexpr TVantaAnimationActions(std::initializer_list<TVantaAnimationAction> actions) {
        for (TVantaAnimationAction action : actions)
            Include(action);
    }

    constexpr bool Contains(TVantaAnimationAction action) const { return (Bits & Bit(action)) != 0; }
    constexpr void Include(TVantaAnimationAction action) { Bits = static_cast<uint8_t>(Bits | Bit(action)); }
    constexpr void Exclude(TVantaAnimationAction action) { Bits = static_cast<uint8_t>(Bits & ~Bit(action)); }
    constexpr bool operator==(const TVantaAnimationActions&) const = default;

    uint8_t Bits = 0; // bit n stands for the action numbered n

private:
    static constexpr uint8_t Bit(TVantaAnimationAction action) { return static_cast<uint8_t>(1u << action); }
};

class TVantaAnimationFrame : public TVantaCollectionItem {
public:
    static constexpr const char* DisplayName = "Frame";

    std::string Name;
    TVantaAnimationCommand Command = fcPlay;
    float Duration = 0; // seconds (fcPlay)
    TVantaAnimationActions Actions;
    int32_t NewIndex = 0;      // pattern cell (aaImage), frame (fcGotoFrame, fcLoop), animation (fcGotoAnim)
    int32_t LoopCount = 0;     // fcLoop: times the section plays in all
    int32_t ImageListItem = 0; // aaImage: image of the list's image list
    float FrameAnimX = 0, FrameAnimY = 0;
    int32_t FrameRed = 0, FrameGreen = 0, FrameBlue = 0;
    int32_t FrameAlpha = 0;
    float FrameRotation = 0;
    float FrameScaleX = 0, FrameScaleY = 0;

    // Copies every property but the position in the collection.
    void Assign(const TVantaAnimationFrame& source);
};

class TVantaAnimationFrameCollection : public TVantaCollection<TVantaAnimationFrame> {
public:
    // A playing frame with the given actions; only the values belonging to those actions are
    // taken, the others stay 0.
    TVantaAnimationFrame* AddFrame(const std::string& Name, TVantaAnimationActions Actions, float Duration,
                                   int32_t NewIndex, int32_t ImageListItem, float FrameAnimX,
                                   float FrameAnimY, int32_t FrameAlpha, float FrameRotation,
                                   float FrameScaleX, float FrameScaleY, int32_t FrameRed, int32_t FrameGreen,
                                   int32_t FrameBlue);
    TVantaAnimationFrame* AddStopFrame();
    TVantaAnimationFrame* AddDieFrame();
    TVantaAnimationFrame* AddGotoAnimFrame(int32_t Index);

    void Assign(const TVantaAnimationFrameCollection& source);

private:
    TVantaAnimationFrame* AddCommand(TVantaAnimationCommand command);
};

class TVantaAnimation : public TVantaCollectionItem {
public:
    static constexpr const char* DisplayName = "Animation";

    TVantaAnimation(TVantaAnimationList& list, std::string name) : Name(std::move(name)), list_(list) {}

    std::string Name;
    TVantaAnimationFrameCollection Frames;

    // The list this animation belongs to (its image list, and the targets of fcGotoAnim).
    TVantaAnimationList& List() const { return list_; }

    // Copies the frames.
    void Assign(const TVantaAnimation& source) { Frames.Assign(source.Frames); }

private:
    TVantaAnimationList& list_;
};

class TVantaAnimationList {
public:
    TVantaAnimationList() = default;
    TVantaAnimationList(const TVantaAnimationList&) = delete;
    TVantaAnimationList& operator=(const TVantaAnimationList&) = delete;

    TVantaImageList* VantaImageList = nullptr; // the images the frames refer to; not owned

    TVantaAnimation* Animations(int32_t Index) const { return animations_.Items(Index); }
    int32_t Count() const { return animations_.Count(); }
    TVantaAnimation* AddAnimation(const std::string& Name) { return animations_.Add(*this, Name); }
    // The animation with exactly this name; the last of equal names wins. nullptr if none.
    TVantaAnimation* FindAnimation(const std::string& Name) const;

private:
    TVantaCollection<TVantaAnimation> animations_;
};

// Plays one animation on a sprite.
class TVantaAnimationPlayer {
public:
    TVantaAnimation* Animation = nullptr;       // the animation being played
    TVantaAnimation* NextAnimation = nullptr;   // the animation NextFrame belongs to
    TVantaAnimation* QueuedAnimation = nullptr; // continued with where a stop frame is reached
    TVantaAnimationFrame* CurrentFrame = nullptr;
    TVantaAnimationFrame* NextFrame = nullptr;
    bool Stopped = true;
    float Time = 0;          // seconds spent in CurrentFrame
    int32_t LoopCounter = 0; // state of the innermost fcLoop

    void SetAnimation(TVantaAnimation* animation);
    void Reset();
    // Plays the animation on by Lag seconds and sets the sprite's properties from its frames.
    // Animation data that leads nowhere (an empty animation, a frame or animation index out of
    // range, an image outside the image list) stops the player and raises EListError; a cycle
    // of frames that never lets time pass stops it quietly.
    void Update(TAdvancedAnimationSprite& Sprite, float Lag);
    // Plays the source's animation from its start.
    void Assign(const TVantaAnimationPlayer& source) { SetAnimation(source.Animation); }

private:
    struct Position {
        TVantaAnimation* animation;
        TVantaAnimationFrame* frame; // nullptr: the frames go round in circles
    };
    Position ResolveNext(TVantaAnimation* animation, const TVantaAnimationFrame* after);
    void Advance(TAdvancedAnimationSprite& sprite, float lag);
    void ShowImage(TAdvancedAnimationSprite& sprite, const TVantaAnimationFrame& frame) const;
    void ApplyExactly(TAdvancedAnimationSprite& sprite, const TVantaAnimationFrame& frame) const;
    void Interpolate(TAdvancedAnimationSprite& sprite) const;
};

} // namespace tw
