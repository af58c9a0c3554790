#include "engine/core/VantaAnimationList.h"

#include "engine/core/Rounding.h"
#include "engine/core/uAnimLib.h"
#include "engine/graphics/VantaImageList.h"

#include <algorithm>
#include <optional>

namespace tw {

namespace {

// Watches a deterministic walk for going round in circles (Brent's method): a checkpoint is
// saved after 1, 2, 4, 8 ... steps, and a later state that loops back to the checkpoint means
// the walk would repeat forever. Costs next to nothing on the short walks of sound animations.
template <class State> class CycleWatch {
public:
    bool LoopsBack(const State& state) {
        if (checkpoint_ && state.LoopsBackTo(*checkpoint_)) return true;
        if (++steps_ == span_) {
            checkpoint_ = state;
            span_ *= 2;
            steps_ = 0;
        }
        return false;
    }

private:
    std::optional<State> checkpoint_;
    uint64_t span_ = 1;
    uint64_t steps_ = 0;
};

// Every loop counter below zero behaves the same (no loop frame jumps any more), so they count
// as one state.
int32_t LoopState(int32_t loopCounter) {
    return std::max(loopCounter, -1);
}

// A place in the search for the next frame.
struct SearchState {
    const TVantaAnimation* animation;
    int32_t frame;
    int32_t loop;
    bool LoopsBackTo(const SearchState& earlier) const {
        return animation == earlier.animation && frame == earlier.frame && loop == earlier.loop;
    }
};

// The player between two frame changes of one update. Coming back to the same frames with at
// least as much time left means the frames in between take no time and the update never ends.
struct PassState {
    const TVantaAnimationFrame* current;
    const TVantaAnimationFrame* next;
    const TVantaAnimation* nextAnimation;
    int32_t loop;
    float time;
    bool LoopsBackTo(const PassState& earlier) const {
        return current == earlier.current && next == earlier.next && nextAnimation == earlier.nextAnimation &&
               loop == earlier.loop && time >= earlier.time;
    }
};

// The whole number nearest to the point t of the way from a to b, halves to even.
int64_t Lerp(double a, double b, float t) {
    return Round((1.0 - t) * a + static_cast<double>(t) * b);
}

float LerpFloat(float a, float b, float t) {
    return static_cast<float>(Lerp(a, b, t));
}

int32_t LerpInt(int32_t a, int32_t b, float t) {
    return static_cast<int32_t>(Lerp(a, b, t));
}

} // namespace

void TVantaAnimationFrame::Assign(const TVantaAnimationFrame& source) {
    Name = source.Name;
    Command = source.Command;
    Duration = source.Duration;
    Actions = source.Actions;
    NewIndex = source.NewIndex;
    LoopCount = source.LoopCount;
    ImageListItem = source.ImageListItem;
    FrameAnimX = source.FrameAnimX;
    FrameAnimY = source.FrameAnimY;
    FrameRed = source.FrameRed;
    FrameGreen = source.FrameGreen;
    FrameBlue = source.FrameBlue;
    FrameAlpha = source.FrameAlpha;
    FrameRotation = source.FrameRotation;
    FrameScaleX = source.FrameScaleX;
    FrameScaleY = source.FrameScaleY;
}

TVantaAnimationFrame* TVantaAnimationFrameCollection::AddFrame(
    const std::string& Name, TVantaAnimationActions Actions, float Duration, int32_t NewIndex,
    int32_t ImageListItem, float FrameAnimX, float FrameAnimY, int32_t FrameAlpha, float FrameRotation,
    float FrameScaleX, float FrameScaleY, int32_t FrameRed, int32_t FrameGreen, int32_t FrameBlue) {
    TVantaAnimationFrame* frame = AddCommand(fcPlay);
    frame->Name = Name;
    frame->Actions = Actions;
    frame->Duration = Duration;
    if (Actions.Contains(aaImage)) {
        frame->ImageListItem = ImageListItem;
        frame->NewIndex = NewIndex;
    }
    if (Actions.Contains(aaPosition)) {
        frame->FrameAnimX = FrameAnimX;
        frame->FrameAnimY = FrameAnimY;
    }
    if (Actions.Contains(aaColor)) {
        frame->FrameRed = FrameRed;
        frame->FrameGreen = FrameGreen;
        frame->FrameBlue = FrameBlue;
    }
    if (Actions.Contains(aaAlpha)) frame->FrameAlpha = FrameAlpha;
    if (Actions.Contains(aaRotate)) frame->FrameRotation = FrameRotation;
    if (Actions.Contains(aaScale)) {
        frame->FrameScaleX = FrameScaleX;
        frame->FrameScaleY = FrameScaleY;
    }
    return frame;
}

TVantaAnimationFrame* TVantaAnimationFrameCollection::AddCommand(TVantaAnimationCommand command) {
    TVantaAnimationFrame* frame = Add();
    frame->Command = command;
    return frame;
}

TVantaAnimationFrame* TVantaAnimationFrameCollection::AddStopFrame() {
    return AddCommand(fcStop);
}

TVantaAnimationFrame* TVantaAnimationFrameCollection::AddDieFrame() {
    return AddCommand(fcDie);
}

TVantaAnimationFrame* TVantaAnimationFrameCollection::AddGotoAnimFrame(int32_t Index) {
    TVantaAnimationFrame* frame = AddCommand(fcGotoAnim);
    frame->NewIndex = Index;
    return frame;
}

void TVantaAnimationFrameCollection::Assign(const TVantaAnimationFrameCollection& source) {
    if (&source == this) return;
    Clear();
    for (int32_t i = 0; i < source.Count(); ++i)
        Add()->Assign(*source.Items(i));
}

TVantaAnimation* TVantaAnimationList::FindAnimation(const std::string& Name) const {
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (animations_.Items(i)->Name == Name) return animations_.Items(i);
    return nullptr;
}

void TVantaAnimationPlayer::SetAnimation(TVantaAnimation* animation) {
    Animation = animation;
    Reset();
}

void TVantaAnimationPlayer::Reset() {
    CurrentFrame = nullptr;
    NextFrame = nullptr;
    Time = 0;
    LoopCounter = 0;
    Stopped = false;
}

// The first frame after `after` (or the animation's first frame) that shows something, stops or
// dies, following the command frames on the way. Frame and animation numbers out of range raise
// the collection index error.
TVantaAnimationPlayer::Position TVantaAnimationPlayer::ResolveNext(TVantaAnimation* animation,
                                                                   const TVantaAnimationFrame* after) {
    int32_t i = after ? after->Index() : -1;
    CycleWatch<SearchState> watch;
    for (;;) {
        ++i;
        if (i == animation->Frames.Count()) i = 0; // the animation wraps around
        TVantaAnimationFrame* frame = animation->Frames.Items(i);
        if (watch.LoopsBack({animation, i, LoopState(LoopCounter)})) return {animation, nullptr};

        switch (frame->Command) {
        case fcPlay:
        case fcDie:
            return {animation, frame};
        case fcStop:
            if (!QueuedAnimation) return {animation, frame};
            animation = QueuedAnimation;
            i = -1;
            break;
        case fcGotoFrame:
            i = frame->NewIndex - 1;
            break;
        case fcGotoAnim:
            animation = animation->List().Animations(frame->NewIndex);
            i = -1;
            break;
        case fcLoop:
            // The section from NewIndex up to here plays LoopCount times in all. A loop of 0 or 1
            // does not jump and leaves the counter below zero, after which no loop frame jumps
            // until the player is reset.
            if (LoopCounter == 0 && frame->LoopCount > 1) {
                LoopCounter = frame->LoopCount - 1;
                i = frame->NewIndex - 1;
            } else {
                if (LoopCounter > 1) i = frame->NewIndex - 1;
                --LoopCounter;
            }
            break;
        default:
            break; // unknown commands are skipped
        }
    }
}

void TVantaAnimationPlayer::Update(TAdvancedAnimationSprite& Sprite, float Lag) {
    if (Stopped || !Animation) return;
    try {
        Advance(Sprite, Lag);
    } catch (...) {
        Stopped = true;
        throw;
    }
}

void TVantaAnimationPlayer::Advance(TAdvancedAnimationSprite& sprite, float lag) {
    if (!CurrentFrame) {
        const Position first = ResolveNext(Animation, nullptr);
        if (!first.frame) {
            Stopped = true;
            return;
        }
        Animation = first.animation;
        CurrentFrame = first.frame;
        const Position next = ResolveNext(Animation, CurrentFrame);
        NextAnimation = next.animation;
        NextFrame = next.frame;
    }

    Time += lag;
    CycleWatch<PassState> watch;
    for (;;) {
        switch (CurrentFrame->Command) {
        case fcStop:
            Stopped = true;
            return;
        case fcDie:
            Stopped = true;
            sprite.Kill();
            return;
        default:
            break;
        }
        if (Time < CurrentFrame->Duration) {
            Interpolate(sprite);
            return;
        }
        // The frame is over. Without a frame to follow, or when the frames ahead take no time
        // at all, the animation has nowhere to go.
        if (!NextFrame ||
            watch.LoopsBack({CurrentFrame, NextFrame, NextAnimation, LoopState(LoopCounter), Time})) {
            Stopped = true;
            return;
        }
        Time -= CurrentFrame->Duration;
        CurrentFrame = NextFrame;
        Animation = NextAnimation;
        const Position next = ResolveNext(NextAnimation, CurrentFrame);
        NextAnimation = next.animation;
        NextFrame = next.frame;
        ApplyExactly(sprite, *CurrentFrame);
    }
}

void TVantaAnimationPlayer::ShowImage(TAdvancedAnimationSprite& sprite,
                                      const TVantaAnimationFrame& frame) const {
    TVantaImageList* images = Animation->List().VantaImageList;
    if (!images) throw EListError(frame.ImageListItem);
    sprite.SetImage(images->ImageList.Items(frame.ImageListItem));
    sprite.SetPatternIndex(frame.NewIndex);
}

void TVantaAnimationPlayer::ApplyExactly(TAdvancedAnimationSprite& sprite,
                                         const TVantaAnimationFrame& frame) const {
    const TVantaAnimationActions actions = frame.Actions;
    if (actions.Contains(aaImage)) ShowImage(sprite, frame);
    if (actions.Contains(aaPosition)) {
        sprite.SetAnimX(frame.FrameAnimX);
        sprite.SetAnimY(frame.FrameAnimY);
    }
    if (actions.Contains(aaColor)) {
        sprite.SetRed(frame.FrameRed);
        sprite.SetGreen(frame.FrameGreen);
        sprite.SetBlue(frame.FrameBlue);
    }
    if (actions.Contains(aaAlpha)) sprite.SetAnimAlpha(frame.FrameAlpha);
    if (actions.Contains(aaRotate)) sprite.SetAnimRotation(frame.FrameRotation);
    if (actions.Contains(aaScale)) {
        sprite.SetAnimScaleX(frame.FrameScaleX);
        sprite.SetAnimScaleY(frame.FrameScaleY);
    }
}

// Part of the way from the current frame to the next: the image is the current frame's, every
// other value that both frames set is blended and rounded to a whole number.
void TVantaAnimationPlayer::Interpolate(TAdvancedAnimationSprite& sprite) const {
    const TVantaAnimationFrame& a = *CurrentFrame;
    const float t = a.Duration > 0 ? Time / a.Duration : 0.0f;
    if (a.Actions.Contains(aaImage)) ShowImage(sprite, a);
    if (!NextFrame) return;
    const TVantaAnimationFrame& b = *NextFrame;
    const auto both = [&](TVantaAnimationAction action) {
        return a.Actions.Contains(action) && b.Actions.Contains(action);
    };
    if (both(aaPosition)) {
        sprite.SetAnimX(LerpFloat(a.FrameAnimX, b.FrameAnimX, t));
        sprite.SetAnimY(LerpFloat(a.FrameAnimY, b.FrameAnimY, t));
    }
    if (both(aaColor)) {
        sprite.SetRed(LerpInt(a.FrameRed, b.FrameRed, t));
        sprite.SetGreen(LerpInt(a.FrameGreen, b.FrameGreen, t));
        sprite.SetBlue(LerpInt(a.FrameBlue, b.FrameBlue, t));
    }
    if (both(aaAlpha)) sprite.SetAnimAlpha(LerpInt(a.FrameAlpha, b.FrameAlpha, t));
    if (both(aaRotate)) sprite.SetAnimRotation(LerpFloat(a.FrameRotation, b.FrameRotation, t));
    if (both(aaScale)) {
        sprite.SetAnimScaleX(LerpFloat(a.FrameScaleX, b.FrameScaleX, t));
        sprite.SetAnimScaleY(LerpFloat(a.FrameScaleY, b.FrameScaleY, t));
    }
}

} // namespace tw
