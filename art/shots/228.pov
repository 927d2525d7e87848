// The police walk right past him, calling his name, to ruins where nothing has happened.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<-3, 1.4, -12>, <-0.5, 2.2, 0>, 60)
RitualNight(-130)
RitualGround() Horizon() Ruins() RuinsHill()
RitualPatrolCar(RitualMark(0.88, 13), <-3, 0, -3>)
Sheriff() Walk(1) Look(0, 8) Mood(Shouting * <1, -0.6, 0, 1, 1>) Hand(Left, <-0.14, 1.42, 0.17>, Spread)
Elbow(Left, -y) RitualSearcher(RitualMark(0.56, 3.5), <1, 0, -12.5>, RitualMark(0.88, 5.8))
Deputy() Walk(-1) RitualSearcher(<2.2, 0, 0>, <6, 0, 6>, <6.6, 4, 7.8>)

Hero() #declare ReptileEyes = true; Mood(Sly * <1.8, 0.2, 0, 0.6, 0>) Glance(Left) CockHead(6) FoldHands()
Actor(RitualMark(0.2, 1.6) - y * 0.05, <-2.6, 0, -13>)
RitualBush(<-3.7, 0.6, -9.8>, 1.2, Forest) RitualBush(RitualMark(0.3, 1.25) + y * 0.65, 0.55, Forest)
