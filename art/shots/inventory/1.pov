// The hand goes into the jacket's pocket.
#include "kit/kit.inc"
#include "kit/items.inc"

PocketView()
PocketHero(Pocketed, sphere { 0, 0 })
