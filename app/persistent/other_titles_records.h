#pragma once
// Per-game records of other games of the same family. Nothing in this game creates or stores
// them; they follow the same rules as this game's record: stored fields as keys in declaration
// order, setters that compare first and mark the owning player dirty, and a Validate that repairs
// values after a load.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/persistent/player_data_game.h"
#include "app/persistent/record_keys.h"

namespace QORPersistent::PlayerDataPersistent {

// Index-based access to a record's levels (offered by Player_Pomquist and Player_Dravenko).
class IPlayerBaseInterface {
public:
    virtual ~IPlayerBaseInterface() = default;
    virtual std::int32_t GetLevel(int index) const = 0;
    virtual std::int32_t GetBoughtLevel(int index) const = 0;
    virtual void SetLevel(int index, std::int32_t value) = 0;
    virtual void SetBoughtLevel(int index, std::int32_t value) = 0;
};

// Base of the records below: compare-first setters through the back link.
class ComparedGameRecord : public PlayerData_Game {
protected:
    template <class T>
    void SetCompared(T& field, const T& value) {
        if (field == value) return;
        field = value;
        dirty();
    }
};

class Player_Pomquist : public ComparedGameRecord, public IPlayerBaseInterface {
public:
    std::int32_t infantryCount() const { return _infantryCount; }
    void infantryCount(std::int32_t value) { SetCompared(_infantryCount, value); }
    std::int32_t mapProgress() const { return _mapProgress; }
    void mapProgress(std::int32_t value) { SetCompared(_mapProgress, value); }

    // Infantry 0..20000, map progress 0..10.
    void Validate();
    std::int32_t GetLevel(int index) const override;
    std::int32_t GetBoughtLevel(int) const override { return 0; }
    void SetLevel(int index, std::int32_t value) override;
    void SetBoughtLevel(int, std::int32_t) override {}

    void WriteKeys(Json& document) const;
    bool ReadKeys(const Json& document);

private:
    std::int32_t _infantryCount = 2000;
    std::int32_t _mapProgress = 0;
};

// Four upgradable items (0 engine, 1 steering, 2 braking, 3 suspension), each with a level and
// the level bought.
class Player_Dravenko : public ComparedGameRecord, public IPlayerBaseInterface {
public:
    static constexpr int itemCount = 4;

    // Bought levels 0..100, then each level 0..its bought level, item by item.
    void Validate();
    std::int32_t GetLevel(int item) const override;
    std::int32_t GetBoughtLevel(int item) const override;
    void SetLevel(int item, std::int32_t value) override;
    void SetBoughtLevel(int item, std::int32_t value) override;

    void WriteKeys(Json& document) const;
    bool ReadKeys(const Json& document);

private:
    struct Item {
        std::int32_t level = 0;
        std::int32_t bought = 0;
    };
    Item items_[itemCount];
};

// A run coin count only; nothing is stored.
class Player_RunCoins : public ComparedGameRecord {
public:
    std::int32_t currentCoins = 0;  // not stored
    void ResetStats();
    void Validate() {}
    void WriteKeys(Json&) const {}
    bool ReadKeys(const Json&) { return true; }
};

class Player_Solvane : public Player_RunCoins {};
class Player_Tindrel : public Player_RunCoins {};

class Player_Mendorix;

// One hero of a Player_Mendorix record; its setters mark that record's player dirty.
class Corvantis {
public:
    Player_Mendorix* myClicker = nullptr;  // not stored

    const std::string& name() const { return _name; }
    void name(const std::string& value);
    std::int64_t level() const { return _level; }
    void level(std::int64_t value);
    double secondsElapsed() const { return _secondsElapsed; }
    void secondsElapsed(double value);
    double intervalSeconds() const { return _intervalSeconds; }
    void intervalSeconds(double value);
    const std::optional<std::vector<std::string>>& activeModifiers() const { return _activeModifiers; }
    void activeModifiers(const std::optional<std::vector<std::string>>& value);
    const std::string& totalCashUsed() const { return _totalCashUsed; }
    void totalCashUsed(const std::string& value);

    Json ToDocument() const;
    bool FromDocument(const Json& document);

private:
    void MarkDirty();
    template <class T>
    void SetCompared(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

    std::string _name;
    std::int64_t _level = 0;  // nlohmann stores it as int32 when the value fits
    double _secondsElapsed = 0;
    double _intervalSeconds = 0;
    std::optional<std::vector<std::string>> _activeModifiers;  // left out while none
    std::string _totalCashUsed = "0";
};

class Player_Mendorix : public ComparedGameRecord {
public:
    const std::string& totalCash() const { return _totalCash; }
    void totalCash(const std::string& value) { SetCompared(_totalCash, value); }
    const std::string& totalCashUsed() const { return _totalCashUsed; }
    void totalCashUsed(const std::string& value) { SetCompared(_totalCashUsed, value); }
    double totalGameTime() const { return _totalGameTime; }
    void totalGameTime(double value) { SetCompared(_totalGameTime, value); }
    const std::optional<std::vector<std::string>>& activeGlobalModifiers() const {
        return _activeGlobalModifiers;
    }
    // Any change marks dirty, also the first list or its removal.
    void activeGlobalModifiers(const std::optional<std::vector<std::string>>& value) {
        SetCompared(_activeGlobalModifiers, value);
    }
    const std::optional<std::vector<Corvantis>>& heroes() const { return _heroes; }
    // Stores the heroes, links them to this record and marks dirty.
    void heroes(std::optional<std::vector<Corvantis>> value);
    void Validate();

    void WriteKeys(Json& document) const;
    bool ReadKeys(const Json& document);

private:
    friend class Corvantis;
    std::string _totalCash = "45";
    std::string _totalCashUsed = "0";
    double _totalGameTime = 0;
    std::optional<std::vector<std::string>> _activeGlobalModifiers;  // written as null while none
    std::optional<std::vector<Corvantis>> _heroes;                   // left out while none
};

}  // namespace QORPersistent::PlayerDataPersistent
