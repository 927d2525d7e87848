// The shopkeeper is delighted to see the hero. A shovel stands ready behind the counter.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<0.62, 1.5, -1.3>, <0, 1.44, 0.8>, 45)
Store(Morning)
Featured(object { Shovel rotate z * 184 translate <0.62, 0.8, 0.85> })

Shopkeeper() Lean(24, 0, 4) Look(-8, 22) CockHead(10) Glance(0.6) BothHands(<0.3, 0.46, 0.25>, Spread, <0.4, -1, 0>)
StoreKeeperAt(0.04, <0.1, 0, -1>)
Hero() Lean(-8, 0, 0) Look(25, 0) Glance(Left) Mood(Worried) Actor(<-0.24, -0.12, -0.05>, <0.2, 0, 1>)
