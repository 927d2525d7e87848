/*
 * Draws one area in one color; only alpha makes it change with time, so the inherited nextChange()
 * is enough.
 */
#pragma once

#include "engine/displayobject.h"

namespace engine {

class Rectangle : public DisplayObject {
public:
    Rectangle(Rect area, Color color) : area_(area), color_(color) {}

    void draw(std::vector<DrawCommand>& commands, Milliseconds /*now*/, double opacity) const override {
        commands.emplace_back(DrawRect{area_, color_, opacity});
    }

private:
    Rect area_;
    Color color_;
};

}  // namespace engine
