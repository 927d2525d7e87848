// The hero in the store's apron, with the town's eyes and the shopkeeper's smile.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<0.05, 1.5, -0.95>, <0.05, 1.45, 1>, 48)
Store(Night) StorePendant(<0, 2.3, 0.2>, StoreGlow * 0.45)
Lamp(<-1.3, 1.5, 1.3>, Witchlight * 0.5, 0.8)
#declare RimLight = <0.25, 0.3, 0.1>;

Hero() StoreSmile() CockHead(9) Lean(10, 0, 0) Look(0, 8)
#declare Cut = Apron;
#declare ShirtColor = Moss;
Hand(Right, <0.34, 1.42, 0.2>, Spread) Elbow(Right, -y) Hand(Left, <-0.16, 1.16, 0.32>, Fist)
Hold(Left, object { StoreJar() scale 0.9 rotate y * 180 })
Actor(<0, 0, 0.75>, Eye)
Shopkeeper() CockHead(-12) FoldHands() StoreSmile() Actor(<0.68, 0.08, 1.35>, Eye)
