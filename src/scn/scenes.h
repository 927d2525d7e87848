#pragma once

#include <array>

#include "scn/scene.h"

// Declares scene001 to scene256, and lists them. A scene that is missing does not link.
// clang-format off
#define TEN_SCENES(X, n) X(n##0) X(n##1) X(n##2) X(n##3) X(n##4) X(n##5) X(n##6) X(n##7) X(n##8) X(n##9)
#define FIFTY_SCENES(X, a, b, c, d, e) \
    TEN_SCENES(X, a) TEN_SCENES(X, b) TEN_SCENES(X, c) TEN_SCENES(X, d) TEN_SCENES(X, e)
#define ALL_SCENES(X) \
    X(001) X(002) X(003) X(004) X(005) X(006) X(007) X(008) X(009) \
    TEN_SCENES(X, 01) TEN_SCENES(X, 02) TEN_SCENES(X, 03) TEN_SCENES(X, 04) \
    FIFTY_SCENES(X, 05, 06, 07, 08, 09) \
    FIFTY_SCENES(X, 10, 11, 12, 13, 14) \
    FIFTY_SCENES(X, 15, 16, 17, 18, 19) \
    FIFTY_SCENES(X, 20, 21, 22, 23, 24) \
    X(250) X(251) X(252) X(253) X(254) X(255) X(256)
#define DECLARE_SCENE(number) void scene##number(Scene& scene);
#define LIST_SCENE(number) scene##number,
// clang-format on

namespace kelvarre::scn {

ALL_SCENES(DECLARE_SCENE)

/// The script of scene n is at n - 1.
inline constexpr std::array<Script, sceneCount> scripts{ALL_SCENES(LIST_SCENE)};

}  // namespace kelvarre::scn
