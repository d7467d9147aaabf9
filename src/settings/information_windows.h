#pragma once
// The windows that only inform: the rules Form6, the about window Form8, the advertisement
// Form4 and the splash frmSplash.

#include "base/scheduler.h"
#include "base/window_model.h"

namespace trimba {

class Game;

// The splash window: shown at start-up for six seconds, with its blinking icons.
class frmSplash final : public WindowModel {
public:
    explicit frmSplash(Game& game);
    ~frmSplash() override;
    void activate() override;
    bool hasCloseBox() const override { return false; }
    void closeBox() override {}

private:
    Game& m_game;
};

}  // namespace trimba
