// The shopkeeper leans across the counter with five dollars in one hand and an axe in the other.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<-0.75, 1.35, -0.9>, <0.17, 1.44, 1>, 46)
Store(Morning)

Shopkeeper() Lean(20, -8, 0) Look(6, 14) CockHead(-9)
Hand(Right, <0.3, 1.25, 0.5>, Fist) Elbow(Right, -y) Hold(Right, StoreBill())
Hand(Left, <-0.36, 1.05, 0.36>, Fist) Hold(Left, object { Axe rotate y * -90 rotate z * 4 })
StoreKeeperAt(0.15, Eye)
