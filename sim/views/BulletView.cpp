#include "BulletView.h"

#include "engine/Engine.h"
#include "views/GameView.h"

namespace sim {

using namespace BWAPI;

bool BulletView::seenBy(const SimBullet& b, int player) const {
    const Position& p = b.position;
    return b.owner == player || view.engine().vision(player).isVisible(p.x() / 32, p.y() / 32);
}

const SimBullet* BulletView::seen() const {
    const SimBullet& b = view.engine().bullets()[size_t(slot)];
    return b.exists && seenBy(b, view.observer()) ? &b : nullptr;
}

int BulletView::getID() const { const SimBullet* b = seen(); return b ? b->id : -1; }
bool BulletView::exists() const { return seen() != nullptr; }
bool BulletView::isVisible() const { return seen() != nullptr; }
// Another player's sight is told only of a bullet the observer sees itself.
bool BulletView::isVisible(Player* player) const {
    const SimBullet* b = seen();
    return b && player && player->getID() >= 0 && player->getID() < view.engine().neutralPlayer() &&
           seenBy(*b, player->getID());
}
Player* BulletView::getPlayer() const { const SimBullet* b = seen(); return b ? view.playerHandle(b->owner) : nullptr; }
BulletType BulletView::getType() const { const SimBullet* b = seen(); return b ? b->type : BulletTypes::Unknown; }
Unit* BulletView::getSource() const { const SimBullet* b = seen(); return b ? view.unitHandle(b->source) : nullptr; }
Unit* BulletView::getTarget() const { const SimBullet* b = seen(); return b ? view.unitHandle(b->target) : nullptr; }
Position BulletView::getPosition() const { const SimBullet* b = seen(); return b ? b->position : Positions::Unknown; }
Position BulletView::getTargetPosition() const {
    const SimBullet* b = seen();
    return b ? b->targetPosition : Positions::Unknown;
}
double BulletView::getAngle() const { const SimBullet* b = seen(); return b ? b->angle : 0; }
double BulletView::getVelocityX() const { const SimBullet* b = seen(); return b ? b->velocityX : 0; }
double BulletView::getVelocityY() const { const SimBullet* b = seen(); return b ? b->velocityY : 0; }
int BulletView::getRemoveTimer() const { const SimBullet* b = seen(); return b ? b->removeTimer : 0; }

}  // namespace sim
