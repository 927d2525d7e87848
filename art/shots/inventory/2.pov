// The hand comes out of the pocket with nothing, and opens on nothing at all.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Drawing : Palm), sphere { 0, 0 })
