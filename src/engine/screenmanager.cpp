/*
 * Changes screens by fading the alphas of their views. goTo() passes a screen on from current_ to
 * previous_ or dropped_, and removeHiddenScreen() frees it later.
 */
#include "engine/screenmanager.h"

#include <algorithm>
#include <utility>

namespace engine {

void ScreenManager::define(std::string_view name, Builder build) {
    // If a name is defined twice, the first builder stays.
    builders_.emplace(name, std::move(build));
}

void ScreenManager::goTo(std::string_view name, Milliseconds fade) {
    const Milliseconds now = clock_.now();
    if (current_) current_->willHide();
    // Of the two screens of a change that is cut short, only one can be showing.
    if (previous_ && previous_->view.alpha.at(now) > 0) {
        // In a change from A to B over 1000 ms, a call at 200 finds A at 0.6 and drops B, while
        // one at 600 finds A gone and fades B out from 0.2.
        dropped_ = std::move(current_);
    } else {
        dropped_ = std::move(previous_);
        previous_ = std::move(current_);
    }
    const Milliseconds half = fade / 2;
    if (previous_) previous_->view.alpha.fadeTo(0, half, now);

    currentName_ = name;
    current_ = builders_.at(currentName_)();
    current_->view.alpha.set(0);
    // Taking the rest, not half again, makes an odd fade end at fadeEnd_: 501 splits into 250 and
    // 251.
    current_->view.alpha.fadeTo(1, fade - half, now + half);
    fadeEnd_ = now + fade;
}

void ScreenManager::removeHiddenScreen() {
    dropped_.reset();
    if (previous_ && previous_->view.alpha.at(clock_.now()) <= 0) previous_.reset();
}

Milliseconds ScreenManager::nextChange() const {
    Milliseconds next = never;
    for (const Screen* screen : {previous_.get(), current_.get()}) {
        if (screen != nullptr) next = std::min(next, screen->view.nextChange(clock_.now()));
    }
    return next;
}

void ScreenManager::draw(std::vector<DrawCommand>& commands) const {
    for (const Screen* screen : {previous_.get(), current_.get()}) {
        if (screen != nullptr) screen->view.draw(commands, clock_.now(), screen->view.alpha.at(clock_.now()));
    }
}

}  // namespace engine
