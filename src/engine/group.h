/*
 * Draws and times a tree of display objects. A group asks its children in the order they were
 * added and multiplies each child's alpha into the opacity it passes down, so a group drawn at 0.5
 * hands 0.25 to a child whose alpha is 0.5.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/displayobject.h"

namespace engine {

/// Owns display objects, each of which lies above those added before it.
class Group : public DisplayObject {
public:
    /// The reference is valid until the object is removed.
    template <typename Object, typename... Arguments>
    Object& add(Arguments&&... arguments) {
        auto object = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
        Object& added = *object;
        children_.push_back(std::move(object));
        return added;
    }

    void remove(const DisplayObject& object) {
        std::erase_if(children_, [&](const auto& child) { return child.get() == &object; });
    }

    void draw(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const override {
        for (const auto& child : children_) child->draw(commands, now, opacity * child->alpha.at(now));
    }

    [[nodiscard]] Milliseconds nextChange(Milliseconds now) const override {
        Milliseconds next = alpha.nextChange(now);
        // Children at alpha 0 are asked too, so the moment may come before a visible change.
        for (const auto& child : children_) next = std::min(next, child->nextChange(now));
        return next;
    }

private:
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

}  // namespace engine
