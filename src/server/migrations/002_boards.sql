-- Each player's best verified run on each board: the all-time board, or one day's lane.
-- Places run by score, and between equal scores the run sent first ranks higher: tie is the
-- negated sequence number of the run, so that both columns sort the same way and one index
-- serves the top, a player's place (a count of the entries above) and the neighbours.
CREATE TABLE board_entries (
    lane text NOT NULL,
    player_id bigint NOT NULL REFERENCES players (id),
    score integer NOT NULL,
    tie bigint NOT NULL,
    run_id text NOT NULL REFERENCES runs (id),
    PRIMARY KEY (lane, player_id)
);
CREATE INDEX board_places ON board_entries (lane, score DESC, tie DESC) INCLUDE (player_id);
