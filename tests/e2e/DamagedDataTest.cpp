// The game's program on damaged and missing data: every case ends as a player would want it,
// with the fault told in words and the game going on as far as it can, never with a crash or
// a hang. Each case is the game as built, copied into a folder of its own with the real data
// beside it, and one piece of that data damaged.

#include "GameProcess.h"
#include "JsonLine.h"
#include "datastore/Strataform.h"
#include "datastore/StrataformContent.h"
#include "datastore/StrataformFileData.h"
#include "datastore/StrataformFormat.h"
#include "datastore/StrataformKeys.h"
#include "datastore/StrataformWriter.h"
#include "tests/platform/null/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::RunGame;
using test::TempFolder;
using test::TGameRun;
using test::TJson;
using test::TRunSettings;

const fs::path BuiltFolder = fs::path(test::GameProgram).parent_path();
const fs::path BuiltData = BuiltFolder / "GameData.qdb";

// A run from the intro through the menu into a game, where the player walks, fires and jumps,
// at 0.05 seconds a frame: the menu has faded in by frame 340 and the game begins about 40
// frames after the difficulty is chosen.
constexpr const char* kScript = "342 dump\n"
                                "345 press Enter\n"
                                "350 press Enter\n"
                                "400 dump\n"
                                "401 down Right\n"
                                "410 press X\n"
                                "411 dump\n"
                                "420 down Z\n"
                                "430 up Z\n"
                                "440 press X\n"
                                "441 dump\n"
                                "442 quit\n";
constexpr double kLastDump = 441;

// Every case is stopped after this long; a sanitizer build runs several times slower.
constexpr unsigned kTimeoutSeconds = 300;

// The game's first table as the data file holds it.
TDSTableContent RealTable() {
    TStrataform store;
    store.Load(BuiltData.string());
    EXPECT_TRUE(store.LastError.empty()) << store.LastError;
    return ContentOf(*store.Tables(0));
}

size_t FieldIndex(const TDSTableContent& table, const std::string& name) {
    const auto field = std::find_if(table.Fields.begin(), table.Fields.end(),
                                    [&](const TDSField& f) { return f.Name == name; });
    if (field == table.Fields.end()) throw std::runtime_error("the data has no field " + name);
    return static_cast<size_t>(field - table.Fields.begin());
}

// The record whose "FileName" is name.
std::vector<TDSFileValue>& RecordOf(TDSTableContent& table, const std::string& name) {
    const size_t field = FieldIndex(table, "FileName");
    for (auto& record : table.Records)
        if (std::get<std::string>(record[field]) == name) return record;
    throw std::runtime_error("the data has no record " + name);
}

std::vector<uint8_t>& FileDataOf(TDSTableContent& table, const std::string& name) {
    return std::get<std::vector<uint8_t>>(RecordOf(table, name)[FieldIndex(table, "FileData")]);
}

// A zlib stream of exactly these bytes (FileData blocks carry their own length prefix inside).
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 9) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(size);
    return out;
}

// The game as built, copied into a folder with the data it reads.
class TGameFolder {
public:
    TGameFolder() {
        program_ = folder_.File("tarnwing");
        // The program finds its data beside itself: a link keeps the copy cheap.
        std::error_code linked;
        fs::create_hard_link(test::GameProgram, program_, linked);
        if (linked) fs::copy_file(test::GameProgram, program_);
        fs::create_directory(folder_.File("FX"));
        for (const auto& sound : fs::directory_iterator(BuiltFolder / "FX"))
            fs::create_symlink(sound.path(), fs::path(folder_.File("FX")) / sound.path().filename());
        fs::copy_file(BuiltData, folder_.File("GameData.qdb"));
        std::ofstream(folder_.File("script.txt")) << kScript;
    }

    std::string File(const std::string& name) const { return folder_.File(name); }
    void WriteData(const std::vector<uint8_t>& bytes) const { WriteBytesToFile(File("GameData.qdb"), bytes); }
    void WriteData(const TDSTableContent& table) const { WriteData(WriteDatabaseImage({&table, 1})); }

