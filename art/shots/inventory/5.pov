// The hand comes out of the pocket with the bottle of sleeping pills, and holds it up.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Drawing : Showing), ItemPills)
