#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BatchPlan.h"

// Results of a batch per map and opponent. The win rate counts wins among
// the games that ended (wins, losses and draws: a draw is a game not won);
// crashed and failed matches are counted apart and change no rate. The
// interval is the 95% Wilson score interval, sound for a handful of games.
class WinRateTable {
public:
    struct Row {
        std::string map;
        std::string opponent;
        int wins = 0, losses = 0, draws = 0, crashes = 0, failed = 0;

        int games() const { return wins + losses + draws; }
    };

    // Rows in plan order, from records given with their combination numbers.
    WinRateTable(const BatchPlan& plan, const std::vector<std::size_t>& combinations,
                 const std::vector<nlohmann::ordered_json>& records);

    const std::vector<Row>& rows() const { return table; }
    // The interval of `wins` in `games`, as fractions; {0, 1} for no games.
    static std::pair<double, double> wilsonInterval(int wins, int games);

    nlohmann::ordered_json toJson() const;
    void print(std::ostream& out) const;

private:
    std::vector<Row> table;
};
