#include "WinRateTable.h"

#include <cmath>
#include <cstdio>
#include <iomanip>

#include "engine/MessageText.h"

WinRateTable::WinRateTable(const BatchPlan& plan, const std::vector<std::size_t>& combinations,
                           const std::vector<nlohmann::ordered_json>& records) {
    for (const std::string& map : plan.maps)
        for (const std::string& opponent : plan.opponents) table.push_back({map, opponent});
    for (std::size_t i = 0; i < combinations.size() && i < records.size(); ++i) {
        Row& row = table[combinations[i] / plan.seeds.size()];
        std::string result = records[i].value("result", "");
        if (result == "win") ++row.wins;
        else if (result == "loss") ++row.losses;
        else if (result == "draw") ++row.draws;
        else if (result == "crash") ++row.crashes;
        else ++row.failed;
    }
}

std::pair<double, double> WinRateTable::wilsonInterval(int wins, int games) {
    if (games <= 0) return {0.0, 1.0};
    const double z = 1.959963984540054;  // the normal quantile for 95%
    double n = games, p = wins / n;
    double centre = p + z * z / (2 * n);
    double spread = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    double scale = 1 + z * z / n;
    // At 0 or all wins the bound is exact; rounding would leave a tiny error.
    double low = wins == 0 ? 0.0 : (centre - spread) / scale;
    double high = wins == games ? 1.0 : (centre + spread) / scale;
    return {low, high};
}

nlohmann::ordered_json WinRateTable::toJson() const {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Row& r : table) {
        nlohmann::ordered_json row = {{"map", r.map},         {"opponent", r.opponent}, {"games", r.games()},
                                      {"wins", r.wins},       {"losses", r.losses},     {"draws", r.draws},
                                      {"crashes", r.crashes}, {"failed", r.failed}};
        if (r.games() > 0) {
            auto [low, high] = wilsonInterval(r.wins, r.games());
            row["win_rate"] = double(r.wins) / r.games();
            row["ci95"] = {low, high};
        } else {
            row["win_rate"] = nullptr;
            row["ci95"] = nullptr;
        }
        rows.push_back(row);
    }
    return rows;
}

namespace {

std::string percent(double fraction) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * fraction);
    return text;
}

}  // namespace

void WinRateTable::print(std::ostream& out) const {
    std::size_t mapWidth = 4, opponentWidth = 9;
    for (const Row& r : table) {
        mapWidth = std::max(mapWidth, sim::escapedText(r.map).size() + 2);
        opponentWidth = std::max(opponentWidth, r.opponent.size() + 2);
    }
    out << std::left << std::setw(int(mapWidth)) << "map" << std::setw(int(opponentWidth)) << "opponent" << std::right
        << std::setw(6) << "games" << std::setw(6) << "wins" << std::setw(8) << "losses" << std::setw(7) << "draws"
        << std::setw(9) << "crashes" << std::setw(8) << "failed" << std::setw(10) << "win rate"
        << "  95% interval\n";
    for (const Row& r : table) {
        out << std::left << std::setw(int(mapWidth)) << sim::escapedText(r.map) << std::setw(int(opponentWidth))
            << r.opponent << std::right << std::setw(6) << r.games() << std::setw(6) << r.wins << std::setw(8)
            << r.losses << std::setw(7) << r.draws << std::setw(9) << r.crashes << std::setw(8) << r.failed;
        if (r.games() > 0) {
            auto [low, high] = wilsonInterval(r.wins, r.games());
            out << std::setw(10) << percent(double(r.wins) / r.games()) << "  " << percent(low) << " - "
                << percent(high) << "\n";
        } else {
            out << std::setw(10) << "-" << "  -\n";
        }
    }
}
