// The hand comes out of the pocket with a blue cactus, root and all, and holds it up.
// Frames: 2
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero((Frame = 1 ? Drawing : Palm), ItemCactus(ItemBlue, Chalk))
