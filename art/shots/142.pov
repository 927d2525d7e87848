// The counter in the afternoon sun. The shopkeeper waits behind the gun, pills and fireworks, chin in hands.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<-0.9, 1.5, -1.7>, <-0.07, 1.27, 0.3>, 44)
Store(Afternoon) StoreWares()

Shopkeeper() Hips(<0, 0.9, -0.1>) Lean(36, 0, 0) Look(0, 38) CockHead(8)
BothHands(<0.11, 0.46, 0.17>, Relaxed, <0.4, -1, 0.3>)
StoreKeeperAt(0.02, Eye)
