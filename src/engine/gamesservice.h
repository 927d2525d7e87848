#pragma once

#include <functional>
#include <string>

namespace engine {

/// The platform's achievements service. Callbacks arrive between frames, never inside the request.
class GamesService {
public:
    enum class Banner { none, shown };

    virtual ~GamesService() = default;

    virtual void init(std::function<void(bool signedIn)> done) = 0;

    /// Starts a sign-in that the player may have to answer on screen.
    virtual void signIn(std::function<void()> done) = 0;
    virtual void signOut() = 0;
    [[nodiscard]] virtual bool isSignedIn() const = 0;

    virtual void unlock(const std::string& identifier, Banner banner) = 0;
    virtual void reveal(const std::string& identifier) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace engine
