// The counter from the right. The shopkeeper recommends the fireworks over the gun and the pills.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<1, 1.5, -1.7>, <0.02, 1.28, 0.3>, 44)
Store(Morning) StoreWares()

Shopkeeper() Lean(12, 0, -6) Look(0, 10) CockHead(8) HandsOnHips()
Hand(Left, <-0.4, 1.32, 0.3>, Pointing) Elbow(Left, -y)
StoreKeeperAt(-0.55, Eye)
