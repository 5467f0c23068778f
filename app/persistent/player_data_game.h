#pragma once
// Base of every per-game part of a player record: the back link to the owning player, set by
// the player's validation after a load or creation, through which changes mark that player
// dirty. Without the link a change marks nothing.
namespace QORPersistent::PlayerDataPersistent {

class PlayerBase;

class PlayerData_Game {
public:
    virtual ~PlayerData_Game() = default;
    PlayerBase* myPlayer = nullptr;  // not stored
    void dirty();
    void dirtySilent();
};

}  // namespace QORPersistent::PlayerDataPersistent
