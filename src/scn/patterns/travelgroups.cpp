/*
 * Adds trips to a scene as groups of phrases, as long as the flags allow them. Each goes through
 * offer, which pairs the answer with a target and perhaps a sound. A trip that is not offered adds
 * no group, so its phrases fall to the scene's other groups or its wrong answer.
 */
#include "scn/patterns/travelgroups.h"

#include "scn/patterns/patterns.h"
#include "scn/vocabulary.h"

namespace kelvarre::scn {
namespace {

// A null cue makes offer leave out the sound.
AudioManager::Cue soundOfLeaving(From from) {
    return from == From::room ? sound::door : nullptr;
}

}  // namespace

void secondDayOutings(Scene& scene, From from, Flag sentThere) {
    if (!scene.has(visitedPolice1)) {
        offer(scene,
              {"go to police", "go to the police", "drive to police", "drive to the police",
               "go to police station", "go to the police station", "drive to police station",
               "drive to the police station", "police", "police station"},
              {drive(scene, "to the police station"), 66}, soundOfLeaving(from));
    }
    if (scene.has(sentThere)) {
        // The first trip goes to 56. Once visitedMonastery is set, the same phrases lead to 64,
        // and without the door, even from the room.
        const bool again = scene.has(visitedMonastery);
        offer(scene,
              {"go to monastery", "go to the monastery", "drive to monastery", "drive to the monastery",
               "go to monastery ruins", "go to the monastery ruins", "drive to monastery ruins",
               "drive to the monastery ruins", "monastery", "monastery ruins"},
              {drive(scene, "out to the monastery ruins"), again ? 64 : 56},
              again ? nullptr : soundOfLeaving(from));
    }
}

// The answer does not go through drive, so it reads the same with or without a car.
void cemeteryGroup(Scene& scene, From from, int cemetery) {
    offer(scene,
          {"go to cemetery", "go to the cemetery", "drive to cemetery", "drive to the cemetery",
           "go to old cemetery", "go to the old cemetery", "drive to old cemetery",
           "drive to the old cemetery", "cemetery", "old cemetery"},
          {"You get on the road. Some miles later it gives up.", cemetery}, soundOfLeaving(from));
}

void museumGroup(Scene& scene) {
    if (scene.has(museumVisited)) return;
    offer(scene,
          {"go to museum", "go to the museum", "drive to museum", "drive to the museum", "go to local museum",
           "go to the local museum", "drive to local museum", "drive to the local museum", "museum",
           "local museum"},
          {drive(scene, "to the local museum"), 176}, sound::door);
}

}  // namespace kelvarre::scn
