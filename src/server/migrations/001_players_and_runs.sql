-- Players sign their requests with a key the server keeps only as a hash of their secret; the
-- nonce of their last request stops one from being sent twice.
CREATE TABLE players (
    id bigserial PRIMARY KEY,
    key_hash bytea NOT NULL CHECK (length(key_hash) = 32),
    name text NOT NULL CHECK (char_length(name) BETWEEN 1 AND 16),
    last_nonce bigint NOT NULL DEFAULT 0,
    created_at timestamptz NOT NULL DEFAULT now()
);

-- A run is its recording; its id is the recording's SHA-256, so a run sent twice is one run.
-- Queued runs are the verifiers' job table.
CREATE TABLE runs (
    id text PRIMARY KEY CHECK (id ~ '^[0-9a-f]{64}$'),
    seq bigserial NOT NULL UNIQUE,
    player_id bigint NOT NULL REFERENCES players (id),
    lane text NOT NULL CHECK (lane = 'all-time' OR lane ~ '^\d{4}-\d{2}-\d{2}$'),
    claimed_score integer NOT NULL,
    game_version text NOT NULL,
    recording text NOT NULL,
    status text NOT NULL DEFAULT 'queued' CHECK (status IN ('queued', 'verified', 'refused')),
    score integer,
    game_seconds double precision,
    reason text,
    verifications integer NOT NULL DEFAULT 0,
    submitted_at timestamptz NOT NULL DEFAULT now(),
    verified_at timestamptz
);
CREATE INDEX runs_queue ON runs (seq) WHERE status = 'queued';
CREATE INDEX runs_of_player ON runs (player_id, seq DESC);
