/*
 * Drives TVantaAnimationPlayer through hand-built animations and checks what each update leaves in
 * the player and in the animated sprite. The fixture builds frames with small helpers, starts an
 * animation with Play, which sets it and applies a first lag, and advances time with further
 * Update calls; Current reads back the index of the frame being shown. The tests cover frames
 * passing and wrapping under long lags, positions blending between frames, and how stop, die,
 * loop, goto and queued animations steer the player, down to data that must stop it rather than
 * spin forever or read outside a list.
 */
#include "engine/core/VantaAnimationList.h"

#include "engine/core/uAnimLib.h"
#include "engine/graphics/VantaImageList.h"

#include <gtest/gtest.h>
#include <vector>

namespace tw {
namespace {

// An animation list over three 64 x 64 images cut into 16 x 16 cells, and one animated sprite
// with one player.
struct AnimationTest : ::testing::Test {
    TVantaSprite engine;
    TVantaImageList images;
    TVantaAnimationList list;
    // Created in its initializer, which runs after engine is built because engine is declared
    // first.
    TAdvancedAnimationSprite* sprite = engine.Create<TAdvancedAnimationSprite>();
    TVantaAnimationPlayer* player = nullptr;

    void SetUp() override {
        // Each image is 64 x 64 in 16 x 16 cells, so it holds 16 cells; only image indices 0 to 2
        // exist, which the case with image 3 relies on.
        for (int i = 0; i < 3; ++i) {
            TImageListItem* item = images.ImageList.Add();
            item->SetPicture(TPicture::FromPixels(TPixelImage(64, 64)));
            item->SetTileWidth(16);
            item->SetTileHeight(16);
        }
        list.VantaImageList = &images;
        sprite->SetPlayerCount(1);
        // Players(0) is read only after SetPlayerCount(1) has made one player.
        player = sprite->Players(0);
    }

