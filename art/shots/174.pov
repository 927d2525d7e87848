// The counter on the last day, askew: the gun, the pills, the fireworks and two thumbs up.
#include "kit/kit.inc"
#include "sets/store.inc"

TiltedCamera(<-0.05, 1.75, -1.3>, <-0.02, 1.22, 0.4>, 53, 7)
Store(Morning) StoreWares()

Shopkeeper() Lean(34, 0, 0) Look(0, 36) BothHands(<0.27, 0.52, 0.26>, ThumbUp, <0.5, -1, 0>)
StoreKeeperAt(-0.2, Eye)
