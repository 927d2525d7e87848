/*
 * Gathers what a script says into one Description and tests typed lines against its groups. Groups
 * are kept in the order they are written, and each hands back its Steps for the script to fill. At
 * the end the whole is moved out, so a Scene is good for one reading.
 */
#include "scn/scene.h"

#include <algorithm>
#include <utility>

#include "state/levenshteindistance.h"

namespace kelvarre {

bool Scene::Group::accepts(std::string_view line) const {
    return std::any_of(input.begin(), input.end(), [&](std::string_view phrase) {
        switch (match) {
            case Match::nearly: return stringsEqual(line, phrase);
            case Match::exactly: return line == phrase;
            case Match::byStart: return line.starts_with(phrase);
        }
        return false;
    });
}

void Scene::sheet(std::vector<engine::Sequence> sequences, std::string first) {
    description_.sequences = std::move(sequences);
    description_.firstSequence = std::move(first);
}

void Scene::opening(std::string text) {
    description_.opening = std::move(text);
}

Steps& Scene::on(Phrases phrases) {
    return addGroup(std::move(phrases), Group::Match::nearly);
}

Steps& Scene::onExactly(Phrases phrases) {
    return addGroup(std::move(phrases), Group::Match::exactly);
}

Steps& Scene::onLineStarting(Phrases starts) {
    return addGroup(std::move(starts), Group::Match::byStart);
}

Steps& Scene::addGroup(Phrases phrases, Group::Match match) {
    // The groups are in a deque, so adding one at the end leaves earlier Steps references valid.
    // In a vector they could dangle.
    description_.groups.push_back({std::move(phrases), match});
    return description_.groups.back().steps;
}

Scene::Description Scene::takeDescription() && {
    return std::move(description_);
}

}  // namespace kelvarre
