// The hand comes out of the pocket with the old key of the storage room, and holds it up.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Drawing : Dangling), ItemOldKey)
