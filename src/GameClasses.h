#pragma once
// The one list of the game's drawn classes: every class that the library makes in place of a plain
// clip when a symbol of its name is placed. The application object registers them at start-up, and
// library_lint registers the same list, so every class's contract is checked before play.
#include "runtime/Registry.h"

void registerGameClasses(rt::Registry& registry);
