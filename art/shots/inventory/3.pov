// The hand comes out of the pocket with the car keys, and holds them up.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Drawing : Dangling), ItemCarKeys)
