#include "Combat.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "mechanics/DamageCalculator.h"
#include "mechanics/UnitFacts.h"
#include "mechanics/UpgradeEffects.h"
#include "mechanics/WeaponFacts.h"
#include "mechanics/Vitals.h"

namespace sim {

using namespace BWAPI;

namespace {

// Orders in which an armed unit fires at enemies that come into reach.
bool isGuardOrder(Order o) {
    return o == Orders::PlayerGuard || o == Orders::Guard || o == Orders::Nothing || o == Orders::Stop ||
           o == Orders::HoldPosition || o == Orders::TurretGuard || o == Orders::BunkerGuard ||
           o == Orders::TowerGuard;
}

// Guards that hold their ground: they fire at what is in range and chase nothing.
bool holdsGround(const SimUnit& u) {
    return u.order == Orders::HoldPosition || UnitFacts::of(u.type).building || u.isLoaded();
}

// Hovering units pass over Spider Mines without setting them off.
bool isHovering(UnitType t) {
    return t == UnitTypes::Terran_Vulture || t == UnitTypes::Protoss_Archon || t == UnitTypes::Protoss_Dark_Archon;
}

Order restingOrder(const SimUnit& u) { return u.type.isBuilding() ? Orders::Nothing : Orders::PlayerGuard; }

}  // namespace

// --- The frame ---

void Combat::step() {
    grid.update(engine);
    size_t players = size_t(engine.playerCount());
    enemyPlayers = int(players);
    ++steps;
    searches.resize(players * TypeRows);
    enemies.assign(players * players, 0);
    for (size_t a = 0; a < players; ++a)
        for (size_t b = 0; b < players; ++b) enemies[a * players + b] = engine.isEnemy(int(a), int(b));
    ageBullets();
    // Units created during the frame (a mine, a geyser) act from the next one.
    size_t count = engine.units().size();
    for (size_t i = 0; i < count; ++i) {
        SimUnit& u = *engine.units()[i];
        if (!u.alive) continue;
        if (u.groundWeaponCooldown > 0) --u.groundWeaponCooldown;
        if (u.airWeaponCooldown > 0) --u.airWeaponCooldown;
        u.attacking = false;
        if (canFight(u)) act(u);
    }
}

void Combat::order(SimUnit& u, const UnitCommand& c) {
    goalWalkOf(u).started = false;
    u.attacking = false;
    if (c.type == UnitCommandTypes::Attack_Unit) {
        u.order = Orders::AttackUnit;
        u.orderTarget = u.target = c.target ? c.target->getID() : -1;
        u.orderTargetPosition = u.targetPosition = Positions::None;
        return;
    }
    // A Medic told to attack-move heals her way there instead.
    u.order = u.type == UnitTypes::Terran_Medic ? Orders::HealMove : Orders::AttackMove;
    u.orderTarget = u.target = -1;
    u.orderTargetPosition = u.targetPosition = c.position;
}

void Combat::act(SimUnit& u) {
    if (u.type == UnitTypes::Terran_Vulture_Spider_Mine) {
        actAsMine(u);
    } else if (u.order == Orders::AttackUnit) {
        pursueOrderedTarget(u);
    } else if (u.order == Orders::AttackMove) {
        attackMove(u);
    } else if (u.isLoaded() || isGuardOrder(u.order)) {
        guard(u);
    }
}

void Combat::pursueOrderedTarget(SimUnit& u) {
    SimUnit* t = engine.unit(u.orderTarget);
    if (!t || !isTargetable(*t) || !canTarget(u.owner, *t) ||
        WeaponRules::weaponAgainst(u, *t) == WeaponTypes::None) {
        finishAttack(u);
        return;
    }
    u.target = t->id;
    engage(u, *t, canMove(u));
}

// Fights whatever comes within reach on the way; walks on when nothing does.
void Combat::attackMove(SimUnit& u) {
    SimUnit* current = engine.unit(u.target);
    const Search& search = searchOf(u);
    const int reach = search.reach;
    bool keep = current && isTargetable(*current) && canTarget(u.owner, *current) &&
                WeaponRules::weaponAgainst(u, *current) != WeaponTypes::None &&
                boxDistance(u, *current) <= reach;
    SimUnit* t = keep ? current : acquire(u, reach, search);
    if (t) {
        u.target = t->id;
        engage(u, *t, canMove(u));
        return;
    }
    u.target = -1;
    if (!canMove(u) || walkTo(u, u.orderTargetPosition)) finishAttack(u);
}

// Idle units take on the best enemy in reach: mobile ones then attack it as
// if ordered to, units holding their ground fire only at what is in range.
void Combat::guard(SimUnit& u) {
    bool looks = (engine.frame() + u.id) % GuardScanFrames == 0;
    if (holdsGround(u) || !canMove(u)) {
        SimUnit* current = engine.unit(u.target);
        if (current && isTargetable(*current) && canTarget(u.owner, *current) &&
            WeaponRules::weaponAgainst(u, *current) != WeaponTypes::None && engage(u, *current, false))
            return;
        if (!looks) {
            u.target = -1;
            return;
        }
        SimUnit* t = acquire(u, 0);
        u.target = t ? t->id : -1;
        if (t) engage(u, *t, false);
        return;
    }
    // Workers at rest defend themselves but go after nobody.
    if (!looks || UnitFacts::of(u.type).worker) return;
    const Search& search = searchOf(u);
    SimUnit* t = acquire(u, search.reach, search);
    if (!t) return;
    u.order = Orders::AttackUnit;
    u.orderTarget = u.target = t->id;
    engage(u, *t, true);
}

// A laid mine waits burrowed until an enemy ground unit comes near, then
// rises, runs at it and explodes.
void Combat::actAsMine(SimUnit& mine) {
    SimUnit* t = engine.unit(mine.target);
    bool chasing = t && isTargetable(*t) && canTarget(mine.owner, *t) &&
                   WeaponRules::weaponAgainst(mine, *t) != WeaponTypes::None &&
                   boxDistance(mine, *t) <= mine.type.seekRange();
    if (!chasing) {
        t = acquire(mine, mine.type.seekRange());
        if (!t) {
            if (!mine.burrowed) halt(mine);
            mine.target = -1;
            mine.burrowed = true;
            return;
        }
    }
    mine.burrowed = false;
    mine.target = t->id;
    WeaponType weapon = mine.type.groundWeapon();
    if (boxDistance(mine, *t) > weapon.maxRange()) {
        closeIn(mine, *t, weapon.maxRange());
        return;
    }
    fire(mine, *t, weapon);
    destroy(mine, nullptr);
}

// Fires when the target is in range and the weapon ready; otherwise walks
// into range when it may. True while the target is in range.
bool Combat::engage(SimUnit& u, SimUnit& t, bool mayMove) {
    WeaponType weapon = WeaponRules::weaponAgainst(u, t);
    // A Bunker's crew stands at the Bunker's centre (Movement keeps it
    // there) and measures from its own box, with the Bunker's bonus range.
    int distance = boxDistance(u, t);
    int range = weapons.maxRange(u, weapon);
    if (distance > range || distance < weapon.minRange()) {
        if (mayMove && distance > range) closeIn(u, t, range);
        return false;
    }
    if (canMove(u)) halt(u);
    u.attacking = true;
    int cooldown = WeaponRules::isFlying(t) ? u.airWeaponCooldown : u.groundWeaponCooldown;
    if (cooldown == 0) fire(u, t, weapon);
    return true;
}

void Combat::fire(SimUnit& u, SimUnit& t, WeaponType weapon) {
    // Both weapons wait: a unit cannot alternate them to fire faster.
    u.groundWeaponCooldown = u.airWeaponCooldown = cooldownAfterShot(u, weapon);
    u.lastFireFrame = engine.frame();
    addBullet(u, t, weapon);
    int damage = weapons.hitDamage(u.owner, weapon);
    int hits = WeaponRules::hitsPerAttack(WeaponRules::combatType(u), weapon);
    ExplosionType explosion = weapon.explosionType();
    if (explosion == ExplosionTypes::Radial_Splash || explosion == ExplosionTypes::Enemy_Splash ||
        explosion == ExplosionTypes::Air_Splash) {
        splash(u, t, weapon, damage, hits);
        return;
    }
    for (int i = 0; i < hits && t.alive; ++i) hit(u, t, damage, weapon.damageType());
}

// The weapon's cooldown (halved by Stim Packs) with the game's random spread
// of a frame less to two more, from the match's random sequence.
int Combat::cooldownAfterShot(const SimUnit& u, WeaponType weapon) {
    const unsigned spreads = unsigned(MostCooldownSpread - LeastCooldownSpread + 1);
    int spread = LeastCooldownSpread + int(engine.random().below(spreads));
    return UpgradeEffects::weaponCooldown(weapon, u.stimFrames > 0) + spread;
}

// Full damage within the inner radius, half within the median and a quarter
// within the outer one, measured from the point of impact to each unit's
// box. Radial splash spares nobody but the attacker; enemy splash hurts
// enemies only, besides the unit it was aimed at, whoever's it is; air
// splash only units in the air.
void Combat::splash(SimUnit& u, SimUnit& aimedAt, WeaponType weapon, int damage, int hits) {
    Position centre = aimedAt.position;
    ExplosionType explosion = weapon.explosionType();
    int outer = weapon.outerSplashRadius();
    std::vector<SimUnit*> struck;
    grid.forEachNear(centre.x(), centre.y(), centre.x(), centre.y(), outer, [&](const UnitGrid::Entry& e) {
        SimUnit& v = *e.unit;
        if (&v == &u || !v.alive || !isTargetable(v) || !WeaponRules::canHit(weapon, v)) return;
        if (explosion == ExplosionTypes::Enemy_Splash && &v != &aimedAt && !engine.isEnemy(u.owner, v.owner))
            return;
        if (explosion == ExplosionTypes::Air_Splash && !WeaponRules::isFlying(v)) return;
        if (boxDistance(v, centre) <= outer) struck.push_back(&v);
    });
    // The grid lists cells in turn; hits land in id order whatever the cells.
    std::sort(struck.begin(), struck.end(), [](const SimUnit* a, const SimUnit* b) { return a->id < b->id; });
    for (SimUnit* v : struck) {
        int distance = boxDistance(*v, centre);
        int share = distance <= weapon.innerSplashRadius() ? 1 : distance <= weapon.medianSplashRadius() ? 2 : 4;
        for (int i = 0; i < hits && v->alive; ++i) hit(u, *v, damage / share, weapon.damageType());
    }
}

void Combat::hit(SimUnit& attacker, SimUnit& victim, int damage, DamageType type) {
    if (!victim.alive || victim.invincible || victim.type.isInvincible()) return;
    DamageCalculator::applyHit(victim, damage, type, weapons.armor(victim), weapons.shieldArmor(victim));
    victim.underAttackUntil = engine.frame() + UnderAttackFrames;
    victim.lastAttacker = attacker.id;
    if (Vitals::hitPoints(victim) <= 0) {
        destroy(victim, &attacker);
        return;
    }
    retaliate(victim, attacker);
}

// A unit at rest that is shot at shoots back when it can.
void Combat::retaliate(SimUnit& victim, SimUnit& attacker) {
    if (!attacker.alive || !engine.isEnemy(victim.owner, attacker.owner)) return;
    if (victim.order != Orders::PlayerGuard && victim.order != Orders::Guard) return;
    if (!canFight(victim) || !canMove(victim) || !canTarget(victim.owner, attacker)) return;
    if (WeaponRules::weaponAgainst(victim, attacker) == WeaponTypes::None) return;
    victim.order = Orders::AttackUnit;
    victim.orderTarget = victim.target = attacker.id;
}

void Combat::finishAttack(SimUnit& u) {
    u.order = restingOrder(u);
    u.orderTarget = u.target = -1;
    u.orderTargetPosition = u.targetPosition = Positions::None;
    u.attacking = false;
    if (canMove(u)) halt(u);
}

// --- Target search ---

// The best enemy within reach (box to box) that one of the unit's weapons
// can hit from where it stands: armed units before the rest, then the
// nearest, then the lowest id. A reach of 0 means the weapons' own range.
SimUnit* Combat::acquire(const SimUnit& u, int reach) const { return acquire(u, reach, searchOf(u)); }

SimUnit* Combat::acquire(const SimUnit& u, int reach, const Search& search) const {
    const SimUnit& from = u;
    const Aim& ground = search.ground;
    const Aim& air = search.air;
    bool mine = u.type == UnitTypes::Terran_Vulture_Spider_Mine;
    int margin = std::max({reach, ground.maxRange, air.maxRange});
    SimUnit* best = nullptr;
    int bestPriority = 0, bestDistance = 0;
    auto consider = [&](const UnitGrid::Entry& e) {
        if (!e.targetable) return;
        const Aim& aim = e.flying ? air : ground;
        if (!aim.allows(e)) return;
        SimUnit& t = *e.unit;
        if (!t.alive || t.isLoaded()) return;
        if (mine && isHovering(t.type)) return;
        int distance = boxDistance(from, t);
        if (distance > std::max(reach, aim.maxRange) || distance < aim.minRange) return;
        if (best && (e.priority > bestPriority || (e.priority == bestPriority && distance > bestDistance))) return;
        if (!canTarget(u.owner, t)) return;
        if (!best || e.priority < bestPriority || distance < bestDistance || t.id < best->id) {
            best = &t;
            bestPriority = e.priority;
            bestDistance = distance;
        }
    };
    for (int p = 0; p < grid.players(); ++p)
        if (hostile(u.owner, p)) grid.forEachNear(p, from.left(), from.top(), from.right(), from.bottom(), margin, consider);
    return best;
}

bool Combat::hostile(int a, int b) const {
    if (a < 0 || b < 0 || a >= enemyPlayers || b >= enemyPlayers) return false;
    return enemies[size_t(a) * size_t(enemyPlayers) + size_t(b)] != 0;
}

// Only a unit in a Bunker reaches further than others of its type and player.
const Combat::Search& Combat::searchOf(const SimUnit& u) const {
    const int type = WeaponRules::combatType(u).getID();
    if (u.transport >= 0 || u.owner < 0 || u.owner >= enemyPlayers || type < 0 || type >= TypeRows) {
        looseSearch = makeSearch(u);
        return looseSearch;
    }
    KeptSearch& kept = searches[size_t(u.owner) * TypeRows + size_t(type)];
    if (kept.step != steps) {
        kept.search = makeSearch(u);
        kept.step = steps;
    }
    return kept.search;
}

Combat::Search Combat::makeSearch(const SimUnit& u) const {
    const UnitFacts& f = UnitFacts::of(WeaponRules::combatType(u));
    Search s;
    // Most units fire one weapon at both ground and air: its range is worked out once.
    s.ranges.ground = weapons.maxRange(u, f.groundWeapon);
    s.ranges.air = f.airWeapon == f.groundWeapon ? s.ranges.ground : weapons.maxRange(u, f.airWeapon);
    s.reach = std::max({f.seekRange, s.ranges.ground, s.ranges.air});
    auto aimOf = [](WeaponType weapon, bool air, int maxRange) {
        const WeaponFacts& w = WeaponFacts::of(weapon);
        Aim a;
        a.usable = air ? w.air : w.ground;
        a.nonBuildingOnly = w.nonBuildingOnly;
        a.organicOnly = w.organicOnly;
        a.mechanicalOnly = w.mechanicalOnly;
        a.minRange = w.minRange;
        a.maxRange = maxRange;
        return a;
    };
    s.ground = aimOf(f.groundWeapon, false, s.ranges.ground);
    s.air = aimOf(f.airWeapon, true, s.ranges.air);
    return s;
}

bool Combat::canTarget(int player, const SimUnit& t) const {
    if (!engine.isVisibleTo(player, t)) return false;
    return (!t.cloaked && !t.burrowed) || engine.isDetectedBy(player, t);
}

bool Combat::isTargetable(const SimUnit& t) const {
    return t.alive && !t.isLoaded() && !t.invincible && !t.type.isInvincible() && !t.type.isSpell();
}

// --- Who fights, and from where ---

bool Combat::canFight(const SimUnit& u) const {
    if (!u.completed || u.morphing || u.lifted || u.constructing) return false;
    if (u.order == Orders::Sieging || u.order == Orders::Unsieging) return false;
    if (u.isLoaded()) {
        const SimUnit* transport = engine.unit(u.transport);
        if (!transport || transport->type != UnitTypes::Terran_Bunker) return false;
    }
    const UnitFacts& f = UnitFacts::of(WeaponRules::combatType(u));
    return f.groundWeapon != WeaponTypes::None || f.airWeapon != WeaponTypes::None;
}

bool Combat::canMove(const SimUnit& u) const {
    const UnitFacts& f = UnitFacts::of(WeaponRules::combatType(u));
    return f.canMove && !u.sieged && !u.burrowed && !u.isLoaded() && !f.building;
}

// --- Walking ---

Combat::GoalWalk& Combat::goalWalkOf(const SimUnit& u) {
    if (goalWalks.size() <= size_t(u.id)) goalWalks.resize(size_t(u.id) + 1);
    return goalWalks[size_t(u.id)];
}

bool Combat::walkTo(SimUnit& u, Position goal) {
    if (goal == Positions::None || goal == Positions::Unknown) return true;
    Movement& movement = engine.mechanics().movement();
    GoalWalk& walk = goalWalkOf(u);
    bool same = walk.started && walk.order == u.order && walk.goal == goal;
    if (same && !movement.isWalking(u)) {
        walk.started = false;
        return true;
    }
    walk = GoalWalk{true, u.order, goal};
    movement.moveTo(u, goal);
    return false;
}

void Combat::closeIn(SimUnit& u, const SimUnit& target, int range) {
    goalWalkOf(u).started = false;
    engine.mechanics().movement().approach(u, target, range);
}

void Combat::halt(SimUnit& u) {
    goalWalkOf(u).started = false;
    engine.mechanics().movement().halt(u);
}

// --- Death ---

void Combat::destroy(SimUnit& victim, SimUnit* killer) {
    if (!victim.alive) return;
    if (killer && engine.isEnemy(killer->owner, victim.owner)) {
        engine.player(killer->owner).killedUnits[victim.type]++;
        killer->killCount++;
    }
    releaseCargo(victim, killer);
    releaseConstruction(victim);
    engine.killUnit(victim);
    if (victim.type.isRefinery()) leaveGeyser(victim);
    if (victim.owner >= 0 && victim.owner < engine.neutralPlayer()) engine.recountSupply(victim.owner);
}

// A Bunker's crew climbs out of the rubble; a transport takes its cargo along.
void Combat::releaseCargo(SimUnit& victim, SimUnit* killer) {
    std::vector<int> cargo;
    cargo.swap(victim.loadedUnits);
    for (int id : cargo) {
        SimUnit* c = engine.unit(id);
        if (!c || !c->alive) continue;
        c->transport = -1;
        if (victim.type == UnitTypes::Terran_Bunker) {
            c->position = victim.position;
            c->order = Orders::PlayerGuard;
        } else {
            destroy(*c, killer);
        }
    }
}

// The builder of a structure that dies goes idle; a structure whose builder
// dies stands unfinished until another worker takes it up. An add-on that
// dies leaves its building free for another.
void Combat::releaseConstruction(SimUnit& victim) {
    SimUnit* partner = engine.unit(victim.buildUnit);
    if (partner && partner->buildUnit == victim.id) {
        partner->buildUnit = -1;
        if (partner->type.isWorker()) {
            partner->constructing = false;
            partner->order = Orders::PlayerGuard;
            partner->orderTarget = partner->target = -1;
        }
    }
    if (victim.type.isAddon())
        if (SimUnit* building = engine.unit(victim.attachedTo); building && building->addon == victim.id)
            building->addon = -1;
}

// A destroyed Refinery leaves its geyser behind, with the gas it still held.
void Combat::leaveGeyser(const SimUnit& refinery) {
    SimUnit& geyser = engine.createUnit(engine.neutralPlayer(), UnitTypes::Resource_Vespene_Geyser, refinery.position);
    geyser.resources = refinery.resources;
    geyser.initialResources = refinery.initialResources;
}

// --- Bullets ---

void Combat::addBullet(const SimUnit& u, const SimUnit& t, WeaponType weapon) {
    BulletType type = WeaponRules::bulletOf(weapon);
    if (type == BulletTypes::None) return;
    for (SimBullet& b : engine.bullets()) {
        if (b.exists) continue;
        b = SimBullet();
        b.id = nextBulletId++;
        b.exists = true;
        b.type = type;
        b.owner = u.owner;
        b.source = u.id;
        b.target = t.id;
        b.position = u.position;
        b.targetPosition = t.position;
        b.velocityX = double(t.position.x() - b.position.x()) / BulletLifetime;
        b.velocityY = double(t.position.y() - b.position.y()) / BulletLifetime;
        b.angle = std::atan2(b.velocityY, b.velocityX);
        b.removeTimer = BulletLifetime;
        return;
    }
    // The host's table is full: the shot goes unseen, as in the game.
}

void Combat::ageBullets() {
    for (SimBullet& b : engine.bullets()) {
        if (!b.exists) continue;
        if (--b.removeTimer <= 0) {
            b.exists = false;
            continue;
        }
        b.position = Position(b.position.x() + int(std::lround(b.velocityX)),
                              b.position.y() + int(std::lround(b.velocityY)));
    }
}

}  // namespace sim
