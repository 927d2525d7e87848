// The hand picks up the axe at his side, and lifts it.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Lifting : Showing), ItemAxe)
