// The hand picks up the two robes at his side, and holds them up by their hoods.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Lifting : Dangling), ItemRobes)
