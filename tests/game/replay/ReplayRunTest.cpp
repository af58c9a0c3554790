// Recorded headless runs and their replays: uneven frames, pauses and a game replay to the same
// state lines and pictures, and so do settings changed on the way; a replay with one input
// changed says in which frame it went another way.

#include "ReplayTestRun.h"
#include "engine/input/VantaInput.h"
#include "game/replay/ReplayRecords.h"
#include "game/shell/GameSettings.h"
#include "tests/platform/null/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace tw {
namespace {

using test::TReplayTestRun;

// Into a game at about 0.03 s a frame, spread by up to 0.025 s either way, so that some frames
// come too early for the frame timer and hold their turn back; the game steers, fires, jumps,
// pauses and resumes, and a stretch runs at a finer lag.
std::string GameScript(const std::string& shots) {
    return "1 press Enter\n3 press Enter\n"
           "620 down Right\n640 press X\n650 lag 0.012\n660 down Z\n675 up Z\n690 press Escape\n"
           "700 press Space\n720 lag 0.03\n740 up Right\n" +
           shots;
}

struct TRecordedGame {
    test::TempFolder Folder;
    std::string ShotScript = "760 shot " + Folder.File("a.png") + "\n800 shot " + Folder.File("b.png") + "\n";
    std::string ScriptFile = Folder.File("play.txt");
    std::string ShotsFile = Folder.File("shots.txt");
    THeadlessOptions Options;

