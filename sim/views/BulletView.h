#pragma once
#include "BWAPI.h"

namespace sim {

class GameView;
struct SimBullet;

// One slot of the host's bullet table as the observing player sees it: a
// bullet exists for the observer while it flies over a tile the observer
// sees. The handle stays valid for the whole match; the bullet in it changes.
class BulletView : public BWAPI::Bullet {
public:
    BulletView(const GameView& view, int slot) : view(view), slot(slot) {}

    int getID() const override;
    bool exists() const override;
    BWAPI::Player* getPlayer() const override;
    BWAPI::BulletType getType() const override;
    BWAPI::Unit* getSource() const override;
    BWAPI::Unit* getTarget() const override;
    BWAPI::Position getPosition() const override;
    BWAPI::Position getTargetPosition() const override;
    double getAngle() const override;
    double getVelocityX() const override;
    double getVelocityY() const override;
    int getRemoveTimer() const override;
    bool isVisible() const override;
    bool isVisible(BWAPI::Player* player) const override;

private:
    // The bullet while the observer can see it, else null.
    const SimBullet* seen() const;
    bool seenBy(const SimBullet& bullet, int player) const;

    const GameView& view;
    int slot;
};

}  // namespace sim
