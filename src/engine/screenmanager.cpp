#include "engine/screenmanager.h"

#include <utility>

namespace engine {

void ScreenManager::define(std::string_view name, Builder build) {
    builders_.emplace(name, std::move(build));
}

void ScreenManager::goTo(std::string_view name, Milliseconds fade) {
    if (current_) {
        current_->willHide();
        current_->view.alpha.fadeTo(0, fade, clock_.now());
    }
    previous_ = std::move(current_);
    currentName_ = name;
    current_ = builders_.at(currentName_)();
    current_->view.fadeIn(fade, clock_.now());
    fadeEnd_ = clock_.now() + fade;
}

void ScreenManager::removeHiddenScreen() {
    if (clock_.now() >= fadeEnd_) previous_.reset();
}

void ScreenManager::draw(std::vector<DrawCommand>& commands) const {
    for (const Screen* screen : {previous_.get(), current_.get()}) {
        if (screen != nullptr) screen->view.draw(commands, clock_.now(), screen->view.alpha.at(clock_.now()));
    }
}

}  // namespace engine
