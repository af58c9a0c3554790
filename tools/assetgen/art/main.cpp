// Draws every picture of the game, writes the review sheets into the build folder and packs
// the lists into GameData.qdb there.
//   tw_assetgen_art <output folder> [--only Record [zoom]]
//   tw_assetgen_art <icon folder> --icons <name>
// With --only, just that list's contact sheet is drawn, optionally enlarged (for close looks
// while drawing), and the data file is left alone. With --icons, only the program's desktop
// icons are drawn, into the hicolor theme's folders under the icon folder.

#include "tools/assetgen/art/AppIcon.h"
#include "tools/assetgen/art/Catalogue.h"
#include "tools/assetgen/art/ContactSheet.h"
#include "tools/assetgen/art/GameDataPack.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace tw::art;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [--only Record]\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    if (argc >= 4 && std::strcmp(argv[2], "--icons") == 0) {
        try {
            WriteAppIcons(out, argv[3]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "asset generator: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    const char* only = (argc >= 4 && std::strcmp(argv[2], "--only") == 0) ? argv[3] : nullptr;
    const double zoom = (only && argc >= 5) ? std::atof(argv[4]) : 1.0;
    try {
        const fs::path sheets = out / "contact-sheets";
        fs::create_directories(sheets);
        std::ofstream index(sheets / (only ? "index-partial.txt" : "index.txt"));
        GameDataPack pack;
        for (const ListMaker& maker : Catalogue()) {
            if (only && std::strcmp(only, maker.Record) != 0) continue;
            const ArtList list = DrawList(maker);
            WriteContactSheet(list, (sheets / (list.Record + ".png")).string(), zoom);
            index << list.Record << ' ' << list.Images.size() << '\n';
            if (!only) pack.Add(list);
        }
        if (!only) pack.Write(out / "GameData.qdb");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
