/*
 * Builds the JSON of one lane's board with up to four reads in the caller's transaction. The first
 * fills the top list; for a given player the others find their entry, count their place and fetch
 * their neighbours. All of them rank by score and then by tie, higher first, and must keep to the
 * same order for the places to agree with the rows.
 */
#include "server/Boards.hpp"

#include <algorithm>
#include <pqxx/pqxx>

namespace {
nlohmann::json Entry(const pqxx::row& row, long long place) {
    return {{"place", place},
            {"player", row["player_id"].as<long long>()},
            {"name", row["name"].as<std::string>()},
            {"score", row["score"].as<int>()}};
}
}  // namespace

nlohmann::json Boards::Read(pqxx::transaction_base& work, const std::string& lane, std::optional<long long> player) {
    nlohmann::json board = {
        {"lane", lane}, {"top", nlohmann::json::array()}, {"you", nullptr}, {"around", nlohmann::json::array()}};
    const pqxx::result top = work.exec_params(
        "SELECT b.player_id, p.name, b.score FROM board_entries b JOIN players p ON p.id = b.player_id"
        " WHERE b.lane = $1 ORDER BY b.score DESC, b.tie DESC LIMIT $2",
        lane, kTop);
    for (pqxx::result::size_type i = 0; i < top.size(); ++i) board["top"].push_back(Entry(top[i], long(i) + 1));
    if (!player) return board;

    const pqxx::result own = work.exec_params(
        "SELECT b.player_id, p.name, b.score, b.tie FROM board_entries b JOIN players p ON p.id = b.player_id"
        " WHERE b.lane = $1 AND b.player_id = $2",
        lane, *player);
    // A player without an entry in this lane gets the top list alone, with "you" null and "around"
    // empty.
    if (own.empty()) return board;
    // A score of 700 falls in stretch 700 / 256 = 2: the sum takes the stretches from 3 up, and
    // the count takes entries below (2 + 1) * 256 = 768 that beat the player's score and tie. One
    // more than that total is the place.
    const int score = own[0]["score"].as<int>();
    const long long tie = own[0]["tie"].as<long long>();
    // The stretches of the board above the player's, counted by the trigger of board_counts,
    // and the entries above them in their own stretch, from the index.
    const long long place = 1 + work.exec_params(
                                        "SELECT coalesce((SELECT sum(entries) FROM board_counts WHERE lane = $1 AND "
                                        "bucket > $2::integer / $4::integer), 0)"
                                        " + (SELECT count(*) FROM board_entries WHERE lane = $1 AND score < "
                                        "($2::integer / $4::integer + 1) * $4::integer"
                                        " AND (score, tie) > ($2, $3))",
                                        lane, score, tie, kStretch)[0][0]
                                    .as<long long>();
    board["you"] = Entry(own[0], place);

    // Ascending order makes the limit keep the entries just above the player; descending, it would
    // keep the leaders.
    const pqxx::result above = work.exec_params(
        "SELECT b.player_id, p.name, b.score FROM board_entries b JOIN players p ON p.id = b.player_id"
        " WHERE b.lane = $1 AND (b.score, b.tie) > ($2, $3) ORDER BY b.score, b.tie LIMIT $4",
        lane, score, tie, kAround);
    // The rows come nearest first, so they are added backwards: for place 10, row 1 goes in as 8,
    // then row 0 as 9.
    for (pqxx::result::size_type i = above.size(); i-- > 0;)
        board["around"].push_back(Entry(above[i], place - 1 - long(i)));
    board["around"].push_back(board["you"]);
    const pqxx::result below = work.exec_params(
        "SELECT b.player_id, p.name, b.score FROM board_entries b JOIN players p ON p.id = b.player_id"
        " WHERE b.lane = $1 AND (b.score, b.tie) < ($2, $3) ORDER BY b.score DESC, b.tie DESC LIMIT $4",
        lane, score, tie, kAround);
    for (pqxx::result::size_type i = 0; i < below.size(); ++i)
        board["around"].push_back(Entry(below[i], place + 1 + long(i)));
    return board;
}
