#pragma once

#include "scn/scene.h"

// The drives out of town, which several scenes of a day offer for as long as the story calls for them.
namespace kelvarre::scn {

/// From the motel room, its door is heard.
enum class From { street, room };

/// The police station until it has been visited, and the monastery once `sentThere` is set.
void secondDayOutings(Scene& scene, From from, Flag sentThere);

void cemeteryGroup(Scene& scene, From from, int cemetery);

/// From the motel room, until the museum has been visited.
void museumGroup(Scene& scene);

}  // namespace kelvarre::scn
