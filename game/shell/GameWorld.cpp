/*
 * Keeps a pointer to the current world, else a static default; scopes restore the previous world,
 * so they must end in reverse order.
 */
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
TGameWorld& DefaultWorld() {
    static TGameWorld world;
    return world;
}
TGameWorld* current = nullptr;
} // namespace

TGameWorld& Game() {
    return current ? *current : DefaultWorld();
}

TGameWorldScope::TGameWorldScope(TGameWorld& world) : previous_(current) {
    current = &world;
}

TGameWorldScope::~TGameWorldScope() {
    current = previous_;
}

} // namespace tw
