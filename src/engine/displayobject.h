#pragma once

#include <vector>

#include "engine/fade.h"
#include "engine/graphics.h"
#include "engine/units.h"

namespace engine {

class DisplayObject {
public:
    virtual ~DisplayObject() = default;

    /// Appends what the object shows at `now`, at `opacity` from 0 to 1. Whoever calls this has already
    /// taken the object's own `alpha` into account.
    virtual void draw(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const = 0;

    /// What the object shows stays as it is at `now` until the moment returned, or `never`, unless it is
    /// changed from outside.
    [[nodiscard]] virtual Milliseconds nextChange(Milliseconds now) const { return alpha.nextChange(now); }

    void fadeIn(Milliseconds time, Milliseconds now) {
        alpha.set(0);
        alpha.fadeTo(1, time, now);
    }

    /// From 0, transparent, to 1.
    Fade alpha{1};
};

}  // namespace engine
