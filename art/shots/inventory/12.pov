// The hand picks up the bundle of firewood at his side, and lifts it.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Lifting : Dangling), ItemFirewood)
