// The shopkeeper, much too close, shows off the stand where postcards belong.
#include "kit/kit.inc"
#include "sets/store.inc"

TiltedCamera(<0.1, 1.55, -0.7>, <-0.05, 1.48, 1>, 54, -7)
Store(Morning)
Featured(object { StoreCardRack() translate <-0.38, StoreTop, 0.58> })

Shopkeeper() Lean(30, 0, 0) Look(0, 30) CockHead(12)
Hand(Right, <0.26, 1.2, 0.55>, Spread) Hand(Left, <-0.27, 1.2, 0.52>, Fist) Hold(Left, StoreBill())
StoreKeeperAt(0.18, Eye)
