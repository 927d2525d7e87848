/*
 * Tables of scene numbers that say where each ambience, piece of music and chant is heard, with
 * one function that looks a scene up in a table. The ambience tables together cover scenes 1 to
 * 256 without gap or overlap, so a scene added to one of them must be taken out of another. The
 * music tables do not overlap either, but leave many scenes without music.
 */
#pragma once

#include <algorithm>
#include <initializer_list>

// In which scenes each track is heard.
namespace kelvarre::tracklists {

/// A scene, or all from the first to the last.
struct Run {
    // A single number makes a run of one scene, as `last` then takes the value of `first`: {22} is
    // the same as {22, 22}. A run whose last scene came before its first would match nothing.
    int first;
    int last = first;
};

using SceneList = std::initializer_list<Run>;

// Both ends of a run belong to it. Scene 19 is found in `day` through {10, 19}, while scene 20 is
// not and is found in `indoors` through {20, 21}. An empty list holds no scene.
constexpr bool sceneInRange(SceneList list, int scene) {
    return std::any_of(list.begin(), list.end(),
                       [scene](Run run) { return run.first <= scene && scene <= run.last; });
}

// Every scene has one of the four ambiences.
constexpr SceneList day = {{1, 8},     {10, 19},   {22},  {24},       {46, 47},   {52},
                           {55, 59},   {63, 66},   {70},  {90, 91},   {94},       {98},
                           {101, 115}, {117, 120}, {125}, {128},      {131},      {133},
                           {136},      {140},      {143}, {145},      {164, 165}, {168},
                           {172},      {175, 177}, {182}, {186, 196}, {241, 243}, {253, 256}};
constexpr SceneList night = {{29, 31},   {34},       {37},  {39, 41},   {71, 73}, {78},       {80},      {82},
                             {146, 147}, {149, 158}, {197}, {215, 224}, {228},    {230, 232}, {244, 252}};
constexpr SceneList indoors = {
    {9},        {20, 21},   {23},       {25, 28},   {32, 33},   {35, 36},   {38},       {42, 45},
    {48, 51},   {53, 54},   {60, 62},   {67, 69},   {74, 77},   {79},       {81},       {83, 89},
    {92, 93},   {95, 97},   {99, 100},  {116},      {121, 124}, {126, 127}, {129, 130}, {132},
    {134, 135}, {137, 139}, {141, 142}, {144},      {148},      {159, 163}, {166, 167}, {169, 171},
    {173, 174}, {178, 181}, {183, 185}, {198, 214}, {229},      {235, 237}};
// Takes the place of the night's ambience instead of adding to it, which is why `night` breaks off
// after 224 and resumes with 228.
constexpr SceneList thunder = {{225, 227}, {233, 234}, {238, 240}};

// A scene has at most one piece of music.
constexpr SceneList town = {{17, 19}, {46, 47}, {52},  {55},  {91},  {94},  {98},  {101},
                            {133},    {136},    {140}, {143}, {165}, {168}, {172}, {175}};
constexpr SceneList church = {{48, 51}, {74, 77}, {95, 97}, {137, 139}, {169, 171}};
// Each run begins one scene before the ambience turns from day to indoors: scene 22 is in `day`
// and 23 in `indoors`.
constexpr SceneList police = {{22, 23}, {66, 69}, {182, 185}};
constexpr SceneList circusExterior = {{90}, {102}, {117, 120}, {125}, {128}, {131}, {146, 147}, {243}};
constexpr SceneList circusInterior = {{121, 124}, {126, 127}, {129, 130}, {132}, {148}};
constexpr SceneList bar = {{32, 33}, {35, 36}, {81}, {144, 145}};
constexpr SceneList suspense = {{201, 215}};
constexpr SceneList interlude = {{154, 158}, {176, 181}, {187, 198}};

// Independent of the other tables, so it may share a scene with music: 205 to 214 also lie in
// `suspense`.
constexpr SceneList chanting = {{38, 41},   {61},  {83},       {199, 200}, {205, 214}, {216, 220},
                                {223, 225}, {227}, {231, 233}, {238},      {244, 245}, {249}};
/// Only if the safe was opened on the last evening, with the mob outside.
constexpr SceneList lateChanting = {{201, 203}};

}  // namespace kelvarre::tracklists
