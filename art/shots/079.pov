// The counter at night, under one lamp. The shopkeeper smiles just outside the light.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<-0.55, 1.3, -1.9>, <0, 1.33, 0.3>, 43)
Store(Night) StorePendant(<0.2, 1.68, -0.05>, StoreGlow * 0.45) StoreWares()
#declare FaceLight = <0.06, 0.09, 0.26>;

Shopkeeper() Lean(4, 0, 0) CockHead(16) FoldHands() StoreSmile() Actor(<-0.15, 0.1, 1.3>, Eye)
