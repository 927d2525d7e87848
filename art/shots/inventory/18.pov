// The hand comes out of the pocket with a fan of dollar bills, and holds it up.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Drawing : Showing), ItemCash)