    static TVantaAnimationFrame* Cell(TVantaAnimation* a, float duration, int32_t cell, int32_t image = 0) {
        // The arguments after the duration are the cell, kept as NewIndex, and the image index,
        // then position, alpha and the rest; only values of the listed actions are kept, so Cell
        // keeps just the cell and image.
        return a->Frames.AddFrame("", {aaImage}, duration, cell, image, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    static TVantaAnimationFrame* At(TVantaAnimation* a, float duration, float x, float y) {
        return a->Frames.AddFrame("", {aaPosition}, duration, 0, 0, x, y, 0, 0, 0, 0, 0, 0, 0);
    }
    static TVantaAnimationFrame* Command(TVantaAnimation* a, TVantaAnimationCommand command, int32_t newIndex,
                                         int32_t loopCount = 0) {
        // Unlike the builders, Command sets the command, target and loop count directly on a frame
        // from Add.
        TVantaAnimationFrame* frame = a->Frames.Add();
        frame->Command = command;
        frame->NewIndex = newIndex;
        frame->LoopCount = loopCount;
        return frame;
    }

    void Play(TVantaAnimation* a, float firstLag = 0) {
        player->SetAnimation(a);
        // This first Update applies the first frame and then advances by firstLag, so Play(a) with
        // no lag leaves frame 0 current with its cell already on the sprite.
        player->Update(*sprite, firstLag);
    }
    int32_t Current() const { return player->CurrentFrame->Index(); }
};

TEST_F(AnimationTest, BuildersTakeOnlyTheValuesOfTheirActionsAndFindAnimationPrefersTheLaterName) {
    TVantaAnimation* walk = list.AddAnimation("Walk");
    TVantaAnimationFrame* f =
        walk->Frames.AddFrame("step", {aaImage, aaAlpha}, 0.25f, 3, 1, 5, 6, 200, 45, 2, 3, 10, 20, 30);
    EXPECT_EQ(f->Command, fcPlay);
    EXPECT_EQ(f->Name, "step");
    EXPECT_EQ(f->NewIndex, 3);
    EXPECT_EQ(f->ImageListItem, 1);
    EXPECT_EQ(f->FrameAlpha, 200);
    EXPECT_EQ(f->FrameAnimX, 0);
    EXPECT_EQ(f->FrameRotation, 0);
    EXPECT_EQ(f->FrameScaleX, 0);
    EXPECT_EQ(f->FrameRed, 0);
    EXPECT_EQ(walk->Frames.AddStopFrame()->Command, fcStop);
    EXPECT_EQ(walk->Frames.AddDieFrame()->Command, fcDie);
    TVantaAnimationFrame* go = walk->Frames.AddGotoAnimFrame(4);
    EXPECT_EQ(go->Command, fcGotoAnim);
    EXPECT_EQ(go->NewIndex, 4);
    // The goto frame is the fourth added, after step, stop and die, hence index 3.
    EXPECT_EQ(go->Index(), 3);

    TVantaAnimation* later = list.AddAnimation("Walk");
    // Both animations are named Walk; the lookup returns the later one and matches case exactly,
    // so walk finds nothing. Animations(2) throws because only indices 0 and 1 exist.
    EXPECT_EQ(list.FindAnimation("Walk"), later);
    EXPECT_EQ(list.FindAnimation("walk"), nullptr);
    EXPECT_EQ(list.Animations(0), walk);
    EXPECT_THROW(list.Animations(2), EListError);
}

TEST_F(AnimationTest, CopyingAnAnimationCopiesEveryValueOfItsFrames) {
    TVantaAnimation* source = list.AddAnimation("a");
    TVantaAnimationFrame* f =
        source->Frames.AddFrame("x", {aaPosition, aaScale}, 0.5f, 0, 0, 7, 8, 0, 0, 2, 3, 0, 0, 0);
    f->LoopCount = 4;
    TVantaAnimation* copy = list.AddAnimation("b");
    // Fields set after building, such as LoopCount, are copied too.
    copy->Assign(*source);
    ASSERT_EQ(copy->Frames.Count(), 1);
    const TVantaAnimationFrame* c = copy->Frames.Items(0);
    EXPECT_EQ(c->Name, "x");
    EXPECT_EQ(c->Actions, (TVantaAnimationActions{aaPosition, aaScale}));
    EXPECT_EQ(c->FrameAnimY, 8);
    EXPECT_EQ(c->FrameScaleY, 3);
    EXPECT_EQ(c->LoopCount, 4);
    EXPECT_EQ(c->Duration, 0.5f);
}

TEST_F(AnimationTest, ALongLagPassesSeveralFramesAndWrapsAround) {
    TVantaAnimation* a = list.AddAnimation("a");
    Cell(a, 0.5f, 1);
    Cell(a, 0.5f, 2, 1);
    Play(a);
    EXPECT_EQ(sprite->PatternIndex, 1);
    EXPECT_EQ(sprite->Width, 16);
    // From the start of frame 0, 0.5 finishes frame 0, 0.5 more finishes frame 1, and the list
    // wraps to frame 0 with 0.2 left in Time; frame 0's image and cell are applied again.
    player->Update(*sprite, 1.2f);
    EXPECT_EQ(Current(), 0);
    EXPECT_NEAR(player->Time, 0.2f, 1e-6);
    EXPECT_EQ(sprite->Image, images.ImageList.Items(0));
    EXPECT_EQ(sprite->PatternIndex, 1);
    EXPECT_FALSE(player->Stopped);
}

TEST_F(AnimationTest, PositionsBlendToWholeNumbersHalvesToEvenAndHoldWithoutAPartner) {
    TVantaAnimation* a = list.AddAnimation("a");
    At(a, 1.0f, 0, 0);
    At(a, 1.0f, 20, -20);
    At(a, 1.0f, 30, 30);
    Cell(a, 1.0f, 0); // no position
    Play(a, 0.125f);  // an eighth of the way from (0, 0) to (20, -20): 2.5 and -2.5
    // Halves go to even: 2.5 becomes 2 and -2.5 becomes -2.
    EXPECT_EQ(sprite->AnimX, 2);
    EXPECT_EQ(sprite->AnimY, -2);
    player->Update(*sprite, 0.25f); // 7.5 and -7.5
    // At 0.375 the blend gives 7.5 and -7.5, which go to the even 8 and -8.
    EXPECT_EQ(sprite->AnimX, 8);
    EXPECT_EQ(sprite->AnimY, -8);
    player->Update(*sprite, 1.65f); // into the third frame: set exactly, then blended with nothing
    // Time reaches 2.025, 0.025 into frame 2; the next frame has no position, so 30, 30 is held
    // and X reads 30 as well.
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(sprite->AnimX, 30);
    EXPECT_EQ(sprite->AnimY, 30);
    EXPECT_EQ(sprite->X, 30);
    // At 2.525 the player is still inside frame 2, which ends at 3.0, so nothing changes.
    player->Update(*sprite, 0.5f);
    EXPECT_EQ(sprite->AnimX, 30);
}

TEST_F(AnimationTest, StopFrameStopsThePlayerAndKeepsTheLastValues) {
    TVantaAnimation* a = list.AddAnimation("a");
    At(a, 0.1f, 1, 1);
    At(a, 0.5f, 9, 9);
    a->Frames.AddStopFrame();
    At(a, 0.5f, 50, 50); // never shown
    Play(a, 0.2f);
    // The lag now totals 0.7, past frame 1's end at 0.6, so the stop frame becomes current with
    // frame 1's 9, 9 kept, and the frame after it is never reached.
    player->Update(*sprite, 0.5f);
    EXPECT_TRUE(player->Stopped);
    EXPECT_EQ(player->CurrentFrame->Command, fcStop);
    EXPECT_EQ(sprite->AnimX, 9);
    player->Update(*sprite, 5.0f);
    EXPECT_EQ(sprite->AnimX, 9);
}

TEST_F(AnimationTest, DieFrameKillsTheSpriteOnce) {
    TVantaAnimation* a = list.AddAnimation("a");
    Cell(a, 0.1f, 0);
    a->Frames.AddDieFrame();
    // 0.3 runs past the 0.1 frame into the die frame, which kills the sprite and stops the player.
    Play(a, 0.3f);
    EXPECT_TRUE(sprite->Dead);
    EXPECT_TRUE(player->Stopped);
    EXPECT_EQ(engine.DeadCount(), 1);
    // A stopped player does not kill again, so the dead count stays at 1.
    player->Update(*sprite, 0.3f);
    EXPECT_EQ(engine.DeadCount(), 1);
}

TEST_F(AnimationTest, LoopPlaysItsSectionLoopCountTimesThenGoesOn) {
    TVantaAnimation* a = list.AddAnimation("a");
    Cell(a, 0.1f, 0);
    Cell(a, 0.1f, 1);
    Command(a, fcLoop, 0, 3);
    Cell(a, 0.1f, 3);
    Play(a);
    // Frame 2 is the loop command and is never shown; each 0.1 step shows the next timed frame.
    std::vector<int32_t> shown{Current()};
    for (int i = 0; i < 13; ++i) {
        player->Update(*sprite, 0.1f);
        shown.push_back(Current());
    }
    // Frames 0 and 1 play three times in all before the loop lets frame 3 through, and after the
    // list wraps the count starts again, so the pattern repeats whole.
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 0, 1, 0, 1, 3, 0, 1, 0, 1, 0, 1, 3}));
}

TEST_F(AnimationTest, GotoAnimSwitchesTheAnimationWhenItsFrameBecomesCurrent) {
    TVantaAnimation* first = list.AddAnimation("first");
    Cell(first, 0.5f, 0);
    first->Frames.AddGotoAnimFrame(2);
    Cell(list.AddAnimation("unused"), 0.5f, 7);
    TVantaAnimation* third = list.AddAnimation("third");
    Command(third, fcGotoFrame, 2);
    Cell(third, 0.5f, 8); // skipped by the goto
    Cell(third, 0.5f, 9);
    Play(first);
    EXPECT_EQ(player->Animation, first);
    // Right after Play, the goto's target, index 2 in the list, already appears as NextAnimation
    // while first is still the animation shown.
    EXPECT_EQ(player->NextAnimation, third);
    // Past 0.5 the goto frame becomes current and switches to third, whose first frame jumps to
    // frame 2, so cell 8 is skipped and cell 9 shown.
    player->Update(*sprite, 0.6f);
    EXPECT_EQ(player->Animation, third);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(sprite->PatternIndex, 9);
}

TEST_F(AnimationTest, AQueuedAnimationTakesOverAtAStopFrame) {
    TVantaAnimation* intro = list.AddAnimation("intro");
    Cell(intro, 0.5f, 0);
    intro->Frames.AddStopFrame();
    TVantaAnimation* idle = list.AddAnimation("idle");
    Cell(idle, 0.5f, 4);
    // Queued before Play; at intro's stop frame the player takes idle instead of stopping.
    player->QueuedAnimation = idle;
    Play(intro);
    player->Update(*sprite, 0.6f);
    EXPECT_FALSE(player->Stopped);
    EXPECT_EQ(player->Animation, idle);
    EXPECT_EQ(sprite->PatternIndex, 4);
    // Taking over leaves the queue as it was.
    EXPECT_EQ(player->QueuedAnimation, idle);
}

// Animation data that leads nowhere never hangs and never reads outside a frame list.
TEST_F(AnimationTest, BrokenAnimationsStopThePlayer) {
    enum Outcome { IndexError, StopsQuietly, KeepsPlaying };
    const struct {
        const char* what;
        std::function<void(TVantaAnimation*)> build;
        Outcome outcome;
    } cases[] = {
        {"empty animation", [](TVantaAnimation*) {}, IndexError},
        {"goto a missing animation", [](TVantaAnimation* a) { a->Frames.AddGotoAnimFrame(7); }, IndexError},
        {"goto a frame past the end", [](TVantaAnimation* a) { Command(a, fcGotoFrame, 5); }, IndexError},
        {"image outside the image list", [](TVantaAnimation* a) { Cell(a, 0.5f, 0, 3); }, IndexError},
        {"zero-length frames in a cycle",
         [](TVantaAnimation* a) {
             Cell(a, 0, 0);
             Cell(a, 0, 1);
         },
         StopsQuietly},
        {"commands that go round", [](TVantaAnimation* a) { Command(a, fcGotoFrame, 0); }, StopsQuietly},
        {"a loop that never reaches a frame",
         [](TVantaAnimation* a) {
             // The loop and the goto send control back and forth without ever reaching a frame
             // that takes time.
             Command(a, fcLoop, 0, 1);
             Command(a, fcGotoFrame, 0);
         },
         StopsQuietly},
        {"a frame too short to count",
         [](TVantaAnimation* a) {
             // A duration this small counts as no time, so the pair acts like the zero-length
             // cycle above.
             Cell(a, 1e-12f, 0);
             Cell(a, 0, 1);
         },
         StopsQuietly},
        {"many zero-length frames that do end",
         [](TVantaAnimation* a) {
             Cell(a, 0, 0);
             // The loop sends control back over the zero-length frame 5000 times before the 1 s
             // frame is reached.
             Command(a, fcLoop, 0, 5000);
             Cell(a, 1.0f, 1);
         },
         KeepsPlaying},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case adds one more animation to the same list, so when the missing-animation case
        // runs there are only two and index 7 does not exist; placed after the eighth case it
        // would find one.
        TVantaAnimation* a = list.AddAnimation(c.what);
        c.build(a);
        // The same player serves every case, and the last case expects Stopped to be false after
        // earlier cases stopped it, so starting anew here must clear that flag.
        player->SetAnimation(a);
        if (c.outcome == IndexError) {
            EXPECT_THROW(player->Update(*sprite, 100.0f), EListError);
        } else {
            // The zero update applies the start; 100 s then gives every endless cycle room to spin
            // unless the player gives up on it.
            player->Update(*sprite, 0);
            player->Update(*sprite, 100.0f);
        }
        // The last case has to keep playing, so a cycle of zero-length frames that does end, even
        // after 5000 passes, is not taken for an endless one.
        EXPECT_EQ(player->Stopped, c.outcome != KeepsPlaying);
    }
}

TEST_F(AnimationTest, APlayerWithAFrameButNowhereToGoShowsItThenStops) {
    TVantaAnimation* a = list.AddAnimation("a");
    Cell(a, 0.5f, 2);
    Command(a, fcGotoFrame, 1);
    // At 0.25 frame 0 is shown with cell 2; the goto is reached only once frame 0 ends at 0.5.
    Play(a, 0.25f);
    EXPECT_FALSE(player->Stopped);
    EXPECT_EQ(sprite->PatternIndex, 2);
    // At 0.75 frame 0 has ended and the goto points at itself, so there is no frame to move to and
    // the player stops.
    player->Update(*sprite, 0.5f);
    EXPECT_TRUE(player->Stopped);
}

} // namespace
} // namespace tw
