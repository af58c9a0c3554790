#include "game/replay/WindowPlayback.h"

#include "game/headless/StateDump.h"

namespace tw {

namespace {

// How long the unseen lead-up may keep the window's events waiting at a time.
constexpr double LeadUpSlice = 0.05;
// A playback this far behind the real clock (a slow machine, a dragged window) gives up on
// catching up and goes on from now.
constexpr double MostBehind = 0.25;

} // namespace

TWindowPlayback::TWindowPlayback(TReplayPlayer& player, TFormEvents& events, ManualClock& clock,
                                 TPresentGate& gate, const Clock& realTime, int64_t dumpEvery, std::FILE* out)
    : player_(player), events_(events), clock_(clock), gate_(gate), realTime_(realTime),
      dumpEvery_(dumpEvery), out_(out), start_(realTime.Counter()) {}

double TWindowPlayback::Now() const {
    return static_cast<double>(realTime_.Counter() - start_) / static_cast<double>(realTime_.Frequency());
}

bool TWindowPlayback::PlayOne() {
    const TReplayStep step = player_.PlayFrame(events_, [this](uint64_t ticks) { clock_.Advance(ticks); });
    if (step == TReplayStep::Frame) {
        const int64_t frame = player_.Frame();
        if (dumpEvery_ > 0 && frame % dumpEvery_ == 0) PrintStateLine(out_, events_.Form(), frame);
        return true;
    }
    if (step == TReplayStep::Diverged) {
        std::fprintf(stderr, "tarnwing: %s\n", player_.Divergence().c_str());
        exitCode_ = 1;
    }
    done_ = true;
    return false;
}

double TWindowPlayback::Idle() {
    const int64_t gameStart = player_.Replay().GameStartFrame;
    // The lead-up: as fast as it goes, a slice at a time.
    if (player_.Frame() + 1 < gameStart) {
        gate_.SetOpen(false);
        const double sliceEnd = Now() + LeadUpSlice;
        while (!done_ && player_.Frame() + 1 < gameStart && Now() < sliceEnd)
            PlayOne();
        gate_.SetOpen(true);
        due_ = Now();
        return 0;
    }
    while (!done_) {
        const double now = Now();
        const double next =
            due_ + static_cast<double>(player_.NextFrameTicks()) / static_cast<double>(clock_.Frequency());
        if (next > now) return next - now;
        due_ = now - next > MostBehind ? now : next;
        PlayOne();
    }
    return 0;
}

} // namespace tw
