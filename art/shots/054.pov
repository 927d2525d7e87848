// The counter: a gun, sleeping pills and fireworks, and the shopkeeper beaming over them.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<0, 1.45, -2.2>, <0, 1.3, 0.3>, 37)
Store(Morning) StoreWares()

Shopkeeper() Lean(14, 0, 0) Look(0, 12) CockHead(-8) BothHands(<0.05, 0.36, 0.26>, Relaxed, <1, -0.6, 0>)
StoreKeeperAt(-0.12, Eye)
