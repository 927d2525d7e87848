// The hand comes out of the pocket with the lock picks, and fans them out.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Drawing : Showing), ItemPicks)
