#pragma once
// What the art tests share: every list drawn once per test program, and the records the
// game loads with the number of images each must hold.

#include "tools/assetgen/art/Catalogue.h"

#include <cstddef>
#include <map>
#include <string>

namespace tw::art::test {

// Drawing everything takes a moment, so each test program draws once.
inline const std::map<std::string, ArtList>& Lists() {
    static const std::map<std::string, ArtList> lists = [] {
        std::map<std::string, ArtList> m;
        for (ArtList& l : DrawAllLists())
            m.emplace(l.Record, std::move(l));
        return m;
    }();
    return lists;
}

inline const ArtList& List(const std::string& record) {
    return Lists().at(record);
}

// Every record the game asks for, with its image count: the highest index the game and its
// animations address, plus one.
inline const std::map<std::string, size_t>& ImageCounts() {
    static const std::map<std::string, size_t> counts = {
        {"KxFont", 1},     {"Intro", 6},      {"Scenary", 32},  {"Ridu", 102},    {"Display", 3},
        {"EnemyShoot", 1}, {"Fuel", 2},       {"Mine", 21},     {"LandTrap", 21}, {"Shadow", 21},
        {"Ovni", 41},      {"Bomber", 63},    {"Scorpion", 53}, {"Boss1", 21},    {"Moby", 31},
        {"FinalBoss", 43}, {"Explosion", 52}, {"Water", 25}};
    return counts;
}

} // namespace tw::art::test
