#pragma once

#include <functional>
#include <string>

#include "engine/gamesservice.h"

namespace host {

/// A desktop's games service: nobody ever signs in, and no request is answered.
class NoGamesService : public engine::GamesService {
public:
    void init(std::function<void(bool)> /*done*/) override {}
    void signIn(std::function<void()> /*done*/) override {}
    void signOut() override {}
    [[nodiscard]] bool isSignedIn() const override { return false; }
    void unlock(const std::string& /*identifier*/, Banner /*banner*/) override {}
    void reveal(const std::string& /*identifier*/) override {}
    void showAchievements() override {}
};

}  // namespace host