    TGameRun Run(const std::vector<std::string>& args, std::vector<std::string> unset = {}) const {
        return RunGame(args, folder_.Path(), TRunSettings{program_, kTimeoutSeconds, std::move(unset)});
    }
    TGameRun RunScript() const { return Run({"--headless", "--lag", "0.05", "--script", "script.txt"}); }

private:
    TempFolder folder_;
    std::string program_;
};

std::vector<TJson> States(const TGameRun& run) {
    std::vector<TJson> states;
    for (const std::string& line : run.Lines())
        states.push_back(TJson::Parse(line));
    return states;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// ---- the cases

// How far the game gets.
enum class TReach {
    Plays,       // into a game, to the script's end
    StaysInMenu, // to the script's end, but the game cannot start without the player's pictures
    Ends,        // the program ends as it starts
};

struct TDamageCase {
    const char* Name;
    std::function<void(TGameFolder&)> Damage;
    int ExitCode;
    std::vector<std::string> Said; // each once on standard error; nothing said when empty
    TReach Reach = TReach::Plays;
    // The game's states are those of a run on complete data: the fault changed nothing but
    // what is heard.
    bool SameGame = false;
};

void PrintTo(const TDamageCase& c, std::ostream* out) {
    *out << c.Name;
}

// What follows when the data file holds no usable table: no scenery, and no player to start a
// game with.
const std::vector<std::string> kNoPictures = {
    "Tarnwing: The scenery's image list has no picture \"Mountain1.png\"",
    "Tarnwing: List index out of bounds (14)"};

std::vector<std::string> With(std::vector<std::string> said, const std::vector<std::string>& more) {
    said.insert(said.end(), more.begin(), more.end());
    return said;
}

const TDamageCase kCases[] = {
    {"CompleteData", [](TGameFolder&) {}, 0, {}, TReach::Plays, true},
    {"MissingDataFile", [](TGameFolder& g) { fs::remove(g.File("GameData.qdb")); }, 1,
     With({"Error: GameData.qdb: Load: Given file not found\n"}, kNoPictures), TReach::StaysInMenu},
    {"TruncatedDataFile",
     [](TGameFolder& g) {
         std::vector<uint8_t> bytes(fs::file_size(BuiltData));
         std::ifstream(BuiltData, std::ios::binary)
             .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
         bytes.resize(bytes.size() / 2);
         g.WriteData(bytes);
     },
     1, With({"Error: GameData.qdb: Open: Unknow Error - \"Read past the end of the file: "}, kNoPictures),
     TReach::StaysInMenu},
    {"DataFileOfAnotherPassCode",
     [](TGameFolder& g) {
         // The same table, its verification text scrambled with the key of another packing tool.
         std::vector<uint8_t> image = WriteTableImage(RealTable());
         static const uint8_t otherKey[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8};
         const std::string other = Scramble(VerificationText, otherKey);
         std::copy(other.begin(), other.end(), image.begin() + 4 + static_cast<ptrdiff_t>(TableMagic.size()));
         g.WriteData(image);
     },
     1, With({"Error: GameData.qdb: Open: Wrong PassCode\n"}, kNoPictures), TReach::StaysInMenu},
    {"MissingRecord",
     [](TGameFolder& g) {
         TDSTableContent table = RealTable();
         const std::vector<TDSFileValue>& ridu = RecordOf(table, "Ridu");
         table.Records.erase(table.Records.begin() + (&ridu - table.Records.data()));
         g.WriteData(table);
     },
     1,
     {"Error!: The stream could not be loaded, either it is corrupt or encrypted!\n",
      "Tarnwing: List index out of bounds (14)"},
     TReach::StaysInMenu},
    {"DamagedZlibBlock",
     [](TGameFolder& g) {
         TDSTableContent table = RealTable();
         std::vector<uint8_t>& block = FileDataOf(table, "Scenary");
         for (size_t i = block.size() / 2; i < block.size() / 2 + 64; ++i)
             block[i] ^= 0x5A;
         g.WriteData(table);
     },
     1,
     {"Error: Image list \"Scenary\": FileData block is not a valid zlib stream: ", kNoPictures[0]}},
    {"LengthPrefixLargerThanContent",
     [](TGameFolder& g) {
         TDSTableContent table = RealTable();
         std::vector<uint8_t>& block = FileDataOf(table, "Fuel");
         std::vector<uint8_t> inflated = InflateFileData(block);
         const uint32_t claimed = static_cast<uint32_t>(inflated.size()) + 1000;
         for (int i = 3; i >= 0; --i)
             inflated.insert(inflated.begin(), static_cast<uint8_t>(claimed >> (8 * i)));
         block = Deflate(inflated);
         g.WriteData(table);
     },
     1,
     {"Error: Image list \"Fuel\": FileData block holds less than its length prefix says\n"}},
    {"DamagedPicture",
     [](TGameFolder& g) {
         // Bytes of the first intro picture's pixel data spoiled, its block sound.
         TDSTableContent table = RealTable();
         std::vector<uint8_t>& block = FileDataOf(table, "Intro");
         std::vector<uint8_t> stream = InflateFileData(block);
         const char tag[] = "IDAT";
         const auto idat = std::search(stream.begin(), stream.end(), tag, tag + 4);
         ASSERT_NE(idat, stream.end()) << "the pictures are not PNG files";
         for (auto at = idat + 8; at < idat + 40 && at < stream.end(); ++at)
             *at ^= 0xA5;
         block = DeflateFileData(stream);
         g.WriteData(table);
     },
     1,
     {"Error: Error creating texture Splash\n"},
     TReach::Ends},
    {"MissingSoundFolder",
     [](TGameFolder& g) { fs::remove_all(g.File("FX")); },
     1,
     {"Tarnwing: Error loading sound: FX\\FX_04.qdb\n"},
     TReach::Plays,
     true},
    {"MissingSound",
     [](TGameFolder& g) { fs::remove(g.File("FX/FX_04.qdb")); },
     1,
     {"Tarnwing: Error loading sound: FX\\FX_04.qdb\n"},
     TReach::Plays,
     true},
    {"MissingSong", [](TGameFolder& g) { fs::remove(g.File("FX/FX_02.qdb")); }, 0, {}, TReach::Plays, true},
};

class DamagedData : public ::testing::TestWithParam<TDamageCase> {};

TEST_P(DamagedData, TheGameSaysWhatIsWrongAndGoesOn) {
    const TDamageCase& c = GetParam();
    TGameFolder game;
    c.Damage(game);
    if (HasFatalFailure()) return;
    const TGameRun run = game.RunScript();
    ASSERT_EQ(run.Signal, 0) << (run.Signal == SIGALRM ? "the game hung" : "the game crashed") << "\n"
                             << run.Err;
    EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
    size_t lines = 0;
    for (const std::string& said : c.Said) {
        EXPECT_EQ(Occurrences(run.Err, said), 1u) << "'" << said << "' in:\n" << run.Err;
        lines += 1;
    }
    EXPECT_EQ(Occurrences(run.Err, "\n"), lines) << "nothing else is said:\n" << run.Err;

    const std::vector<TJson> states = States(run);
    if (c.Reach == TReach::Ends) {
        EXPECT_TRUE(states.empty()) << run.Out;
        return;
    }
    // The game went on to the script's end, whatever it could not show.
    ASSERT_EQ(states.size(), 4u) << run.Out;
    EXPECT_EQ(states.back().At("frame").Number(), kLastDump);
    EXPECT_EQ(states.back().At("inMenu").Bool(), c.Reach == TReach::StaysInMenu);
    if (c.SameGame) {
        TGameFolder complete;
        EXPECT_EQ(run.Out, complete.RunScript().Out);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedData, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DamagedDataWindow, WithoutADisplayTheWindowedGameSaysSoAndEnds) {
    TGameFolder game;
    const TGameRun run = game.Run({"--windowed"}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_EQ(run.Signal, 0) << run.Err;
    EXPECT_EQ(run.ExitCode, 1) << run.Err;
    EXPECT_EQ(Occurrences(run.Err, "Error: Could not start the video system: no display was found\n"), 1u)
        << run.Err;
    EXPECT_EQ(Occurrences(run.Err, "Error: This application will now exit.\n"), 1u) << run.Err;
}

} // namespace
} // namespace tw
