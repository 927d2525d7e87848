#pragma once

#include "scn/scene.h"

// The rooms of the church. What is done there on one day stays done on the next.
namespace kelvarre::scn {

void churchEntrance(Scene& scene, int inside);

/// Shown once, on the second day or the second night.
void priestsGreeting(Scene& scene, int interior);

struct ChurchInterior {
    int altar;
    int storage;
    int out;
};
void churchInterior(Scene& scene, const ChurchInterior& church);

struct SideRoom {
    int back;
    int out;
};

/// The book holds the last digit of the safe's code, and the key to the storage room.
void altarBook(Scene& scene, const SideRoom& room);
void storageRoom(Scene& scene, const SideRoom& room);

}  // namespace kelvarre::scn
