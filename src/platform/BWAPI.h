#pragma once
// Everything the bot sees of the host.
#include "AIModule.h"
#include "Bullet.h"
#include "BulletType.h"
#include "Color.h"
#include "Constants.h"
#include "CoordinateType.h"
#include "DamageType.h"
#include "Error.h"
#include "Event.h"
#include "EventType.h"
#include "ExplosionType.h"
#include "Flag.h"
#include "Force.h"
#include "Game.h"
#include "GameType.h"
#include "Handles.h"
#include "Input.h"
#include "Key.h"
#include "Latency.h"
#include "MouseButton.h"
#include "Order.h"
#include "Player.h"
#include "PlayerType.h"
#include "Position.h"
#include "Race.h"
#include "Region.h"
#include "TilePosition.h"
#include "TournamentAction.h"
#include "TechType.h"
#include "Unit.h"
#include "UnitCommand.h"
#include "UnitCommandType.h"
#include "UnitSizeType.h"
#include "UnitType.h"
#include "UpgradeType.h"
#include "WeaponType.h"

namespace BWAPI {

// The real host's revision and build; the stand-in host answers 0 and false.
int BWAPI_getRevision();
bool BWAPI_isDebug();

}  // namespace BWAPI
