// Coffee and fresh doughnuts on the station's counter, and the hero in the door.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<0, 1.55, -2.25>, <0.45, 1.3, 0>, 62)
PoliceLobby()
Hero() Walk(1) Look(8, 0) Mood(Happy) Actor(<1.05, 0, 0.4>, <0, 0, -2>)