    TRecordedGame() {
        std::ofstream(ScriptFile) << GameScript(ShotScript) << "820 quit\n";
        std::ofstream(ShotsFile) << ShotScript;
        Options.Script = ScriptFile;
        Options.Lag = 0.03;
        Options.LagJitter = 0.025;
        Options.Seed = 7;
        Options.DumpEvery = 20;
    }
    std::string Shot(const char* name) const {
        std::ifstream in(Folder.File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// The records with the frame each stands in.
struct TDecoded {
    TReplayRecord Record;
    int64_t Frame;
};

std::vector<TDecoded> Decode(const TReplay& replay) {
    std::vector<TDecoded> records;
    int64_t frame = 1;
    TReplayRecord record;
    std::string why;
    for (size_t at = 0; at < replay.Records.size();) {
        EXPECT_TRUE(ReadRecord(replay.Records, at, record, why)) << why;
        records.push_back({record, frame});
        if (record.Kind == TReplayRecordKind::FrameEnd) ++frame;
    }
    return records;
}

TReplay Encoded(TReplay replay, const std::vector<TDecoded>& records) {
    replay.Records.clear();
    for (const TDecoded& decoded : records)
        AppendRecord(replay.Records, decoded.Record);
    return replay;
}

TEST(ReplayRun, AGameWithUnevenFramesReplaysToTheSameLinesAndPictures) {
    TRecordedGame game;
    TReplayTestRun recorded;
    ASSERT_EQ(recorded.Record(game.Options), HeadlessRunEnded);
    const TReplay replay = recorded.Recorder->Replay();
    const std::string a = game.Shot("a.png"), b = game.Shot("b.png");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(recorded.Output.find("\"inMenu\":false"), std::string::npos)
        << "the script never reached a game";
    EXPECT_EQ(replay.Frames, 820);
    EXPECT_EQ(replay.Seed, 7u);

    // The frames were uneven: lags of many lengths, and frames without a turn.
    std::set<uint64_t> lags;
    int64_t ticks = 0;
    for (const TDecoded& decoded : Decode(replay))
        if (decoded.Record.Kind == TReplayRecordKind::Tick) {
            lags.insert(decoded.Record.Ticks);
            ++ticks;
        }
    EXPECT_GT(lags.size(), 100u);
    EXPECT_LT(ticks, replay.Frames);

    std::filesystem::remove(game.Folder.File("a.png"));
    std::filesystem::remove(game.Folder.File("b.png"));
    TReplayTestRun played;
    THeadlessOptions options;
    options.Script = game.ShotsFile;
    options.DumpEvery = 20;
    EXPECT_EQ(played.Play(replay, options), HeadlessRunEnded);
    EXPECT_EQ(played.Player->DivergedAt(), 0);
    EXPECT_EQ(played.Output, recorded.Output);
    EXPECT_TRUE(game.Shot("a.png") == a && game.Shot("b.png") == b) << "the replay's pictures differ";
}

TEST(ReplayRun, AReplayWithOneInputChangedSaysWhereItDiverges) {
    TRecordedGame game;
    TReplayTestRun recorded;
    ASSERT_EQ(recorded.Record(game.Options), HeadlessRunEnded);
    const TReplay replay = recorded.Recorder->Replay();
    const std::vector<TDecoded> records = Decode(replay);

    // The first record of a kind from a frame on.
    const auto find = [&](TReplayRecordKind kind, int64_t from, uint16_t key = 0) {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].Record.Kind == kind && records[i].Frame >= from &&
                (!key || records[i].Record.Key == key))
                return i;
        ADD_FAILURE() << "no such record";
        return size_t{0};
    };
    struct Case {
        const char* What;
        size_t Index;
        std::function<void(std::vector<TDecoded>&, size_t)> Change;
        int64_t Expected; // 0: the first checkpoint at or after the change
    };
    const Case cases[] = {
        {"the pause key is another key", find(TReplayRecordKind::KeyDown, 690, vkEscape),
         [](std::vector<TDecoded>& r, size_t i) { r[i].Record.Key = vkLeft; }, 0},
        {"a frame's lag is too short for a turn", find(TReplayRecordKind::Tick, 650),
         [](std::vector<TDecoded>& r, size_t i) { r[i].Record.Ticks = 10; }, -1},
        {"a keyboard read is missing", find(TReplayRecordKind::KeyboardRead, 630),
         [](std::vector<TDecoded>& r, size_t i) { r.erase(r.begin() + static_cast<ptrdiff_t>(i)); }, -1},
        {"a read gives Z down besides Right", find(TReplayRecordKind::KeyboardRead, 630),
         [](std::vector<TDecoded>& r, size_t i) {
             TReplayRecord& read = r[i].Record;
             read.SameAsLast = false;
             read.Keys.fill(0);
             for (const uint16_t key : {uint16_t{vkRight}, uint16_t{'Z'}})
                 read.Keys[static_cast<uint8_t>(VirtualKeyToKeyCode(key))] = InputDownBit;
         },
         0},
    };
    for (const Case& c : cases) {
        std::vector<TDecoded> changed = records;
        const int64_t frame = changed[c.Index].Frame;
        c.Change(changed, c.Index);
        TReplayTestRun played;
        EXPECT_EQ(played.Play(Encoded(replay, changed)), HeadlessRunReportedErrors) << c.What;
        const int64_t checkpoint =
            (frame + ReplayCheckpointFrames - 1) / ReplayCheckpointFrames * ReplayCheckpointFrames;
        const int64_t expected = c.Expected == 0 ? checkpoint : frame;
        EXPECT_EQ(played.Player->DivergedAt(), expected) << c.What;
        EXPECT_EQ(played.Player->Divergence().rfind(
                      "replay diverges at frame " + std::to_string(expected) + ": ", 0),
                  0u)
            << played.Player->Divergence();
    }
}

// The run starts with the default settings, turns the music down on the options page, binds
// fire to C on the controls page, and plays a game in which X no longer fires and C does. The
// replay holds the settings as the file would, and plays the changes as the keys made them.
TEST(ReplayRun, SettingsChangedDuringTheRunReplayAsTheyWereMade) {
    test::TScriptFile script(
        "1700 press Down\n1701 press Down\n1702 press Enter\n1703 press Left\n"
        "1705 press Up\n1706 press Up\n1707 press Enter\n1708 press Down\n1709 press Down\n"
        "1710 press Down\n1711 press Down\n1712 press Down\n1713 press Enter\n"
        "1714 press 67\n1715 press Escape\n1716 press Escape\n1720 press Enter\n"
        "1732 press Enter\n2000 down X\n2010 up X\n2020 down 67\n2030 up 67\n2035 quit\n");
    THeadlessOptions options;
    options.Script = script.Path;
    options.DumpEvery = 5;
    TReplayTestRun recorded;
    ASSERT_EQ(recorded.Record(options), HeadlessRunEnded);
    const TReplay replay = recorded.Recorder->Replay();
    EXPECT_EQ(replay.Settings, WriteSettings(TGameSettings{}));
    const std::vector<std::string> lines = test::LinesOf(recorded.Output);
    ASSERT_EQ(lines.size(), 407u);
    ASSERT_NE(lines.back().find("\"fire\":\"C\""), std::string::npos) << lines.back();
    ASSERT_EQ(test::Field(lines[402], "TKxRiduShoot"), "(missing)") << "X still fires";
    ASSERT_EQ(test::Field(lines.back(), "TKxRiduShoot"), "1") << "C does not fire";

    TReplayTestRun played;
    options.Script.clear();
    EXPECT_EQ(played.Play(replay, options), HeadlessRunEnded);
    EXPECT_EQ(played.Player->DivergedAt(), 0) << played.Player->Divergence();
    EXPECT_EQ(played.Output, recorded.Output);
}

} // namespace
} // namespace tw
